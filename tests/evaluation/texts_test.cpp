// The written result texts the evaluation types out: the pieces the program relies on
// when it joins them to a prefix and a score (beginnings, endings, lengths, quotation
// marks). Their wording is not judged here.
#include <set>
#include <string>
#include <utility>

#include "evaluation/factor_interpretation.h"
#include "evaluation/secondary_scores.h"
#include "gbk.h"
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

}  // namespace
