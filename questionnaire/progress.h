// The progress file: "config.ini" beside the program keeps the sixteen factor totals, the
// item on screen and the result page last opened, so that a test can be continued in a
// later run. It is written when MainWindow is asked to close and by the goodbye button,
// and read only when the continue button is pressed. Nothing else is stored anywhere.
#pragma once

#include <optional>

#include "runtime/files.h"

// The file's path: the program's folder and "/config.ini", formed anew for every access.
rt::FilePath ProgressFilePath();

// Writes the sixteen entries of FactorScores (section "16pf", keys "a" to "q4"), then
// CurrentItemNumber ("id", "t") and the page last opened ("id", "p"). Before a test has
// been started or continued in this run it writes nothing. The writes are committed as one
// replace of the file; when that fails, a box owned by MainWindow says so and why (none at
// the end of the session). The MayClose routine of MainWindow: it returns no value, so the
// close goes on.
std::optional<bool> SaveProgress();

// Reads the file and puts the test back where it was left: at the saved item, or at the
// result page last opened. With nothing to continue it shows "暂无存档" and changes nothing.
void RestoreProgress();
