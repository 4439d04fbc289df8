// Secondary and application scores: the formulas, the level thresholds and the number
// text of the result line.
#include <array>
#include <cmath>
#include <string>

#include "evaluation/secondary_scores.h"
#include "gbk.h"
#include "res/interpretation.h"
#include "scores_fixture.h"

namespace {

using SecondaryScoresTest = ScoresTest;

// Entries 1 to 4 and 5 to 8 share this beginning, unlike the factor pages, whose prefix names the
// factor.
const Text kLead = G("你的得分为：");

// Low and High hold for entries 1 to 4 only; the middle text is common to these four.
std::string_view Low(int k) { return res::SecondaryLowTexts[static_cast<size_t>(k - 1)]; }
std::string_view High(int k) { return res::SecondaryHighTexts[static_cast<size_t>(k - 1)]; }
std::string_view Middle() { return res::SecondaryMiddleText; }
// Entries 5 to 8 map to indexes 0 to 3, so a number below 5 must not be passed.
std::string_view Application(int k) { return res::ApplicationScoreTexts[static_cast<size_t>(k - 5)]; }

// The number comes in as text, so each comparison also checks how the score is written out, not
// just its value.
Text Line(std::string_view number, std::string_view text) { return kLead + std::string(number) + std::string(text); }

struct ValuesCase {
    const char* name;
    int32_t all;
    ScoreOverrides overrides;
    // Entry k is at index k - 1.
    std::array<float, 8> expected;
};

TEST_F(SecondaryScoresTest, FormulasForWholeSetsOfScores) {
    // The all 0 row shows each formula's constant and the others add the weights. Entry 2 has the
    // constant -1.1 and weights that add up to 1.2, so all 1 gives 0.1 and all 10 gives -1.1 + 12
    // = 10.9. Entry 5's weights cancel out, which keeps it at 22 in every row with equal scores.
    const ValuesCase cases[] = {
        {"all 1", 1, {}, {4.1f, 0.1f, 7.3f, 1, 22, 10, 60, 13}},
        {"all 10", 10, {}, {6.8f, 10.9f, 3.7f, 10, 22, 100, 105, 31}},
        {"all 1, Q3 10", 1, {{"Q3", 10}}, {2.3f, 0.1f, 7.3f, 1, 22, 28, 60, 22}},
        {"all 1, F 10", 1, {{"F", 10}}, {4.1f, 3.7f, 9.1f, 1, 31, 10, 42, 4}},
        // Scores outside 1 to 10 go through the same formulas.
        {"all 0", 0, {}, {3.8f, -1.1f, 7.7f, 0, 22, 0, 55, 11}},
    };
    for (const auto& c : cases) {
        SetScores(c.all, c.overrides);
        // SetScores changes only the factor scores; the secondary ones stay stale until this call.
        // The comparison below is exact, so each result must be the very float nearest to the
        // decimal, with no rounding error gathered on the way.
        ComputeSecondaryScores();
        for (int k = 1; k <= kSecondaryCount; ++k)
            EXPECT_EQ(SecondaryScores[k], c.expected[static_cast<size_t>(k - 1)]) << c.name << ", entry " << k;
    }
}

// Raising one factor from 1 to 2 moves each entry by that factor's weight in it (tenths
// for entries 1 to 4): a weight put on the wrong factor or entry shows here.
TEST_F(SecondaryScoresTest, EachFactorCarriesItsWeightInEachEntry) {
    const std::array<int, 8> baseSums = {41, 1, 73, 10, 22, 10, 60, 13};  // all scores 1
    const std::array<std::array<int, 8>, kFactorCount> weights = {{
        {0, 2, -4, -3, 0, 0, -2, 0},  // A
        {0, 0, 0, 0, 0, 0, 2, 1},     // B
        {-2, 0, 2, 0, 1, 2, 0, 0},    // C
        {0, 3, 2, 4, 0, 1, 1, 0},     // E
        {0, 4, 2, 0, 1, 0, -2, -1},   // F
        {0, 0, 0, -2, 0, 2, 0, 1},    // G
        {-2, 5, 0, 0, 0, 0, 1, 0},    // H
        {0, 0, -6, 0, 0, 0, 2, 0},    // I
        {2, 0, 0, 0, 0, 0, 0, 0},     // L
        {0, 0, -2, 3, 0, 0, 1, 0},    // M
        {0, 0, 2, 0, 0, 1, -1, 0},    // N
        {3, 0, 0, 0, -1, 0, 0, 0},    // O
        {0, 0, 0, 4, 0, 1, 1, 0},     // Q1
        {0, -2, 0, 4, 0, 1, 2, 0},    // Q2
        {-2, 0, 0, 0, 0, 2, 0, 1},    // Q3
        {4, 0, 0, 0, -1, 0, 0, 0},    // Q4
    }};
    for (int f = 1; f <= kFactorCount; ++f) {
        SetScores(1, {{FactorCodes[static_cast<size_t>(f - 1)], 2}});
        ComputeSecondaryScores();
        for (int k = 1; k <= kSecondaryCount; ++k) {
            const auto e = static_cast<size_t>(k - 1);
            // Q4 at 2 makes entry 1 equal (41 + 4) / 10 = 4.5 and entry 5 equal 22 - 1 = 21. A
            // zero weight is checked as well: the entry must then keep its base value.
            const double sum = baseSums[e] + weights[static_cast<size_t>(f - 1)][e];
            const auto expected = static_cast<float>(k <= 4 ? sum / 10 : sum);
            EXPECT_EQ(SecondaryScores[k], expected) << FactorCodes[static_cast<size_t>(f - 1)] << " at 2, entry " << k;
        }
    }
}

TEST_F(SecondaryScoresTest, RecomputingOverwritesEveryEntry) {
    // The filler lies far from any real result, so an entry that is skipped keeps it and one that
    // is added to shows it.
    for (int k = 1; k <= kSecondaryCount; ++k) SecondaryScores[k] = 999;
    SetScores(1);
    ComputeSecondaryScores();
    // The second call catches a formula that builds on its previous result: entry 8 must still be
    // 13.
    ComputeSecondaryScores();
    EXPECT_EQ(SecondaryScores[8], 13.0f);
    for (int k = 1; k <= kSecondaryCount; ++k) EXPECT_NE(SecondaryScores[k], 999.0f) << k;
}

struct LevelCase {
    const char* name;
    ScoreOverrides overrides;  // on top of all scores 1
    int k;
    std::string_view number;
    std::string_view text;
};

TEST_F(SecondaryScoresTest, LevelTextsAtAndBesideTheThresholds) {
    // A bound belongs to the middle for entry 1, where 4.5 and 6.5 are both middle, but to the
    // outer level for entries 2 to 4, where 3.5 is low and 8.5 high. The overrides are picked by
    // weight: for 6.6 in entry 1, Q4 at 6 adds 5 × 4, O at 2 adds 3 and L at 2 adds 2, so 41 + 25
    // = 66 tenths.
    const LevelCase cases[] = {
        {"all 1", {}, 1, "4.1", Low(1)},
        {"all 1", {}, 2, "0.1", Low(2)},
        {"all 1", {}, 3, "7.3", Middle()},
        {"all 1", {}, 4, "1", Low(4)},
        {"entry 1 at 4.4", {{"O", 2}}, 1, "4.4", Low(1)},
        {"entry 1 at 4.5", {{"Q4", 2}}, 1, "4.5", Middle()},
        {"entry 1 at 6.5", {{"Q4", 7}}, 1, "6.5", Middle()},
        {"entry 1 at 6.6", {{"Q4", 6}, {"O", 2}, {"L", 2}}, 1, "6.6", High(1)},
        {"entry 2 at 3.5", {{"H", 7}, {"F", 2}}, 2, "3.5", Low(2)},
        {"entry 2 at 3.6", {{"H", 8}}, 2, "3.6", Middle()},
        {"entry 2 at 8.4", {{"H", 10}, {"F", 10}, {"A", 2}}, 2, "8.4", Middle()},
        {"entry 2 at 8.5", {{"H", 10}, {"F", 10}, {"E", 2}}, 2, "8.5", High(2)},
        // Entry 3's sums are always odd, so 3.7 and 8.3 are its nearest middle values.
        {"entry 3 at 3.5", {{"I", 7}, {"M", 2}}, 3, "3.5", Low(3)},
        {"entry 3 at 3.7", {{"I", 7}}, 3, "3.7", Middle()},
        {"entry 3 at 8.3", {{"C", 6}}, 3, "8.3", Middle()},
        {"entry 3 at 8.5", {{"C", 7}}, 3, "8.5", High(3)},
        {"entry 4 at 3.5", {{"E", 5}, {"M", 4}}, 4, "3.5", Low(4)},
        {"entry 4 at 3.6", {{"E", 6}, {"M", 3}}, 4, "3.6", Middle()},
        {"entry 4 at 8.4", {{"Q1", 10}, {"Q2", 10}, {"E", 2}, {"G", 2}}, 4, "8.4", Middle()},
        {"entry 4 at 8.5", {{"Q1", 10}, {"Q2", 10}, {"M", 2}}, 4, "8.5", High(4)},
        {"entry 4 negative", {{"A", 10}, {"G", 10}}, 4, "-3.5", Low(4)},
        {"entry 2 at 0", {{"E", 2}, {"Q2", 3}}, 2, "0", Low(2)},
    };
    for (const auto& c : cases) {
        SetScores(1, c.overrides);
        // SecondaryInterpretation reads the stored entries, so they must be computed before it is
        // called.
        ComputeSecondaryScores();
        EXPECT_EQ(U(SecondaryInterpretation(c.k)), U(Line(c.number, c.text))) << c.name;
    }
}

TEST_F(SecondaryScoresTest, AllTenGivesHighExceptEntryThree) {
    SetScores(10);
    ComputeSecondaryScores();
    EXPECT_EQ(SecondaryInterpretation(1), Line("6.8", High(1)));
    EXPECT_EQ(SecondaryInterpretation(2), Line("10.9", High(2)));
    // Entry 3's weights add up to -0.4, so it falls as all scores rise: 7.7 - 4 = 3.7, just inside
    // the middle.
    EXPECT_EQ(SecondaryInterpretation(3), Line("3.7", Middle()));
    EXPECT_EQ(SecondaryInterpretation(4), Line("10", High(4)));
}

// The nearest floats beside a threshold lie further from it than the tolerance, so they
// fall on their own side.
TEST_F(SecondaryScoresTest, FloatsBesideAThresholdAreNotTakenForIt) {
    struct Case {
        int k;
        float value;
        std::string_view text;
    };
    // The second argument of nextafter only gives the direction: 0 steps down and 9 up. Near 3.5
    // adjacent floats are about 0.00000024 apart, so a tolerance wider than that would make these
    // cases fail.
    const Case cases[] = {
        {1, std::nextafter(4.5f, 0.0f), Low(1)},    {1, std::nextafter(4.5f, 9.0f), Middle()},
        {1, std::nextafter(6.5f, 0.0f), Middle()},  {1, std::nextafter(6.5f, 9.0f), High(1)},
        {2, std::nextafter(3.5f, 0.0f), Low(2)},    {2, std::nextafter(3.5f, 9.0f), Middle()},
        {3, std::nextafter(8.5f, 0.0f), Middle()},  {3, std::nextafter(8.5f, 9.0f), High(3)},
    };
    for (const auto& c : cases) {
        // Written directly, because whole factor scores give entries 1 to 4 in tenths and cannot
        // reach these values.
        SecondaryScores[c.k] = c.value;
        const Text line = SecondaryInterpretation(c.k);
        // Only the ending is compared: with six significant digits the number reads the same as
        // the threshold on either side of it.
        EXPECT_TRUE(line.ends_with(c.text)) << "entry " << c.k << " at " << c.value << ": " << U(line);
    }
}

TEST_F(SecondaryScoresTest, ApplicationScoresHaveOneTextWhateverTheValue) {
    SetScores(1);
    ComputeSecondaryScores();
    EXPECT_EQ(SecondaryInterpretation(5), Line("22", Application(5)));
    EXPECT_EQ(SecondaryInterpretation(6), Line("10", Application(6)));
    EXPECT_EQ(SecondaryInterpretation(7), Line("60", Application(7)));
    EXPECT_EQ(SecondaryInterpretation(8), Line("13", Application(8)));
    SetScores(10);
    ComputeSecondaryScores();
    // Entry 5 is left out here because it is 22 again with all scores at 10.
    EXPECT_EQ(SecondaryInterpretation(6), Line("100", Application(6)));
    EXPECT_EQ(SecondaryInterpretation(7), Line("105", Application(7)));
}

// Six significant digits, a remainder of one half rounded up, plain decimal notation.
TEST_F(SecondaryScoresTest, NumberTextHasSixSignificantDigitsAndNoExponent) {
    // 123456.5 and 1234565 lie exactly halfway, and rounding to the even digit would give 123456
    // and 1234560 instead. 999999.5 carries into a seventh digit, negative zero loses its sign,
    // and the last value would get an exponent from a general float format.
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0"},           {-0.0f, "0"},            {0.1f, "0.1"},
        {-1.3f, "-1.3"},       {12.2f, "12.2"},         {150.0f, "150"},
        {-3.5f, "-3.5"},       {1.0f / 3, "0.333333"},  {2.0f / 3, "0.666667"},
        {123456.5f, "123457"}, {1234565.0f, "1234570"}, {999999.5f, "1000000"},
        {0.000123f, "0.000123"}, {-2.5e7f, "-25000000"},
    };
    for (const auto& [value, text] : cases) {
        // The entry is set by hand, as the formulas yield no such values. Its text does not depend
        // on the score, so only the number varies.
        SecondaryScores[kMentalHealth] = value;
        EXPECT_EQ(SecondaryInterpretation(kMentalHealth), Line(text, Application(5))) << value;
    }
}

TEST_F(SecondaryScoresTest, EntryNumbersOutsideOneToEightGiveAnEmptyText) {
    SetScores(1);
    ComputeSecondaryScores();
    // An empty result means that even the beginning is left out. The two extremes would also
    // expose an index computed before the range check.
    for (int32_t k : {0, 9, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(SecondaryInterpretation(k), "") << k;
}

}  // namespace
