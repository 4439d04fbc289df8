// The GBK text operations and the checked array.
#include <gtest/gtest.h>

#include "gbk.h"
#include "res/windows.h"
#include "runtime/text.h"
#include "runtime_texts.h"

namespace {

// A two-byte GBK character whose second byte is 0x5C, the backslash: "\xD5\x5C".
const Text kTrail5C = "\xD5\x5C";

// `start` and `expected` are byte positions counted from 1, with -1 for not found. A two-byte
// character therefore moves what follows by two: after one, "\\n" is found at 3.
struct FindCase {
    const char* name;
    Text text;
    Text find;
    int start;
    int expected;
};

TEST(FindText, CountsFromOneAndNeverStartsOnATrailingByte) {
    // The brackets keep numbers apart: "[3]" does not match within "[13]", because a 1 stands
    // between the bracket and the 3. In "[13],[3],[31]" the first entry and its comma take five
    // bytes, which puts the match at 6.
    const FindCase cases[] = {
        {"bracketed number not inside a longer one", "[13],[31]", "[3]", 1, -1},
        {"bracketed key entry not inside a longer one", "[13|1],[31|3]", "[3|", 1, -1},
        {"exact entry is found", "[13],[3],[31]", "[3]", 1, 6},
        {"first position is 1", "abc", "a", 1, 1},
        {"start skips earlier matches", "abab", "ab", 2, 3},
        {"start below 1 means 1", "abab", "ab", -5, 1},
        {"start beyond the end", "abab", "ab", 9, -1},
        {"empty find is never found", "abc", "", 1, -1},
        {"5C trail byte then n is not \\n", kTrail5C + "n", "\\n", 1, -1},
        {"real \\n after a Chinese character", kTrail5C + "\\n", "\\n", 1, 3},
        // "\xB0\xA1\xB0" followed by "\xA1": searching for the middle pair "\xA1\xB0" must
        // not match at byte 2, which is the trail of the first character.
        {"no match on a trail byte", "\xB0\xA1\xB0\xA1", "\xA1\xB0", 1, -1},
        {"start inside a character moves on to the next", "\xB0\xA1" "a", "a", 2, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::FindText(c.text, c.find, c.start), c.expected) << c.name;
}

TEST(ReplaceSubstrings, LeftToRightWholeCharacters) {
    EXPECT_EQ(rt::ReplaceSubstrings("a\\nb\\n", "\\n", "\r\n"), "a\r\nb\r\n");
    // The second byte of the character equals a backslash, but with the n after it it makes no
    // mark, so the text comes back unchanged.
    EXPECT_EQ(rt::ReplaceSubstrings(kTrail5C + "n", "\\n", "\r\n"), kTrail5C + "n");
    // The matches at 1 and 3 each become one "a". The "aa" this leaves is not replaced once more.
    EXPECT_EQ(rt::ReplaceSubstrings("aaaa", "aa", "a"), "aa") << "replacements never overlap";
    EXPECT_EQ(rt::ReplaceSubstrings("aaa", "a", "aa"), "aaaaaa") << "inserted text is not searched again";
    // The fourth argument limits the number of replacements, counted from the left; 0 replaces
    // nothing.
    EXPECT_EQ(rt::ReplaceSubstrings("xaxaxa", "a", "b", 2), "xbxbxa");
    EXPECT_EQ(rt::ReplaceSubstrings("xaxaxa", "a", "b", 0), "xaxaxa");
    // The fifth argument is the position where the search starts. What lies before it is kept in
    // the result, and a start past the end returns the text whole.
    EXPECT_EQ(rt::ReplaceSubstrings("axaxa", "a", "b", std::nullopt, 2), "axbxb");
    EXPECT_EQ(rt::ReplaceSubstrings("axa", "a", "b", std::nullopt, 4), "axa");
    // The last argument tells whether case matters; with false, "a" also finds "A".
    EXPECT_EQ(rt::ReplaceSubstrings("AxA", "a", "b", std::nullopt, 1, false), "bxb");
    EXPECT_EQ(rt::ReplaceSubstrings("AxA", "a", "b", std::nullopt, 1, true), "AxA");
    EXPECT_EQ(rt::ReplaceSubstrings("", "a", "b"), "");
    EXPECT_EQ(rt::ReplaceSubstrings("abc", "", "b"), "abc");
    // Both quotation marks begin with the same byte, so this also shows that whole characters are
    // compared.
    EXPECT_EQ(rt::ReplaceSubstrings(G("‘你’"), G("‘"), G("“")), G("“你’"));
    EXPECT_EQ(rt::ReplaceSubstrings(G("介于（A）,(C)之间"), G("（A）,(C)"), G("上下选项")), G("介于上下选项之间"));
}

TEST(TextToInt, FoldsFullWidthFormsAndWrapsIn32Bits) {
    // Leading white space is skipped, one sign may follow, and reading stops at the first
    // character that is no digit. "- 5" gives 0 because the sign is not followed directly by a
    // digit. Larger values keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<Text, int32_t> cases[] = {
        {G("５１"), 51},
        {"51abc", 51},
        {"  -7", -7},
        {"\t\r\n+12", 12},
        {G("　４２"), 42},  // ideographic space, then full-width digits
        {G("－３"), -3},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", INT32_MIN},
        {"4294967297", 1},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rt::TextToInt(text), expected) << U(text);
}

TEST(NumberTexts, IntegerAndDoubleForms) {
    EXPECT_EQ(rt::IntToText(0), "0");
    EXPECT_EQ(rt::IntToText(-42), "-42");
    EXPECT_EQ(rt::IntToText(188), "188");
    // Whole doubles are written without a decimal point, exactly like integers.
    EXPECT_EQ(rt::DoubleToText(0), "0");
    EXPECT_EQ(rt::DoubleToText(10), "10");
    EXPECT_EQ(rt::DoubleToText(42), "42");
    EXPECT_EQ(rt::DoubleToText(-1), "-1");
}

TEST(CompareBytes, UnsignedByteOrder) {
    EXPECT_EQ(rt::CompareBytes("Q1", "Q1"), 0);
    EXPECT_LT(rt::CompareBytes("Q1", "Q2"), 0);
    EXPECT_GT(rt::CompareBytes("q1", "Q1"), 0);
    EXPECT_LT(rt::CompareBytes("", "A"), 0);
    EXPECT_LT(rt::CompareBytes("A", "AB"), 0);
    // 0xB0 is 176 as an unsigned byte and sorts after "A" (65); as a signed char it would be
    // negative and sort before it.
    EXPECT_GT(rt::CompareBytes("\xB0", "A"), 0) << "high bytes sort after ASCII";
}

TEST(SplitLines, AtCrLfNumberedFromOne) {
    // Only CR LF ends a line, so the lone LF stays inside the second one. Two CR LF in a row give
    // an empty line, while an empty text gives no line at all.
    const auto lines = rt::SplitLines("A\r\nB\nC\r\n\r\nD");
    // Has to stop the test on a wrong count, because an index out of bounds ends the whole
    // process.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[1], "A");
    EXPECT_EQ(lines[2], "B\nC");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "D");
    EXPECT_EQ(rt::SplitLines("").Count(), 0);
    EXPECT_EQ(rt::SplitLines("one").Count(), 1);
}

TEST(Conversions, FixedTextsRoundTripAndBadBytesNeverCrash) {
    for (std::string_view gbk : {res::MainWindowCaption, res::AuthorLabel, res::IntroEditInitialContent,
                                 runtime_texts::FatalHeading, runtime_texts::FatalMessageLabel,
                                 runtime_texts::DefaultMessageBoxCaption}) {
        EXPECT_EQ(rt::Utf16ToGbk(rt::GbkToUtf16(gbk)), gbk);
        EXPECT_EQ(*rt::Utf8ToGbk(rt::GbkToUtf8(gbk)), gbk);
    }
    EXPECT_EQ(res::IntroEditInitialContent, G("卡特尔16PF人格测试"));
    EXPECT_EQ(rt::GbkToUtf16(G("卡特尔")), u"卡特尔");
    EXPECT_EQ(rt::GbkToUtf16("a\xFF"), u"a\uFFFD") << "a lone lead byte at the end";
    // 0x20 cannot be a second byte, so the lead byte alone is replaced and the space is kept.
    EXPECT_EQ(rt::GbkToUtf16("\x81\x20z"), u"\uFFFD z") << "an invalid pair";
    // The character is a surrogate pair in UTF-16, yet it gives one question mark, not two. From
    // UTF-8 the same character makes the conversion fail instead, as the last check shows.
    EXPECT_EQ(rt::Utf16ToGbk(u"a\U0001F600b"), "a?b") << "a character GBK cannot hold";
    EXPECT_FALSE(rt::Utf8ToGbk("\xF0\x9F\x98\x80"));
}

TEST(CheckedArray, IndexesFromOne) {
    CheckedArray<int> a{10, 20, 30};
    EXPECT_EQ(a[1], 10);
    EXPECT_EQ(a[3], 30);
    // Reset also clears the values: a[2] was 20 before and is 0 afterwards.
    a.Reset(2);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a[2], 0);
}

using CheckedArrayDeathTest = ::testing::Test;

// EXPECT_EXIT runs the access in a child process, so the test itself survives. An exit code of -1
// arrives as 255, its low eight bits, and the last argument is matched against what the child
// wrote to stderr.
TEST_F(CheckedArrayDeathTest, OutOfBoundsIsFatalWithExitMinusOne) {
    CheckedArray<int> a{10, 20, 30};
    EXPECT_EXIT(a[0], ::testing::ExitedWithCode(255), "4");
    EXPECT_EXIT(a[4], ::testing::ExitedWithCode(255), "1");
    // An empty array has no valid index, not even 1.
    EXPECT_EXIT(CheckedArray<int>{}[1], ::testing::ExitedWithCode(255), "运行时出错!");
}

}  // namespace
