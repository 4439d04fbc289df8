// Fatal runtime errors. The error text is "运行时出错!", an empty line, "错误信息：" with
// the message and a line break; it goes to the installed reporter and the process ends
// with exit code -1 without running the exit routines.
#include "runtime/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/text.h"
#include "runtime_texts.h"

namespace rt {
namespace {

FatalReporter g_reporter = nullptr;

void WriteToStandardError(std::string_view fullText) {
    const std::string utf8 = GbkToUtf8(fullText);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void SetFatalReporter(FatalReporter reporter) { g_reporter = reporter; }

void FatalError(std::string_view message) {
    Text full;
    full += runtime_texts::FatalHeading;
    full += "\r\n\r\n";
    full += runtime_texts::FatalMessageLabel;
    full += message;
    full += "\r\n";
    (g_reporter ? g_reporter : WriteToStandardError)(full);
    // _Exit: no exit routines, no static destructors, no flushing of Qt state.
    std::_Exit(-1);
}

void FatalIndexError(int code, int index, int count) {
    Text message = ReplaceSubstrings(runtime_texts::IndexErrorTemplate, "%1", IntToText(code));
    message = ReplaceSubstrings(message, "%2", IntToText(index));
    message = ReplaceSubstrings(message, "%3", IntToText(count));
    FatalError(message);
}

}  // namespace rt
