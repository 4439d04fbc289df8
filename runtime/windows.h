// Loading and ending the program's windows. A window is built from its description
// (runtime/window_description.h) when it is loaded and is gone once destroyed; every
// operation on a window that is not loaded does nothing and reads as 0.
//
// A window loaded without a parent is a top-level window. One loaded with a parent is a
// layer inside the parent's top-level window, above its controls; its place is given in
// screen coordinates all the same. Its alpha is painted by the runtime, so that fades look
// alike on every platform and show in a grab of the window.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/window_description.h"

namespace rt {

// Checks the descriptions (what DescriptionProblem finds, and that every bound routine is
// registered with the signature of its event) and binds their events; no picture is
// decoded here. A damaged description is the fatal error "载入窗口模板数据段出错!". A
// description given again replaces the one with its id.
void LoadWindowDescriptions(std::span<const WindowDescription* const> descriptions);

// Creates the window and its controls, runs its Created routine and shows it when its
// description says so. Its pictures are decoded now and freed with the window; one that
// does not decode is the fatal error "载入窗口模板数据段出错!". A modal load returns only
// when the window has been destroyed, running the events meanwhile and keeping input from
// every other window's controls.
// False when there is no description with that id; loading a loaded window activates it.
bool LoadWindow(WindowId window, WindowId parent = 0, bool modal = false);
// Loads the first window of the program; failing, that is the fatal error "载入启动窗口失败".
void LoadStartWindow(WindowId window);

bool IsWindowLoaded(WindowId window);
void ActivateWindow(WindowId window);
// A close request: the window's MayClose routine is asked, then the window is destroyed.
void CloseWindow(WindowId window);
// Destroys the window (and every window loaded with it as parent) without asking. When no
// program window is left, the quit is posted: the message loop ends once it runs again.
void DestroyWindow(WindowId window);

// A number other than 0 for each loaded window, different for every load; 0 when not loaded.
using WindowHandle = intptr_t;
WindowHandle GetWindowHandle(WindowId window);
// Makes the window layered with an alpha of 0 (transparent) to 255 (opaque).
void SetWindowAlpha(WindowId window, int alpha);

}  // namespace rt
