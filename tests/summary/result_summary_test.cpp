// The result summary as MainWindow's 编辑框_汇总 shows it after BuildResultSummary, read back
// from the box run by run: texts, colours, sizes and offsets of the heading and of every
// entry, and the box's place, border and visibility.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "evaluation/result_summary.h"
#include "evaluation/scores_fixture.h"
#include "resources/windows/descriptions.h"
#include "resources/windows/main_window.h"
#include "runtime/rich_edit.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

#include "bare_windows.h"
#include "gbk.h"

namespace rt {
// Formats shown readably when a comparison fails.
void PrintTo(const CharFormat& f, std::ostream* out) {
    *out << U(f.FontName) << ' ' << f.Size << "pt, offset " << f.Offset << ", effects " << f.Effects << ", colour 0x"
         << std::hex << f.Colour << std::dec;
}
}  // namespace rt

namespace {

// The colours follow the level in the tables below: grey with 低分, green with 普通, pink with 高分.
// White is the heading's alone.
constexpr int32_t kWhite = 0xFFFFFF, kGrey = 0x808080, kGreen = 0x00E080, kPink = 0x8050FF;

// A stretch of the box's text (UTF-8) and the one format it is drawn in, or none when its
// characters are not all in the same format.
struct Span {
    std::string Text;
    std::optional<rt::CharFormat> Format;
};

struct Row {
    // The spaces belong to the left span, so their count and their format are checked together
    // with the entry.
    Span Left;       // the entry and the run of spaces after it
    Span Right;      // the entry, without the line break
    Span LineBreak;  // what ends the line
};

// The summary as the box holds it: the heading line with the line breaks after it, then
// one row per further line.
struct Summary {
    Span Heading;
    std::vector<Row> Rows;
};

struct Character {
    std::string Text;  // UTF-8
    rt::CharFormat Format;
};

// Joins the characters from `from` up to but not including `to`. An empty range gives an empty
// text and no format, so comparing it with a real format fails instead of passing by accident.
Span SpanOf(const std::vector<Character>& chars, size_t from, size_t to) {
    Span span;
    for (size_t i = from; i < to; ++i) {
        span.Text += chars[i].Text;
        // Only the first character sets the format. Once a differing one has reset it, it stays
        // unset, even if later characters match the first again.
        if (i == from) span.Format = chars[i].Format;
        else if (span.Format && !(*span.Format == chars[i].Format)) span.Format.reset();
    }
    return span;
}

// Takes the runs apart into single characters first, because runs follow changes of format and not
// the lines: one run may hold half a row or several whole rows. The lines and columns are then
// found from the text alone.
Summary ReadSummary() {
    std::vector<Character> chars;
    for (const rt::FormattedRun& run : rt::GetFormattedRuns(MainWindow::编辑框_汇总))
        for (size_t i = 0; i < run.Text.size();) {
            // Run texts are GBK, so a lead byte takes the byte after it along and U converts whole
            // characters. For a lead byte at the very end substr yields one byte and the loop
            // still ends.
            const size_t length = rt::IsLeadByte(static_cast<unsigned char>(run.Text[i])) ? 2 : 1;
            chars.push_back({U(run.Text.substr(i, length)), run.Format});
            i += length;
        }
    // Does no range check of its own; the loops below test the index against chars.size() before
    // calling it.
    const auto isBreak = [&](size_t i) { return chars[i].Text == "\r" || chars[i].Text == "\n"; };

    Summary summary;
    // The heading takes the whole stretch of line breaks after its text, so the blank lines
    // beneath it do not turn into empty rows. Without any line break the heading is the entire
    // text and there are no rows.
    size_t at = 0;
    while (at < chars.size() && !isBreak(at)) ++at;
    while (at < chars.size() && isBreak(at)) ++at;
    summary.Heading = SpanOf(chars, 0, at);
    while (at < chars.size()) {
        const size_t start = at;
        // The left entry ends at the first space, which works because the entries contain none:
        // "乐群性：10(高分)", ten spaces, "怀疑性：1(低分)" is cut after the first bracket and again after the
        // tenth space.
        size_t spaces = start;
        while (spaces < chars.size() && !isBreak(spaces) && chars[spaces].Text != " ") ++spaces;
        size_t right = spaces;
        while (right < chars.size() && chars[right].Text == " ") ++right;
        // Spaces after the right entry stay in its span, so stray padding there shows up as a
        // wrong text.
        size_t end = right;
        while (end < chars.size() && !isBreak(end)) ++end;
        // Takes one line break at most, so an extra blank line between rows becomes a row of its
        // own and upsets the row count. Since a row starts either with text or with a break, `at`
        // moves on in each pass and the loop ends.
        size_t next = end;
        if (next < chars.size() && chars[next].Text == "\r") ++next;
        if (next < chars.size() && chars[next].Text == "\n") ++next;
        summary.Rows.push_back({SpanOf(chars, start, right), SpanOf(chars, right, end), SpanOf(chars, end, next)});
        at = next;
    }
    return summary;
}

// The font name is converted to GBK because the formats read from the box hold it that way.
rt::CharFormat HeadingFormat() {
    return {.FontName = G("微软雅黑"), .Size = 14, .Offset = 0, .Effects = 0, .Colour = kWhite};
}

// Entries differ in colour only; size and offset are the same in both columns.
rt::CharFormat RowFormat(int32_t colour) {
    return {.FontName = G("微软雅黑"), .Size = 12, .Offset = 5, .Effects = 0, .Colour = colour};
}

std::string Spaces(size_t count) { return std::string(count, ' '); }

class ResultSummaryTest : public ScoresTest {
protected:
    // Runs once for the suite. The application object has to exist before any window is loaded.
    static void SetUpTestSuite() {
        rt::testing::EnsureApplication();
        // Without their event bindings: what shows is BuildResultSummary's and no handler's.
        LoadWindowDescriptionsWithoutBindings();
    }
    // A failed load ends the set-up here, and GoogleTest then skips the test body, so no test
    // reads a box that is not there.
    void SetUp() override {
        ScoresTest::SetUp();
        ASSERT_TRUE(rt::LoadWindow(MainWindow::Id));
    }
    // Undoes SetUp in reverse: first the windows' runtime, then what ScoresTest prepared.
    void TearDown() override {
        rt::testing::ResetRuntime();
        ScoresTest::TearDown();
    }
};

TEST_F(ResultSummaryTest, EveryEntryStandsInItsRowAndColumnWithItsScoreLabelAndColour) {
    SetScores(0, {{"A", 10}, {"B", 2},  {"C", 3},  {"E", 4},  {"F", 5},  {"G", 6},  {"H", 7},  {"I", 8},
                  {"L", 1},  {"M", 9},  {"N", 0},  {"O", -1}, {"Q1", 11}, {"Q2", 3}, {"Q3", 8}, {"Q4", 5}});
    BuildResultSummary();
    struct Expected {
        const char* left;
        size_t spaces;
        int32_t leftColour;
        const char* right;
        int32_t rightColour;
    };
    // Scores 0 to 3 are low, 4 to 7 普通 and 8 to 10 high; -1 and 11, outside that range, count as
    // 普通 too.
    const Expected rows[] = {
        {"乐群性：10(高分)", 10, kPink, "怀疑性：1(低分)", kGrey},
        {"智慧性：2(低分)", 12, kGrey, "幻想性：9(高分)", kPink},
        {"稳定性：3(低分)", 12, kGrey, "世故性：0(低分)", kGrey},
        {"持强性：4(普通)", 12, kGreen, "忧虑性：-1(普通)", kGreen},
        {"兴奋性：5(普通)", 12, kGreen, "实验性：11(普通)", kGreen},
        {"有恒性：6(普通)", 12, kGreen, "独立性：3(低分)", kGrey},
        {"敢为性：7(普通)", 12, kGreen, "自律性：8(高分)", kPink},
        {"敏感性：8(高分)", 12, kPink, "紧张性：5(普通)", kGreen},
    };
    const Summary summary = ReadSummary();
    EXPECT_EQ(summary.Heading.Text, "你的16PF人格测试结果为：\r\n\r\n\r\n");
    EXPECT_EQ(summary.Heading.Format, HeadingFormat());
    // Stops the test on a wrong count, since the loop indexes summary.Rows by the expected rows.
    ASSERT_EQ(summary.Rows.size(), std::size(rows));
    for (size_t r = 0; r < std::size(rows); ++r) {
        const Row& row = summary.Rows[r];
        const Expected& expected = rows[r];
        SCOPED_TRACE("row " + std::to_string(r + 1));
        EXPECT_EQ(row.Left.Text, expected.left + Spaces(expected.spaces));
        EXPECT_EQ(row.Left.Format, RowFormat(expected.leftColour));
        EXPECT_EQ(row.Right.Text, expected.right);
        EXPECT_EQ(row.Right.Format, RowFormat(expected.rightColour));
        // Nothing but the line break follows a right entry, in the right entry's format.
        EXPECT_EQ(row.LineBreak.Text, "\r\n");
        EXPECT_EQ(row.LineBreak.Format, RowFormat(expected.rightColour));
    }
    // The last row's line break leaves an empty line at the end.
    EXPECT_TRUE(rt::GetContent(MainWindow::编辑框_汇总).ends_with("\r\n"));
}

TEST_F(ResultSummaryTest, EachScoreShowsItsLevelInBothColumns) {
    struct Case {
        int32_t score;
        const char* label;
        int32_t colour;
        size_t spaces;  // after a left entry
    };
    // Holds both sides of each limit: 3 and 4, 7 and 8, 0 and -1, 10 and 11. Ten gets two spaces
    // fewer than the others, while -1 and 11, just as wide, keep the twelve.
    const Case cases[] = {
        {3, "3(低分)", kGrey, 12},   {4, "4(普通)", kGreen, 12},  {7, "7(普通)", kGreen, 12},
        {8, "8(高分)", kPink, 12},   {10, "10(高分)", kPink, 10}, {9, "9(高分)", kPink, 12},
        {1, "1(低分)", kGrey, 12},   {0, "0(低分)", kGrey, 12},   {-1, "-1(普通)", kGreen, 12},
        {11, "11(普通)", kGreen, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        // A and L are the two entries of the first row, so one build shows the same score in both
        // columns.
        SetScores(5, {{"A", c.score}, {"L", c.score}});
        // The window stays loaded from case to case, so a build that appended to the former one
        // would break the row count below.
        BuildResultSummary();
        const Summary summary = ReadSummary();
        ASSERT_EQ(summary.Rows.size(), 8u);
        const Row& first = summary.Rows[0];
        EXPECT_EQ(first.Left.Text, std::string("乐群性：") + c.label + Spaces(c.spaces));
        EXPECT_EQ(first.Left.Format, RowFormat(c.colour));
        EXPECT_EQ(first.Right.Text, std::string("怀疑性：") + c.label);
        EXPECT_EQ(first.Right.Format, RowFormat(c.colour));
        EXPECT_EQ(first.LineBreak.Text, "\r\n");
    }
}

TEST_F(ResultSummaryTest, WithATenAndALowOneTheFirstRowIsPinkThenGrey) {
    SetScores(5, {{"A", 10}, {"L", 1}});
    BuildResultSummary();
    // Reads the raw runs, not the rows, to see where the format really changes. Run 0 is the
    // heading; the pink left entry with its spaces is run 1, and the grey right entry with its
    // line break run 2.
    const std::vector<rt::FormattedRun> runs = rt::GetFormattedRuns(MainWindow::编辑框_汇总);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(U(runs[1].Text), "乐群性：10(高分)" + Spaces(10));
    EXPECT_EQ(runs[1].Format, RowFormat(kPink));
    EXPECT_EQ(U(runs[2].Text), "怀疑性：1(低分)\r\n");
    EXPECT_EQ(runs[2].Format, RowFormat(kGrey));
    EXPECT_EQ(runs[3].Format, RowFormat(kGreen));
    // From the second row on every score is 5, so left entry, spaces, right entry and line break
    // run on in one green stretch.
    EXPECT_TRUE(U(runs[3].Text).starts_with("智慧性：5(普通)" + Spaces(12) + "幻想性：5(普通)\r\n"));
}

TEST_F(ResultSummaryTest, WithEveryScoreAtOneTheBoxShowsTheWhiteHeadingAndSixteenGreyEntries) {
    SetScores(1);
    BuildResultSummary();
    const Summary summary = ReadSummary();
    EXPECT_EQ(summary.Heading.Format, HeadingFormat());
    ASSERT_EQ(summary.Rows.size(), 8u);
    for (const Row& row : summary.Rows) {
        EXPECT_THAT(row.Left.Text, ::testing::EndsWith("1(低分)" + Spaces(12)));
        EXPECT_THAT(row.Right.Text, ::testing::EndsWith("1(低分)"));
        EXPECT_EQ(row.Left.Format, RowFormat(kGrey));
        EXPECT_EQ(row.Right.Format, RowFormat(kGrey));
    }
    // All of it in two runs: the heading, and the sixteen entries in one format.
    EXPECT_EQ(rt::GetFormattedRuns(MainWindow::编辑框_汇总).size(), 2u);
}

TEST_F(ResultSummaryTest, ASecondBuildReplacesTheFirst) {
    // Leftover text in the box must not survive in front of the heading or after it.
    rt::SetContent(MainWindow::编辑框_汇总, "old");
    SetScores(9);
    BuildResultSummary();
    // Differs from the first build in all scores, so an entry left over from it would show a 9.
    SetScores(2, {{"Q4", 10}});
    BuildResultSummary();
    const Summary summary = ReadSummary();
    EXPECT_EQ(summary.Heading.Text, "你的16PF人格测试结果为：\r\n\r\n\r\n");
    ASSERT_EQ(summary.Rows.size(), 8u);
    EXPECT_EQ(summary.Rows[0].Left.Text, "乐群性：2(低分)" + Spaces(12));
    EXPECT_EQ(summary.Rows[7].Right.Text, "紧张性：10(高分)");
    EXPECT_EQ(summary.Rows[7].Right.Format, RowFormat(kPink));
    // The heading stands at position 1. Searching from 2 finds a second one if the first build's
    // text were still there.
    EXPECT_EQ(rt::FindText(rt::GetContent(MainWindow::编辑框_汇总), G("你的16PF"), 2), -1);
}

TEST_F(ResultSummaryTest, TheBoxIsPlacedWithoutABorderAndShown) {
    const rt::RichEditRef& box = MainWindow::编辑框_汇总;
    // Makes sure the box starts hidden; otherwise the last check would pass without
    // BuildResultSummary showing it.
    ASSERT_FALSE(rt::IsVisible(box));
    SetScores(5);
    BuildResultSummary();
    EXPECT_EQ(rt::GetLeft(box), 40);
    EXPECT_EQ(rt::GetTop(box), 32);
    EXPECT_EQ(rt::GetWidth(box), 320);
    EXPECT_EQ(rt::GetHeight(box), 408);
    EXPECT_EQ(rt::GetBorder(box), 0);
    EXPECT_TRUE(rt::IsVisible(box));
}

TEST_F(ResultSummaryTest, WithoutTheMainWindowNothingHappens) {
    // SetUp has loaded the window, so it is taken away again here. The build has to return without
    // it and must not fill a box in a window loaded anew.
    rt::DestroyWindow(MainWindow::Id);
    SetScores(5);
    BuildResultSummary();
    EXPECT_TRUE(rt::GetFormattedRuns(MainWindow::编辑框_汇总).empty());
}

}  // namespace
