// The level of a score: its label, colour and padding in the summary, and the summary's
// factor labels.
#include <string>

#include "evaluation/result_summary.h"
#include "gbk.h"

namespace {

TEST(LevelFunctions, LabelColourAndPaddingByScore) {
    constexpr int32_t grey = 0x808080, pink = 0x8050FF, green = 0x00E080;
    struct Case {
        int32_t score;
        const char* label;
        int32_t colour;
        size_t spaces;
    };
    // Padding drops from 12 spaces to 10 for the score 10 alone. Other labels with a longer
    // number, such as -1 and 11, keep 12, so the padding does not follow from the label's length.
    const Case cases[] = {
        {0, "0(低分)", grey, 12},   {1, "1(低分)", grey, 12},   {3, "3(低分)", grey, 12},
        {4, "4(普通)", green, 12},  {7, "7(普通)", green, 12},  {8, "8(高分)", pink, 12},
        {9, "9(高分)", pink, 12},   {10, "10(高分)", pink, 10},
        // Outside 0 to 10 every score is normal, negative ones included.
        {-1, "-1(普通)", green, 12}, {-2, "-2(普通)", green, 12}, {11, "11(普通)", green, 12},
        {INT32_MIN, "-2147483648(普通)", green, 12}, {INT32_MAX, "2147483647(普通)", green, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U(LevelLabel(c.score)), c.label);
        EXPECT_EQ(LevelColour(c.score), c.colour) << c.score;
        EXPECT_EQ(ScorePadding(c.score), std::string(c.spaces, ' ')) << c.score;
    }
}

TEST(LevelFunctions, LabelIsSixGbkBytesAfterTheDigits) {
    EXPECT_EQ(LevelLabel(5), "5" + G("(普通)"));
    // One digit, two single-byte brackets and two characters of two bytes each: 1 + 2 + 4 = 7.
    EXPECT_EQ(LevelLabel(5).size(), 7u);
}

TEST(SummaryFactorLabels, OneNamePerFactorInFactorOrder) {
    // The second name differs from the factor page, which has 聪慧性 for the same factor. Each
    // wording is held by its own test, so changing one does not change the other.
    const char* expected[] = {"乐群性：", "智慧性：", "稳定性：", "持强性：", "兴奋性：", "有恒性：",
                              "敢为性：", "敏感性：", "怀疑性：", "幻想性：", "世故性：", "忧虑性：",
                              "实验性：", "独立性：", "自律性：", "紧张性："};
    // Ends the test on a size mismatch, since the loop would otherwise index past the expected
    // names.
    ASSERT_EQ(SummaryFactorLabels.size(), std::size(expected));
    for (size_t i = 0; i < SummaryFactorLabels.size(); ++i)
        EXPECT_EQ(U(SummaryFactorLabels[i]), expected[i]) << "factor " << i + 1;
}

}  // namespace
