// The typed-out text on MainWindow's real edit boxes: what the box shows at every pause,
// the pauses, nested requests during the pumping, and a close of MainWindow while a text
// is typed. The preparation and the split are checked on their own first.
//
// Index: ReplaceTexts · SplitIntoCharacters · typing · pauses · nested handlers · close
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/typed_text.h"
#include "presentation/window_routines.h"
#include "resources/windows/helper_window.h"
#include "typing_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// GBK bytes of the marks the preparation handles.
constexpr std::string_view kLeftSingle = "\xA1\xAE";   // ‘
constexpr std::string_view kRightSingle = "\xA1\xAF";  // ’
constexpr std::string_view kLeftDouble = "\xA1\xB0";   // “
constexpr std::string_view kRightDouble = "\xA1\xB1";  // ”
constexpr std::string_view kZhong = "\xD6\xD0";        // 中
// A character whose second byte is 5C, the byte of a backslash.
constexpr std::string_view kTrail5C = "\xB1\x5C";

Text Cat(std::initializer_list<std::string_view> parts) {
    Text text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::vector<Text> Elements(const CheckedArray<Text>& array) { return {array.begin(), array.end()}; }

// --- ReplaceTexts ---------------------------------------------------------------------------

TEST(ReplaceTextsTest, AppliesThePairsInOrderEachToTheResultOfTheOneBefore) {
    // Pair 2 finds what pair 1 made; pair 3 replaces pair 2's replacement back.
    EXPECT_EQ(ReplaceTexts("abcabc", std::nullopt, std::nullopt, true, "a", "x", "xb", "y", "y", "z"), "zczc");
    // Empty pairs change nothing.
    EXPECT_EQ(ReplaceTexts("abc", std::nullopt, std::nullopt, true, "", "x", "", "y"), "abc");
}

TEST(ReplaceTextsTest, CountStartAndCaseGoToEveryPair) {
    EXPECT_EQ(ReplaceTexts("aAaA", 1, std::nullopt, true, "a", "1", "A", "2"), "12aA");
    EXPECT_EQ(ReplaceTexts("aAaA", std::nullopt, 3, true, "a", "1", "A", "2"), "aA12");
    EXPECT_EQ(ReplaceTexts("aAaA", std::nullopt, -5, false, "a", "1"), "1111");
    EXPECT_EQ(ReplaceTexts("aAaA", 0, std::nullopt, true, "a", "1"), "aAaA");
}

TEST(ReplaceTextsTest, AMarkNeverMatchesOnTheSecondByteOfACharacter) {
    const Text text = Cat({kTrail5C, "n\\n"});
    EXPECT_EQ(ReplaceTexts(text, std::nullopt, std::nullopt, true, "\\n", "\r\n"), Cat({kTrail5C, "n\r\n"}));
}

// --- SplitIntoCharacters --------------------------------------------------------------------

struct SplitCase {
    const char* Name;
    Text Input;
    std::vector<Text> Characters;
};

TEST(SplitIntoCharactersTest, CutsTheTextIntoItsGbkCharacters) {
    const SplitCase cases[] = {
        {"empty", "", {}},
        {"ascii", "ab", {"a", "b"}},
        {"two-byte characters", Cat({kZhong, "a", kLeftDouble}), {Text(kZhong), "a", Text(kLeftDouble)}},
        {"any second byte after 0x81", "\x81\x41", {"\x81\x41"}},
        {"0x80 stands alone", "\x80\x41", {"\x80", "A"}},
        {"a high byte at the end", "a\xB0", {"a", "\xB0"}},
        {"only a high byte", "\xFF", {"\xFF"}},
        {"CR LF is one", "a\r\nb", {"a", "\r\n", "b"}},
        {"lone CR and lone LF", "\ra\n", {"\r", "a", "\n"}},
        {"LF CR is two", "\n\r", {"\n", "\r"}},
        {"a high byte before CR LF takes the CR", "\xB0\r\n", {"\xB0\r", "\n"}},
    };
    for (const SplitCase& c : cases) {
        CheckedArray<Text> characters{"left over"};
        EXPECT_EQ(SplitIntoCharacters(c.Input, characters), static_cast<int32_t>(c.Characters.size())) << c.Name;
        EXPECT_EQ(Elements(characters), c.Characters) << c.Name;
    }
}

// --- typing ---------------------------------------------------------------------------------

class TypedTextTest : public ProgramWindowsTest {
protected:
    void SetUp() override {
        ProgramWindowsTest::SetUp();
        LoadMainWindow();
    }
};

// What the box shows after each character, for texts that the box holds byte for byte.
struct TypingCase {
    const char* Name;
    Text Input;
    std::vector<Text> ShownAfterEach;
};

TEST_F(TypedTextTest, TypesOneCharacterPerPauseIntoTheClearedBox) {
    const TypingCase cases[] = {
        {"line-break marks", "\\n\\n", {"\r\n", "\r\n\r\n"}},
        {"the marks and quotes",
         Cat({"A\\n", kLeftSingle, kZhong, kRightSingle}),
         {"A", "A\r\n", Cat({"A\r\n", kLeftDouble}), Cat({"A\r\n", kLeftDouble, kZhong}),
          Cat({"A\r\n", kLeftDouble, kZhong, kRightDouble})}},
        {"double quotes stay", Cat({kLeftDouble, kRightDouble}), {Text(kLeftDouble), Cat({kLeftDouble, kRightDouble})}},
        {"a backslash as second byte", Cat({kTrail5C, "n"}), {Text(kTrail5C), Cat({kTrail5C, "n"})}},
    };
    for (const TypingCase& c : cases) {
        rt::SetContent(MainWindow::编辑框1, "old text");
        clock_.Shown.clear();
        clock_.BusyDuringPause.clear();
        const size_t pausesBefore = clock_.Pauses().size();
        EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, c.Input, 100), 1) << c.Name;
        EXPECT_EQ(clock_.Shown, c.ShownAfterEach) << c.Name;
        EXPECT_EQ(std::vector<int>(clock_.Pauses().begin() + static_cast<long>(pausesBefore), clock_.Pauses().end()),
                  std::vector<int>(c.ShownAfterEach.size(), 100))
            << c.Name;
        EXPECT_THAT(clock_.BusyDuringPause, ::testing::Each(1)) << c.Name;
        EXPECT_EQ(TypingBusy, 0) << c.Name;
    }
}

TEST_F(TypedTextTest, BytesThatAreNoWholeCharacterAreTypedOneByOne) {
    // The box cannot show these bytes as they are; the pauses show how they were cut.
    const std::pair<Text, size_t> cases[] = {
        {"A\xB0", 2},      // a high byte at the end
        {"\x80\x41", 2},   // 0x80 then A
        {"a\rb\nc", 5},    // a lone CR and a lone LF
    };
    for (const auto& [input, characters] : cases) {
        clock_.Shown.clear();
        EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, input, 10), 1);
        EXPECT_EQ(clock_.Shown.size(), characters) << rt::GbkToUtf8(input);
    }
    EXPECT_EQ(clock_.Pauses(), std::vector<int>(9, 10));
}

TEST_F(TypedTextTest, AnEmptyTextClearsTheBoxAndLeavesTheFocusWithMainWindow) {
    rt::SetContent(MainWindow::编辑框1, "old text");
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "", 100), 1);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), "");
    EXPECT_THAT(clock_.Pauses(), IsEmpty());
    EXPECT_EQ(TypingBusy, 0);
    EXPECT_FALSE(rt::testing::HasFocus(MainWindow::编辑框1));
}

TEST_F(TypedTextTest, TheBoxHasTheFocusWhileItsTextIsTypedAndMainWindowAfterwards) {
    std::vector<bool> boxFocused;
    rt::testing::CallLater([&] { boxFocused.push_back(rt::testing::HasFocus(MainWindow::编辑框1)); });
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "ab", 0), 1);
    EXPECT_THAT(boxFocused, ElementsAre(true));
    EXPECT_FALSE(rt::testing::HasFocus(MainWindow::编辑框1));
    EXPECT_TRUE(rt::testing::HasFocus(MainWindow::Self));
}

TEST_F(TypedTextTest, TheCallersTextStaysAsItWas) {
    const Text original = Cat({"a\\n", kLeftSingle, "b", kRightSingle});
    Text text = original;
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, text, 0), 1);
    EXPECT_EQ(text, original);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), Cat({"a\r\n", kLeftDouble, "b", kRightDouble}));
}

TEST_F(TypedTextTest, AHandlerMayFreeTheCallersTextWhileItIsTyped) {
    IntroTexts = {Cat({"abc", kZhong, "def"})};
    rt::testing::CallLater([] { IntroTexts = {}; });  // frees the text passed by reference
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, IntroTexts[1], 0), 1);
    EXPECT_EQ(IntroTexts.Count(), 0);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), Cat({"abc", kZhong, "def"}));
}

// --- pauses ---------------------------------------------------------------------------------

TEST_F(TypedTextTest, ThePauseIs150WhenOmittedAndNeverNegative) {
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "ab"), 1);
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "ab", 0), 1);
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "ab", -40), 1);
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "ab", 10), 1);
    EXPECT_THAT(clock_.Pauses(), ElementsAre(150, 150, 0, 0, 0, 0, 10, 10));
}

TEST_F(TypedTextTest, TheQueueIsDrainedAfterEveryCharacterEvenWithoutAPause) {
    // An event posted during each pause is taken out before the next character, the last
    // one before the call returns.
    std::vector<Text> seen;
    clock_.OnPause = [&](int) {
        rt::testing::CallLater([&] { seen.push_back(rt::GetContent(MainWindow::编辑框1)); });
    };
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "xyz", 0), 1);
    EXPECT_THAT(seen, ElementsAre("x", "xy", "xyz"));
}

TEST_F(TypedTextTest, APauseIsShortenedByTheTypingsOwnWorkButNotByAHandlersTime) {
    // Time passes in the pumps after characters 1, 3 and 4. After the first a handler of
    // the program runs too (MainWindow is moved, so its Moved routine runs): that time
    // comes on top. After the third and fourth there is only the typing's own work (as a
    // slow repaint would take): the next pause is that much shorter, never below 0, and
    // what it could not absorb is not made up later.
    clock_.OnPause = [&](int pause) {
        if (pause == 1)
            rt::testing::CallLater([&] {
                clock_.Advance(30);
                rt::MoveUnit(MainWindow::Self, rt::GetLeft(MainWindow::Self) + 7);
            });
        if (pause == 3) rt::testing::CallLater([&] { clock_.Advance(30); });
        if (pause == 4) rt::testing::CallLater([&] { clock_.Advance(250); });
    };
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "abcdef", 100), 1);
    EXPECT_THAT(clock_.Pauses(), ElementsAre(100, 100, 100, 70, 0, 100));
}

// --- nested handlers ------------------------------------------------------------------------

TEST_F(TypedTextTest, ARequestWhileATextIsTypedIsRefusedAndTheTextGoesOn) {
    rt::SetContent(MainWindow::编辑框2, "untouched");
    std::vector<int32_t> nested;
    std::vector<Text> shownAtNested;
    rt::testing::CallLater([&] {
        nested.push_back(TypeTextIntoEditBox(MainWindow::编辑框2, "other", 10));
        nested.push_back(TypeTextIntoEditBox(MainWindow::编辑框1, "other", 10));
        shownAtNested.push_back(rt::GetContent(MainWindow::编辑框1));
        nested.push_back(TypingBusy);
        nested.push_back(rt::testing::HasFocus(MainWindow::编辑框1));
    });
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "abc", 100), 1);
    // Both refused with the box, the other box and the focus as they were; still typing.
    EXPECT_THAT(nested, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(shownAtNested, ElementsAre("a"));
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), "abc");
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框2), "untouched");
    EXPECT_THAT(clock_.Pauses(), ElementsAre(100, 100, 100));
    EXPECT_EQ(TypingBusy, 0);
    // Once the text is out, the next request is served.
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框2, "x", 10), 1);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框2), "x");
}

TEST_F(TypedTextTest, TimersTickDuringTheTextOnceTheirIntervalHasPassed) {
    // The helper layer's timer ticks every 100 ms; a 100 ms pause lets one tick come due,
    // and the pump after it runs the tick while the text goes on.
    LoadLayerAnew(HelperWindow::Id, MainWindow::Id);
    EXPECT_EQ(TypeTextIntoEditBox(MainWindow::编辑框1, "abcd", 100), 1);
    EXPECT_EQ(HelperFadeLevel, 255 - 4 * 20);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), "abcd");
}

// --- close ----------------------------------------------------------------------------------

TEST_F(ProgramWindowsTest, ClosingMainWindowWhileATextIsTypedEndsTheTextAndTheProgram) {
    std::vector<int32_t> results;
    rt::testing::CallLater([&] {
        rt::testing::PostCloseRequest(MainWindow::Id);
        results.push_back(TypeTextIntoEditBox(MainWindow::编辑框1, "abcdef", 100));
        results.push_back(TypingBusy);
        results.push_back(rt::IsWindowLoaded(MainWindow::Id));
    });
    EXPECT_EQ(ProgramEntry(), 0);  // the quit that the pump took out reached the loop
    // The close came in the first pump: no character after it, the box not touched again.
    EXPECT_THAT(results, ElementsAre(1, 0, 0));
    EXPECT_THAT(clock_.Pauses(), ElementsAre(100));
    EXPECT_THAT(clock_.Shown, ElementsAre("a"));
}

}  // namespace
