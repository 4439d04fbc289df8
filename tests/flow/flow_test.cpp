// A run of the program as a user goes through it: the opening screen, a new test through
// the notice and the intro, answering items, the result pages, closing and continuing.
#include "flow_fixture.h"

#include <algorithm>
#include <csignal>

#include "evaluation/result_pages.h"
#include "presentation/test_lifecycle.h"
#include "res/intro.h"
#include "res/questionnaire.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/notice_window.h"
#include "resources/windows/overlay_window.h"
#include "runtime/application.h"
#include "runtime/common_dialog.h"

#include "gbk.h"

namespace {

// A rectangle of the client area, right and bottom edges outside it.
struct ClientRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// The item number at the head of the question label.
int ItemOnScreen() { return rt::TextToInt(rt::GetCaption(MainWindow::标签_标题)); }

TEST_F(ProgramFlowTest, TheFirstActivationLaysTheOpeningPanelOverTheClientArea) {
    StartProgram();
    ASSERT_EQ(IntroTexts.Count(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(IntroTexts[i], res::IntroNarrativeTexts[i - 1]);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_开启界面));
    EXPECT_EQ(rt::GetLineStyle(MainWindow::外形_开启界面), 0);
    EXPECT_EQ(rt::GetLeft(MainWindow::外形_开启界面), 0);
    EXPECT_EQ(rt::GetTop(MainWindow::外形_开启界面), 0);
    EXPECT_EQ(rt::GetWidth(MainWindow::外形_开启界面), rt::GetClientWidth(MainWindow::Self));
    EXPECT_EQ(rt::GetHeight(MainWindow::外形_开启界面), rt::GetClientHeight(MainWindow::Self));
}

TEST_F(ProgramFlowTest, ANewTestGoesThroughTheNoticeAndTheIntroToItemOne) {
    StartProgram();
    FactorScores[3] = 9;
    StartNewTest();
    EXPECT_FALSE(rt::IsWindowLoaded(NoticeWindow::Id));
    EXPECT_FALSE(rt::IsVisible(MainWindow::外形_开启界面));
    EXPECT_EQ(FactorScores[3], 0) << "a new test starts from zero totals";
    EXPECT_EQ(IntroPageIndex, 1);
    EXPECT_EQ(IntroTypingDone, 1);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), rt::ReplaceSubstrings(res::IntroNarrativeTexts[0], "\\n", "\r\n"));

    // Back on page 1 types page 1 again; forward goes on page by page.
    RightRelease(MainWindow::编辑框1);
    EXPECT_EQ(IntroPageIndex, 1);
    for (int page = 2; page <= 6; ++page) {
        LeftRelease(MainWindow::编辑框1);
        EXPECT_EQ(IntroPageIndex, page);
    }
    RightRelease(MainWindow::编辑框1);
    EXPECT_EQ(IntroPageIndex, 5);
    LeftRelease(MainWindow::编辑框1);
    EXPECT_EQ(IntroPageIndex, 6);
    EXPECT_THAT(clock_.Pauses, ::testing::Each(100));

    // Forward on page 6 starts the questionnaire.
    LeftRelease(MainWindow::编辑框1);
    EXPECT_EQ(IntroPageIndex, 0);
    EXPECT_EQ(CurrentItemNumber, 1);
    EXPECT_EQ(ItemBank.Count(), 187);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_题目卡));
    EXPECT_EQ(rt::GetWidth(MainWindow::外形_题目卡), rt::GetClientWidth(MainWindow::Self));
    EXPECT_EQ(rt::GetHeight(MainWindow::外形_题目卡), 552);
    EXPECT_EQ(rt::GetCaption(MainWindow::标签_标题), ItemBank[1].QuestionText);
    EXPECT_TRUE(rt::IsWindowLoaded(HelperWindow::Id));
}

TEST_F(ProgramFlowTest, ReleasesOnMainWindowDoNotRestartTheIntroDuringTheQuestionnaire) {
    StartProgram();
    StartNewTest();
    for (int page = 2; page <= 7; ++page) LeftRelease(MainWindow::编辑框1);
    ASSERT_EQ(CurrentItemNumber, 1);
    const Text intro = rt::GetContent(MainWindow::编辑框1);
    for (int i = 0; i < 8; ++i) LeftRelease(MainWindow::Self);
    RightRelease(MainWindow::Self);
    EXPECT_EQ(IntroPageIndex, 0);
    EXPECT_EQ(CurrentItemNumber, 1);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), intro);
}

class AnsweringTest : public ProgramFlowTest {
protected:
    void SetUp() override {
        ProgramFlowTest::SetUp();
        StartProgram();
        StartQuestionnaire();
    }
};

TEST_F(AnsweringTest, EachReleaseOnAPanelAnswersTheItemOnScreen) {
    AnswerInTurnUpTo(3);  // items 1 and 2 carry no points; item 3 (factor A, keyed A) answered C
    EXPECT_EQ(CurrentItemNumber, 4);
    EXPECT_EQ(ItemOnScreen(), 4);
    for (int i = 1; i <= kFactorCount; ++i) EXPECT_EQ(FactorScores[i], 0) << i;
    rt::testing::ReleaseMouse(MainWindow::画板A, rt::testing::Button::Left, 5, 5);  // item 4: C, keyed A
    PumpMessages();
    EXPECT_EQ(FactorScores[3], 2);
}

TEST_F(AnsweringTest, TheReleaseAnswersWithThePanelUnderThePointer) {
    AnswerInTurnUpTo(3);  // item 4: factor C, keyed A (2 points for A, none for C)
    const std::vector<unsigned char> normal = rt::GetBackPicture(MainWindow::画板A);
    // In 画板A's coordinates: a point of 画板C, and one of the title above the panels.
    const int toC = rt::GetTop(MainWindow::画板C) - rt::GetTop(MainWindow::画板A) + 5;
    const int toTitle = rt::GetTop(MainWindow::标签_标题) - rt::GetTop(MainWindow::画板A) + 5;

    rt::testing::PressMouse(MainWindow::画板A, rt::testing::Button::Left, 5, 5);
    rt::testing::ReleaseMouse(MainWindow::画板A, rt::testing::Button::Left, 5, toTitle);
    PumpMessages();
    EXPECT_EQ(CurrentItemNumber, 4) << "released off the panels: no answer";
    EXPECT_NE(rt::GetBackPicture(MainWindow::画板A), normal) << "the pressed look stays";

    rt::testing::PressMouse(MainWindow::画板A, rt::testing::Button::Left, 5, 5);
    rt::testing::ReleaseMouse(MainWindow::画板A, rt::testing::Button::Left, 5, toC);
    PumpMessages();
    EXPECT_EQ(CurrentItemNumber, 5);
    EXPECT_EQ(FactorScores[3], 0) << "answered C, where the button was released";
}

TEST_F(AnsweringTest, APressShowsThePanelShrunkUntilTheNextItem) {
    const std::vector<unsigned char> normal = rt::GetBackPicture(MainWindow::画板B);
    rt::testing::PressMouse(MainWindow::画板B, rt::testing::Button::Left, 5, 5);
    PumpMessages();
    const std::vector<unsigned char> pressed = rt::GetBackPicture(MainWindow::画板B);
    EXPECT_NE(pressed, normal);
    EXPECT_FALSE(rt::GetPicture(MainWindow::图片框1).empty());
    EXPECT_EQ(AnimationObjectId, 1);
    // A second press shrinks the pressed look again.
    rt::testing::PressMouse(MainWindow::画板B, rt::testing::Button::Left, 5, 5);
    PumpMessages();
    EXPECT_NE(rt::GetBackPicture(MainWindow::画板B), pressed);
    EXPECT_EQ(AnimationObjectId, 1);
    rt::testing::ReleaseMouse(MainWindow::画板B, rt::testing::Button::Left, 5, 5);
    PumpMessages();
    EXPECT_EQ(rt::GetBackPicture(MainWindow::画板B), normal);
}

TEST_F(AnsweringTest, AfterTheLastItemTheResultPagesBegin) {
    AnswerInTurnUpTo(187);
    EXPECT_EQ(CurrentItemNumber, 188);
    EXPECT_FALSE(rt::IsVisible(MainWindow::外形_题目卡));
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_结果));
    EXPECT_EQ(rt::GetWidth(MainWindow::外形_结果), rt::GetClientWidth(MainWindow::Self));
    EXPECT_EQ(rt::GetHeight(MainWindow::外形_结果), rt::GetClientHeight(MainWindow::Self));
    EXPECT_EQ(ResultPageIndex, 2) << "page 1 has been shown";
    EXPECT_TRUE(rt::IsVisible(MainWindow::编辑框2));
    // Left and right releases on the result panel step through the pages.
    LeftRelease(MainWindow::外形_结果);
    EXPECT_EQ(ResultPageIndex, 3);
    RightRelease(MainWindow::编辑框2);
    EXPECT_EQ(ResultPageIndex, 2);
}

TEST_F(AnsweringTest, ClosingSavesTheTestAndContinuingGoesOnAtTheSameItem) {
    AnswerInTurnUpTo(50);
    CloseMainWindow();
    EXPECT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
    EXPECT_EQ(ProgressFileText(),
              "[16pf]\r\na=3\r\nb=0\r\nc=6\r\ne=5\r\nf=1\r\ng=2\r\nh=3\r\ni=5\r\nl=3\r\nm=5\r\nn=2\r\no=3\r\n"
              "q1=5\r\nq2=1\r\nq3=3\r\nq4=5\r\n[id]\r\nt=51\r\np=0\r\n");

    RestartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(CurrentItemNumber, 51);
    EXPECT_EQ(ItemOnScreen(), 51);
    EXPECT_FALSE(rt::IsVisible(MainWindow::外形_开启界面));
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_题目卡));
    EXPECT_EQ(FactorScores[1], 3);
    // Item 51 (factor A, keyed C) answered C adds 2 to the restored total.
    rt::testing::ReleaseMouse(MainWindow::画板C, rt::testing::Button::Left, 5, 5);
    PumpMessages();
    EXPECT_EQ(FactorScores[1], 5);
}

TEST_F(AnsweringTest, TheEndOfTheSessionClosesTheWindowAndSavesLikeTheCloseBox) {
    AnswerInTurnUpTo(5);
    std::raise(SIGTERM);
    for (int round = 0; round < 10 && rt::IsWindowLoaded(MainWindow::Id); ++round) PumpMessages();
    EXPECT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
    EXPECT_NE(ProgressFileText().find("t=6\r\n"), std::string::npos);
}

TEST_F(ProgramFlowTest, ContinuingWithNothingSavedSaysSoAndChangesNothing) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"no file", ""},
        {"item 0", "[id]\r\nt=0\r\np=0\r\n"},
        {"last page opened", "[id]\r\nt=188\r\np=42\r\n"},
        {"item on screen but page 42", "[id]\r\nt=50\r\np=42\r\n"},
        {"negative item", "[id]\r\nt=-5\r\np=0\r\n"},
    };
    for (const auto& c : cases) {
        RestartProgram();
        if (!c.file.empty()) WriteProgressFile(c.file);
        Click(MainWindow::按钮_继续);
        const auto boxes = rt::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(U(boxes[0].text), "暂无存档");
        EXPECT_EQ(U(boxes[0].caption), "提示");
        EXPECT_EQ(boxes[0].owner, MainWindow::Id);
        EXPECT_EQ(boxes[0].flags & 0xF, rt::kMbOk);
        EXPECT_TRUE(rt::IsVisible(MainWindow::外形_开启界面)) << c.name;
        EXPECT_EQ(CurrentItemNumber, 0) << c.name;
        EXPECT_EQ(ResultPageIndex, 0) << c.name;
        // A close now leaves the file as it was.
        CloseMainWindow();
        EXPECT_EQ(ProgressFileText(), c.file) << c.name;
        std::remove(ProgressFilePath().c_str());
    }
}

TEST_F(ProgramFlowTest, ClosingAtTheOpeningScreenKeepsASavedTest) {
    const std::string saved = "[16pf]\r\na=4\r\n[id]\r\nt=60\r\np=0\r\n";
    WriteProgressFile(saved);
    StartProgram();
    CloseMainWindow();
    EXPECT_EQ(ProgressFileText(), saved);
}

TEST_F(ProgramFlowTest, HandEditedItemsAreReadAsTheirLeadingDigits) {
    for (const std::string& t : {std::string("\xA3\xB5\xA3\xB1"), std::string("51abc"), std::string("  51")}) {
        RestartProgram();
        WriteProgressFile("[id]\r\nt=" + t + "\r\np=0\r\n");
        Click(MainWindow::按钮_继续);
        EXPECT_EQ(CurrentItemNumber, 51) << t;
        EXPECT_EQ(ItemOnScreen(), 51) << t;
    }
}

TEST_F(ProgramFlowTest, AFinishedTestContinuesOnThePageLastOpened) {
    // Saved on page 10: scores, not raw totals; the page of factor G opens again.
    WriteProgressFile("[16pf]\r\na=9\r\ng=7\r\n[id]\r\nt=188\r\np=10\r\n");
    StartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(ScoresRestored, 1);
    EXPECT_EQ(ResultPageIndex, 11);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_结果));
    EXPECT_EQ(FactorScores[1], 9);
    EXPECT_EQ(FactorScores[6], 7);
    EXPECT_NE(rt::FindText(rt::GetContent(MainWindow::编辑框2), G("【有恒性】")), -1);

    // Saved on page 41: accepted; on page 2: raw totals, converted when page 4 opens.
    RestartProgram();
    WriteProgressFile("[id]\r\nt=188\r\np=41\r\n");
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(ResultPageIndex, 42);
    RestartProgram();
    WriteProgressFile("[16pf]\r\na=10\r\n[id]\r\nt=188\r\np=2\r\n");
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(ScoresRestored, 0);
    LeftRelease(MainWindow::编辑框2);
    LeftRelease(MainWindow::编辑框2);
    EXPECT_EQ(ResultPageIndex, 5);
    EXPECT_EQ(FactorScores[1], 6) << "A: raw 10 converts to 6";
}

TEST_F(ProgramFlowTest, ThePageWithoutASectionOfItsOwnIsPassedOverBothWays) {
    // Page 33 has no text: a step onto it goes on to the next page in the same direction.
    const struct {
        int Saved;
        bool Forward;
        int Shown;
    } cases[] = {{32, true, 34}, {34, false, 32}, {35, false, 34}, {31, true, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        RestartProgram();
        WriteProgressFile("[id]\r\nt=188\r\np=" + std::to_string(c.Saved) + "\r\n");
        Click(MainWindow::按钮_继续);
        ASSERT_EQ(ResultPageIndex - 1, c.Saved);
        if (c.Forward) LeftRelease(MainWindow::编辑框2);
        else RightRelease(MainWindow::编辑框2);
        EXPECT_EQ(ResultPageIndex - 1, c.Shown);
    }
    RestartProgram();
    WriteProgressFile("[id]\r\nt=188\r\np=33\r\n");  // only a hand-edited file holds it
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(ResultPageIndex - 1, 34);
}

TEST_F(ProgramFlowTest, StepsWhileAPageIsTypedAreIgnored) {
    // Otherwise a quick second click would count a page as shown before its text was.
    WriteProgressFile("[id]\r\nt=188\r\np=10\r\n");
    StartProgram();
    rt::testing::CallLater([] {
        ASSERT_TRUE(IsTypingText());
        LeftRelease(MainWindow::编辑框2);
        RightRelease(MainWindow::编辑框2);
        LeftRelease(MainWindow::外形_结果);
        RightRelease(MainWindow::外形_结果);
    });
    Click(MainWindow::按钮_继续);  // types page 10; the steps come while it is typed
    EXPECT_EQ(ResultPageIndex, 11);
    EXPECT_NE(rt::FindText(rt::GetContent(MainWindow::编辑框2), G("【有恒性】")), -1);
    LeftRelease(MainWindow::编辑框2);  // once typed, a step is taken
    EXPECT_EQ(ResultPageIndex, 12);
}

TEST_F(ProgramFlowTest, ScoresConvertedBeforeGoingBackAreNotConvertedAgainAfterARestart) {
    WriteProgressFile("[16pf]\r\na=10\r\n[id]\r\nt=188\r\np=3\r\n");
    StartProgram();
    Click(MainWindow::按钮_继续);  // page 3
    LeftRelease(MainWindow::编辑框2);  // page 4: A becomes 6
    ASSERT_EQ(FactorScores[1], 6);
    LeftRelease(MainWindow::编辑框_汇总);  // page 5
    RightRelease(MainWindow::编辑框2);  // page 4
    RightRelease(MainWindow::编辑框_汇总);  // page 3
    ASSERT_EQ(ResultPageIndex, 4);
    CloseMainWindow();

    RestartProgram();
    Click(MainWindow::按钮_继续);  // page 3 again
    LeftRelease(MainWindow::编辑框2);  // page 4
    EXPECT_EQ(FactorScores[1], 6) << "a second conversion would give 4";
}

// --- the end of the result pages: the overlay over page 42 and the goodbye button ---------

class LastPageTest : public ProgramFlowTest {
protected:
    // A finished test continued on page 41, then one step on to page 42, whose text is
    // typed before the overlay is laid over it.
    void OpenLastPage() {
        RestartProgram();
        WriteProgressFile("[id]\r\nt=188\r\np=41\r\n");
        Click(MainWindow::按钮_继续);
        LeftRelease(MainWindow::编辑框2);
        ASSERT_EQ(ResultPageIndex, 43);
        ASSERT_TRUE(rt::IsWindowLoaded(OverlayWindow::Id));
    }
    // The clock's time passing in the overlay timer's fast steps.
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 100) {
            clock_.Advance(100);
            PumpMessages();
        }
    }
    // The brightest channel of the client area's pixels in the rectangle, those inside
    // `outside` left out.
    static int Brightest(const rt::Picture& grab, ClientRect inside, ClientRect outside = {}) {
        int brightest = 0;
        for (int y = inside.Top; y < inside.Bottom; ++y)
            for (int x = inside.Left; x < inside.Right; ++x) {
                if (outside.Contains(x, y)) continue;
                const rt::Colour c = rt::testing::PixelAt(grab, x, y);
                brightest = std::max({brightest, static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                      static_cast<int>(c >> 16)});
            }
        return brightest;
    }
    // The goodbye button's box in the client area.
    static ClientRect GoodbyeBox() {
        const int left = rt::GetLeft(MainWindow::外形_结果) + rt::GetLeft(MainWindow::按钮_再见);
        const int top = rt::GetTop(MainWindow::外形_结果) + rt::GetTop(MainWindow::按钮_再见);
        return {left, top, left + rt::GetWidth(MainWindow::按钮_再见), top + rt::GetHeight(MainWindow::按钮_再见)};
    }
};

// Where the overlay lies over 编辑框2 on page 42, in the client area.
constexpr ClientRect kOverlayPlace{20, 174, 356, 454};

TEST_F(LastPageTest, GoodbyeStaysAboveTheOverlayAndAClickOnItClearsTheSavedTestAndEndsTheProgram) {
    const struct {
        const char* Name;
        int Ms;  // after page 42 was typed
        int Top;
    } cases[] = {{"early in the fade", 1000, 400}, {"the fade at rest", 16600, 400}, {"moved up", 17100, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenLastPage();
        Wait(c.Ms);
        ASSERT_EQ(rt::GetTop(MainWindow::按钮_再见), c.Top);
        const ClientRect box = GoodbyeBox();
        if (c.Ms >= 16600) {
            // The text lies under the overlay at alpha 250; the button shows as it is.
            ASSERT_EQ(OverlayFadeLevel, 250);
            const rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
            EXPECT_LE(Brightest(grab, kOverlayPlace, box), 6);
            EXPECT_GE(Brightest(grab, box), 200);
        }
        // A real click, hit-tested at the button's middle in MainWindow.
        const int x = (box.Left + box.Right) / 2, y = (box.Top + box.Bottom) / 2;
        EXPECT_EXIT(
            {
                rt::testing::PressMouseAt(MainWindow::Id, rt::testing::Button::Left, x, y);
                rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, x, y);
                PumpMessages();
            },
            ::testing::ExitedWithCode(0), "");
        const std::string file = ProgressFileText();
        std::string notCleared;
        for (const char* key : {"a", "b", "c", "e", "f", "g", "h", "i", "l", "m", "n", "o", "q1", "q2", "q3", "q4",
                                "t", "p"})
            if (file.find(std::string("\n") + key + "=0\r") == std::string::npos) notCleared += std::string(" ") + key;
        EXPECT_EQ(notCleared, "");
        EXPECT_EQ(file.find("\ns=1"), std::string::npos) << "zeroed totals marked as converted scores";
    }
    RestartProgram();
    Click(MainWindow::按钮_继续);
    EXPECT_EQ(rt::TakeShownMessageBoxes().size(), 1u);
}

TEST_F(LastPageTest, BackFromTheLastPageShowsPage41UnderNoOverlayAndForwardFadesItInAnew) {
    OpenLastPage();
    Wait(17100);
    ASSERT_LE(Brightest(rt::testing::GrabWindow(MainWindow::Id), kOverlayPlace, GoodbyeBox()), 6);
    // A right click on the result panel beside the overlay, as the user goes back.
    rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Right, 188, 100);
    PumpMessages();
    ASSERT_EQ(ResultPageIndex, 42);
    EXPECT_FALSE(rt::IsWindowLoaded(OverlayWindow::Id));
    EXPECT_GE(Brightest(rt::testing::GrabWindow(MainWindow::Id), kOverlayPlace), 200) << "page 41 is readable";

    rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 188, 100);
    PumpMessages();
    ASSERT_EQ(ResultPageIndex, 43);
    EXPECT_TRUE(rt::IsWindowLoaded(OverlayWindow::Id));
    EXPECT_EQ(OverlayFadeLevel, 0);
    EXPECT_EQ(rt::GetTop(MainWindow::按钮_再见), 400);
}

TEST_F(ProgramFlowTest, TheShareButtonSavesTheResultPanelAsABitmap) {
    WriteProgressFile("[id]\r\nt=188\r\np=4\r\n");
    StartProgram();
    Click(MainWindow::按钮_继续);  // the scoring page, with the share button
    ASSERT_TRUE(rt::IsVisible(MainWindow::按钮_分享));
    const std::string path = ProgressFilePath().substr(0, ProgressFilePath().size() - 10) + "/share-test.jpg";
    std::ofstream(path, std::ios::binary) << std::string(5000000, 'x');  // replaced entirely

    rt::SetNextCommonDialogAnswer(path);
    Click(MainWindow::按钮_分享);
    const auto dialogs = rt::TakeShownCommonDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].FileName, "share.jpg");
    EXPECT_EQ(dialogs[0].Filter, "jpg(*.jpg)|*.jpg");

    std::ifstream in(path, std::ios::binary);
    const std::string bmp((std::istreambuf_iterator<char>(in)), {});
    const int width = rt::GetClientWidth(MainWindow::Self), height = rt::GetClientHeight(MainWindow::外形_结果);
    const size_t row = static_cast<size_t>((24 * width + 31) / 32 * 4);
    ASSERT_EQ(bmp.size(), 54 + row * static_cast<size_t>(height));
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bmp[10]), 54);
    std::remove(path.c_str());

    // Cancelled: no file.
    rt::SetNextCommonDialogAnswer(std::nullopt);
    Click(MainWindow::按钮_分享);
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
