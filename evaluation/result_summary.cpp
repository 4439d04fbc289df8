// The level of a score, with its colour, label and padding in the summary.
#include "evaluation/result_summary.h"

#include "res/evaluation.h"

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
