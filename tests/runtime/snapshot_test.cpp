// Snapshots by handle: the BMP layout, what the screen shows in the unit's rectangle (a
// layer over it included, a hidden unit's place as it shows), scaling, the handles of
// controls and what a handle that names no unit gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/messages.h"
#include "runtime/picture.h"
#include "runtime/snapshot.h"
#include "runtime_fixture.h"

namespace snapshot_window {

inline constexpr rt::WindowId Id = 131;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);
inline constexpr std::array<rt::ControlName, 3> Controls = {{
    {"外形1", rt::ControlKind::ShapeBox},
    {"外形2", rt::ControlKind::ShapeBox},
    {"时钟1", rt::ControlKind::Timer},
}};
RT_CONTROL(ShapeBox, 外形1);
RT_CONTROL(ShapeBox, 外形2);
RT_CONTROL(Timer, 时钟1);

constexpr rt::Colour kWindowBack = 0x404040;
constexpr rt::Colour kPanelBack = 0xFFFFFF;
constexpr rt::Colour kInnerBack = 0x00FF00;
constexpr rt::Colour kLayerBack = 0x0000FF;  // layer_window's background

// A frameless window of 400 x 300 with the white 外形1 of 375 x 100 at (10, 20), and in it
// the green 外形2 of 20 x 10 at (300, 80).
inline constexpr std::array kControlTable = {
    rt::ControlDescription{.Kind = rt::ControlKind::ShapeBox, .Name = "外形1", .Left = 10, .Top = 20, .Width = 375,
                           .Height = 100, .BackColour = kPanelBack, .Line = rt::LineStyle::None},
    rt::ControlDescription{.Kind = rt::ControlKind::ShapeBox, .Name = "外形2", .Parent = "外形1", .Left = 300,
                           .Top = 80, .Width = 20, .Height = 10, .BackColour = kInnerBack,
                           .Line = rt::LineStyle::None},
    rt::ControlDescription{.Kind = rt::ControlKind::Timer, .Name = "时钟1"},
};
inline constexpr rt::WindowDescription Description{
    .Id = Id, .Name = "SnapshotWindow", .Width = 400, .Height = 300, .BackColour = kWindowBack,
    .Controls = kControlTable};
static_assert(rt::DescriptionProblem(Description).empty());
static_assert(rt::ListsControls(Description, Controls));

}  // namespace snapshot_window

namespace {

using namespace snapshot_window;
using rt::testing::PixelAt;

uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<unsigned char>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

rt::Picture Decoded(const std::vector<unsigned char>& bytes) {
    return rt::DecodePicture(bytes).value_or(rt::Picture{});
}

class SnapshotTest : public RuntimeTest {
protected:
    static void SetUpTestSuite() {
        RuntimeTest::SetUpTestSuite();
        const rt::WindowDescription* descriptions[] = {&Description};
        rt::LoadWindowDescriptions(descriptions);
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(rt::LoadWindow(Id));
        rt::PumpMessages();
    }
    // The layer window laid over 外形1 at (50, 30) of it, 60 x 40.
    static void LayLayerOverPanel() {
        ASSERT_TRUE(rt::LoadWindow(layer_window::Id, Id));
        rt::MoveUnit(rt::MakeWindowRef(layer_window::Id), rt::GetLeft(Self) + 10 + 50, rt::GetTop(Self) + 20 + 30, 60,
                     40);
        rt::PumpMessages();
    }
    static std::vector<unsigned char> SnapshotOfPanel(int width = 0, int height = 0) {
        rt::PumpMessages();
        return rt::SnapshotWindow(rt::GetUnitHandle(外形1), width, height);
    }
};

TEST_F(SnapshotTest, TheSnapshotIsA24BitBitmapFileOfTheUnitsSize) {
    const std::vector<unsigned char> bytes = SnapshotOfPanel();
    // 375 pixels of 3 bytes make rows of 1,125 bytes, padded to 1,128.
    ASSERT_EQ(bytes.size(), 54u + 1128u * 100u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 6), 0u);
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(U32(bytes, 18), 375u);
    EXPECT_EQ(U32(bytes, 22), 100u);  // positive: bottom-up
    EXPECT_EQ(U16(bytes, 26), 1);
    EXPECT_EQ(U16(bytes, 28), 24);
    EXPECT_EQ(U32(bytes, 30), 0u);
    // Rows bottom-up, pixels in blue, green, red order: 外形2 at 300..319 x 80..89.
    const auto at = [](size_t x, size_t y) { return 54 + (99 - y) * 1128 + x * 3; };
    EXPECT_EQ(bytes[at(300, 80)], 0x00);
    EXPECT_EQ(bytes[at(300, 80) + 1], 0xFF);
    EXPECT_EQ(bytes[at(300, 80) + 2], 0x00);
    EXPECT_EQ(bytes[at(319, 89) + 1], 0xFF);
    EXPECT_EQ(bytes[at(300, 79)], 0xFF);  // white above and beside it
    EXPECT_EQ(bytes[at(320, 89)], 0xFF);
    for (size_t row = 0; row < 100; ++row)
        for (size_t pad = 1125; pad < 1128; ++pad) EXPECT_EQ(bytes[54 + row * 1128 + pad], 0) << row;
}

TEST_F(SnapshotTest, TheSnapshotShowsWhatTheScreenShowsThereLayersIncluded) {
    LayLayerOverPanel();
    const rt::Picture shot = Decoded(SnapshotOfPanel());
    ASSERT_EQ(shot.Width, 375);
    ASSERT_EQ(shot.Height, 100);
    const rt::Picture grab = rt::testing::GrabWindow(Id);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 375; ++x) differing += PixelAt(shot, x, y) != PixelAt(grab, 10 + x, 20 + y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(PixelAt(shot, 5, 5), kPanelBack);
    EXPECT_EQ(PixelAt(shot, 50, 30), kLayerBack);
    EXPECT_EQ(PixelAt(shot, 109, 69), kLayerBack);
    EXPECT_EQ(PixelAt(shot, 110, 70), kPanelBack);
    EXPECT_EQ(PixelAt(shot, 305, 85), kInnerBack);

    // Hidden, the unit shows nothing of its own: the window's background, and the layer.
    rt::SetVisible(外形1, false);
    const rt::Picture hidden = Decoded(SnapshotOfPanel());
    EXPECT_EQ(PixelAt(hidden, 5, 5), kWindowBack);
    EXPECT_EQ(PixelAt(hidden, 305, 85), kWindowBack);
    EXPECT_EQ(PixelAt(hidden, 60, 40), kLayerBack);

    rt::DestroyWindow(layer_window::Id);
    rt::SetVisible(外形1, true);
    EXPECT_EQ(PixelAt(Decoded(SnapshotOfPanel()), 60, 40), kPanelBack);
}

TEST_F(SnapshotTest, ASnapshotIsScaledToTheSizeAskedAndZeroKeepsTheCapturedOne) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;  // 0: no picture
    };
    const Case cases[] = {
        {0, 0, 375, 100},  {375, 100, 375, 100}, {200, 0, 200, 100}, {0, 50, 375, 50},
        {750, 200, 750, 200}, {-1, 0, 0, 0},     {0, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::vector<unsigned char> bytes = SnapshotOfPanel(c.width, c.height);
        if (c.expectedWidth == 0) {
            EXPECT_TRUE(bytes.empty());
            continue;
        }
        const rt::Picture shot = Decoded(bytes);
        EXPECT_EQ(shot.Width, c.expectedWidth);
        EXPECT_EQ(shot.Height, c.expectedHeight);
        EXPECT_EQ(PixelAt(shot, c.expectedWidth / 10, c.expectedHeight / 10), kPanelBack);
        EXPECT_EQ(bytes.size(), 54 + (24u * c.expectedWidth + 31) / 32 * 4 * c.expectedHeight);
    }
}

TEST_F(SnapshotTest, AWindowsSnapshotIsItsClientArea) {
    const rt::Picture shot = Decoded(rt::SnapshotWindow(rt::GetWindowHandle(Id), 0, 0));
    EXPECT_EQ(shot.Width, 400);
    EXPECT_EQ(shot.Height, 300);
    EXPECT_EQ(PixelAt(shot, 5, 5), kWindowBack);
    EXPECT_EQ(PixelAt(shot, 15, 25), kPanelBack);
}

TEST_F(SnapshotTest, ControlsHaveHandlesOfTheirOwnForOneLoad) {
    const rt::WindowHandle panel = rt::GetUnitHandle(外形1), inner = rt::GetUnitHandle(外形2);
    EXPECT_NE(panel, 0);
    EXPECT_NE(inner, 0);
    EXPECT_NE(panel, inner);
    EXPECT_NE(panel, rt::GetWindowHandle(Id));
    EXPECT_EQ(rt::GetUnitHandle(外形1), panel);
    EXPECT_EQ(rt::GetUnitHandle(Self), rt::GetWindowHandle(Id));
    EXPECT_EQ(rt::GetUnitHandle(时钟1), 0);  // a timer is not on the screen

    rt::DestroyWindow(Id);
    EXPECT_EQ(rt::GetUnitHandle(外形1), 0);
    EXPECT_TRUE(rt::SnapshotWindow(panel, 0, 0).empty());
    ASSERT_TRUE(rt::LoadWindow(Id));
    rt::PumpMessages();
    const rt::WindowHandle again = rt::GetUnitHandle(外形1);
    EXPECT_NE(again, 0);
    EXPECT_NE(again, panel);
    EXPECT_TRUE(rt::SnapshotWindow(panel, 0, 0).empty());
    EXPECT_FALSE(rt::SnapshotWindow(again, 0, 0).empty());
}

TEST_F(SnapshotTest, AHandleOfNoUnitGivesNoBytes) {
    EXPECT_TRUE(rt::SnapshotWindow(0, 0, 0).empty());
    EXPECT_TRUE(rt::SnapshotWindow(12345, 375, 100).empty());
    EXPECT_TRUE(rt::SnapshotWindow(rt::GetUnitHandle(时钟1), 10, 10).empty());
}

}  // namespace
