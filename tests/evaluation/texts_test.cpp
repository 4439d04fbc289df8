// The written result texts the evaluation types out: the pieces the program relies on
// when it joins them to a prefix and a score (beginnings, endings, lengths, quotation
// marks), and what they claim about a score; then the intro pages' practical facts.
#include <set>
#include <string>
#include <utility>

#include "evaluation/factor_interpretation.h"
#include "evaluation/secondary_scores.h"
#include "gbk.h"
#include "res/intro.h"
#include "res/results.h"
#include "runtime/text.h"

namespace {

// Characters of a GBK text: a double-byte pair counts as one.
int CharacterCount(std::string_view gbk) {
    int count = 0;
    for (size_t i = 0; i < gbk.size(); i += rt::IsLeadByte(static_cast<unsigned char>(gbk[i])) ? 2 : 1) ++count;
    return count;
}

int Occurrences(std::string_view text, std::string_view find) {
    int count = 0;
    for (int at = rt::FindText(text, find); at > 0; at = rt::FindText(text, find, at + 1)) ++count;
    return count;
}

TEST(ResultTexts, FactorPrefixesAndTheNeutralText) {
    const char* names[] = {"乐群性", "聪慧性", "稳定性", "持强性", "兴奋性", "有恒性", "敢为性", "敏感性",
                           "怀疑性", "幻想性", "世故性", "忧虑性", "实验性", "独立性", "自律性", "紧张性"};
    for (size_t i = 0; i < FactorScorePrefixes.size(); ++i)
        EXPECT_EQ(U(FactorScorePrefixes[i]), std::string("你的") + names[i] + "得分为：") << i + 1;
    EXPECT_EQ(U(NeutralFactorText), "。你的本项特征不明显。");
}

TEST(ResultTexts, FactorLevelTextsOpenWithAFullStopAndKeepTheirShape) {
    const Text stop = G("。"), paren = G("）"), open = G("‘"), close = G("’");
    const std::set<std::pair<std::string_view, size_t>> quoted = {
        {"E", kHighFactorText}, {"N", kHighFactorText}, {"O", kHighFactorText},
        {"Q1", kHighFactorText}, {"F", kLowFactorText}, {"O", kLowFactorText}};
    for (size_t f = 0; f < FactorLevelTexts.size(); ++f) {
        for (size_t level : {kLowFactorText, kHighFactorText}) {
            const std::string_view text = FactorLevelTexts[f][level];
            const std::string where = std::string(FactorCodes[f]) + (level == kLowFactorText ? " low" : " high");
            const bool q4High = FactorCodes[f] == "Q4" && level == kHighFactorText;
            EXPECT_TRUE(text.starts_with(stop)) << where;
            EXPECT_FALSE(text.starts_with(stop + stop)) << where;
            EXPECT_TRUE(text.ends_with(q4High ? paren : stop)) << where;
            EXPECT_GE(CharacterCount(text), 27) << where;
            EXPECT_LE(CharacterCount(text), 166) << where;
            EXPECT_FALSE(rt::ContainsText(text, "\\n")) << where;
            const int pairs = quoted.contains({FactorCodes[f], level}) ? 1 : 0;
            EXPECT_EQ(Occurrences(text, open), pairs) << where;
            EXPECT_EQ(Occurrences(text, close), pairs) << where;
        }
    }
}

TEST(ResultTexts, SecondaryTextsOpenWithTheirFixedBeginnings) {
    EXPECT_EQ(U(SecondaryLevelTexts.Middle), "。你处于中间状态。");
    const Text stop = G("。");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(SecondaryLevelTexts.Low[i].starts_with(G("。低分者"))) << "low " << i + 1;
        EXPECT_TRUE(SecondaryLevelTexts.High[i].starts_with(G("。高分者"))) << "high " << i + 1;
        EXPECT_TRUE(SecondaryLevelTexts.Application[i].starts_with(stop)) << "application " << i + 5;
        EXPECT_FALSE(SecondaryLevelTexts.Application[i].starts_with(stop + stop)) << "application " << i + 5;
        for (std::string_view text :
             {SecondaryLevelTexts.Low[i], SecondaryLevelTexts.High[i], SecondaryLevelTexts.Application[i]}) {
            EXPECT_TRUE(text.ends_with(stop)) << U(text);
            EXPECT_FALSE(rt::ContainsText(text, "\\n")) << U(text);
        }
    }
}

// The result pages claim only what the scores support: the sixteen scores are factors and
// 4 to 7 is the middle of the range, not a norm the ends fall outside; factor B rests on
// the reasoning items alone; the second secondary factor states its bounds as the first does.
TEST(ResultTexts, OpeningAndDescriptionsClaimOnlyWhatTheScoresSupport) {
    const std::string bands = U(res::ResultOpeningTexts[1]);
    EXPECT_NE(bands.find("十六种人格因素"), std::string::npos) << bands;
    EXPECT_NE(bands.find("◆4—7分为普通（中间范围）"), std::string::npos) << bands;
    for (const char* word : {"类别", "类型", "正常"}) EXPECT_EQ(bands.find(word), std::string::npos) << word;

    const std::string reasoning = U(res::FactorDescriptionTexts[1]);
    EXPECT_EQ(reasoning.find("主要"), std::string::npos) << reasoning;
    EXPECT_NE(reasoning.find("只依据"), std::string::npos) << reasoning;

    const std::string extraversion = U(res::SecondarySectionTexts[1]);
    for (const char* bound : {"3.5分及以下为低分", "8.5分及以上为高分"})
        EXPECT_NE(extraversion.find(bound), std::string::npos) << bound;
}

// Each application score's explanation gives the middle of that score's range, in one
// wording for all four, and no observed average it does not have.
TEST(ResultTexts, ApplicationTextsGiveTheMiddleOfTheirRange) {
    const char* middles[] = {"范围的中间是22分", "范围的中间是55分", "范围的中间是82.5分", "范围的中间是22分"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string text = U(SecondaryLevelTexts.Application[i]);
        EXPECT_NE(text.find(middles[i]), std::string::npos) << text;
        for (const char* word : {"平均", "大多数人"}) EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
}

// A low reasoning score first names the plainest causes, haste and fatigue, before it says
// anything about the person.
TEST(ResultTexts, TheLowReasoningTextFirstNamesHasteAndFatigue) {
    const std::string text = U(FactorLevelTexts[1][kLowFactorText]);
    const std::string stop = "。";
    ASSERT_TRUE(text.starts_with(stop));
    const std::string first = text.substr(stop.size(), text.find(stop, stop.size()) - stop.size());
    for (const char* cause : {"匆忙", "疲劳"}) EXPECT_NE(first.find(cause), std::string::npos) << first;
}

// The intro says once how long the test takes and once that the continue button takes it
// up where it was left; numbers stand in the running text without half-width spaces.
TEST(IntroTexts, SayOnceHowLongTheTestTakesAndHowToContinueIt) {
    int durations = 0;
    int continues = 0;
    for (std::string_view page : res::IntroNarrativeTexts) {
        const std::string text = U(page);
        durations += text.find("分钟") != std::string::npos;
        continues += text.find("继续测试") != std::string::npos;
        EXPECT_EQ(text.find(' '), std::string::npos) << text;
    }
    EXPECT_EQ(durations, 1);
    EXPECT_EQ(continues, 1);
}

}  // namespace
