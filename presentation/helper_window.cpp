// HelperWindow: registers the routines that its description binds, by the names the
// description uses. The routines themselves live with the parts of the program they belong
// to; this file only connects them.
//
// The helper's own fade lives here too: laid over the client area each time an item is
// shown, it starts opaque and fades out in twelve steps, then destroys itself.
#include "presentation/window_routines.h"

#include "presentation/module_state.h"
#include "resources/windows/helper_window.h"
#include "runtime/routines.h"
#include "runtime/units.h"
#include "runtime/windows.h"

// Not layered yet: the window shows opaque black until the first tick.
void OnHelperWindowCreated() { HelperFadeLevel = 255; }

void OnHelperTimer() {
    if (HelperFadeLevel <= 20) {
        rt::SetInterval(HelperWindow::时钟1, 0);
        rt::DestroyWindow(HelperWindow::Id);
        return;
    }
    HelperFadeLevel -= 20;
    rt::SetWindowAlpha(HelperWindow::Id, HelperFadeLevel);
}

void RegisterHelperWindowRoutines() {
    rt::RegisterRoutine("OnHelperWindowCreated", &OnHelperWindowCreated);
    rt::RegisterRoutine("OnHelperTimer", &OnHelperTimer);
}
