// What the units show: grabs of the test window, checked pixel by pixel against the
// settings of the description.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/messages.h"
#include "runtime/picture.h"
#include "runtime_fixture.h"

namespace {

using rt::testing::GrabWindow;
using rt::testing::PixelAt;

constexpr rt::Colour kWindowBack = 0x404040;

class LookTest : public RuntimeTest {
protected:
    rt::Picture Grab() {
        rt::PumpMessages();
        return GrabWindow(test_window::Id);
    }
};

// Colour channels within `tolerance` of each other.
bool Near(rt::Colour a, rt::Colour b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

int CountPixels(const rt::Picture& grab, int left, int top, int width, int height, bool (*test)(rt::Colour)) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) count += test(PixelAt(grab, x, y)) ? 1 : 0;
    return count;
}

TEST_F(LookTest, TheGrabIsTheClientAreaInTheWindowsBackground) {
    LoadTestWindow();
    const rt::Picture grab = Grab();
    EXPECT_EQ(grab.Width, 292);
    EXPECT_EQ(grab.Height, 260);
    EXPECT_EQ(PixelAt(grab, 150, 60), kWindowBack);
}

TEST_F(LookTest, ALabelWritesItsColourOnWhatLiesBehindIt) {
    LoadTestWindow();
    const rt::Picture grab = Grab();
    // Red text (0x0000FF) somewhere in the label; its background is the window's.
    EXPECT_GT(CountPixels(grab, 10, 10, 80, 24, [](rt::Colour c) { return Near(c, 0x0000FF, 60); }), 10);
    EXPECT_EQ(PixelAt(grab, 88, 12), kWindowBack);
    EXPECT_EQ(PixelAt(grab, 11, 32), kWindowBack);
}

TEST_F(LookTest, AnEditBoxShowsItsColoursAndItsBorder) {
    LoadTestWindow();
    rt::Picture grab = Grab();
    // 编辑框1: no border, white text on 0x800000.
    EXPECT_EQ(PixelAt(grab, 10, 40), 0x800000u);
    EXPECT_EQ(PixelAt(grab, 128, 98), 0x800000u);
    EXPECT_GT(CountPixels(grab, 10, 40, 60, 50, [](rt::Colour c) { return Near(c, 0xFFFFFF, 40); }), 10);
    // 编辑框2: a single-line border in the window-frame colour around its green.
    EXPECT_EQ(PixelAt(grab, 140, 80), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 189, 129), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 142, 82), 0x008000u);
    rt::SetBorder(test_window::编辑框2, 0);
    rt::SetBorder(test_window::编辑框1, 5);
    grab = Grab();
    EXPECT_EQ(PixelAt(grab, 140, 80), 0x008000u);
    EXPECT_EQ(PixelAt(grab, 10, 40), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 129, 99), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 11, 41), 0x800000u);
}

TEST_F(LookTest, AReadOnlyEditBoxShowsNoCaretAndNoSelection) {
    LoadTestWindow();
    rt::SetContent(test_window::编辑框1, "");
    rt::SetFocus(test_window::编辑框1);
    rt::testing::ClickMouse(test_window::编辑框1, rt::testing::Button::Left, 5, 5);
    const rt::Picture grab = Grab();
    // Focused and empty: not one pixel but the background, so no caret.
    EXPECT_EQ(CountPixels(grab, 10, 40, 120, 60, [](rt::Colour c) { return c != 0x800000u; }), 0);
}

// The first pixel where both pictures are opaque and differ.
std::pair<int, int> WhereTheyDiffer(const rt::Picture& a, const rt::Picture& b) {
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(a.Width) + static_cast<size_t>(x)) * 4;
            if (a.Rgba[at + 3] == 255 && b.Rgba[at + 3] == 255 && PixelAt(a, x, y) != PixelAt(b, x, y)) return {x, y};
        }
    return {-1, -1};
}

TEST_F(LookTest, APictureButtonShowsItsMouseOverPictureWhileTheMouseIsOverIt) {
    LoadTestWindow();
    const auto normal = rt::DecodePicture(res::button_new_png), hot = rt::DecodePicture(res::button_new_hot_png);
    ASSERT_TRUE(normal && hot);
    const auto [x, y] = WhereTheyDiffer(*normal, *hot);
    ASSERT_GE(x, 0);
    EXPECT_EQ(PixelAt(Grab(), 70 + x, 110 + y), PixelAt(*normal, x, y));
    rt::testing::MoveMouseInto(test_window::按钮1);
    EXPECT_EQ(PixelAt(Grab(), 70 + x, 110 + y), PixelAt(*hot, x, y));
    rt::testing::MoveMouseOut(test_window::按钮1);
    EXPECT_EQ(PixelAt(Grab(), 70 + x, 110 + y), PixelAt(*normal, x, y));
}

TEST_F(LookTest, AShapeBoxDrawsItsFrameInTheLineStyle) {
    LoadTestWindow();
    rt::Picture grab = Grab();
    // Solid white frame at the box's outermost pixels, black inside.
    for (const auto& [x, y] : {std::pair{200, 10}, {279, 10}, {200, 69}, {279, 69}, {240, 10}, {200, 40}})
        EXPECT_EQ(PixelAt(grab, x, y), 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(PixelAt(grab, 201, 68), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 199, 40), kWindowBack);

    rt::SetLineStyle(test_window::外形1, 0);
    grab = Grab();
    EXPECT_EQ(PixelAt(grab, 240, 10), 0x000000u);

    // A dashed frame: the top edge has both colours.
    rt::SetLineStyle(test_window::外形1, 2);
    grab = Grab();
    const int white = CountPixels(grab, 200, 10, 80, 1, [](rt::Colour c) { return c == 0xFFFFFFu; });
    EXPECT_GT(white, 20);
    EXPECT_LT(white, 75);
}

TEST_F(LookTest, PicturesArePlacedAsTheirBoxesSay) {
    LoadTestWindow();
    const rt::Picture grab = Grab();
    // 378 x 405 stretched over 56 x 72: picture from edge to edge, none of the green box.
    const auto close = rt::DecodePicture(res::notice_close_png);
    ASSERT_TRUE(close);
    EXPECT_EQ(CountPixels(grab, 10, 110, 56, 72, [](rt::Colour c) { return c == 0x008000u; }), 0);
    EXPECT_EQ(PixelAt(grab, 10, 110), PixelAt(*close, 0, 0));
    EXPECT_EQ(PixelAt(grab, 10 + 55, 110 + 71), PixelAt(*close, 377, 404));
    // 288 x 40 centred in the 292 x 40 panel: two columns of background at each side.
    const auto panel = rt::DecodePicture(res::answer_panel_jpg);
    ASSERT_TRUE(panel);
    EXPECT_EQ(PixelAt(grab, 0, 235), 0x000000u);
    EXPECT_EQ(PixelAt(grab, 291, 235), 0x000000u);
    for (const int x : {0, 100, 287}) EXPECT_EQ(PixelAt(grab, 2 + x, 235), PixelAt(*panel, x, 20)) << x;
}

TEST_F(LookTest, ALayerIsPaintedWithItsAlphaOverTheWindowBeneath) {
    LoadTestWindow();
    ASSERT_TRUE(rt::LoadWindow(layer_window::Id, test_window::Id));
    // Screen coordinates: the layer's client origin at the window's client (135, 20), over
    // the window's bare background.
    const rt::WindowRef layer = rt::MakeWindowRef(layer_window::Id);
    rt::MoveUnit(layer, rt::GetLeft(test_window::Self) + 4 + 135, rt::GetTop(test_window::Self) + 26 + 20);
    EXPECT_EQ(rt::GetLeft(layer), rt::GetLeft(test_window::Self) + 139);
    EXPECT_EQ(rt::GetTop(layer), rt::GetTop(test_window::Self) + 46);
    struct Case {
        int Alpha;
        rt::Colour Expected;
    };
    // Red (0x0000FF) over 0x404040; the label on the layer is empty.
    for (const Case& c : {Case{255, 0x0000FF}, Case{128, 0x2020A0}, Case{0, kWindowBack}}) {
        rt::SetWindowAlpha(layer_window::Id, c.Alpha);
        const rt::Picture grab = Grab();
        for (const auto& [x, y] : {std::pair{135, 20}, {194, 59}})
            EXPECT_TRUE(Near(PixelAt(grab, x, y), c.Expected, 3))
                << "alpha " << c.Alpha << " at " << x << "," << y << ": " << std::hex << PixelAt(grab, x, y);
        EXPECT_EQ(PixelAt(grab, 134, 20), kWindowBack);
        EXPECT_EQ(PixelAt(grab, 195, 59), kWindowBack);
        EXPECT_EQ(PixelAt(grab, 135, 60), kWindowBack);
    }
}

TEST_F(LookTest, TextsAreDrawnInAStandInForTheProgramsFontAtTheirPixelHeight) {
    LoadTestWindow();
    for (const rt::ControlRef unit : {rt::ControlRef(test_window::标签1), rt::ControlRef(test_window::编辑框1)})
        EXPECT_THAT(rt::testing::FontFamilyOf(unit),
                    ::testing::AnyOf("Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC"));
    EXPECT_EQ(rt::testing::FontPixelHeightOf(test_window::标签1), 16);
    EXPECT_EQ(rt::testing::FontPixelHeightOf(test_window::编辑框1), 14);
}

TEST_F(LookTest, PictureButtonsShowTheHandPointerAndReadOnlyBoxesTheArrow) {
    LoadTestWindow();
    EXPECT_EQ(rt::testing::PointerOf(test_window::按钮1), rt::Pointer::Hand);
    EXPECT_EQ(rt::testing::PointerOf(test_window::编辑框1), rt::Pointer::Arrow);
    EXPECT_EQ(rt::testing::PointerOf(test_window::编辑框2), rt::Pointer::Arrow);
}

}  // namespace
