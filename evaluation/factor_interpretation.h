// The passage on the user's own score that ends each factor page: the factor's prefix,
// the score with its level label, and the factor's low or high text or the neutral text.
// It does not join the passage to the factor's description or type it out.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "presentation/module_state.h"
#include "res/interpretation.h"

// "你的…得分为：" per factor, in FactorCodes order. Factor B is called "聪慧性" here.
inline constexpr auto& FactorScorePrefixes = res::FactorScorePrefixes;

// Columns of FactorLevelTexts.
inline constexpr size_t kLowFactorText = 0;
inline constexpr size_t kHighFactorText = 1;

// The low and the high text of each factor, in FactorCodes order.
inline constexpr std::array<std::array<std::string_view, 2>, kFactorCount> FactorLevelTexts = [] {
    static_assert(res::FactorLowTexts.size() == kFactorCount && res::FactorHighTexts.size() == kFactorCount);
    std::array<std::array<std::string_view, 2>, kFactorCount> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        table[i][kLowFactorText] = res::FactorLowTexts[i];
        table[i][kHighFactorText] = res::FactorHighTexts[i];
    }
    return table;
}();

// Stands for the low or high text when the score is normal; shared by all factors.
inline constexpr std::string_view NeutralFactorText = res::NeutralFactorText;

// The passage for factor i (1 for A up to 16 for Q4) from its entry of FactorScores at the
// time of the call; empty for i outside 1 to 16.
Text FactorInterpretation(int32_t i);
