// The test's lifecycle around the pages: what a close writes to config.ini in each phase of
// a run, the opening screen's answers (the box for nothing to continue, the notice before a
// new test, the opening panel left under the result panel), steps that arrive while an
// intro page is still being typed, and the edit boxes that keep no context menu or focus.
#include "flow_fixture.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "res/intro.h"
#include "res/typing.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/notice_window.h"
#include "resources/windows/overlay_window.h"

#include "gbk.h"

namespace {

constexpr std::array<const char*, kFactorCount> kFactorKeys = {"a", "b", "c", "e", "f", "g", "h", "i",
                                                               "l", "m", "n", "o", "q1", "q2", "q3", "q4"};

// config.ini read back as "section.key" -> value, so that a row can name what it expects
// without depending on the order in which the profile writer left the lines.
std::map<std::string, std::string> SavedKeys(const std::string& file) {
    std::map<std::string, std::string> keys;
    std::string section;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        keys[section + "." + line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}
std::string ValueOf(const std::map<std::string, std::string>& keys, const std::string& key) {
    const auto found = keys.find(key);
    return found == keys.end() ? "(none)" : found->second;
}

class LifecycleTest : public ProgramFlowTest {
protected:
    // A finished test continued from a saved file on page `page`.
    void ContinueFinishedTest(int page, const std::string& scores = "") {
        WriteProgressFile("[16pf]\r\n" + scores + "[id]\r\nt=188\r\np=" + std::to_string(page) + "\r\n");
        RestartProgram();
        Click(MainWindow::按钮_继续);
        ASSERT_EQ(ResultPageIndex, page + 1);
    }
    // What 编辑框1 shows once intro page `page` is typed.
    // The page as typed: line-break marks become line ends, single quotation marks double ones.
    static Text IntroPageOnScreen(int page) {
        const Text broken =
            rt::ReplaceSubstrings(res::IntroNarrativeTexts[static_cast<size_t>(page - 1)], "\\n", "\r\n");
        const Text opened = rt::ReplaceSubstrings(broken, res::TypingLeftSingleQuote, res::TypingLeftDoubleQuote);
        return rt::ReplaceSubstrings(opened, res::TypingRightSingleQuote, res::TypingRightDoubleQuote);
    }
};

TEST_F(LifecycleTest, AClosePersistsThePhaseTheTestIsIn) {
    struct Case {
        const char* name;
        std::string before;            // config.ini as this run finds it; empty: none
        std::function<void()> run;     // up to the close, which the loop below posts unless run did
        int t;
        int p;
        std::optional<std::string> s;  // nullopt: the key must not be there
        // The totals the file must hold; nullopt: those in memory at the close (answered in
        // this run, so not known in advance).
        std::optional<std::map<std::string, int>> totals;
    };
    const Case cases[] = {
        // A new test replaces the one saved before as soon as it is begun, intro included.
        {"intro page 2, over a saved test", "[16pf]\r\na=4\r\nc=9\r\n[id]\r\nt=60\r\np=0\r\n",
         [] {
             StartNewTest();
             LeftRelease(MainWindow::编辑框1);
             ASSERT_EQ(IntroPageIndex, 2);
         },
         0, 0, std::nullopt, std::map<std::string, int>{}},
        // Items 1 and 2 carry no points, item 3 (A, keyed A) answered C none, item 4 (C, keyed
        // A) answered A two. The "s" an earlier test left is reset, not kept.
        {"item 5, over a stale converted mark", "[16pf]\r\na=6\r\n[id]\r\nt=188\r\np=3\r\ns=1\r\n",
         [] {
             StartQuestionnaire();
             AnswerInTurnUpTo(4);
         },
         5, 0, "0", std::map<std::string, int>{{"c", 2}}},
        // Raw totals, the page just shown.
        {"result page 2 after the last item", "",
         [] {
             StartQuestionnaire();
             AnswerInTurnUpTo(187);
             LeftRelease(MainWindow::编辑框2);
             ASSERT_EQ(ResultPageIndex, 3);
         },
         188, 2, std::nullopt, std::nullopt},
        // Converted scores on page 4 or later need no mark; they are written back unchanged.
        {"result page 10, continued from page 9", "",
         [this] {
             ContinueFinishedTest(9, "a=9\r\ng=7\r\n");
             LeftRelease(MainWindow::编辑框2);
             ASSERT_EQ(ResultPageIndex, 11);
         },
         188, 10, std::nullopt, std::map<std::string, int>{{"a", 9}, {"g", 7}}},
        // Back from the scoring page: converted scores below page 4 are marked.
        {"page 3, back from the scoring page", "",
         [this] {
             ContinueFinishedTest(4, "a=6\r\n");
             RightRelease(MainWindow::编辑框_汇总);
             ASSERT_EQ(ResultPageIndex, 4);
         },
         188, 3, "1", std::map<std::string, int>{{"a", 6}}},
        // The close box pressed while the last page is still coming out.
        {"page 42 while it is typed", "",
         [this] {
             ContinueFinishedTest(41, "a=9\r\n");
             rt::testing::CallLater([] {
                 ASSERT_TRUE(IsTypingText());
                 ASSERT_EQ(ResultPageIndex, 43);
                 rt::testing::PostCloseRequest(MainWindow::Id);
             });
             LeftRelease(MainWindow::编辑框2);
         },
         188, 42, std::nullopt, std::map<std::string, int>{{"a", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(ProgressFilePath().c_str());
        if (!c.before.empty()) WriteProgressFile(c.before);
        RestartProgram();
        c.run();
        if (HasFatalFailure()) return;
        std::map<std::string, int> expected;
        for (int i = 1; i <= kFactorCount; ++i) expected[kFactorKeys[static_cast<size_t>(i - 1)]] = FactorScores[i];
        if (c.totals) {
            for (auto& [key, value] : expected) value = 0;
            for (const auto& [key, value] : *c.totals) expected[key] = value;
        }
        if (rt::IsWindowLoaded(MainWindow::Id)) CloseMainWindow();
        EXPECT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
        // Nothing of the program stays open once MainWindow is gone, not even a fade layer.
        EXPECT_FALSE(rt::IsWindowLoaded(OverlayWindow::Id));
        EXPECT_FALSE(rt::IsWindowLoaded(HelperWindow::Id));

        const auto keys = SavedKeys(ProgressFileText());
        EXPECT_EQ(ValueOf(keys, "id.t"), std::to_string(c.t));
        EXPECT_EQ(ValueOf(keys, "id.p"), std::to_string(c.p));
        EXPECT_EQ(ValueOf(keys, "id.s"), c.s.value_or("(none)"));
        for (const auto& [key, value] : expected) EXPECT_EQ(ValueOf(keys, "16pf." + key), std::to_string(value)) << key;
        if (!c.totals) {
            int sum = 0;
            for (const auto& [key, value] : expected) sum += value;
            EXPECT_GT(sum, 0) << "187 answers added nothing: the comparison above would prove little";
        }
    }
}

TEST_F(LifecycleTest, TheNoSavedTestBoxIsATaskModalOkBoxWithoutAnIcon) {
    StartProgram();
    Click(MainWindow::按钮_继续);
    const auto boxes = rt::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, rt::kMbOk | rt::kMbTaskModal);
    EXPECT_EQ(boxes[0].text, G("暂无存档"));
    EXPECT_EQ(boxes[0].caption, G("提示"));
}

TEST_F(LifecycleTest, TheNoticeComesUpOverAHiddenOpeningPanelBeforeAnyIntroPage) {
    StartProgram();
    bool noticeLoaded = false, openingVisible = true;
    int pageUnderNotice = -1, pageAfterRelease = -1;
    Text introBoxUnderNotice;
    rt::testing::CallLater([&] {
        noticeLoaded = rt::IsWindowLoaded(NoticeWindow::Id);
        openingVisible = rt::IsVisible(MainWindow::外形_开启界面);
        pageUnderNotice = IntroPageIndex;
        introBoxUnderNotice = rt::GetContent(MainWindow::编辑框1);
        // The notice is modal: a release on the intro box does not start the intro under it.
        LeftRelease(MainWindow::编辑框1);
        pageAfterRelease = IntroPageIndex;
        rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 150, 250);
    });
    Click(MainWindow::按钮_新开);
    EXPECT_TRUE(noticeLoaded);
    EXPECT_FALSE(openingVisible) << "the opening panel is hidden before the notice opens";
    EXPECT_EQ(pageUnderNotice, 0);
    EXPECT_EQ(pageAfterRelease, 0);
    EXPECT_NE(introBoxUnderNotice, IntroPageOnScreen(1)) << "page 1 was typed while the notice was up";
    // Once the notice is closed, page 1 follows.
    EXPECT_FALSE(rt::IsWindowLoaded(NoticeWindow::Id));
    EXPECT_EQ(IntroPageIndex, 1);
}

// A step that arrives while intro page 4 is still being typed. A forward step is ignored.
// A back step lowers the page counter at once but types nothing: page 4 is typed to its
// end, and the next step counts from the lowered counter (forward types page 3, back
// types page 1), which is how the intro is meant to step.
TEST_F(LifecycleTest, AStepWhileAnIntroPageIsTypedCountsFromWhereItLeavesTheCounter) {
    const struct {
        const char* name;
        bool forwardWhileTyped;
        bool forwardAfterwards;
        int next;  // the page the step after the typing types
    } cases[] = {
        {"forward while typed, then forward", true, true, 5},
        {"forward while typed, then back", true, false, 3},
        {"back while typed, then forward", false, true, 3},
        {"back while typed, then back", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProgram();
        StartNewTest();
        LeftRelease(MainWindow::编辑框1);
        LeftRelease(MainWindow::编辑框1);
        ASSERT_EQ(IntroPageIndex, 3);
        bool stepTaken = false;
        rt::testing::CallLater([&] {
            ASSERT_TRUE(IsTypingText());
            ASSERT_EQ(IntroPageIndex, 4);
            if (c.forwardWhileTyped) LeftRelease(MainWindow::编辑框1);
            else RightRelease(MainWindow::编辑框1);
            stepTaken = true;
        });
        LeftRelease(MainWindow::编辑框1);  // page 4; the step comes while it is typed
        ASSERT_TRUE(stepTaken);
        ASSERT_FALSE(IsTypingText());
        EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), IntroPageOnScreen(4)) << "page 4 is typed to its end";
        EXPECT_EQ(IntroTypingDone, 1);

        if (c.forwardAfterwards) LeftRelease(MainWindow::编辑框1);
        else RightRelease(MainWindow::编辑框1);
        EXPECT_EQ(IntroPageIndex, c.next);
        EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), IntroPageOnScreen(c.next));
        EXPECT_EQ(CurrentItemNumber, 0);
    }
}

// The text boxes are read-only pages stepped with both buttons: a right release steps back
// and must not also pop up the box's copy menu. The result boxes never keep the focus, so the
// keyboard stays with MainWindow.
TEST_F(LifecycleTest, TheTextBoxesOpenNoMenuAndTheResultBoxesKeepNoFocus) {
    StartProgram();
    StartNewTest();
    LeftRelease(MainWindow::编辑框1);
    rt::testing::ClickMouse(MainWindow::编辑框1, rt::testing::Button::Right, 5, 5);
    PumpMessages();
    EXPECT_EQ(IntroPageIndex, 1) << "the right release stepped back";
    EXPECT_FALSE(rt::testing::IsContextMenuOpen()) << "编辑框1";
    rt::testing::CloseContextMenus();

    const struct {
        const char* name;
        int savedPage;  // where the box is the one that shows
        rt::ControlRef box;
    } cases[] = {
        {"编辑框2", 6, MainWindow::编辑框2},
        {"编辑框_汇总", 4, MainWindow::编辑框_汇总},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContinueFinishedTest(c.savedPage);
        ASSERT_TRUE(rt::IsVisible(c.box));
        // The press of a click, and the program's own focus call, both end with MainWindow.
        rt::testing::PressMouse(c.box, rt::testing::Button::Left, 5, 5);
        PumpMessages();
        EXPECT_FALSE(rt::testing::HasFocus(c.box)) << "after a press";
        EXPECT_TRUE(rt::testing::HasFocus(MainWindow::Self)) << "after a press";
        rt::SetFocus(c.box);
        PumpMessages();
        EXPECT_FALSE(rt::testing::HasFocus(c.box)) << "after SetFocus";
        EXPECT_TRUE(rt::testing::HasFocus(MainWindow::Self)) << "after SetFocus";

        rt::testing::ClickMouse(c.box, rt::testing::Button::Right, 5, 5);
        PumpMessages();
        EXPECT_EQ(ResultPageIndex, c.savedPage) << "the right release stepped back";
        EXPECT_FALSE(rt::testing::IsContextMenuOpen());
        rt::testing::CloseContextMenus();
    }
}

TEST_F(LifecycleTest, AFinishedTestContinuesOverTheOpeningPanelLeftInPlace) {
    ContinueFinishedTest(2);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_开启界面));
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_结果));
    // Over the opening panel's continue button, outside 编辑框2 (it ends at y 366 on the
    // opening pages): the result panel lies on top and takes the release as a step.
    rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 150, 390);
    PumpMessages();
    EXPECT_EQ(ResultPageIndex, 4);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_开启界面));
}

}  // namespace
