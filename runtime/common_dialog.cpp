// The common dialog: a real, non-native QFileDialog (one look on every platform), unless a
// test gave the answer ahead or no dialog can be shown. Every opening is recorded.
//
// Index: filters · the real dialog · public operations · test seams
#include "runtime/common_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

#include "runtime/interaction.h"
#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"
#include "runtime_texts.h"

namespace rt {

using namespace internal;

namespace {

std::optional<std::optional<FilePath>> g_nextAnswer;
std::vector<ShownCommonDialog> g_shown;

// --- filters ----------------------------------------------------------------------------

// "description|pattern|description|pattern", patterns separated by ';', as Qt's name
// filters "description (pattern pattern)". The dialog shows the descriptions alone
// (HideNameFilterDetails), as they are written.
QStringList NameFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (!patterns.trimmed().isEmpty()) filters.append(parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

// --- the real dialog --------------------------------------------------------------------

bool ShowRealDialog(const CommonDlgRef& ref, const CommonDlgUnit& unit) {
    const bool saving = unit.Kind == DialogKind::Save;
    // Without a title of its own a save dialog is titled as the system's own is.
    const std::string_view title = unit.Title.empty() && saving ? runtime_texts::SaveDialogTitle : unit.Title;
    QFileDialog dialog(unit.OwnerForm().window(), ToQString(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The dialog gives the name only; the program decides what becomes of an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (const QStringList filters = NameFilters(unit.Filter); !filters.isEmpty()) dialog.setNameFilters(filters);
    if (!unit.InitialFolder.empty()) dialog.setDirectory(ToQString(unit.InitialFolder));
    // A name with a folder opens there.
    if (!unit.FileName.empty()) dialog.selectFile(ToQPath(unit.FileName));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    // The nested loop ran the program's events: the dialog's window may be gone now.
    auto* after = FindUnitAs<CommonDlgUnit>(ref);
    if (chosen.isEmpty() || !after) return false;
    after->FileName = FromQPath(chosen.first());
    return true;
}

QFileDialog* WaitingDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

}  // namespace

// --- public operations --------------------------------------------------------------------

bool ShowCommonDialog(const CommonDlgRef& dialog) {
    auto* unit = FindUnitAs<CommonDlgUnit>(dialog);
    if (!unit) return false;
    g_shown.push_back({unit->Kind, unit->Title, unit->Filter, unit->FileName, unit->InitialFolder, dialog.Window});
    if (g_nextAnswer) {
        const std::optional<FilePath> answer = *std::exchange(g_nextAnswer, std::nullopt);
        if (!answer) return false;
        unit->FileName = *answer;
        return true;
    }
    if (!CanShowDialogs()) return false;
    return ShowRealDialog(dialog, *unit);
}

// --- test seams ---------------------------------------------------------------------------

void SetNextCommonDialogAnswer(std::optional<std::string_view> path) {
    g_nextAnswer = path ? std::optional<FilePath>(FilePath(*path)) : std::optional<FilePath>();
}

std::vector<ShownCommonDialog> TakeShownCommonDialogs() {
    g_nextAnswer.reset();
    return std::exchange(g_shown, {});
}

namespace testing {

std::optional<WaitingFileDialog> CurrentFileDialog() {
    QFileDialog* dialog = WaitingDialog();
    if (!dialog) return std::nullopt;
    WaitingFileDialog waiting;
    waiting.Title = FromQString(dialog->windowTitle());
    waiting.LookInLabel = FromQString(dialog->labelText(QFileDialog::LookIn));
    waiting.FileNameLabel = FromQString(dialog->labelText(QFileDialog::FileName));
    waiting.FileTypeLabel = FromQString(dialog->labelText(QFileDialog::FileType));
    waiting.AcceptLabel = FromQString(dialog->labelText(QFileDialog::Accept));
    waiting.RejectLabel = FromQString(dialog->labelText(QFileDialog::Reject));
    for (const QString& filter : dialog->nameFilters()) waiting.NameFilters.push_back(FromQString(filter));
    waiting.Folder = FromQPath(dialog->directory().absolutePath());
    const QStringList selected = dialog->selectedFiles();
    if (!selected.isEmpty()) waiting.ProposedName = FromQPath(QFileInfo(selected.first()).fileName());
    waiting.Saving = dialog->acceptMode() == QFileDialog::AcceptSave;
    waiting.AsksBeforeReplacing = waiting.Saving && !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    return waiting;
}

bool AnswerFileDialog(std::optional<std::string_view> path) {
    QFileDialog* dialog = WaitingDialog();
    if (!dialog) return false;
    if (!path) {
        dialog->reject();
        return true;
    }
    dialog->selectFile(ToQPath(*path));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own, which checks the name as a press of Save does
    return true;
}

}  // namespace testing

}  // namespace rt
