// ParseQuestionBank: the built-in bank, small banks in its shape, and the failure paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bank_fixture.h"
#include "gbk.h"
#include "presentation/module_state.h"
#include "questionnaire/question_bank.h"
#include "questionnaire/scoring_keys.h"
#include "runtime/message_box.h"

namespace {

using bank_fixture::Answers;
using bank_fixture::Bank;
using bank_fixture::Block;

class ParseQuestionBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitGlobals();
        rt::TakeShownMessageBoxes();
    }
    void TearDown() override { InitGlobals(); }
};

Text Sub(const Text& bank, const SubMatch& sub) {
    return bank.substr(static_cast<size_t>(sub.Start), static_cast<size_t>(sub.Length));
}

// --- the built-in bank -------------------------------------------------------------------

TEST_F(ParseQuestionBankTest, BuiltInBankGivesOneRecordPerItemAndTheSameRecordsAgain) {
    const Text bank(res::QuestionBank);
    ASSERT_EQ(ParseQuestionBank(bank), kItemCount);
    ASSERT_EQ(ItemBank.Count(), kItemCount);
    ASSERT_EQ(BankSearchResults.Count(), kItemCount);
    const CheckedArray<ItemRecord> first = ItemBank;

    EXPECT_EQ(ParseQuestionBank(bank), kItemCount);
    EXPECT_EQ(ItemBank.Count(), kItemCount) << "a second parse replaces the records, never adds to them";
    EXPECT_EQ(ItemBank, first);
}

// The generated bank is rebuilt from what the parse found, with the fixture's own reading
// of the block template: equal bytes mean the generator follows the template exactly and
// every match covers exactly its own item.
TEST_F(ParseQuestionBankTest, BuiltInBankFollowsTheBlockTemplateByteForByte) {
    const Text bank(res::QuestionBank);
    ASSERT_EQ(ParseQuestionBank(bank), kItemCount);
    std::vector<Text> blocks;
    for (int k = 1; k <= kItemCount; ++k) {
        const SearchResult& match = BankSearchResults[k];
        ASSERT_EQ(match.size(), 5u);
        for (const SubMatch& sub : match) ASSERT_TRUE(sub.Matched) << "item " << k;
        const Text prefix = rt::IntToText(k) + ".";
        const Text question = Sub(bank, match[1]);
        ASSERT_EQ(question.compare(0, prefix.size(), prefix), 0) << "item " << k << ": " << U(question);
        blocks.push_back(Block(k, question.substr(prefix.size()),
                               {Sub(bank, match[2]), Sub(bank, match[3]), Sub(bank, match[4])}));
    }
    EXPECT_TRUE(bank == Bank(blocks)) << "the generated bank departs from the block template";
    EXPECT_TRUE(bank.ends_with("</tr>"));
}

TEST_F(ParseQuestionBankTest, GeneratedFileHoldsTheSameBytesAsTheConstant) {
    std::ifstream file(MIREVO_QUESTION_BANK_HTML, std::ios::binary);
    ASSERT_TRUE(file) << MIREVO_QUESTION_BANK_HTML;
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_TRUE(bytes.str() == res::QuestionBank);
}

// The fragment's size is fixed. Its markup is 97,058 bytes, so the wording of items.tsv
// (questions and answers of all items) has to come to exactly 11,813 GBK bytes; a rewording
// that changes the total shows up here.
TEST_F(ParseQuestionBankTest, BuiltInBankIsExactly108871Bytes) {
    EXPECT_EQ(res::QuestionBank.size(), 108871u);
}

TEST_F(ParseQuestionBankTest, BuiltInBankKeepsTheContentRules) {
    const Text bank(res::QuestionBank);
    ASSERT_EQ(ParseQuestionBank(bank), kItemCount);
    const Text placeholder = G("（A）,(C)");
    int placeholderItems = 0;
    int withoutColon = 0;
    for (int k = 1; k <= kItemCount; ++k) {
        const ItemRecord& r = ItemBank[k];
        const Text rawB = Sub(bank, BankSearchResults[k][3]);
        if (rt::ContainsText(rawB, placeholder)) {
            ++placeholderItems;
            EXPECT_EQ(r.OptionB, rt::ReplaceSubstrings(rawB, placeholder, G("上下选项"))) << "item " << k;
            EXPECT_FALSE(rt::ContainsText(r.OptionB, placeholder)) << "item " << k;
        } else {
            EXPECT_EQ(r.OptionB, rawB) << "item " << k;
        }
        if (!U(r.QuestionText).ends_with("：")) ++withoutColon;
        EXPECT_EQ(r.QuestionText.rfind(rt::IntToText(k) + ".", 0), 0u) << "item " << k;
        for (const Text* field : {&r.QuestionText, &r.OptionA, &r.OptionB, &r.OptionC}) {
            EXPECT_FALSE(field->empty()) << "item " << k;
            EXPECT_EQ(field->find_first_of("\r\n<>"), Text::npos) << "item " << k << ": " << U(*field);
            EXPECT_EQ(U(*field).find("\xEF\xBF\xBD"), std::string::npos) << "item " << k << " is not GBK";
        }
        for (const Text* answer : {&r.OptionA, &r.OptionC})
            EXPECT_FALSE(rt::ContainsText(*answer, placeholder)) << "item " << k;
    }
    EXPECT_EQ(placeholderItems, 92);
    EXPECT_EQ(withoutColon, 3);
}

// The reasoning items and the answer that solves each (worked out in the header of
// items.tsv): the answer at the position ReasoningKey names is that one and no other, so a
// reshuffled item or a key that points past its solution shows up here. Item 2, which asks
// the user to answer by first impression, leaves these items out.
TEST_F(ParseQuestionBankTest, ReasoningItemsKeyTheAnswerThatSolvesThem) {
    struct Case {
        int item;
        const char* solution;
    };
    const Case cases[] = {{28, "15"},      {53, "蝴蝶"},  {54, "有些老师爱读书"}, {77, "36分钟"},     {78, "丙"},
                          {102, "23"},     {103, "乐曲"}, {127, "低1%"},          {128, "不一定成立"}, {152, "37"},
                          {153, "丁"},     {177, "1元"},  {178, "食物"}};
    ASSERT_EQ(ParseQuestionBank(Text(res::QuestionBank)), kItemCount);
    ASSERT_EQ(static_cast<size_t>(std::count(ReasoningKey.begin(), ReasoningKey.end(), '[')), std::size(cases));
    for (const Case& c : cases) {
        const std::string entry = "[" + std::to_string(c.item) + "|";
        const size_t at = ReasoningKey.find(entry);
        ASSERT_NE(at, std::string_view::npos) << "item " << c.item;
        const int keyed = ReasoningKey[at + entry.size()] - '0';
        const ItemRecord& r = ItemBank[c.item];
        const Text* answers[] = {&r.OptionA, &r.OptionB, &r.OptionC};
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(*answers[k - 1] == G(c.solution), k == keyed)
                << "item " << c.item << " answer " << k << ": " << U(*answers[k - 1]);
    }
    EXPECT_TRUE(rt::ContainsText(ItemBank[2].QuestionText, G("推理题"))) << U(ItemBank[2].QuestionText);
}

// Each answer is one a person can pick without embarrassment, and the three answers of an
// item mean three different things: no end is worded as a failing, and no middle answer
// "偶尔" (now and then) stands beside an end "很少" (seldom), which reads the same.
TEST_F(ParseQuestionBankTest, AnswersAreThreeDifferentChoicesNoneWordedAsAFailing) {
    const char* loaded[] = {"敷衍", "心力交瘁", "久久难忘", "满脸通红", "反复自责",
                            "拖到最后", "径直走过", "觉得自己不行", "半途松懈"};
    ASSERT_EQ(ParseQuestionBank(Text(res::QuestionBank)), kItemCount);
    for (int k = 1; k <= kItemCount; ++k) {
        const ItemRecord& r = ItemBank[k];
        for (const Text* answer : {&r.OptionA, &r.OptionB, &r.OptionC})
            for (const char* word : loaded)
                EXPECT_FALSE(rt::ContainsText(*answer, G(word))) << "item " << k << ": " << U(*answer);
        const bool seldomAtAnEnd = rt::ContainsText(r.OptionA, G("很少")) || rt::ContainsText(r.OptionC, G("很少"));
        EXPECT_FALSE(seldomAtAnEnd && rt::ContainsText(r.OptionB, G("偶尔")))
            << "item " << k << ": " << U(r.OptionA) << " / " << U(r.OptionB) << " / " << U(r.OptionC);
    }
}

// --- small banks ----------------------------------------------------------------------------

TEST_F(ParseQuestionBankTest, ItemOneParsesLikeEveryOtherItem) {
    const Text bank = Bank({Block(1, G("第一题："), {G("是"), G("不一定"), G("否")}),
                            Block(2, G("第二题："), {G("甲"), G("乙"), G("丙")})});
    ASSERT_NE(bank.find("onclick"), Text::npos);
    ASSERT_EQ(ParseQuestionBank(bank), 2);
    EXPECT_EQ(ItemBank[1], (ItemRecord{G("1.第一题："), G("是"), G("不一定"), G("否")}));
    EXPECT_EQ(ItemBank[2], (ItemRecord{G("2.第二题："), G("甲"), G("乙"), G("丙")}));
}

TEST_F(ParseQuestionBankTest, RecordsEverySubMatchWithItsOffsetAndLength) {
    const Text bank = Bank({Block(1, "q", {"a", "bb", "ccc"}), Block(2, "r", {"x", "y", "z"})});
    ASSERT_EQ(ParseQuestionBank(bank), 2);
    for (int k = 1; k <= 2; ++k) {
        const SearchResult& match = BankSearchResults[k];
        ASSERT_EQ(match.size(), 5u);
        EXPECT_EQ(Sub(bank, match[0]).rfind("<strong >", 0), 0u);
        EXPECT_TRUE(Sub(bank, match[0]).ends_with("</label>"));
        EXPECT_EQ(Sub(bank, match[1]), ItemBank[k].QuestionText);
        EXPECT_EQ(Sub(bank, match[2]), ItemBank[k].OptionA);
        EXPECT_EQ(Sub(bank, match[4]), ItemBank[k].OptionC);
    }
    EXPECT_EQ(Sub(bank, BankSearchResults[1][3]), "bb");
    EXPECT_LT(BankSearchResults[1][0].Start + BankSearchResults[1][0].Length, BankSearchResults[2][0].Start);
}

struct AnswerCase {
    const char* name;
    Answers given;
    Answers expected;
};

TEST_F(ParseQuestionBankTest, PlaceholderBecomesItsWordingInAnswerBOnly) {
    const Text placeholder = G("（A）,(C)");
    // Bytes A3 A3 A8 41 A3 A9 ...: the placeholder's bytes start on the trailing byte of the
    // first character, so a scan by characters finds nothing.
    const Text onTrailByte = "\xA3\xA3\xA8" "A" "\xA3\xA9" ",(C)";
    const AnswerCase cases[] = {
        {"placeholder in B", {G("是"), G("介于（A）,(C)之间"), G("否")}, {G("是"), G("介于上下选项之间"), G("否")}},
        {"every placeholder in B", {G("是"), placeholder + G("或") + placeholder, G("否")},
         {G("是"), G("上下选项或上下选项"), G("否")}},
        {"ASCII parentheses throughout", {G("是"), G("介于(A),(C)之间"), G("否")},
         {G("是"), G("介于(A),(C)之间"), G("否")}},
        {"full-width parentheses throughout", {G("是"), G("介于（A）,（C）之间"), G("否")},
         {G("是"), G("介于（A）,（C）之间"), G("否")}},
        {"placeholder in A and C", {G("介于（A）,(C)之间"), G("中间"), placeholder},
         {G("介于（A）,(C)之间"), G("中间"), placeholder}},
        {"placeholder bytes starting on a trailing byte", {"a", onTrailByte, "c"}, {"a", onTrailByte, "c"}},
    };
    std::vector<Text> blocks;
    for (size_t i = 0; i < std::size(cases); ++i)
        blocks.push_back(Block(static_cast<int>(i) + 1, G("题目："), cases[i].given));
    ASSERT_EQ(ParseQuestionBank(Bank(blocks)), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ItemRecord& r = ItemBank[static_cast<int>(i) + 1];
        const Answers& e = cases[i].expected;
        EXPECT_EQ(U(r.OptionA), U(e.a)) << cases[i].name;
        EXPECT_EQ(U(r.OptionB), U(e.b)) << cases[i].name;
        EXPECT_EQ(U(r.OptionC), U(e.c)) << cases[i].name;
        EXPECT_TRUE(r.OptionB == e.b) << cases[i].name;
    }
}

TEST_F(ParseQuestionBankTest, QuestionWithoutColonIsTakenUnchanged) {
    ASSERT_EQ(ParseQuestionBank(Bank({Block(1, G("你愿意吗？"), {"a", "b", "c"})})), 1);
    EXPECT_EQ(U(ItemBank[1].QuestionText), "1.你愿意吗？");
}

TEST_F(ParseQuestionBankTest, StrongTagNeedsExactlyOneWhiteSpaceCharacter) {
    struct Case {
        const char* tag;
        int expectedCount;
    };
    const Case cases[] = {{"<strong>", 2}, {"<strong  >", 2}, {"<strong\t>", 3}};
    for (const Case& c : cases) {
        InitGlobals();
        const Text bank = Bank({Block(1, "one", {"a1", "b1", "c1"}), Block(2, "two", {"a2", "b2", "c2"}, c.tag),
                                Block(3, "three", {"a3", "b3", "c3"})});
        ASSERT_EQ(ParseQuestionBank(bank), c.expectedCount) << c.tag;
        ASSERT_EQ(ItemBank.Count(), c.expectedCount) << c.tag;
        EXPECT_EQ(ItemBank[1].QuestionText, "1.one") << c.tag;
        const int last = c.expectedCount;
        EXPECT_EQ(ItemBank[last].QuestionText, "3.three") << c.tag;
        EXPECT_EQ(ItemBank[last].OptionA, "a3") << c.tag;
        EXPECT_EQ(ItemBank[last].OptionC, "c3") << c.tag;
    }
}

// --- nothing parsed -------------------------------------------------------------------------

TEST_F(ParseQuestionBankTest, NoMatchKeepsTheRecordsAndEmptiesTheResults) {
    for (const Text& text : {Text(), Text("<tr>no items</tr>"), Text(res::QuestionBank.substr(0, 400))}) {
        ASSERT_EQ(ParseQuestionBank(Bank({Block(1, "q", {"a", "b", "c"})})), 1);
        const CheckedArray<ItemRecord> before = ItemBank;
        EXPECT_EQ(ParseQuestionBank(text), 0) << U(text);
        EXPECT_EQ(ItemBank, before);
        EXPECT_TRUE(BankSearchResults.Empty());
    }
    EXPECT_TRUE(rt::TakeShownMessageBoxes().empty());
}

TEST_F(ParseQuestionBankTest, ASearchTheEngineGivesUpEndsTheParseWithTheMatchesFoundSoFar) {
    // "(a*)*b" on a run of a's without a b tries more ways than the engine allows; it
    // gives up with an exception, which must not end the program.
    const Text hopeless(40, 'a');
    ASSERT_EQ(ParseQuestionBank(Bank({Block(1, "q", {"a", "b", "c"})})), 1);
    const CheckedArray<ItemRecord> before = ItemBank;
    EXPECT_EQ(ParseWithPattern(hopeless, "(a*)*b"), 0);
    EXPECT_EQ(ItemBank, before);
    EXPECT_TRUE(BankSearchResults.Empty());
    EXPECT_EQ(ParseWithPattern("ab" + hopeless, "(a*)*b"), 1) << "the match before is kept";
    EXPECT_TRUE(rt::TakeShownMessageBoxes().empty());
}

TEST_F(ParseQuestionBankTest, PatternThatCannotCompileShowsTheFailureBoxAndChangesNothing) {
    const Text bank = Bank({Block(1, "q", {"a", "b", "c"})});
    ASSERT_EQ(ParseQuestionBank(bank), 1);
    const CheckedArray<ItemRecord> records = ItemBank;
    const CheckedArray<SearchResult> results = BankSearchResults;

    EXPECT_EQ(ParseWithPattern(bank, "<strong\\s>(.*?</strong>"), 0);

    EXPECT_EQ(ItemBank, records);
    EXPECT_EQ(BankSearchResults, results);
    const auto boxes = rt::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(U(boxes[0].text), "正则创建失败，请检查正则表达式语句是否有误！");
    EXPECT_EQ(U(boxes[0].caption), "信息：");
    EXPECT_EQ(boxes[0].flags, rt::kMbOk | rt::kMbIconStop | rt::kMbTaskModal);
    EXPECT_EQ(boxes[0].owner, 0);
}

}  // namespace
