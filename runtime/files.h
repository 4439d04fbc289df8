// Files of the program: its own folder, and a whole file written at once. Names are GBK and
// are turned into the file system's names here.
#pragma once

#include "runtime/text.h"
#include "runtime/window_description.h"

namespace rt {

// The folder that holds the program's executable: absolute, without a trailing separator
// (GBK; a character that GBK cannot hold reads as '?'). The runtime makes it the current
// directory at start-up.
Text ProgramFolder();

// Creates the file `name` (or empties it when it exists) and writes `bytes` into it. False
// with nothing done for an empty name, and false on any error of the file system.
bool WriteFile(std::string_view name, Bytes bytes);

}  // namespace rt
