// Drawing on a draw panel (text where it was written, in the panel's colour, cut at the
// edges; clearing back to the background; the text's extent), pictures of units, and the
// objects of a cartoon box with their scale and the picture of a rectangle of the box,
// down to the pressed look of an answer panel that these operations make together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/drawing.h"
#include "runtime/messages.h"
#include "runtime/picture.h"
#include "runtime_fixture.h"

#include "gbk.h"

namespace draw_window {

inline constexpr rt::WindowId Id = 121;
inline constexpr std::array<rt::ControlName, 4> Controls = {{
    {"画板1", rt::ControlKind::DrawPanel},
    {"画板2", rt::ControlKind::DrawPanel},
    {"动画框1", rt::ControlKind::CartoonBox},
    {"图片框1", rt::ControlKind::PicBox},
}};
RT_CONTROL(DrawPanel, 画板1);
RT_CONTROL(DrawPanel, 画板2);
RT_CONTROL(CartoonBox, 动画框1);
RT_CONTROL(PicBox, 图片框1);

constexpr rt::Colour kWindowBack = 0x404040;
constexpr rt::Colour kPanelBack = 0x000000;
constexpr rt::Colour kPictureColour = 0xCC6633;  // the panel's 200 x 30 picture, centred
constexpr rt::Colour kHiddenPanelBack = 0x00FF00;
constexpr rt::Colour kBoxBack = 0xC06000;

// A solid picture, as the bytes of a 24-bit BMP file.
std::vector<unsigned char> SolidPicture(int width, int height, rt::Colour colour) {
    rt::Picture picture{.Width = width, .Height = height, .Rgba = {}};
    for (int i = 0; i < width * height; ++i)
        picture.Rgba.insert(picture.Rgba.end(), {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                                 static_cast<uint8_t>(colour >> 16), 0xFF});
    return rt::EncodeBmp24(picture);
}

// A frameless window of 400 x 300: the answer-panel-like 画板1 (376 x 40, white text, the
// picture centred at 88..287 x 5..34), the hidden 画板2 (red text on green), the hidden
// cartoon box and a picture box.
const rt::WindowDescription& Description() {
    static const std::vector<unsigned char> picture = SolidPicture(200, 30, kPictureColour);
    static const std::array controls = {
        rt::ControlDescription{.Kind = rt::ControlKind::DrawPanel, .Name = "画板1", .Left = 10, .Top = 10,
                               .Width = 376, .Height = 40, .TextColour = 0xFFFFFF, .BackColour = kPanelBack,
                               .FontHeight = 16, .Picture = picture, .Fit = rt::PictureFit::Centre},
        rt::ControlDescription{.Kind = rt::ControlKind::DrawPanel, .Name = "画板2", .Left = 10, .Top = 60,
                               .Width = 100, .Height = 30, .Visible = false, .TextColour = 0x0000FF,
                               .BackColour = kHiddenPanelBack, .FontHeight = 12},
        rt::ControlDescription{.Kind = rt::ControlKind::CartoonBox, .Name = "动画框1", .Left = 10, .Top = 100,
                               .Width = 376, .Height = 40, .Visible = false, .BackColour = kBoxBack},
        rt::ControlDescription{.Kind = rt::ControlKind::PicBox, .Name = "图片框1", .Left = 10, .Top = 150,
                               .Width = 376, .Height = 40, .BackColour = 0x000000},
    };
    static const rt::WindowDescription description{
        .Id = Id, .Name = "DrawWindow", .Width = 400, .Height = 300, .BackColour = kWindowBack,
        .Controls = controls};
    return description;
}

}  // namespace draw_window

namespace {

using namespace draw_window;
using rt::testing::PixelAt;

bool Near(rt::Colour a, rt::Colour b, int tolerance = 24) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}
bool IsWhite(rt::Colour c) { return Near(c, 0xFFFFFF, 60); }

struct Area {
    int Left, Top, Width, Height;
};
int Count(const rt::Picture& picture, Area area, bool (*test)(rt::Colour)) {
    int count = 0;
    for (int y = area.Top; y < area.Top + area.Height; ++y)
        for (int x = area.Left; x < area.Left + area.Width; ++x) count += test(PixelAt(picture, x, y)) ? 1 : 0;
    return count;
}

rt::Picture Decoded(const std::vector<unsigned char>& bytes) {
    const std::optional<rt::Picture> picture = rt::DecodePicture(bytes);
    return picture.value_or(rt::Picture{});
}

class DrawingTest : public RuntimeTest {
protected:
    static void SetUpTestSuite() {
        RuntimeTest::SetUpTestSuite();
        const rt::WindowDescription* descriptions[] = {&Description()};
        rt::LoadWindowDescriptions(descriptions);
    }
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_TRUE(rt::LoadWindow(Id));
        rt::PumpMessages();
    }
    // The window's client area; 画板1 lies at (10, 10) in it.
    static rt::Picture Grab() {
        rt::PumpMessages();
        return rt::testing::GrabWindow(Id);
    }
    // The panel's own 376 x 40 pixels out of a grab of the window.
    static rt::Picture PanelOf(const rt::Picture& grab) {
        rt::Picture panel{.Width = 376, .Height = 40, .Rgba = {}};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 376; ++x) {
                const size_t at = (static_cast<size_t>(y + 10) * static_cast<size_t>(grab.Width) + x + 10) * 4;
                panel.Rgba.insert(panel.Rgba.end(), grab.Rgba.begin() + static_cast<long>(at),
                                  grab.Rgba.begin() + static_cast<long>(at) + 4);
            }
        return panel;
    }
};

// --- draw panels ----------------------------------------------------------------------------

TEST_F(DrawingTest, WrittenTextShowsInThePanelsColourInsideItsExtent) {
    const Text text = "Wg" + G("答");
    const rt::TextExtent extent = rt::GetTextExtent(画板1, text);
    rt::WriteText(画板1, 100, 6, text);
    const rt::Picture panel = PanelOf(Grab());
    const int inside = Count(panel, {100, 6, extent.Width, extent.Height}, IsWhite);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(Count(panel, {0, 0, 376, 40}, IsWhite), inside);  // nothing outside the extent
    // The text has no background: the picture shows between the letters.
    EXPECT_GT(Count(panel, {100, 6, extent.Width, extent.Height},
                    [](rt::Colour c) { return c == kPictureColour; }),
              extent.Width * extent.Height / 3);
}

TEST_F(DrawingTest, TextIsCutAtThePanelsEdges) {
    rt::WriteText(画板1, -12, 0, "WWWW");
    rt::WriteText(画板1, 360, 20, "WWWW");
    const rt::Picture grab = Grab();
    EXPECT_GT(Count(grab, {10, 10, 4, 40}, IsWhite), 0);    // the left edge of the panel
    EXPECT_GT(Count(grab, {382, 10, 4, 40}, IsWhite), 0);   // its right edge
    EXPECT_EQ(Count(grab, {0, 0, 10, 60}, IsWhite), 0);     // left of it
    EXPECT_EQ(Count(grab, {386, 0, 14, 60}, IsWhite), 0);   // right of it
    EXPECT_EQ(Count(grab, {0, 50, 400, 10}, IsWhite), 0);   // below it
}

TEST_F(DrawingTest, TheExtentGrowsWithTheTextAndIsNothingForAnEmptyOne) {
    const rt::TextExtent one = rt::GetTextExtent(画板1, "W"), two = rt::GetTextExtent(画板1, "WW"),
                         wide = rt::GetTextExtent(画板1, G("答答"));
    EXPECT_GT(one.Width, 0);
    EXPECT_GT(two.Width, one.Width);
    EXPECT_GT(wide.Width, two.Width / 2);
    // One line of the 16-pixel font, whatever the letters.
    EXPECT_GE(one.Height, 16);
    EXPECT_LT(one.Height, 32);
    EXPECT_EQ(two.Height, one.Height);
    EXPECT_EQ(wide.Height, one.Height);
    EXPECT_EQ(rt::GetTextExtent(画板1, ""), (rt::TextExtent{0, 0}));
    EXPECT_LT(rt::GetTextExtent(画板2, "W").Height, one.Height);  // 画板2 has the 12-pixel font
}

TEST_F(DrawingTest, ClearingARectangleBringsTheBackgroundBackThereOnly) {
    const rt::Picture before = PanelOf(Grab());
    // Text over the whole panel, margins included.
    for (int y = -6; y < 40; y += 8)
        for (int x = -6; x < 376; x += 60) rt::WriteText(画板1, x, y, G("■■■■"));
    const rt::Picture covered = PanelOf(Grab());
    ASSERT_GT(Count(covered, {0, 0, 4, 40}, IsWhite), 0);
    ASSERT_GT(Count(covered, {4, 4, 368, 32}, IsWhite), 500);

    rt::ClearRectangle(画板1, 4, 4, 376 - 8, 40 - 8);
    const rt::Picture cleared = PanelOf(Grab());
    int sameInside = 0, keptInMargin = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 376; ++x) {
            const bool inside = x >= 4 && x < 372 && y >= 4 && y < 36;
            const rt::Colour now = PixelAt(cleared, x, y);
            if (inside) sameInside += now == PixelAt(before, x, y) ? 1 : 0;
            else keptInMargin += now == PixelAt(covered, x, y) ? 1 : 0;
        }
    EXPECT_EQ(sameInside, 368 * 32);
    EXPECT_EQ(keptInMargin, 376 * 40 - 368 * 32);
    EXPECT_GT(Count(cleared, {0, 0, 376, 4}, IsWhite), 0);

    rt::ClearRectangle(画板1, 0, 0, 376, 40);
    EXPECT_EQ(PanelOf(Grab()), before);
}

TEST_F(DrawingTest, TheDrawingStaysAcrossRepaintsAndANewBackPicture) {
    rt::WriteText(画板1, 120, 8, "WWW");
    const int white = Count(PanelOf(Grab()), {0, 0, 376, 40}, IsWhite);
    ASSERT_GT(white, 20);
    rt::SetVisible(画板1, false);
    rt::SetVisible(画板1, true);
    EXPECT_EQ(Count(PanelOf(Grab()), {0, 0, 376, 40}, IsWhite), white);

    // The new picture covers the whole panel in the colour the text was written on.
    ASSERT_EQ(PixelAt(PanelOf(Grab()), 20, 20), kPanelBack);
    rt::SetBackPicture(画板1, SolidPicture(376, 40, kPictureColour));
    const rt::Picture panel = PanelOf(Grab());
    EXPECT_EQ(Count(panel, {0, 0, 376, 40}, IsWhite), white);
    EXPECT_EQ(PixelAt(panel, 20, 20), kPictureColour);
}

TEST_F(DrawingTest, AHiddenPanelIsDrawnOnWithoutBeingShown) {
    rt::WriteText(画板2, 2, 2, "WWW");
    EXPECT_FALSE(rt::IsVisible(画板2));
    const rt::Picture grab = Grab();
    EXPECT_EQ(PixelAt(grab, 15, 65), kWindowBack);  // nothing shows where it lies
    const rt::Picture picture = Decoded(rt::GetUnitPicture(画板2, 100, 30));
    ASSERT_EQ(picture.Width, 100);
    EXPECT_EQ(PixelAt(picture, 90, 25), kHiddenPanelBack);
    EXPECT_GT(Count(picture, {0, 0, 100, 30}, [](rt::Colour c) { return Near(c, 0x0000FF, 60); }), 10);
}

// --- unit pictures --------------------------------------------------------------------------

TEST_F(DrawingTest, TheUnitPictureIsTheUnitsLookAtTheSizeAsked) {
    rt::WriteText(画板1, 4, 10, "WWW");
    const std::vector<unsigned char> bytes = rt::GetUnitPicture(画板1, 376, 40);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 32);  // bits per pixel
    const rt::Picture picture = Decoded(bytes);
    ASSERT_EQ(picture.Width, 376);
    ASSERT_EQ(picture.Height, 40);
    EXPECT_EQ(picture.Rgba, PanelOf(Grab()).Rgba);  // what the window shows of it
    EXPECT_EQ(PixelAt(picture, 370, 2), kPanelBack);
    EXPECT_EQ(PixelAt(picture, 200, 20), kPictureColour);
    EXPECT_GT(Count(picture, {4, 10, 60, 30}, IsWhite), 20);

    const rt::Picture half = Decoded(rt::GetUnitPicture(画板1, 188, 20));
    EXPECT_EQ(half.Width, 188);
    EXPECT_EQ(half.Height, 20);
    EXPECT_TRUE(Near(PixelAt(half, 100, 10), kPictureColour));
    EXPECT_TRUE(rt::GetUnitPicture(画板1, 0, 40).empty());
    EXPECT_TRUE(rt::GetUnitPicture(画板1, 376, -1).empty());
}

TEST_F(DrawingTest, TheUnitPictureIsTakenByThePictureProperties) {
    rt::WriteText(画板1, 4, 10, "WWW");
    const std::vector<unsigned char> bytes = rt::GetUnitPicture(画板1, 376, 40);
    rt::SetPicture(图片框1, bytes);
    EXPECT_EQ(rt::GetPicture(图片框1), bytes);
    const rt::Picture grab = Grab();
    EXPECT_EQ(PixelAt(grab, 10 + 200, 150 + 20), kPictureColour);
    EXPECT_GT(Count(grab, {14, 160, 60, 30}, IsWhite), 20);

    rt::SetBackPicture(画板2, bytes);
    EXPECT_EQ(rt::GetBackPicture(画板2), bytes);
}

// --- cartoon boxes --------------------------------------------------------------------------

TEST_F(DrawingTest, CartoonObjectsAreNumberedFromOne) {
    EXPECT_EQ(rt::CreateCartoonObject(动画框1, 0, 0), 1);
    EXPECT_EQ(rt::CreateCartoonObject(动画框1, 10, 0), 2);
    EXPECT_EQ(rt::CreateCartoonObject(动画框1, 0, 10), 3);
    EXPECT_EQ(rt::GetCartoonObjectWidth(动画框1, 2), 0);  // no picture yet
}

TEST_F(DrawingTest, AnObjectsSizeIsItsPicturesSizeAtItsScaleTruncated) {
    struct Case {
        int horizontal, vertical, width, height;
    };
    const Case cases[] = {
        {1000, 1000, 376, 40}, {900, 900, 338, 36}, {333, 333, 125, 13},
        {1500, 500, 564, 20},  {0, 1000, 0, 40},    {-5, 1000, 0, 40},
    };
    const rt::CartoonObjectId object = rt::CreateCartoonObject(动画框1, 0, 0);
    rt::SetCartoonObjectPicture(动画框1, object, rt::GetUnitPicture(画板1, 376, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal);
        rt::SetCartoonObjectScale(动画框1, object, c.horizontal, c.vertical);
        EXPECT_EQ(rt::GetCartoonObjectWidth(动画框1, object), c.width);
        EXPECT_EQ(rt::GetCartoonObjectHeight(动画框1, object), c.height);
    }
    // The scale stays when the picture changes.
    rt::SetCartoonObjectScale(动画框1, object, 900, 900);
    rt::SetCartoonObjectPicture(动画框1, object, SolidPicture(338, 36, 0));
    EXPECT_EQ(rt::GetCartoonObjectWidth(动画框1, object), 304);
    EXPECT_EQ(rt::GetCartoonObjectHeight(动画框1, object), 32);
    EXPECT_EQ(rt::GetCartoonObjectWidth(动画框1, object + 1), 0);
}

TEST_F(DrawingTest, ThePictureOfARectangleOfTheBoxShowsTheShrunkObject) {
    const rt::CartoonObjectId object = rt::CreateCartoonObject(动画框1, 0, 0);
    rt::SetCartoonObjectPicture(动画框1, object, rt::GetUnitPicture(画板1, 376, 40));
    rt::SetCartoonObjectScale(动画框1, object, 900, 900);
    const std::vector<unsigned char> bytes = rt::GetCartoonBoxPicture(动画框1, 0, 0, 338, 36);
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[28], 32);
    const rt::Picture shrunk = Decoded(bytes);
    ASSERT_EQ(shrunk.Width, 338);
    ASSERT_EQ(shrunk.Height, 36);
    // The picture of 88..287 x 5..34 now spans 79..258 x 4..31.
    const std::pair<int, int> onPicture[] = {{82, 6}, {255, 29}, {168, 18}};
    const std::pair<int, int> offPicture[] = {{76, 18}, {262, 18}, {168, 2}, {168, 33}};
    for (const auto& [x, y] : onPicture) EXPECT_TRUE(Near(PixelAt(shrunk, x, y), kPictureColour)) << x << "," << y;
    for (const auto& [x, y] : offPicture) EXPECT_TRUE(Near(PixelAt(shrunk, x, y), kPanelBack)) << x << "," << y;

    // Beyond the object the box's background shows, or the one asked for; outside the box
    // only that.
    const rt::Picture whole = Decoded(rt::GetCartoonBoxPicture(动画框1, -10, 0, 400, 50));
    EXPECT_EQ(PixelAt(whole, 10 + 360, 38), kBoxBack);
    EXPECT_EQ(PixelAt(whole, 5, 10), kBoxBack);
    EXPECT_EQ(PixelAt(whole, 10 + 168, 18), PixelAt(shrunk, 168, 18));
    const rt::Picture green = Decoded(rt::GetCartoonBoxPicture(动画框1, 0, 0, 376, 40, 0x00FF00));
    EXPECT_EQ(PixelAt(green, 360, 38), 0x00FF00u);
    EXPECT_TRUE(rt::GetCartoonBoxPicture(动画框1, 0, 0, 0, 36).empty());
    EXPECT_FALSE(rt::IsVisible(动画框1));
}

TEST_F(DrawingTest, ClearingTheBoxsLayerKeepsItsObjects) {
    const rt::CartoonObjectId object = rt::CreateCartoonObject(动画框1, 5, 3);
    rt::SetCartoonObjectPicture(动画框1, object, SolidPicture(40, 20, 0x0000FF));
    const std::vector<unsigned char> before = rt::GetCartoonBoxPicture(动画框1, 0, 0, 376, 40);
    EXPECT_EQ(PixelAt(Decoded(before), 5, 3), 0x0000FFu);
    EXPECT_EQ(PixelAt(Decoded(before), 4, 3), kBoxBack);
    rt::ClearCartoonLayer(动画框1, 0, 0, 376, 40);
    EXPECT_EQ(rt::GetCartoonBoxPicture(动画框1, 0, 0, 376, 40), before);
}

// The pressed look of an answer panel, as the program makes it: the panel's picture, shrunk
// to 90 per cent in the cartoon box, becomes the panel's background picture, centred.
TEST_F(DrawingTest, ThePanelsPictureShrunkInTheBoxBecomesItsBackPicture) {
    rt::WriteText(画板1, 150, 10, "WW");
    const std::vector<unsigned char> look = rt::GetUnitPicture(画板1, 376, 40);
    rt::ClearRectangle(画板1, 0, 0, 376, 40);
    const rt::CartoonObjectId object = rt::CreateCartoonObject(动画框1, 0, 0);
    rt::SetCartoonObjectPicture(动画框1, object, look);
    rt::SetCartoonObjectScale(动画框1, object, 900, 900);
    rt::SetBackPicture(画板1, rt::GetCartoonBoxPicture(动画框1, 0, 0, rt::GetCartoonObjectWidth(动画框1, object),
                                                       rt::GetCartoonObjectHeight(动画框1, object)));
    const rt::Picture panel = PanelOf(Grab());
    // Placed at (19, 2): the picture's band now starts at 19 + 79 and ends at 19 + 258.
    EXPECT_EQ(PixelAt(panel, 92, 20), kPanelBack);
    EXPECT_EQ(PixelAt(panel, 283, 20), kPanelBack);
    EXPECT_TRUE(Near(PixelAt(panel, 100, 20), kPictureColour));
    EXPECT_TRUE(Near(PixelAt(panel, 275, 20), kPictureColour));
    EXPECT_GT(Count(panel, {19 + 130, 2, 60, 36}, IsWhite), 10);  // the text, shrunk with it
}

// --- windows that are not loaded ------------------------------------------------------------

TEST_F(DrawingTest, NothingHappensOnAWindowThatIsNotLoaded) {
    rt::DestroyWindow(Id);
    rt::WriteText(画板1, 0, 0, "W");
    rt::ClearRectangle(画板1, 0, 0, 10, 10);
    EXPECT_EQ(rt::GetTextExtent(画板1, "W"), (rt::TextExtent{0, 0}));
    EXPECT_TRUE(rt::GetUnitPicture(画板1, 376, 40).empty());
    EXPECT_EQ(rt::CreateCartoonObject(动画框1, 0, 0), 0);
    rt::ClearCartoonLayer(动画框1, 0, 0, 10, 10);
    rt::SetCartoonObjectPicture(动画框1, 1, SolidPicture(4, 4, 0));
    rt::SetCartoonObjectScale(动画框1, 1, 900, 900);
    EXPECT_EQ(rt::GetCartoonObjectWidth(动画框1, 1), 0);
    EXPECT_TRUE(rt::GetCartoonBoxPicture(动画框1, 0, 0, 10, 10).empty());
}

}  // namespace
