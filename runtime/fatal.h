// Fatal runtime errors: the program cannot go on. The error is shown (a message box
// beginning "运行时出错!" once a display is up, otherwise standard error) and the process
// ends at once with exit code -1. Exit routines do not run.
#pragma once

#include <string_view>

namespace rt {

// Error codes of array index faults.
inline constexpr int kIndexBeyondEnd = 1;
inline constexpr int kIndexBelowOne = 4;

[[noreturn]] void FatalIndexError(int code, int index, int count);
// `message` is GBK; it follows "错误信息：" in the error text.
[[noreturn]] void FatalError(std::string_view message);

// The display layer installs the routine that shows the error text (GBK) to the user;
// without one the text goes to standard error.
using FatalReporter = void (*)(std::string_view fullText);
void SetFatalReporter(FatalReporter reporter);

}  // namespace rt
