// The program's entry: the runtime starts, then ProgramEntry sets up the module state,
// opens the main window and runs the message loop.
#pragma once

#include <cstdint>

// Starts the runtime with the process arguments and calls ProgramEntry; returns the exit code.
int RunProgram(int argc, char** argv);
int32_t ProgramEntry();
