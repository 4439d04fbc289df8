// Sharing the result as a picture. A cancel leaves no file and says nothing; a file that
// cannot be written is left as it was (or not made), and a box says why.
#include "presentation/sharing.h"

#include "res/questionnaire.h"
#include "res/windows.h"
#include "resources/windows/main_window.h"
#include "runtime/common_dialog.h"
#include "runtime/files.h"
#include "runtime/message_box.h"
#include "runtime/snapshot.h"
#include "runtime/units.h"

void OnShareClick() {
    rt::SetFileName(MainWindow::通用对话框1, rt::PathFromText(res::ShareProposedFileName));
    if (!rt::ShowCommonDialog(MainWindow::通用对话框1)) return;
    const rt::WindowHandle panel = rt::GetUnitHandle(MainWindow::外形_结果);
    const int width = rt::GetClientWidth(MainWindow::Self);
    const int height = rt::GetClientHeight(MainWindow::外形_结果);
    const std::vector<unsigned char> picture = rt::SnapshotWindow(panel, width, height);
    const rt::FileFailure failure = rt::WriteFile(rt::GetFileName(MainWindow::通用对话框1), picture);
    if (failure == rt::FileFailure::None) return;
    rt::ShowMessageBox(rt::ReplaceSubstrings(res::ShareSaveFailedText, "%1", rt::FileFailureReason(failure)),
                       rt::kMbOk | rt::kMbTaskModal, res::SaveFailedCaption, MainWindow::Id);
}
