// NoticeWindow: registers the routines that its description binds, by the names the
// description uses. The routines themselves live with the parts of the program they belong
// to; this file only connects them.
//
// The notice's own behaviour lives here too: it lays itself semi-transparently over the
// main window's client area, and the first left-button release on it or on any of its
// controls closes it. A right release or a key does nothing.
#include "presentation/window_routines.h"

#include <optional>

#include "resources/windows/main_window.h"
#include "resources/windows/notice_window.h"
#include "runtime/routines.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

// The notice's top edge lies this far below MainWindow's top edge.
constexpr double kNoticeTopOffset = 24.0;
constexpr int kNoticeAlpha = 150;

// Every left-button release on the notice closes it: on the window itself, on its five
// labels and on its three pictures. One routine serves all nine bindings.
std::optional<bool> CloseNoticeOnLeftUp(int, int, int) {
    rt::CloseWindow(NoticeWindow::Id);
    return std::nullopt;
}

}  // namespace

void OnNoticeWindowCreated() {
    const double top = rt::GetTop(MainWindow::Self) + kNoticeTopOffset;
    const int width = rt::GetClientWidth(MainWindow::Self), height = rt::GetClientHeight(MainWindow::Self);
    const int left = rt::GetLeft(MainWindow::Self);
    rt::MoveUnit(NoticeWindow::Self, left, static_cast<int>(top), width, height);
    rt::SetWindowAlpha(NoticeWindow::Id, kNoticeAlpha);
}

void RegisterNoticeWindowRoutines() {
    rt::RegisterRoutine("OnNoticeWindowCreated", &OnNoticeWindowCreated);
    for (const char* name : {"OnNoticeWindowUp", "OnNoticeLabel1Up", "OnNoticeLabel2Up", "OnNoticeLabel3Up",
                             "OnNoticeLabel4Up", "OnNoticeLabel5Up", "OnNoticePicture1Up", "OnNoticePicture2Up",
                             "OnNoticePicture3Up"})
        rt::RegisterRoutine(name, &CloseNoticeOnLeftUp);
}
