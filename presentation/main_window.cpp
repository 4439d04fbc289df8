// MainWindow: registers the routines that its description binds, by the names the
// description uses. The routines themselves live with the parts of the program they belong
// to; this file only connects them.
#include "presentation/window_routines.h"

#include "evaluation/result_pages.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/main_window.h"
#include "resources/windows/overlay_window.h"
#include "runtime/routines.h"
#include "runtime/units.h"
#include "runtime/windows.h"

// The fade layers keep to MainWindow: HelperWindow to its client area (whose origin on the
// screen is Left + 4, Top + 26), OverlayWindow to the place of 编辑框2. A layer that is not
// loaded is left alone.
void OnMainWindowMoved() {
    const int left = rt::GetLeft(MainWindow::Self), top = rt::GetTop(MainWindow::Self);
    if (rt::IsWindowLoaded(HelperWindow::Id)) rt::MoveUnit(HelperWindow::Self, left + 4, top + 26);
    if (rt::IsWindowLoaded(OverlayWindow::Id))
        rt::MoveUnit(OverlayWindow::Self, left + rt::GetLeft(MainWindow::编辑框2),
                     top + rt::GetTop(MainWindow::编辑框2));
}

void RegisterMainWindowRoutines() {
    rt::RegisterRoutine("OnMainWindowCreated", &OnMainWindowCreated);
    rt::RegisterRoutine("OnMainWindowMoved", &OnMainWindowMoved);
}
