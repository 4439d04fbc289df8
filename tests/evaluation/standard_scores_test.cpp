// The conversion of raw factor totals into standard scores.
#include <array>
#include <string>

#include "evaluation/standard_scores.h"
#include "scores_fixture.h"

namespace {

using StandardScores = ScoresTest;

struct BandCase {
    const char* factor;
    int32_t raw;
    int32_t expected;
};

TEST_F(StandardScores, BandEdgesAndValuesInNoBand) {
    const BandCase cases[] = {
        {"Q1", 8, 4}, {"Q1", 9, 5},                  // Q1's band for 5 starts at 9
        {"H", 2, 2},  {"H", 3, 3},  {"H", 4, 4},     // H's single-value bands
        {"I", 17, 9}, {"I", 18, 10}, {"I", 20, 10},
        {"B", 4, 2},  {"B", 11, 9}, {"B", 12, 10},
        {"A", -1, -1}, {"A", 21, 21}, {"B", 14, 14},  // in no band: unchanged
        {"A", INT32_MIN, INT32_MIN}, {"Q4", INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        SetScores(0, {{c.factor, c.raw}});
        ConvertToStandardScores();
        EXPECT_EQ(FactorScores[FactorIndex(c.factor)], c.expected) << c.factor << " at " << c.raw;
    }
}

TEST_F(StandardScores, ZeroGivesOneAndEveryTopTotalGivesTen) {
    SetScores(0);
    ConvertToStandardScores();
    for (int i = 1; i <= kFactorCount; ++i) EXPECT_EQ(FactorScores[i], 1) << FactorCodes[i - 1];

    const std::array<int32_t, kFactorCount> tops = {20, 13, 26, 26, 26, 20, 26, 20,
                                                    20, 26, 20, 26, 20, 20, 20, 26};
    for (int i = 1; i <= kFactorCount; ++i) FactorScores[i] = tops[static_cast<size_t>(i - 1)];
    ConvertToStandardScores();
    for (int i = 1; i <= kFactorCount; ++i) EXPECT_EQ(FactorScores[i], 10) << FactorCodes[i - 1];
}

// The norm table written out again by upper bounds only; every raw total from -1 to one
// past the top is converted, all sixteen factors at once, and must land in the first band
// whose upper bound it does not exceed.
TEST_F(StandardScores, EveryRawTotalLandsInItsListedBand) {
    const std::array<std::array<int32_t, 10>, kFactorCount> upper = {{
        {1, 3, 5, 6, 8, 11, 13, 14, 16, 20},      // A
        {3, 4, 5, 6, 7, 8, 9, 10, 11, 13},        // B
        {5, 7, 9, 11, 13, 16, 18, 20, 22, 26},    // C
        {2, 4, 5, 7, 9, 12, 14, 16, 18, 26},      // E
        {3, 4, 6, 7, 9, 12, 14, 16, 18, 26},      // F
        {5, 7, 9, 10, 12, 14, 16, 17, 18, 20},    // G
        {1, 2, 3, 6, 8, 11, 14, 16, 19, 26},      // H
        {5, 6, 8, 9, 11, 13, 14, 16, 17, 20},     // I
        {3, 5, 6, 8, 10, 12, 13, 15, 16, 20},     // L
        {5, 7, 9, 11, 13, 15, 17, 19, 20, 26},    // M
        {2, 3, 4, 6, 8, 10, 11, 13, 14, 20},      // N
        {2, 4, 6, 8, 10, 12, 14, 16, 18, 26},     // O
        {4, 5, 7, 8, 10, 12, 13, 14, 15, 20},     // Q1
        {5, 7, 8, 10, 12, 14, 15, 17, 18, 20},    // Q2
        {4, 6, 8, 10, 12, 14, 15, 17, 18, 20},    // Q3
        {2, 4, 6, 8, 11, 14, 16, 19, 21, 26},     // Q4
    }};
    for (int32_t raw = -1; raw <= 27; ++raw) {
        SetScores(raw);
        ConvertToStandardScores();
        for (int i = 1; i <= kFactorCount; ++i) {
            const auto& bounds = upper[static_cast<size_t>(i - 1)];
            int32_t expected = raw;  // in no band
            if (raw >= 0) {
                for (size_t k = 0; k < bounds.size(); ++k) {
                    if (raw <= bounds[k]) {
                        expected = static_cast<int32_t>(k + 1);
                        break;
                    }
                }
            }
            EXPECT_EQ(FactorScores[i], expected) << FactorCodes[i - 1] << " at " << raw;
        }
    }
}

TEST_F(StandardScores, ConvertingStandardScoresReadsThemAsRawTotalsAgain) {
    SetScores(10);
    ConvertToStandardScores();
    const std::array<int32_t, kFactorCount> expected = {6, 8, 4, 6, 6, 4, 6, 5, 5, 4, 6, 5, 5, 4, 4, 5};
    for (int i = 1; i <= kFactorCount; ++i)
        EXPECT_EQ(FactorScores[i], expected[static_cast<size_t>(i - 1)]) << FactorCodes[i - 1];

    SetScores(0, {{"A", 5}});
    ConvertToStandardScores();
    EXPECT_EQ(FactorScores[FactorIndex("A")], 3);
}

}  // namespace
