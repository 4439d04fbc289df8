// The scoring keys and ScoreItemAnswer with its text routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "gbk.h"
#include "presentation/module_state.h"
#include "questionnaire/scoring.h"

namespace {

// The factors, their items and the keyed answers, as the scoring is defined; written out
// here independently of the key texts.
struct FactorRow {
    // The same code heads the factor's line in FactorItemKey and selects the factor in
    // AddFactorPoints.
    const char* code;
    // Checked against the number of pairs parsed from the row, so an item dropped or doubled while
    // editing the table is noticed.
    int itemCount;
    // Pairs of item number and letter, separated by commas, in the form ItemsOf reads.
    const char* keyed;
};
// The order of the rows matters: it gives the line order of FactorItemKey and the positions in the
// FactorScores lists expected below. Items 3 to 186 occur once each, 184 in all; 1 and 2 belong to
// no factor.
const FactorRow kKeyTable[] = {
    {"A", 10, "3 A, 26 C, 27 C, 51 C, 52 A, 76 C, 101 A, 126 A, 151 C, 176 A"},
    {"B", 13, "28 B, 53 B, 54 B, 77 C, 78 B, 102 C, 103 B, 127 C, 128 B, 152 B, 153 C, 177 A, 178 A"},
    {"C", 13, "4 A, 5 C, 29 C, 30 C, 55 A, 79 C, 80 C, 104 A, 105 A, 129 A, 130 A, 154 C, 179 A"},
    {"E", 13, "6 C, 7 A, 31 C, 32 C, 56 A, 57 C, 81 C, 106 C, 131 A, 155 A, 156 A, 180 A, 181 A"},
    {"F", 13, "8 C, 33 A, 58 A, 82 C, 83 C, 107 C, 108 C, 132 A, 133 A, 157 C, 158 C, 182 A, 183 A"},
    {"G", 10, "9 C, 34 C, 59 C, 84 C, 109 A, 134 A, 159 C, 160 A, 184 A, 185 A"},
    {"H", 13, "10 A, 35 C, 36 A, 60 C, 61 C, 85 C, 86 C, 110 A, 111 A, 135 C, 136 A, 161 C, 186 A"},
    {"I", 10, "11 C, 12 C, 37 A, 62 C, 87 C, 112 A, 137 C, 138 A, 162 C, 163 A"},
    {"L", 10, "13 A, 38 A, 63 C, 64 C, 88 A, 89 C, 113 A, 114 A, 139 C, 164 A"},
    {"M", 13, "14 C, 15 C, 39 A, 40 A, 65 A, 90 C, 91 A, 115 A, 116 A, 140 A, 141 C, 165 C, 166 C"},
    {"N", 10, "16 C, 17 A, 41 C, 42 A, 66 C, 67 C, 92 C, 117 A, 142 A, 167 A"},
    {"O", 13, "18 A, 19 C, 43 A, 44 C, 68 C, 69 C, 93 C, 94 C, 118 A, 119 A, 143 A, 144 C, 168 A"},
    {"Q1", 10, "20 A, 21 A, 45 C, 46 A, 70 A, 95 C, 120 C, 145 A, 169 A, 170 C"},
    {"Q2", 10, "22 C, 47 A, 71 A, 72 A, 96 C, 97 C, 121 C, 122 C, 146 A, 171 A"},
    {"Q3", 10, "23 C, 24 C, 48 A, 73 A, 98 A, 123 C, 147 A, 148 A, 172 C, 173 A"},
    {"Q4", 13, "25 A, 49 A, 50 A, 74 A, 75 C, 99 A, 100 C, 124 A, 125 C, 149 A, 150 A, 174 A, 175 C"},
};

struct KeyedItem {
    int item;
    int answer;  // 1 = A, 2 = B, 3 = C
};

// Turns "3 A, 26 C" into {3, 1} and {26, 3}. After the last pair there is no comma to read, so the
// stream fails and the next loop test ends the loop.
std::vector<KeyedItem> ItemsOf(const FactorRow& row) {
    std::vector<KeyedItem> items;
    std::istringstream in(row.keyed);
    int item;
    char letter, comma;
    while (in >> item >> letter) {
        items.push_back({item, letter - 'A' + 1});
        in >> comma;
    }
    return items;
}

// Lets an expected list be written inside EXPECT_EQ: within the parentheses of a call its commas
// do not split the macro's arguments.
CheckedArray<int32_t> Scores(std::initializer_list<int32_t> values) { return CheckedArray<int32_t>(values); }

// Scoring adds to the global FactorScores, so each test has to start from fresh globals; clearing
// them again afterwards keeps the points from suites without this fixture.
class ScoringTest : public ::testing::Test {
protected:
    void SetUp() override { InitGlobals(); }
    void TearDown() override { InitGlobals(); }
};

// --- the keys -----------------------------------------------------------------------------

TEST(ScoringKeys, HoldExactlyTheKeyTable) {
    // Rebuilds the three key texts from the table and compares them with the program's. A missing
    // row would shorten all of them, hence the count first.
    ASSERT_EQ(std::size(kKeyTable), static_cast<size_t>(kFactorCount));
    std::vector<KeyedItem> answerItems;
    Text reasoning, factorLines;
    for (const FactorRow& row : kKeyTable) {
        std::vector<KeyedItem> items = ItemsOf(row);
        ASSERT_EQ(static_cast<int>(items.size()), row.itemCount) << row.code;
        // The keys list items in ascending order, so the expected text does not depend on the
        // order within a row.
        std::sort(items.begin(), items.end(), [](auto& x, auto& y) { return x.item < y.item; });
        // The line break stands between lines only; the key ends without one.
        if (!factorLines.empty()) factorLines += "\r\n";
        factorLines += Text(row.code) + G("：") + "{";
        for (size_t i = 0; i < items.size(); ++i)
            factorLines += (i ? ",[" : "[") + std::to_string(items[i].item) + "]";
        factorLines += "}";
        for (const KeyedItem& k : items) {
            // Factor B is scored from a key of its own, ReasoningKey; the entries of the other
            // fifteen factors share AnswerKey.
            if (Text(row.code) == "B") {
                if (!reasoning.empty()) reasoning += ",";
                reasoning += "[" + std::to_string(k.item) + "|" + std::to_string(k.answer) + "]";
            } else {
                answerItems.push_back(k);
            }
        }
    }
    // The entries were gathered factor by factor, but AnswerKey runs by item number across
    // factors: item 3 of A comes before 4 and 5 of C, giving "[3|1],[4|1],[5|3]".
    std::sort(answerItems.begin(), answerItems.end(), [](auto& x, auto& y) { return x.item < y.item; });
    Text answers;
    for (const KeyedItem& k : answerItems)
        answers += (answers.empty() ? "[" : ",[") + std::to_string(k.item) + "|" + std::to_string(k.answer) + "]";

    // Written out as well as rebuilt, so a slip in ItemsOf or in the table cannot pass unnoticed
    // for these items.
    EXPECT_EQ(ReasoningKey, "[28|2],[53|2],[54|2],[77|3],[78|2],[102|3],[103|2],[127|3],[128|2],[152|2],[153|3],"
                            "[177|1],[178|1]");
    EXPECT_EQ(ReasoningKey, reasoning);
    // 184 keyed items less the 13 of factor B.
    EXPECT_EQ(answerItems.size(), 171u);
    EXPECT_EQ(AnswerKey, answers);
    EXPECT_TRUE(AnswerKey.starts_with("[3|1],[4|1],[5|3]"));
    EXPECT_TRUE(AnswerKey.ends_with("[186|1]"));
    EXPECT_EQ(U(FactorItemKey), U(factorLines));
    EXPECT_TRUE(FactorItemKey == factorLines);
    EXPECT_TRUE(FactorItemKey.starts_with(G("A：{[3],[26],[27],[51],[52],[76],[101],[126],[151],[176]}\r\n")));
    // The full-width colon in GBK, the separator that ends the factor code on each line.
    EXPECT_EQ(kKeyColon, "\xA3\xBA");
}

// --- scoring one answer -------------------------------------------------------------------

TEST_F(ScoringTest, AnswerAddsThePointsOfItsKeyToTheItemsFactor) {
    struct Case {
        int item;
        int answer;
        const char* factor;  // nullptr: nothing is added
        int points;
    };
    // For most factors the keyed answer gives 2 points, B gives 1 and the opposite end none.
    // Factor B gives 1 for the keyed answer alone: item 177 is keyed A, so its answer B earns
    // nothing. Items 1, 2 and 187 are in no key, and answer 0 matches none.
    const Case cases[] = {
        {3, 1, "A", 2},    {3, 2, "A", 1},    {3, 3, nullptr, 0},  {3, 0, nullptr, 0},
        {5, 3, "C", 2},    {5, 2, "C", 1},    {5, 1, nullptr, 0},
        {28, 2, "B", 1},   {28, 1, nullptr, 0}, {28, 3, nullptr, 0},
        {177, 1, "B", 1},  {177, 2, nullptr, 0}, {177, 3, nullptr, 0},
        {175, 3, "Q4", 2}, {175, 2, "Q4", 1}, {175, 1, nullptr, 0},
        {1, 1, nullptr, 0}, {1, 2, nullptr, 0}, {1, 3, nullptr, 0},
        {2, 1, nullptr, 0}, {2, 2, nullptr, 0}, {2, 3, nullptr, 0},
        {187, 1, nullptr, 0}, {187, 2, nullptr, 0}, {187, 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Points accumulate, so without this each case would also see those of the cases before
        // it.
        InitGlobals();
        ScoreItemAnswer(c.item, c.answer);
        CheckedArray<int32_t> expected;
        expected.Reset(kFactorCount);
        // FactorCodes counts from 0 and the scores from 1: Q4 is code 15 and score 16. A null
        // factor ends the loop before the comparison and leaves all zeros. Comparing whole arrays
        // also shows that no other factor gained points.
        for (int i = 0; c.factor && i < kFactorCount; ++i)
            if (FactorCodes[static_cast<size_t>(i)] == c.factor) expected[i + 1] = c.points;
        EXPECT_EQ(FactorScores, expected) << "item " << c.item << ", answer " << c.answer;
    }
}

TEST_F(ScoringTest, KeyedAnswersGiveTheMaximumTotals) {
    for (int item = 1; item <= kItemCount; ++item) {
        int keyed = 1;  // items outside the keys are answered A
        for (const FactorRow& row : kKeyTable)
            for (const KeyedItem& k : ItemsOf(row))
                if (k.item == item) keyed = k.answer;
        ScoreItemAnswer(item, keyed);
    }
    // Two points for each keyed item, 20 for ten items and 26 for thirteen, but one for each of
    // factor B's thirteen.
    EXPECT_EQ(FactorScores, Scores({20, 13, 26, 26, 26, 20, 26, 20, 20, 26, 20, 26, 20, 20, 20, 26}));
}

TEST_F(ScoringTest, AnswerBEverywhereGivesEachFactorItsItemCount) {
    for (int item = 1; item <= kItemCount; ++item) ScoreItemAnswer(item, 2);
    // Factor B gets a point only from the seven reasoning items keyed B.
    EXPECT_EQ(FactorScores, Scores({10, 7, 13, 13, 13, 10, 13, 10, 10, 13, 10, 13, 10, 10, 10, 13}));
}

TEST_F(ScoringTest, AddFactorPointsMatchesTheCodeExactly) {
    AddFactorPoints("A", 2);
    AddFactorPoints("A", 1);
    AddFactorPoints("Q1", 5);
    AddFactorPoints("Q4", 1);
    // Near misses in case, length and trailing space. The large amount would stand out if a prefix
    // or a case-blind match let one through.
    for (const char* unknown : {"q1", "", "a", "Q", "Q1 ", "Q5", "AB"}) AddFactorPoints(unknown, 100);
    EXPECT_EQ(FactorScores, Scores({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1}));
}

// --- the text routines --------------------------------------------------------------------

// "\xB0[" is one double-byte character whose trailing byte is '[': no search may start there.
const Text kTrailBracket = "\xB0[";

TEST(ScoringTextRoutines, FindItemFactorReturnsTheFirstLineHoldingTheText) {
    // The result is a line number counted from 1, with 0 for not found or an empty search. The
    // brackets keep "[3]" from matching inside "[13]" or "[31]". Item 175 belongs to Q4, the
    // sixteenth line.
    struct Case {
        Text key, search;
        int expected;
    };
    const Case cases[] = {
        {"x[13]\r\ny[3]\r\nz[3]", "[3]", 2},
        {"x[13]\r\ny[31]", "[3]", 0},
        {"[3]", "[3]", 1},
        {"", "[3]", 0},
        {"a\r\nb", "", 0},
        {kTrailBracket + "3]\r\n[3]", "[3]", 2},
        {Text(FactorItemKey), "[175]", 16},
        {Text(FactorItemKey), "[187]", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindItemFactor(c.key, c.search), c.expected) << U(c.key) << " " << c.search;
}

TEST(ScoringTextRoutines, GetKeyLineAndSplitKeyLine) {
    // The third line is empty on purpose: its result equals that of a line number out of range, so
    // an empty result alone does not tell the two apart.
    const Text key = "one\r\ntwo\r\n\r\nfour";
    EXPECT_EQ(GetKeyLine(key, 1), "one");
    EXPECT_EQ(GetKeyLine(key, 2), "two");
    EXPECT_EQ(GetKeyLine(key, 3), "");
    EXPECT_EQ(GetKeyLine(key, 4), "four");
    EXPECT_EQ(GetKeyLine(key, 5), "");
    EXPECT_EQ(GetKeyLine(key, 0), "");
    EXPECT_EQ(GetKeyLine(key, -1), "");
    EXPECT_EQ(GetKeyLine("", 1), "");

    EXPECT_EQ(SplitKeyLine(G("Q1：{[20]}"), G("：")), "Q1");
    // The first separator decides, and whatever follows it is dropped.
    EXPECT_EQ(SplitKeyLine(G("A：B："), G("：")), "A");
    EXPECT_EQ(SplitKeyLine(G("：{[20]}"), G("：")), "");
    EXPECT_EQ(SplitKeyLine("Q1{[20]}", G("：")), "") << "no separator";
    EXPECT_EQ(SplitKeyLine("", G("：")), "");
    // "\xA3\xA3\xBA": the colon's bytes start on a trailing byte and are not a colon.
    EXPECT_EQ(SplitKeyLine("Q\xA3\xA3\xBA", G("：")), "");
}

TEST(ScoringTextRoutines, TextBetweenMarkersTakesTheTextUpToTheNextEndMarker) {
    struct Case {
        Text text, start, end, expected;
    };
    // The end marker is sought after the start marker, so the "]" in front of "[3|" does not
    // count. A missing or empty marker gives an empty text, as does nothing between the two. In a
    // marker, "#引号" stands for a double quotation mark, alone or after other characters.
    const Case cases[] = {
        {"[3|1],[13|3]", "[13|", "]", "3"},
        {"[13|3],[3|1]", "[3|", "]", "1"},
        {"[3|12],[4|3]", "[3|", "]", "12"},
        {"[3|1]", "[4|", "]", ""},
        {"[3|1", "[3|", "]", ""},
        {"],[3|1", "[3|", "]", ""},
        {"[3|]", "[3|", "]", ""},
        {"ab", "a", "b", ""},
        {"abc", "", "c", ""},
        {"abc", "a", "", ""},
        {kTrailBracket + "3|1],[3|2]", "[3|", "]", "2"},
        {"say \"hi\" now", G("#引号"), G("#引号"), "hi"},
        {"key=\"v\"", G("=#引号"), G("#引号"), "v"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBetweenMarkers(c.text, c.start, c.end), c.expected) << U(c.text) << " " << U(c.start);
}

TEST(ScoringTextRoutines, CompareValuesComparesUnsignedBytes) {
    EXPECT_EQ(CompareValues("Q1", "Q1"), 0);
    EXPECT_EQ(CompareValues("", ""), 0);
    EXPECT_LT(CompareValues("A", "B"), 0);
    EXPECT_GT(CompareValues("b", "B"), 0);
    EXPECT_LT(CompareValues("Q", "Q1"), 0);
    EXPECT_LT(CompareValues("", "A"), 0);
    // As a signed char this byte would be negative and sort below "A".
    EXPECT_GT(CompareValues("\x80", "A"), 0) << "bytes compare as unsigned";
    EXPECT_GT(CompareValues(G("：") , "Q"), 0);
}

}  // namespace
