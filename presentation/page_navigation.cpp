// Page navigation.
//
// Two guards go beyond the plain stepping, both against clicks that would otherwise lose
// the user's place:
// - Once the questionnaire has begun (CurrentItemNumber 1 or more) the intro steps do
//   nothing: a release on MainWindow below the question card would otherwise type intro
//   pages under the card and, six releases later, start the questionnaire again at item 1
//   with the totals already added.
// - While a result page is still being typed, result steps do nothing: the requested page
//   would be counted as shown without its text ever appearing, and the next click would
//   skip past it.
// Page 33 has no section of its own; a step back onto it goes on to page 32.
#include "presentation/page_navigation.h"

#include "evaluation/result_pages.h"
#include "presentation/item_display.h"
#include "presentation/module_state.h"
#include "presentation/test_lifecycle.h"
#include "presentation/typed_text.h"
#include "questionnaire/question_bank.h"
#include "resources/windows/main_window.h"
#include "runtime/units.h"

namespace {

constexpr int32_t kIntroTypingPause = 100;

bool QuestionnaireBegun() { return CurrentItemNumber >= 1; }

void StartQuestionnaire() {
    ShowQuestionCard();
    ParseQuestionBank(Text(res::QuestionBank));
    CurrentItemNumber = 1;
    ShowItem(CurrentItemNumber);
    IntroPageIndex = 0;
}

void AdvanceIntro() {
    if (IntroPageIndex < 0) IntroPageIndex = 0;
    if (IntroTypingDone != 1 && IntroPageIndex != 0) return;
    IntroTypingDone = 0;
    ++IntroPageIndex;
    if (IntroPageIndex <= kIntroPageCount) {
        IntroTypingDone = TypeTextIntoEditBox(MainWindow::编辑框1, IntroTexts[IntroPageIndex], kIntroTypingPause);
        return;
    }
    StartQuestionnaire();
}

}  // namespace

void AdvancePage(int32_t kind) {
    if (kind == kIntroPages) {
        if (!QuestionnaireBegun()) AdvanceIntro();
    } else if (kind == kResultPages) {
        if (!IsTypingText()) ShowResultPage(ResultPageIndex);
    }
}

void GoBackPage(int32_t kind) {
    if (kind == kIntroPages) {
        if (QuestionnaireBegun()) return;
        IntroPageIndex -= 2;
        AdvancePage(kIntroPages);
    } else if (kind == kResultPages) {
        if (IsTypingText()) return;
        ResultPageIndex -= 2;
        if (ResultPageIndex == kPageWithoutSection) --ResultPageIndex;
        ShowResultPage(ResultPageIndex);
    }
}

std::optional<bool> OnMainWindowUp(int, int, int) {
    AdvancePage(kIntroPages);
    return std::nullopt;
}

std::optional<bool> OnMainWindowRightUp(int, int, int) {
    GoBackPage(kIntroPages);
    return std::nullopt;
}

std::optional<bool> OnIntroEditUp(int, int, int) {
    rt::SetFocus(MainWindow::Self);
    AdvancePage(kIntroPages);
    return std::nullopt;
}

std::optional<bool> OnIntroEditRightUp(int, int, int) {
    GoBackPage(kIntroPages);
    return false;
}

std::optional<bool> OnDetailEditUp(int, int, int) {
    AdvancePage(kResultPages);
    return std::nullopt;
}

std::optional<bool> OnDetailEditRightUp(int, int, int) {
    GoBackPage(kResultPages);
    return false;
}

std::optional<bool> OnSummaryEditUp(int, int, int) {
    AdvancePage(kResultPages);
    return std::nullopt;
}

std::optional<bool> OnSummaryEditRightUp(int, int, int) {
    GoBackPage(kResultPages);
    return false;
}

std::optional<bool> OnResultPanelUp(int, int, int) {
    AdvancePage(kResultPages);
    return std::nullopt;
}

std::optional<bool> OnResultPanelRightUp(int, int, int) {
    GoBackPage(kResultPages);
    return std::nullopt;
}

void OnDetailEditFocus() { rt::SetFocus(MainWindow::Self); }
void OnSummaryEditFocus() { rt::SetFocus(MainWindow::Self); }
