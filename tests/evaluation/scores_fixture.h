// Shared by the evaluation suites: fresh module state for every test and a way to set
// factor scores by their codes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "presentation/module_state.h"

// Position of a factor in FactorScores, from its code ("A" … "Q4").
inline int FactorIndex(std::string_view code) {
    const auto found = std::find(FactorCodes.begin(), FactorCodes.end(), code);
    if (found == FactorCodes.end()) {
        ADD_FAILURE() << "no factor " << code;
        return 1;
    }
    return static_cast<int>(found - FactorCodes.begin()) + 1;
}

using ScoreOverrides = std::initializer_list<std::pair<std::string_view, int32_t>>;

class ScoresTest : public ::testing::Test {
protected:
    void SetUp() override { InitGlobals(); }
    void TearDown() override { ProgramCleanup(); }

    // Every factor at `all`, then the named factors at their own values.
    static void SetScores(int32_t all, ScoreOverrides overrides = {}) {
        for (int i = 1; i <= kFactorCount; ++i) FactorScores[i] = all;
        for (const auto& [code, value] : overrides) FactorScores[FactorIndex(code)] = value;
    }
};
