// What an item puts on the screen as the user answers: each answer drawn centred on its
// panel over a cleared inside, the panel's margin left alone, and the helper layer laid
// over MainWindow's client area wherever the window stands.
#include "flow_fixture.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/windows/helper_window.h"
#include "runtime/drawing.h"
#include "runtime/picture.h"

#include "gbk.h"

namespace {

constexpr int kPanelWidth = 376;
constexpr int kPanelHeight = 40;
constexpr int kMargin = 4;

const rt::DrawPanelRef kPanels[] = {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C};
const char* const kPanelNames[] = {"画板A", "画板B", "画板C"};

// The panel's own look (picture and drawing, without the layers above it), pixel by pixel.
rt::Picture LookOf(const rt::DrawPanelRef& panel) {
    return rt::DecodePicture(rt::GetUnitPicture(panel, kPanelWidth, kPanelHeight)).value_or(rt::Picture{});
}

// The answer text is white; the panel's picture is a dark band that never gets near it.
bool IsTextPixel(rt::Colour c) { return (c & 0xFF) > 160 && ((c >> 8) & 0xFF) > 160 && ((c >> 16) & 0xFF) > 160; }

int TextPixelsIn(const rt::Picture& look, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) count += IsTextPixel(rt::testing::PixelAt(look, x, y)) ? 1 : 0;
    return count;
}

int WhitePixelsIn(const rt::Picture& picture) { return TextPixelsIn(picture, 0, 0, picture.Width, picture.Height); }

bool InsideMargin(int x, int y) {
    return x >= kMargin && x < kPanelWidth - kMargin && y >= kMargin && y < kPanelHeight - kMargin;
}

// The first pixel where the two looks differ, for the failure message; empty when none does.
std::string FirstDifference(const rt::Picture& actual, const rt::Picture& expected) {
    if (actual.Width != expected.Width || actual.Height != expected.Height) return "sizes differ";
    for (int y = 0; y < actual.Height; ++y)
        for (int x = 0; x < actual.Width; ++x)
            if (rt::testing::PixelAt(actual, x, y) != rt::testing::PixelAt(expected, x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

// Nothing drawn on the panel: the answer panels' picture alone.
void ClearWholePanel(const rt::DrawPanelRef& panel) { rt::ClearRectangle(panel, 0, 0, kPanelWidth, kPanelHeight); }

// The panel's look with nothing but `text` drawn at (x, y), made with the runtime's own
// drawing on the same panel; the panel is left that way.
rt::Picture LookWithTextAt(const rt::DrawPanelRef& panel, const Text& text, int x, int y) {
    ClearWholePanel(panel);
    if (!text.empty()) rt::WriteText(panel, x, y, text);
    return LookOf(panel);
}

// Solid blocks written close together over the whole panel, its edges included.
void MarkEverywhere(const rt::DrawPanelRef& panel) {
    for (int y = -12; y < kPanelHeight; y += 4)
        for (int x = -12; x < kPanelWidth; x += 4) rt::WriteText(panel, x, y, G("■"));
}

// The program on item 1, through the notice and the intro as the user gets there.
class ItemDisplayTest : public ProgramFlowTest {
protected:
    void SetUp() override {
        ProgramFlowTest::SetUp();
        StartProgram();
        StartQuestionnaire();
        for (const rt::DrawPanelRef& panel : kPanels) {
            ASSERT_EQ(rt::GetClientWidth(panel), kPanelWidth);
            ASSERT_EQ(rt::GetClientHeight(panel), kPanelHeight);
        }
    }
    // Answers the item on screen with A, which shows the next one.
    static void AnswerWithA() {
        rt::testing::ReleaseMouse(MainWindow::画板A, rt::testing::Button::Left, 5, 5);
        PumpMessages();
    }
    // MainWindow's client area on the screen, as a layer over it must lie.
    static void ExpectHelperOverTheClientArea(const std::string& where) {
        ASSERT_TRUE(rt::IsWindowLoaded(HelperWindow::Id)) << where;
        EXPECT_TRUE(rt::IsVisible(HelperWindow::Self)) << where;
        EXPECT_EQ(rt::GetLeft(HelperWindow::Self), rt::GetLeft(MainWindow::Self) + 4) << where;
        EXPECT_EQ(rt::GetTop(HelperWindow::Self), rt::GetTop(MainWindow::Self) + 26) << where;
        EXPECT_EQ(rt::GetWidth(HelperWindow::Self), rt::GetClientWidth(MainWindow::Self)) << where;
        EXPECT_EQ(rt::GetHeight(HelperWindow::Self), rt::GetClientHeight(MainWindow::Self)) << where;
    }
};

// A text a little wider than the panel, with an odd overhang: its start, half the overhang
// left of the panel, then falls on half a pixel, where truncating toward zero and rounding
// down give different places.
Text WiderThanThePanel(const rt::DrawPanelRef& panel) {
    Text wide;
    while (rt::GetTextExtent(panel, wide).Width <= kPanelWidth) wide += G("答");
    for (const char* tail : {"", "i", "l", "j", "a", "ab", "W", "1", "il"}) {
        const int overhang = rt::GetTextExtent(panel, wide + tail).Width - kPanelWidth;
        if (overhang % 2 == 1) return wide + tail;
    }
    return wide;
}

// Each answer starts at half the room its extent leaves in the panel, truncated toward
// zero: a text wider than the panel starts at minus half its overhang and is cut at both
// edges, and an empty one leaves the picture alone. The three answers of one item are
// different rows, turned round from item to item, so that each panel shows each row and
// a panel drawn with another panel's answer shows too.
TEST_F(ItemDisplayTest, EachAnswerIsDrawnCentredOnItsPanelTruncatedTowardZero) {
    const Text wide = WiderThanThePanel(MainWindow::画板A);
    const struct Row {
        const char* Name;
        Text Answer;
    } rows[] = {
        {"an answer of the bank", ItemBank[2].OptionA},
        {"wider than the panel", wide},
        {"empty", ""},
    };
    const int overhang = rt::GetTextExtent(MainWindow::画板A, wide).Width - kPanelWidth;
    ASSERT_EQ(overhang % 2, 1) << "no test text with an odd overhang in this font";
    ASSERT_GT(rt::GetTextExtent(MainWindow::画板A, rows[0].Answer).Width, 0);
    ASSERT_LT(rt::GetTextExtent(MainWindow::画板A, rows[0].Answer).Width, kPanelWidth);

    for (int turn = 0; turn < 3; ++turn) {
        const int item = CurrentItemNumber + 1;
        const Row* shown[3] = {&rows[turn % 3], &rows[(turn + 1) % 3], &rows[(turn + 2) % 3]};
        ItemBank[item].OptionA = shown[0]->Answer;
        ItemBank[item].OptionB = shown[1]->Answer;
        ItemBank[item].OptionC = shown[2]->Answer;
        // Nothing left in the margins from earlier items: the look is the picture and this
        // item's answer alone.
        for (const rt::DrawPanelRef& panel : kPanels) ClearWholePanel(panel);
        AnswerWithA();
        ASSERT_EQ(CurrentItemNumber, item);

        for (int p = 0; p < 3; ++p) {
            const rt::DrawPanelRef& panel = kPanels[p];
            const Row& row = *shown[p];
            SCOPED_TRACE(std::string(kPanelNames[p]) + ", " + row.Name);
            const rt::Picture actual = LookOf(panel);
            const rt::TextExtent extent = rt::GetTextExtent(panel, row.Answer);
            // Integer division truncates toward zero, as the place must be.
            const int x = (kPanelWidth - extent.Width) / 2, y = (kPanelHeight - extent.Height) / 2;

            const rt::Picture expected = LookWithTextAt(panel, row.Answer, x, y);
            EXPECT_EQ(FirstDifference(actual, expected), "") << "drawn elsewhere than at (" << x << ", " << y << ")";
            if (row.Answer.empty()) {
                EXPECT_EQ(TextPixelsIn(actual, 0, 0, kPanelWidth, kPanelHeight), 0);
                continue;
            }
            ASSERT_GT(TextPixelsIn(actual, 0, 0, kPanelWidth, kPanelHeight), 20) << "the text does not show";
            // One pixel off in any direction looks different, so the place above is exact.
            for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                EXPECT_NE(FirstDifference(actual, LookWithTextAt(panel, row.Answer, x + dx, y + dy)), "")
                    << "also matches at (" << x + dx << ", " << y + dy << ")";
        }
    }
}

// A new item clears each panel inside its 4-pixel margin, down to the panel's picture, and
// leaves the margin as it was: whatever was drawn there stays. Marks are drawn over the
// whole panel first, the margin and the pixels just inside it included, and the next item
// has no answers, so every pixel shows which side of the line it was taken for.
TEST_F(ItemDisplayTest, ANewItemClearsInsideThePanelsMarginAndLeavesTheMarginAlone) {
    const int item = CurrentItemNumber + 1;
    ItemBank[item].OptionA = ItemBank[item].OptionB = ItemBank[item].OptionC = "";
    rt::Picture pictures[3], marked[3];
    for (int p = 0; p < 3; ++p) {
        const rt::DrawPanelRef& panel = kPanels[p];
        SCOPED_TRACE(kPanelNames[p]);
        ClearWholePanel(panel);
        pictures[p] = LookOf(panel);
        ASSERT_EQ(TextPixelsIn(pictures[p], 0, 0, kPanelWidth, kPanelHeight), 0);
        MarkEverywhere(panel);
        marked[p] = LookOf(panel);
        // Marks on both sides of each edge of the rectangle to be cleared.
        for (const int column : {kMargin - 1, kMargin, kPanelWidth - kMargin - 1, kPanelWidth - kMargin})
            ASSERT_GT(TextPixelsIn(marked[p], column, kMargin, 1, kPanelHeight - 2 * kMargin), 0) << "column " << column;
        for (const int line : {kMargin - 1, kMargin, kPanelHeight - kMargin - 1, kPanelHeight - kMargin})
            ASSERT_GT(TextPixelsIn(marked[p], kMargin, line, kPanelWidth - 2 * kMargin, 1), 0) << "line " << line;
    }

    AnswerWithA();
    ASSERT_EQ(CurrentItemNumber, item);

    const int inside = (kPanelWidth - 2 * kMargin) * (kPanelHeight - 2 * kMargin);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(kPanelNames[p]);
        const rt::Picture after = LookOf(kPanels[p]);
        int clearedInside = 0, keptInMargin = 0;
        for (int y = 0; y < kPanelHeight; ++y)
            for (int x = 0; x < kPanelWidth; ++x) {
                const rt::Colour now = rt::testing::PixelAt(after, x, y);
                if (InsideMargin(x, y)) clearedInside += now == rt::testing::PixelAt(pictures[p], x, y) ? 1 : 0;
                else keptInMargin += now == rt::testing::PixelAt(marked[p], x, y) ? 1 : 0;
            }
        EXPECT_EQ(clearedInside, inside) << "pixels inside the margin showing the picture alone";
        EXPECT_EQ(keptInMargin, kPanelWidth * kPanelHeight - inside) << "pixels of the margin as they were";
    }
}

// Every item lays a new helper layer exactly over MainWindow's client area, wherever the
// window has been moved meanwhile. Before each move the previous layer has faded out and
// gone, so the place is the one the new item gives it and not one it followed to.
TEST_F(ItemDisplayTest, EachItemLaysTheHelperLayerOverTheClientAreaWhereverTheWindowIs) {
    ExpectHelperOverTheClientArea("item 1, from the intro");
    const struct {
        int Dx, Dy;
    } moves[] = {{0, 0}, {37, -19}, {-60, 45}, {3, 0}};
    for (const auto& move : moves) {
        const std::string where = "moved by " + std::to_string(move.Dx) + ", " + std::to_string(move.Dy);
        for (int tick = 0; tick < 30 && rt::IsWindowLoaded(HelperWindow::Id); ++tick) {
            clock_.Advance(100);
            PumpMessages();
        }
        ASSERT_FALSE(rt::IsWindowLoaded(HelperWindow::Id)) << where << ": the fade never ended";
        ASSERT_GT(WhitePixelsIn(rt::testing::GrabWindow(MainWindow::Id)), 100) << where << ": the card shows";
        const int left = rt::GetLeft(MainWindow::Self) + move.Dx, top = rt::GetTop(MainWindow::Self) + move.Dy;
        rt::MoveUnit(MainWindow::Self, left, top);
        PumpMessages();
        ASSERT_EQ(rt::GetLeft(MainWindow::Self), left) << where;
        ASSERT_EQ(rt::GetTop(MainWindow::Self), top) << where;

        AnswerWithA();
        ExpectHelperOverTheClientArea(where);
        EXPECT_EQ(HelperFadeLevel, 255) << where << ": the new layer starts opaque";
        // Nothing of the question card shows through until the first tick.
        const rt::Picture covered = rt::testing::GrabWindow(MainWindow::Id);
        ASSERT_EQ(covered.Width, rt::GetClientWidth(MainWindow::Self)) << where;
        ASSERT_EQ(covered.Height, rt::GetClientHeight(MainWindow::Self)) << where;
        EXPECT_EQ(WhitePixelsIn(covered), 0) << where;
    }
}

}  // namespace
