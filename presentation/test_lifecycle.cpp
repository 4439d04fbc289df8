// The opening screen and the test's lifecycle.
#include "presentation/test_lifecycle.h"

#include "presentation/module_state.h"
#include "presentation/page_navigation.h"
#include "questionnaire/progress.h"
#include "res/intro.h"
#include "resources/windows/main_window.h"
#include "resources/windows/notice_window.h"
#include "runtime/application.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {
constexpr int kQuestionCardHeight = 552;
}  // namespace

void BringPanelIntoView(const rt::ShapeBoxRef& panel, int height) {
    rt::SetLineStyle(panel, 0);
    rt::MoveUnit(panel, 0, 0, rt::GetClientWidth(MainWindow::Self), height);
    // Made visible last, so a hidden panel never appears at its former place or size.
    rt::SetVisible(panel, true);
}

void ShowQuestionCard() { BringPanelIntoView(MainWindow::外形_题目卡, kQuestionCardHeight); }

void OnMainWindowFirstActivated() {
    // The array counts from 1 and AdvanceIntro raises IntroPageIndex before reading, so the first
    // text appended is intro page 1.
    CheckedArray<Text> texts;
    for (std::string_view text : res::IntroNarrativeTexts) texts.Append(Text(text));
    IntroTexts = std::move(texts);
    BringPanelIntoView(MainWindow::外形_开启界面, rt::GetClientHeight(MainWindow::Self));
}

void OnNewTestClick() {
    rt::SetVisible(MainWindow::外形_开启界面, false);
    // While this is 0, SaveProgress returns without writing anything.
    ProgressBegun = 1;
    // Returns once the notice has been closed.
    rt::LoadWindow(NoticeWindow::Id, MainWindow::Id, true);
    ResetTest();
    AdvancePage(kIntroPages);
}

void ResetTest() {
    for (int i = 1; i <= kFactorCount; ++i) FactorScores[i] = 0;
}

void OnContinueClick() { RestoreProgress(); }

void FinishTest() {
    BringPanelIntoView(MainWindow::外形_结果, rt::GetClientHeight(MainWindow::Self));
    // Shows the page ResultPageIndex already holds, so callers set it first: AnswerQuestion to 1,
    // RestoreProgress to the saved page.
    AdvancePage(kResultPages);
}

void OnGoodbyeClick() {
    ResetTest();
    // Must precede the save: RestoreProgress refuses an item of 0 or below, and SaveProgress then
    // doesn't mark the zeroed totals as converted scores.
    CurrentItemNumber = 0;
    ResultPageIndex = 0;
    // The file now holds zeros: nothing is left to continue.
    SaveProgress();
    rt::EndProgram(0);
}
