// OverlayWindow: a frameless layer over MainWindow for the fades of the result pages.
#pragma once

#include "runtime/control_ref.h"

namespace OverlayWindow {

inline constexpr rt::WindowId Id = 3;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);

inline constexpr std::array<rt::ControlName, 1> Controls = {{
    {"时钟1", rt::ControlKind::Timer},
}};

RT_CONTROL(Timer, 时钟1);

}  // namespace OverlayWindow
