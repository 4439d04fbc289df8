// OverlayWindow: registers the routines that its description binds, by the names the
// description uses. The routines themselves live with the parts of the program they belong
// to; this file only connects them.
//
// The overlay's own fade lives here too: laid over 编辑框2 after the last result page, it
// darkens the text in 20 fast and 30 slow steps, then the goodbye button moves up. Any
// other result page takes it away again.
#include "presentation/window_routines.h"

#include "presentation/module_state.h"
#include "resources/windows/main_window.h"
#include "resources/windows/overlay_window.h"
#include "runtime/routines.h"
#include "runtime/units.h"
#include "runtime/windows.h"

void LoadLayerAnew(rt::WindowId window, rt::WindowId parent) {
    // Loading a loaded window would only activate it; a fade that is still running would go
    // on from where it is instead of starting from black again.
    if (rt::IsWindowLoaded(window)) rt::DestroyWindow(window);
    rt::LoadWindow(window, parent, false);
}

void ShowOverlayWindow() {
    LoadLayerAnew(OverlayWindow::Id, MainWindow::Id);
    const double left = static_cast<double>(rt::GetLeft(MainWindow::Self)) + rt::GetLeft(MainWindow::编辑框2);
    const double top = static_cast<double>(rt::GetTop(MainWindow::Self)) + rt::GetTop(MainWindow::编辑框2);
    rt::MoveUnit(OverlayWindow::Self, static_cast<int>(left), static_cast<int>(top),
                 rt::GetWidth(MainWindow::编辑框2), rt::GetHeight(MainWindow::编辑框2));
    rt::SetVisible(OverlayWindow::Self, true);
    rt::ActivateWindow(MainWindow::Id);
}

void RemoveOverlayWindow() {
    if (rt::IsWindowLoaded(OverlayWindow::Id)) rt::DestroyWindow(OverlayWindow::Id);
}

void OnOverlayWindowCreated() {
    OverlayFadeLevel = 0;
    rt::SetInterval(OverlayWindow::时钟1, 100);
}

void OnOverlayTimer() {
    if (OverlayFadeLevel >= 250) {
        rt::SetInterval(OverlayWindow::时钟1, 0);
        rt::MoveUnit(MainWindow::按钮_再见, std::nullopt, 300);
        return;
    }
    OverlayFadeLevel += 5;
    // Past 100 the fade slows down to its last, long stretch.
    if (OverlayFadeLevel > 100) rt::SetInterval(OverlayWindow::时钟1, 500);
    rt::SetWindowAlpha(OverlayWindow::Id, OverlayFadeLevel);
}

// The overlay never keeps the activation, so the keyboard stays with MainWindow.
void OnOverlayWindowActivated() { rt::ActivateWindow(MainWindow::Id); }

void RegisterOverlayWindowRoutines() {
    rt::RegisterRoutine("OnOverlayWindowCreated", &OnOverlayWindowCreated);
    rt::RegisterRoutine("OnOverlayTimer", &OnOverlayTimer);
    rt::RegisterRoutine("OnOverlayWindowActivated", &OnOverlayWindowActivated);
}
