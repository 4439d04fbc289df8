// The common dialog (CommonDlg): the file dialog that asks for a file name to save to or
// to open, modal, owned by the dialog unit's window. Tests give the next answer ahead and
// read back what was proposed, as with message boxes, so that no test ever waits in a
// dialog; without an answer where no dialog can be shown (the offscreen platform), the
// user counts as having cancelled.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/control_ref.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/window_description.h"

namespace rt {

// Opens the dialog as its description says (kind, title, filter "description|pattern|...",
// initial folder), proposing CommonDlg.FileName, and returns once the user has answered:
// true when a file name was confirmed, which then stands in CommonDlg.FileName as a full
// path, as the file system names it (runtime/files.h: FilePath); false when the user
// cancelled (FileName stays as it was) or the dialog's window is not loaded, or went away
// while the dialog was open.
bool ShowCommonDialog(const CommonDlgRef& dialog);

// --- test seams -----------------------------------------------------------------------
struct ShownCommonDialog {
    DialogKind Kind = DialogKind::Open;
    Text Title;
    Text Filter;
    FilePath FileName;  // the name proposed
    Text InitialFolder;
    WindowId Owner = 0;
};
// The next dialog is not shown but recorded and answered: a path is confirmed, nullopt
// cancels.
void SetNextCommonDialogAnswer(std::optional<std::string_view> path);
// Every dialog opened since the last call, oldest first; forgets a next answer not used.
std::vector<ShownCommonDialog> TakeShownCommonDialogs();

}  // namespace rt

namespace rt::testing {

// The file dialog that waits for the user now (runtime/interaction.h: DialogMode::Always):
// its title, its labels, its name filters as the dialog lists them, the folder it shows,
// the name it proposes, and whether choosing an existing file asks first. nullopt when
// none is open.
struct WaitingFileDialog {
    Text Title;
    // The labels of the folder and name fields and of the type list, and the texts of the
    // confirming and the cancelling button.
    Text LookInLabel, FileNameLabel, FileTypeLabel, AcceptLabel, RejectLabel;
    std::vector<Text> NameFilters;
    FilePath Folder;
    FilePath ProposedName;
    bool Saving = false;
    bool AsksBeforeReplacing = false;
};
std::optional<WaitingFileDialog> CurrentFileDialog();
// Answers the waiting dialog as the user would: confirms `path` (a file-system path, or a
// name in the folder shown), or cancels for nullopt. False when none is open.
bool AnswerFileDialog(std::optional<std::string_view> path);

}  // namespace rt::testing
