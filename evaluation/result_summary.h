// The result summary of the scoring page and the level of a score: the three level
// functions, which fix the bounds of a score's level for the whole program, the summary's
// factor labels, and BuildResultSummary, which fills, places and shows MainWindow's
// 编辑框_汇总. It does not convert raw totals into scores; that is done before it runs.
#pragma once

#include <cstdint>

#include "runtime/text.h"
#include "res/summary.h"

enum class ScoreLevel { Low, Normal, High };

// Low from 0 to 3, high from 8 to 10, normal for every other value (4 to 7, and also any
// value below 0 or above 10, which only a raw total outside the norm bands can give).
ScoreLevel ScoreLevelOf(int32_t score);

// Colours as 0xBBGGRR: red in the low byte.
constexpr int32_t RgbColour(int32_t red, int32_t green, int32_t blue) {
    return red | (green << 8) | (blue << 16);
}
inline constexpr int32_t kLowLevelColour = RgbColour(128, 128, 128);    // grey
inline constexpr int32_t kHighLevelColour = RgbColour(255, 80, 128);    // pinkish red
inline constexpr int32_t kNormalLevelColour = RgbColour(128, 224, 0);   // green

// The colour of the score's level.
int32_t LevelColour(int32_t score);
// The score in decimal ("%d") followed directly by its level label, e.g. "5(普通)".
Text LevelLabel(int32_t score);
// The run of spaces after a left-column entry: 10 for a score of exactly 10 (its two
// digits would otherwise push the right column out), 12 for every other value.
Text ScorePadding(int32_t score);

// The name each summary entry starts with, in FactorCodes order: factor r stands in row r
// of the left column, factor r + 8 in row r of the right one.
inline constexpr auto& SummaryFactorLabels = res::SummaryFactorLabels;
static_assert(SummaryFactorLabels.size() == 16);

// Clears MainWindow's 编辑框_汇总, places and shows it, and writes into it the summary of the
// sixteen entries of FactorScores (standard scores by then): a white heading, then eight
// rows with factor r on the left and factor r + 8 on the right, each entry in the colour
// of its level. Every call replaces what the box held.
void BuildResultSummary();
