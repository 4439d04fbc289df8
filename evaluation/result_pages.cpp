// The result page sequence.
//
// Index: helpers · the page kinds · ShowResultPage · OnMainWindowCreated
#include "evaluation/result_pages.h"

#include <array>
#include <string_view>

#include "evaluation/factor_interpretation.h"
#include "evaluation/result_summary.h"
#include "evaluation/secondary_scores.h"
#include "evaluation/standard_scores.h"
#include "presentation/module_state.h"
#include "presentation/typed_text.h"
#include "presentation/window_routines.h"
#include "res/results.h"
#include "resources/windows/main_window.h"
#include "runtime/units.h"

namespace {

// --- helpers --------------------------------------------------------------------------------

constexpr int32_t kResultTypingPause = 10;

// A fresh copy of a built-in text group, each text a block of its own.
template <size_t N>
CheckedArray<Text> CopyOfGroup(const std::array<std::string_view, N>& group) {
    CheckedArray<Text> copy;
    for (std::string_view text : group) copy.Append(Text(text));
    return copy;
}

// The two places of 编辑框2: a short text in the middle, or a long page filling the panel.
void PlaceTextBoxInMiddle() { rt::MoveUnit(MainWindow::编辑框2, 24, 200, 336, 280); }
void PlaceTextBoxFull() { rt::MoveUnit(MainWindow::编辑框2, 8, 24, 360, 552); }
void PlaceTextBoxOpening() { rt::MoveUnit(MainWindow::编辑框2, 32, 64, 312, 302); }

void TypePage(const Text& text) {
    ResultTypingDone = TypeTextIntoEditBox(MainWindow::编辑框2, text, kResultTypingPause);
}

// --- the page kinds -------------------------------------------------------------------------

void ShowOpeningPage(int32_t n) {
    GroupLineIndex = n;
    ++ResultPageIndex;
    PageGroupTexts = CopyOfGroup(res::ResultOpeningTexts);
    PlaceTextBoxOpening();
    TypePage(PageGroupTexts[GroupLineIndex]);
}

void ShowScoringPage() {
    ++ResultPageIndex;
    rt::SetVisible(MainWindow::编辑框2, false);
    rt::SetVisible(MainWindow::透明标签2, true);
    rt::SetVisible(MainWindow::按钮_分享, true);
    rt::MoveUnit(MainWindow::按钮_分享, 144, 480, 89, 40);
    // The raw totals are converted once per test; a continued test saved on this page or
    // later brings scores that are converted already.
    if (ScoresRestored == 0) {
        ConvertToStandardScores();
        ScoresRestored = 1;
    }
    BuildResultSummary();
}

void ShowFactorPage(int32_t n) {
    GroupLineIndex = n - 4;
    ++ResultPageIndex;
    PlaceTextBoxFull();
    TypePage(FactorDescriptions[GroupLineIndex] + FactorInterpretation(GroupLineIndex));
}

void ShowBridgePage(int32_t n) {
    SectionLineIndex = n - 20;
    PageGroupTexts = CopyOfGroup(res::ResultBridgeTexts);
    PlaceTextBoxInMiddle();
    ++ResultPageIndex;
    TypePage(PageGroupTexts[SectionLineIndex]);
}

// Pages 28 to 37: SectionLineIndex 1 to 4 carry scores 1 to 4, 5 the lead-in of the
// application scores, 7 to 10 scores 5 to 8.
constexpr int32_t kLeadInSection = 5;

void ShowSecondaryPage(int32_t n) {
    SectionLineIndex = n - 27;
    PageGroupTexts = CopyOfGroup(res::SecondarySectionTexts);
    ComputeSecondaryScores();
    ++ResultPageIndex;
    if (SectionLineIndex == kLeadInSection) {
        PlaceTextBoxInMiddle();
        TypePage(Text(res::ApplicationLeadInText));
        return;
    }
    PlaceTextBoxFull();
    const int32_t k = SectionLineIndex <= 4 ? SectionLineIndex : SectionLineIndex - 2;
    TypePage(PageGroupTexts[k] + SecondaryInterpretation(k));
}

void ShowClosingPage(int32_t n) {
    SectionLineIndex = n - 37;
    PageGroupTexts = CopyOfGroup(res::ResultClosingTexts);
    PlaceTextBoxInMiddle();
    ++ResultPageIndex;
    if (SectionLineIndex == 4) rt::SetVisible(MainWindow::按钮_再见, false);
    TypePage(PageGroupTexts[SectionLineIndex]);
    // Taken once the text is out; a page asked for meanwhile may have changed the section.
    if (SectionLineIndex == 5) {
        rt::SetVisible(MainWindow::按钮_再见, true);
        rt::MoveUnit(MainWindow::按钮_再见, 144, 400);
        ShowOverlayWindow();
    }
}

}  // namespace

// --- ShowResultPage -------------------------------------------------------------------------

void ShowResultPage(int32_t n) {
    if (n <= 0) {
        n = 1;
        ResultPageIndex = 1;
    }
    if (n == kPageWithoutSection) {
        n = kPageWithoutSection + 1;
        ResultPageIndex = n;
    }
    // Back from the scoring page, or on the first page: the text box returns, without a
    // border, and the summary's controls go.
    if (!rt::IsVisible(MainWindow::编辑框2)) {
        rt::SetBorder(MainWindow::编辑框2, 0);
        rt::SetVisible(MainWindow::编辑框2, true);
        rt::SetVisible(MainWindow::编辑框_汇总, false);
        rt::SetVisible(MainWindow::按钮_分享, false);
        rt::SetVisible(MainWindow::透明标签2, false);
    }
    // The overlay darkens the last page only; page 42 lays it anew, its fade from the start.
    if (n < kLastResultPage) RemoveOverlayWindow();
    if (n <= 3) ShowOpeningPage(n);
    else if (n == 4) ShowScoringPage();
    else if (n <= 20) ShowFactorPage(n);
    else if (n <= 27) ShowBridgePage(n);
    else if (n <= 37) ShowSecondaryPage(n);
    else if (n <= kLastResultPage) ShowClosingPage(n);
}

// --- OnMainWindowCreated --------------------------------------------------------------------

void OnMainWindowCreated() { FactorDescriptions = CopyOfGroup(res::FactorDescriptionTexts); }
