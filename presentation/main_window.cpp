// MainWindow: registers the routines that its description binds, by the names the
// description uses. The routines themselves live with the parts of the program they belong
// to; this file only connects them.
#include "presentation/window_routines.h"

#include "evaluation/result_pages.h"
#include "presentation/item_display.h"
#include "presentation/page_navigation.h"
#include "presentation/sharing.h"
#include "presentation/test_lifecycle.h"
#include "questionnaire/progress.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/main_window.h"
#include "resources/windows/overlay_window.h"
#include "runtime/routines.h"
#include "runtime/units.h"
#include "runtime/windows.h"

// The fade layers keep to MainWindow: HelperWindow to its client area, OverlayWindow to the
// place of 编辑框2. A layer that is not loaded is left alone.
void OnMainWindowMoved() {
    const int left = rt::GetLeft(MainWindow::Self), top = rt::GetTop(MainWindow::Self);
    if (rt::IsWindowLoaded(HelperWindow::Id))
        rt::MoveUnit(HelperWindow::Self, left + kClientAreaLeft, top + kClientAreaTop);
    if (rt::IsWindowLoaded(OverlayWindow::Id))
        rt::MoveUnit(OverlayWindow::Self, left + rt::GetLeft(MainWindow::编辑框2),
                     top + rt::GetTop(MainWindow::编辑框2));
}

void RegisterMainWindowRoutines() {
    rt::RegisterRoutine("OnMainWindowCreated", &OnMainWindowCreated);
    rt::RegisterRoutine("OnMainWindowFirstActivated", &OnMainWindowFirstActivated);
    rt::RegisterRoutine("SaveProgress", &SaveProgress);
    rt::RegisterRoutine("OnMainWindowUp", &OnMainWindowUp);
    rt::RegisterRoutine("OnMainWindowRightUp", &OnMainWindowRightUp);
    rt::RegisterRoutine("OnMainWindowMoved", &OnMainWindowMoved);
    rt::RegisterRoutine("OnGoodbyeClick", &OnGoodbyeClick);
    rt::RegisterRoutine("OnShareClick", &OnShareClick);
    rt::RegisterRoutine("OnDetailEditUp", &OnDetailEditUp);
    rt::RegisterRoutine("OnDetailEditRightUp", &OnDetailEditRightUp);
    rt::RegisterRoutine("OnDetailEditFocus", &OnDetailEditFocus);
    rt::RegisterRoutine("OnSummaryEditUp", &OnSummaryEditUp);
    rt::RegisterRoutine("OnSummaryEditRightUp", &OnSummaryEditRightUp);
    rt::RegisterRoutine("OnSummaryEditFocus", &OnSummaryEditFocus);
    rt::RegisterRoutine("OnResultPanelUp", &OnResultPanelUp);
    rt::RegisterRoutine("OnResultPanelRightUp", &OnResultPanelRightUp);
    rt::RegisterRoutine("OnContinueClick", &OnContinueClick);
    rt::RegisterRoutine("OnNewTestClick", &OnNewTestClick);
    rt::RegisterRoutine("OnAnswerADown", &OnAnswerADown);
    rt::RegisterRoutine("OnAnswerAUp", &OnAnswerAUp);
    rt::RegisterRoutine("OnAnswerBDown", &OnAnswerBDown);
    rt::RegisterRoutine("OnAnswerBUp", &OnAnswerBUp);
    rt::RegisterRoutine("OnAnswerCDown", &OnAnswerCDown);
    rt::RegisterRoutine("OnAnswerCUp", &OnAnswerCUp);
    rt::RegisterRoutine("OnIntroEditUp", &OnIntroEditUp);
    rt::RegisterRoutine("OnIntroEditRightUp", &OnIntroEditRightUp);
}
