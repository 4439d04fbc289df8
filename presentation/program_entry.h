// The program's entry: the runtime starts, then ProgramEntry sets up the module state,
// opens the main window and runs the message loop; the runtime then shuts down, running
// ProgramCleanup.
#pragma once

#include <cstdint>

// Starts the runtime with the process arguments, calls ProgramEntry and shuts the runtime
// down; returns the exit code.
int RunProgram(int argc, char** argv);
// Runs the program in the runtime that RunProgram (or a test) has made; returns 0 once the
// last window is gone.
int32_t ProgramEntry();
// The first step of ProgramEntry: every window's routines registered by name and the
// window descriptions loaded (a damaged one is fatal).
void SetUpWindows();
