// Whether the runtime shows dialogs that wait for the user (message boxes, the fatal box).
// Automatically not on the offscreen platform, where nobody can answer them (tests and
// headless runs): message boxes then take their default button and the fatal box only
// writes to standard error. Tests of the real boxes set Always and answer them from the
// event loop.
#pragma once

namespace rt {

enum class DialogMode { Automatic, Never, Always };
void SetDialogMode(DialogMode mode);
bool CanShowDialogs();

}  // namespace rt
