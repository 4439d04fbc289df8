// Snapshots: what the screen shows of a window or a control, as a 24-bit BMP file, and the
// handles they are asked for by. A control's snapshot shows whatever lies on top in its
// rectangle at that moment: its own look, the controls inside it, and the layers of
// windows loaded over it (a fading helper window, a notice). No Qt here.
#pragma once

#include <vector>

#include "runtime/control_ref.h"
#include "runtime/windows.h"

namespace rt {

// The handle of a unit: a window's is its GetWindowHandle; a control that shows on the
// screen has one of its own, other than 0 while its window is loaded and different for
// every load. 0 for a unit whose window is not loaded and for a timer or a dialog.
WindowHandle GetUnitHandle(const ControlRef& unit);

// The BMP file image (24 bits, rows bottom-up and padded to 4 bytes, pixel data at 54) of
// what the screen shows in the rectangle of the window or control `handle`: for a window
// its client area (the frame is the window manager's), for a control its own rectangle
// (black where that lies outside its top-level window). Scaled to
// width x height where they differ from the captured size; a width or height of 0 keeps
// the captured one. Empty when the handle is no loaded unit or a size comes out at 0 or
// below.
std::vector<unsigned char> SnapshotWindow(WindowHandle handle, int width, int height);

}  // namespace rt
