// Secondary and application scores: the eight scores derived from the sixteen standard
// scores (four secondary factors, four application scores), kept in SecondaryScores, and
// the one-line result text for each. It does not type the text or the section headings;
// the result pages do.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "presentation/module_state.h"
#include "res/interpretation.h"

// Entries of SecondaryScores, from 1.
inline constexpr int kAnxiety = 1;
inline constexpr int kExtraversion = 2;
inline constexpr int kToughPoise = 3;
inline constexpr int kIndependence = 4;
inline constexpr int kMentalHealth = 5;
inline constexpr int kProfessionalAchievement = 6;
inline constexpr int kCreativity = 7;
inline constexpr int kNewEnvironmentGrowth = 8;

// The thirteen result texts. Entries 1 to 4 have a low and a high text each and share
// one middle text; entries 5 to 8 have one text each, whatever the value. Every text
// opens with the full stop that closes the number before it.
struct SecondaryTextTable {
    std::string_view Middle;
    std::array<std::string_view, 4> Low;          // entries 1 to 4
    std::array<std::string_view, 4> High;         // entries 1 to 4
    std::array<std::string_view, 4> Application;  // entries 5 to 8
};

inline constexpr SecondaryTextTable SecondaryLevelTexts = {
    res::SecondaryMiddleText, res::SecondaryLowTexts, res::SecondaryHighTexts,
    res::ApplicationScoreTexts};

// Overwrites the eight entries of SecondaryScores from FactorScores: each formula in
// double precision, rounded once to single precision.
void ComputeSecondaryScores();

// "你的得分为：", entry k as a number of at most six significant digits, and entry k's
// text. Empty for k outside 1 to 8.
Text SecondaryInterpretation(int32_t k);
