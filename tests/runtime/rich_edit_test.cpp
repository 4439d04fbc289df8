// The rich-edit operations on the test window's RichEdit box: formats applied at the caret
// and read back run by run, sizes and offsets in points, the raise drawn on screen, line
// breaks, and the content reset.
#include <cstdlib>
#include <ostream>
#include <vector>

#include "runtime/rich_edit.h"
#include "runtime_fixture.h"

#include "gbk.h"

namespace rt {
// Runs shown readably when a comparison fails.
void PrintTo(const FormattedRun& run, std::ostream* out) {
    const CharFormat& f = run.Format;
    *out << '"' << U(run.Text) << "\" in " << U(f.FontName) << ' ' << f.Size << "pt, offset " << f.Offset
         << ", effects " << f.Effects << ", colour 0x" << std::hex << f.Colour << std::dec;
}
}  // namespace rt

namespace {

using rt::CharFormat;
using rt::FormattedRun;

const rt::RichEditRef& Box() { return test_window::编辑框2; }

CharFormat Format(int32_t size, int32_t offset, int32_t effects, int32_t colour) {
    return {.FontName = G("微软雅黑"), .Size = size, .Offset = offset, .Effects = effects, .Colour = colour};
}

void Write(const CharFormat& format, std::string_view text) {
    rt::SetSelectionCharFormat(Box(), format);
    rt::InsertAtSelection(Box(), text);
}

class RichEditTest : public RuntimeTest {};

TEST_F(RichEditTest, TextInsertedAtTheCaretTakesTheFormatLastApplied) {
    LoadTestWindow();
    const CharFormat red = Format(14, 0, 0, 0x0000FF);
    const CharFormat raised = {.FontName = "WenQuanYi Micro Hei", .Size = 12, .Offset = 5,
                               .Effects = rt::kEffectBold | rt::kEffectUnderline, .Colour = 0x8050FF};
    Write(red, G("你的"));
    rt::InsertAtSelection(Box(), "16PF");  // no new format: it goes on in red
    Write(raised, G("结果\r\n"));
    Write(red, "x");
    EXPECT_EQ(rt::GetContent(Box()), G("你的16PF结果\r\nx"));
    EXPECT_EQ(rt::GetFormattedRuns(Box()),
              (std::vector<FormattedRun>{{G("你的16PF"), red}, {G("结果\r\n"), raised}, {"x", red}}));
}

TEST_F(RichEditTest, SizesOffsetsAndEffectsReadBackInTheirOwnUnits) {
    LoadTestWindow();
    struct Case {
        int32_t size, offset, effects;
    };
    const Case cases[] = {
        {14, 0, 0},
        {12, 5, 0},
        {9, -3, rt::kEffectItalic},
        {30, 10, rt::kEffectBold | rt::kEffectStrikeOut},
        {12, 0, rt::kEffectProtected},
        {20, 1, rt::kEffectBold | rt::kEffectItalic | rt::kEffectUnderline | rt::kEffectStrikeOut | rt::kEffectProtected},
    };
    for (const Case& c : cases) {
        rt::SetContent(Box(), "");
        const CharFormat format = Format(c.size, c.offset, c.effects, 0x00E080);
        Write(format, "ab");
        EXPECT_EQ(rt::GetFormattedRuns(Box()), (std::vector<FormattedRun>{{"ab", format}}))
            << "size " << c.size << ", offset " << c.offset << ", effects " << c.effects;
    }
}

TEST_F(RichEditTest, TextWrittenAsContentReadsBackInTheBoxsOwnFormat) {
    LoadTestWindow();
    rt::SetContent(Box(), "ab\r\ncd");
    // 12 pixels at 96 dots per inch are 9 points; the box writes white.
    EXPECT_EQ(rt::GetFormattedRuns(Box()), (std::vector<FormattedRun>{{"ab\r\ncd", Format(9, 0, 0, 0xFFFFFF)}}));
}

// The topmost row of the box area in which a pixel is mostly `colour`, or -1.
int TopRowOf(const rt::Picture& grab, int left, int top, int width, int height, rt::Colour colour) {
    const auto channel = [](rt::Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const rt::Colour c = rt::testing::PixelAt(grab, x, y);
            bool match = true;
            for (const int shift : {0, 8, 16}) match = match && std::abs(channel(c, shift) - channel(colour, shift)) < 60;
            if (match) return y;
        }
    return -1;
}

TEST_F(RichEditTest, APositiveOffsetDrawsTheTextHigherOnTheSameLine) {
    LoadTestWindow();
    // Clear of the controls stacked above the box; two empty lines leave room above the raise.
    rt::MoveUnit(Box(), 0, 0, 200, 105);
    rt::SetBorder(Box(), 0);
    Write(Format(20, 0, 0, 0x0000FF), "\r\n\r\nMM");
    Write(Format(20, 16, 0, 0xFF0000), "MM");
    const rt::Picture grab = rt::testing::GrabWindow(test_window::Id);
    const int plain = TopRowOf(grab, 0, 0, 200, 105, 0x0000FF);
    const int raised = TopRowOf(grab, 0, 0, 200, 105, 0xFF0000);
    ASSERT_GT(plain, 0);
    ASSERT_GE(raised, 0);
    // 16 points at 96 dots per inch are 21.3 pixels.
    EXPECT_NEAR(plain - raised, 21.3, 1.5);
}

TEST_F(RichEditTest, CrLfBreaksLinesAndEachBreakKeepsTheFormatItWasInsertedWith) {
    LoadTestWindow();
    const CharFormat white = Format(14, 0, 0, 0xFFFFFF), grey = Format(12, 5, 0, 0x808080);
    Write(white, "a\r\n\r\n");
    Write(grey, "b\r\n");
    EXPECT_EQ(rt::GetContent(Box()), "a\r\n\r\nb\r\n");
    EXPECT_EQ(rt::GetFormattedRuns(Box()), (std::vector<FormattedRun>{{"a\r\n\r\n", white}, {"b\r\n", grey}}));
}

TEST_F(RichEditTest, TextAfterALineBreakIsDrawnOnTheNextLine) {
    LoadTestWindow();
    rt::MoveUnit(Box(), 0, 0, 200, 105);
    Write(Format(14, 0, 0, 0x0000FF), "M\r\n");
    Write(Format(14, 0, 0, 0xFF0000), "M");
    const rt::Picture grab = rt::testing::GrabWindow(test_window::Id);
    const int first = TopRowOf(grab, 0, 0, 200, 105, 0x0000FF);
    const int second = TopRowOf(grab, 0, 0, 200, 105, 0xFF0000);
    ASSERT_GE(first, 0);
    // One line of 14 points is some 25 pixels high.
    EXPECT_NEAR(second - first, 25, 5);
}

TEST_F(RichEditTest, EmptyContentLeavesTheBoxEmptyWithTheCaretAtItsStart) {
    LoadTestWindow();
    const CharFormat green = Format(12, 5, 0, 0x00E080);
    Write(green, "old\r\ntext");
    rt::SetContent(Box(), "");
    EXPECT_EQ(rt::GetContent(Box()), "");
    EXPECT_TRUE(rt::GetFormattedRuns(Box()).empty());
    Write(green, "new");
    EXPECT_EQ(rt::GetFormattedRuns(Box()), (std::vector<FormattedRun>{{"new", green}}));
    // Content written as a whole leaves the caret before it, too.
    rt::SetContent(Box(), "tail");
    Write(green, "head ");
    EXPECT_EQ(rt::GetContent(Box()), "head tail");
}

TEST_F(RichEditTest, OperationsOnABoxWhoseWindowIsNotLoadedDoNothing) {
    Write(Format(12, 0, 0, 0), "x");
    EXPECT_TRUE(rt::GetFormattedRuns(Box()).empty());
    LoadTestWindow();
    rt::DestroyWindow(test_window::Id);
    Write(Format(12, 0, 0, 0), "x");
    EXPECT_TRUE(rt::GetFormattedRuns(Box()).empty());
}

}  // namespace
