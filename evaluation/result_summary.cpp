// The level of a score, with its colour, label and padding, and the summary built from
// them in the rich edit box of the scoring page.
#include "evaluation/result_summary.h"

#include "presentation/module_state.h"
#include "res/evaluation.h"
#include "resources/windows/main_window.h"
#include "runtime/rich_edit.h"
#include "runtime/units.h"

ScoreLevel ScoreLevelOf(int32_t score) {
    if (0 <= score && score <= 3) return ScoreLevel::Low;
    if (8 <= score && score <= 10) return ScoreLevel::High;
    return ScoreLevel::Normal;
}

int32_t LevelColour(int32_t score) {
    switch (ScoreLevelOf(score)) {
        case ScoreLevel::Low: return kLowLevelColour;
        case ScoreLevel::High: return kHighLevelColour;
        case ScoreLevel::Normal: break;
    }
    return kNormalLevelColour;
}

Text LevelLabel(int32_t score) {
    Text label = rt::IntToText(score);
    switch (ScoreLevelOf(score)) {
        case ScoreLevel::Low: label += res::ScoreLabelLow; break;
        case ScoreLevel::High: label += res::ScoreLabelHigh; break;
        case ScoreLevel::Normal: label += res::ScoreLabelNormal; break;
    }
    return label;
}

Text ScorePadding(int32_t score) { return Text(score == 10 ? 10 : 12, ' '); }

namespace {

// Where the summary stands on the result panel, and its two sizes and the rise of its rows.
constexpr int kSummaryLeft = 40, kSummaryTop = 32, kSummaryWidth = 320, kSummaryHeight = 408;
constexpr int32_t kHeadingSize = 14;
constexpr int32_t kRowSize = 12;
constexpr int32_t kRowOffset = 5;
constexpr int32_t kHeadingColour = RgbColour(255, 255, 255);
constexpr int kSummaryRows = kFactorCount / 2;
constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

void BuildResultSummary() {
    const rt::RichEditRef& box = MainWindow::编辑框_汇总;
    rt::SetContent(box, "");
    rt::MoveUnit(box, kSummaryLeft, kSummaryTop, kSummaryWidth, kSummaryHeight);
    rt::SetBorder(box, 0);
    rt::SetVisible(box, true);

    // The heading line and two empty lines under it.
    rt::CharFormat format{.FontName = Text(res::SummaryFontName), .Size = kHeadingSize, .Offset = 0, .Effects = 0,
                          .Colour = kHeadingColour};
    rt::SetSelectionCharFormat(box, format);
    Text heading(res::SummaryHeading);
    for (int i = 0; i < 3; ++i) heading += kLineBreak;
    rt::InsertAtSelection(box, heading);

    // Each row: the left entry with its run of spaces, then the right entry and the line
    // break, each in its own level's colour.
    format.Size = kRowSize;
    format.Offset = kRowOffset;
    for (int row = 1; row <= kSummaryRows; ++row) {
        const int left = row, right = row + kSummaryRows;
        const int32_t leftScore = FactorScores[left], rightScore = FactorScores[right];
        format.Colour = LevelColour(leftScore);
        rt::SetSelectionCharFormat(box, format);
        rt::InsertAtSelection(box, Text(SummaryFactorLabels[static_cast<size_t>(left - 1)]) + LevelLabel(leftScore) +
                                       ScorePadding(leftScore));
        format.Colour = LevelColour(rightScore);
        rt::SetSelectionCharFormat(box, format);
        rt::InsertAtSelection(box, Text(SummaryFactorLabels[static_cast<size_t>(right - 1)]) +
                                       LevelLabel(rightScore) + Text(kLineBreak));
    }
}
