// The descriptions of the program's four windows, for the runtime to load at start-up.
#pragma once

#include <array>

#include "runtime/window_description.h"

namespace MainWindow {
extern const rt::WindowDescription Description;
}
namespace HelperWindow {
extern const rt::WindowDescription Description;
}
namespace OverlayWindow {
extern const rt::WindowDescription Description;
}
namespace NoticeWindow {
extern const rt::WindowDescription Description;
}

inline const std::array<const rt::WindowDescription*, 4> ProgramWindowDescriptions = {
    &MainWindow::Description, &HelperWindow::Description, &OverlayWindow::Description, &NoticeWindow::Description};
