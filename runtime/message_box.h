// Message boxes: task-modal, with an optional owner window. A box without a caption shows
// "信息：". Tests give the next answer ahead and read back what was shown, so that no test
// ever blocks in a box it cannot reach.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace rt {

using WindowId = int;  // the fixed number of a program window; 0 is none

// Flags and results, with the values of the classic message box interface.
inline constexpr int kMbOk = 0x0000;
inline constexpr int kMbOkCancel = 0x0001;
inline constexpr int kMbYesNo = 0x0004;
inline constexpr int kMbIconStop = 0x0010;
inline constexpr int kMbIconQuestion = 0x0020;
inline constexpr int kMbIconWarning = 0x0030;
inline constexpr int kMbIconInformation = 0x0040;
inline constexpr int kMbTaskModal = 0x2000;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Shows `text` (GBK) and returns the button pressed. `caption` nullopt means "信息：".
int ShowMessageBox(std::string_view text, int flags = kMbOk,
                   std::optional<std::string_view> caption = std::nullopt, WindowId owner = 0);

// --- test seams ---------------------------------------------------------------------
struct ShownMessageBox {
    Text text;
    int flags = 0;
    Text caption;
    WindowId owner = 0;
};
// The next box is not shown but recorded and answered with `answer`.
void SetNextMessageBoxAnswer(int answer);
// Every box recorded since the last call, oldest first.
std::vector<ShownMessageBox> TakeShownMessageBoxes();

}  // namespace rt
