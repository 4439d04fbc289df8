// Whole tests from the opening screen, clicked as a person clicks them at points of
// MainWindow: every item answered on the answer panels, checked against totals counted by
// hand from the scoring keys, and a new test begun after the continue button found nothing.
#include "flow_fixture.h"

#include <string>

#include "res/intro.h"

#include "gbk.h"

namespace {

// The item number at the head of the question label.
int ItemOnScreen() { return rt::TextToInt(rt::GetCaption(MainWindow::标签_标题)); }

// The middle of an answer panel in MainWindow's client area.
struct Point {
    int X, Y;
};
Point MiddleOf(const rt::DrawPanelRef& panel) {
    const rt::ControlRef card = MainWindow::外形_题目卡;
    return {rt::GetLeft(card) + rt::GetLeft(panel) + rt::GetWidth(panel) / 2,
            rt::GetTop(card) + rt::GetTop(panel) + rt::GetHeight(panel) / 2};
}

// A left click at a point of MainWindow, press and release, each let through to its handler.
void ClickAt(Point at) {
    rt::testing::PressMouseAt(MainWindow::Id, rt::testing::Button::Left, at.X, at.Y);
    PumpMessages();
    rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, at.X, at.Y);
    PumpMessages();
}

// Answers A, B, C, A, B, C and so on, counted by hand from the table of items and keyed
// answers: an answer equal to the key gives 2 (1 on a reasoning item of B), an answer B on
// any other item of the answer key 1, everything else nothing. Items 1, 2 and 187 count for
// no factor. In the order A to Q4.
constexpr int kTotalsOfAnswersInTurn[kFactorCount] = {9, 6, 13, 14, 11, 15, 12, 15, 10, 18, 8, 14, 15, 6, 11, 12};

TEST_F(ProgramFlowTest, AllItemsAnsweredInTurnOnThePanelsGiveTheKeyedTotalsAndTheCloseSavesThem) {
    StartProgram();
    StartQuestionnaire();
    const Point panels[] = {MiddleOf(MainWindow::画板A), MiddleOf(MainWindow::画板B), MiddleOf(MainWindow::画板C)};
    for (int item = 1; item <= kItemCount; ++item) {
        ASSERT_EQ(CurrentItemNumber, item);
        ASSERT_EQ(ItemOnScreen(), item);
        ClickAt(panels[(item - 1) % 3]);
    }
    EXPECT_EQ(CurrentItemNumber, kItemCount + 1);
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_结果)) << "the result pages have begun";
    for (int i = 1; i <= kFactorCount; ++i)
        EXPECT_EQ(FactorScores[i], kTotalsOfAnswersInTurn[i - 1]) << FactorCodes[static_cast<size_t>(i - 1)];

    CloseMainWindow();
    ASSERT_FALSE(rt::IsWindowLoaded(MainWindow::Id));
    EXPECT_EQ(ProgressFileText(),
              "[16pf]\r\na=9\r\nb=6\r\nc=13\r\ne=14\r\nf=11\r\ng=15\r\nh=12\r\ni=15\r\nl=10\r\nm=18\r\nn=8\r\n"
              "o=14\r\nq1=15\r\nq2=6\r\nq3=11\r\nq4=12\r\n[id]\r\nt=188\r\np=1\r\n");
}

// A file that holds nothing to continue may still hold numbers; none of them may reach the
// new test, whose intro must begin at its first page and whose items at item 1.
TEST_F(ProgramFlowTest, ANewTestAfterARefusedContinueTypesTheIntroFromPageOneAndStartsAtItemOne) {
    const struct {
        const char* name;
        std::string file;  // empty: no config.ini, as the fixture leaves it for the first case
    } cases[] = {
        {"no file", ""},
        {"finished test, last page opened", "[16pf]\r\na=7\r\n[id]\r\nt=188\r\np=42\r\n"},
        {"item on screen but page 42", "[16pf]\r\na=7\r\n[id]\r\nt=50\r\np=42\r\n"},
        {"negative item", "[id]\r\nt=-5\r\np=3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.file.empty()) WriteProgressFile(c.file);
        RestartProgram();
        rt::SetNextMessageBoxAnswer(rt::kIdOk);
        Click(MainWindow::按钮_继续);
        const auto boxes = rt::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(U(boxes[0].text), "暂无存档");

        StartNewTest();
        EXPECT_EQ(IntroPageIndex, 1);
        EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), rt::ReplaceSubstrings(res::IntroNarrativeTexts[0], "\\n", "\r\n"));
        for (int page = 2; page <= 7; ++page) LeftRelease(MainWindow::编辑框1);
        EXPECT_EQ(CurrentItemNumber, 1);
        EXPECT_TRUE(rt::IsVisible(MainWindow::外形_题目卡));
        EXPECT_EQ(ItemOnScreen(), 1);
        for (int i = 1; i <= kFactorCount; ++i) EXPECT_EQ(FactorScores[i], 0) << i;
    }
}

}  // namespace
