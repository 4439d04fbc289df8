// Message boxes. Until a display layer takes over, a box is recorded and answered with the
// answer given ahead (OK when none was given).
#include "runtime/message_box.h"

#include "runtime_texts.h"

namespace rt {
namespace {

std::optional<int> g_nextAnswer;
std::vector<ShownMessageBox> g_shown;

}  // namespace

int ShowMessageBox(std::string_view text, int flags, std::optional<std::string_view> caption,
                   WindowId owner) {
    g_shown.push_back({Text(text), flags, Text(caption.value_or(runtime_texts::DefaultMessageBoxCaption)), owner});
    const int answer = g_nextAnswer.value_or(kIdOk);
    g_nextAnswer.reset();
    return answer;
}

void SetNextMessageBoxAnswer(int answer) { g_nextAnswer = answer; }

std::vector<ShownMessageBox> TakeShownMessageBoxes() { return std::exchange(g_shown, {}); }

}  // namespace rt
