// The score passage of each factor page.
#include <string>

#include "evaluation/factor_interpretation.h"
#include "gbk.h"
#include "res/interpretation.h"
#include "scores_fixture.h"

namespace {

using FactorInterpretationTest = ScoresTest;

// Factor numbers start at 1 and the text tables at 0, so E, the fourth factor, reads index 3. A
// number of 0 would wrap round to a huge index, so callers must keep to 1 to 16.
std::string_view LowText(int i) { return res::FactorLowTexts[static_cast<size_t>(i - 1)]; }
std::string_view HighText(int i) { return res::FactorHighTexts[static_cast<size_t>(i - 1)]; }
const Text kNeutral = G("。你的本项特征不明显。");

TEST_F(FactorInterpretationTest, PrefixScoreLabelAndTheTextOfTheLevel) {
    struct Case {
        const char* factor;
        int32_t score;
        const char* head;  // prefix, score and label
        Text text;
    };
    // The scores step over both limits: 3 is low and 4 normal, 7 normal and 8 high. Just outside
    // the range, -1 and 11 count as normal, although 0 is low and 10 high.
    const Case cases[] = {
        {"A", 2, "你的乐群性得分为：2(低分)", Text(LowText(1))},
        {"B", 10, "你的聪慧性得分为：10(高分)", Text(HighText(2))},
        {"Q4", 5, "你的紧张性得分为：5(普通)", kNeutral},
        {"C", 0, "你的稳定性得分为：0(低分)", Text(LowText(3))},
        {"E", 3, "你的持强性得分为：3(低分)", Text(LowText(4))},
        {"F", 4, "你的兴奋性得分为：4(普通)", kNeutral},
        {"G", 7, "你的有恒性得分为：7(普通)", kNeutral},
        {"H", 8, "你的敢为性得分为：8(高分)", Text(HighText(7))},
        {"I", -1, "你的敏感性得分为：-1(普通)", kNeutral},
        {"L", 11, "你的怀疑性得分为：11(普通)", kNeutral},
    };
    for (const auto& c : cases) {
        // The other factors at a high score, so that reading the wrong entry shows.
        SetScores(9, {{c.factor, c.score}});
        // The head is a source literal, so G brings it into the encoding of the texts before the
        // two are joined.
        EXPECT_EQ(U(FactorInterpretation(FactorIndex(c.factor))), U(G(c.head) + c.text))
            << c.factor << " at " << c.score;
    }
}

// Every factor picks its own pair of texts, and its own prefix.
TEST_F(FactorInterpretationTest, EachFactorUsesItsOwnTexts) {
    for (int i = 1; i <= kFactorCount; ++i) {
        const Text prefix(res::FactorScorePrefixes[static_cast<size_t>(i - 1)]);
        // The other factors stay at 5, a normal score, so reading a neighbour's entry would give
        // the neutral text.
        SetScores(5, {{FactorCodes[static_cast<size_t>(i - 1)], 1}});
        const Text low = FactorInterpretation(i);
        EXPECT_EQ(low, prefix + G("1(低分)") + Text(LowText(i))) << FactorCodes[i - 1];
        EXPECT_TRUE(low.ends_with(G("。"))) << FactorCodes[i - 1];
        SetScores(5, {{FactorCodes[static_cast<size_t>(i - 1)], 9}});
        const Text high = FactorInterpretation(i);
        EXPECT_EQ(high, prefix + G("9(高分)") + Text(HighText(i))) << FactorCodes[i - 1];
        EXPECT_TRUE(high.ends_with(i == kFactorCount ? G("）") : G("。"))) << FactorCodes[i - 1];
    }
}

TEST_F(FactorInterpretationTest, FactorNumbersOutsideOneToSixteenGiveAnEmptyText) {
    // With every factor at 2, clamping 0 to 1 or 17 to 16 would return a low text instead of an
    // empty one.
    SetScores(2);
    for (int32_t i : {0, 17, -1, INT32_MIN, INT32_MAX}) EXPECT_EQ(FactorInterpretation(i), "") << i;
}

}  // namespace
