// Sharing the result as a picture. Nothing is reported on any path: a cancel or a file that
// cannot be written simply leaves no file.
#include "presentation/sharing.h"

#include "res/windows.h"
#include "resources/windows/main_window.h"
#include "runtime/common_dialog.h"
#include "runtime/files.h"
#include "runtime/snapshot.h"
#include "runtime/units.h"

void OnShareClick() {
    rt::SetFileName(MainWindow::通用对话框1, res::ShareProposedFileName);
    if (!rt::ShowCommonDialog(MainWindow::通用对话框1)) return;
    const rt::WindowHandle panel = rt::GetUnitHandle(MainWindow::外形_结果);
    const int width = rt::GetClientWidth(MainWindow::Self);
    const int height = rt::GetClientHeight(MainWindow::外形_结果);
    const std::vector<unsigned char> picture = rt::SnapshotWindow(panel, width, height);
    rt::WriteFile(rt::GetFileName(MainWindow::通用对话框1), picture);
}
