// The pages of the secondary factors and application scores, opened directly with scores of
// 1 to 10 already in place, as a continued test opens them: each shows the score worked
// out by hand from those scores, and again after a score has changed.
#include "result_pages_fixture.h"

#include <string_view>
#include <utility>

#include "evaluation/scores_fixture.h"
#include "res/interpretation.h"
#include "res/results.h"

#include "gbk.h"

namespace {

using SecondaryPagesTest = ResultPagesTest;

// Heading (with its explanation), the score line's lead and number, and the score's text.
Text Expected(int k, std::string_view number, std::string_view scoreText) {
    return AsShown(Text(res::SecondarySectionTexts[static_cast<size_t>(k - 1)]) + G("你的得分为：") +
                   Text(number) + Text(scoreText));
}

void OpenPage(int32_t page) {
    ResultPageIndex = page;
    ShowResultPage(page);
}

TEST_F(SecondaryPagesTest, PagesOfTheFirstSecondaryAndTheFirstApplicationScoreShowTheScoresOnHand) {
    // Page 28: (38 + 2L + 3O + 4Q4 - 2C - 2H - 2Q3) / 10; page 34: C + F + (11 - O) + (11 - Q4).
    const std::pair<std::string_view, int32_t> scores[] = {
        {"A", 5}, {"B", 6}, {"C", 3},  {"E", 7},  {"F", 4},  {"G", 8},  {"H", 2},  {"I", 9},
        {"L", 6}, {"M", 5}, {"N", 4}, {"O", 8}, {"Q1", 7}, {"Q2", 3}, {"Q3", 5}, {"Q4", 8}};
    for (const auto& [code, score] : scores) FactorScores[FactorIndex(code)] = score;
    ScoresRestored = 1;

    // 38 + 12 + 24 + 32 - 6 - 4 - 10 = 86: 8.6, above 6.5.
    OpenPage(28);
    EXPECT_EQ(PageText(), Expected(1, "8.6", res::SecondaryHighTexts[0])) << U(PageText());
    // 3 + 4 + 3 + 3 = 13.
    OpenPage(34);
    EXPECT_EQ(PageText(), Expected(5, "13", res::ApplicationScoreTexts[0])) << U(PageText());

    // Q4 from 8 to 2: 86 - 24 = 62, 6.2, from 4.5 to 6.5; 13 + 6 = 19.
    FactorScores[FactorIndex("Q4")] = 2;
    OpenPage(28);
    EXPECT_EQ(PageText(), Expected(1, "6.2", res::SecondaryMiddleText)) << U(PageText());
    OpenPage(34);
    EXPECT_EQ(PageText(), Expected(5, "19", res::ApplicationScoreTexts[0])) << U(PageText());
    EXPECT_EQ(ResultPageIndex, 35);
}

}  // namespace
