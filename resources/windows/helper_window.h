// HelperWindow: a frameless layer over MainWindow that fades out after an item has been
// shown; mouse input goes through it to the answer panels beneath.
#pragma once

#include "runtime/control_ref.h"

namespace HelperWindow {

inline constexpr rt::WindowId Id = 2;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);

inline constexpr std::array<rt::ControlName, 1> Controls = {{
    {"时钟1", rt::ControlKind::Timer},
}};

RT_CONTROL(Timer, 时钟1);

}  // namespace HelperWindow
