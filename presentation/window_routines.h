// Each window's handler routines, registered by name for the event bindings of the
// window descriptions (resources/windows/). One source file per window registers its own.
#pragma once

#include "runtime/control_ref.h"

void RegisterMainWindowRoutines();
void RegisterHelperWindowRoutines();
void RegisterOverlayWindowRoutines();
void RegisterNoticeWindowRoutines();

// --- the two fades: HelperWindow over the client area, OverlayWindow over 编辑框2 ----------
// Both are layers of MainWindow that follow it when it moves.

// Where MainWindow's client area begins on the screen, from the window's own place: the
// frame's left edge and its caption bar.
inline constexpr int kClientAreaLeft = 4;
inline constexpr int kClientAreaTop = 26;

// Lays OverlayWindow over 编辑框2 and lets it fade in; the activation stays with MainWindow.
void ShowOverlayWindow();
// Takes the overlay away, if it is loaded: it belongs to the last page alone, and every
// other page must be readable where it lay.
void RemoveOverlayWindow();
// Loads `window` as a layer of `parent`, not modal. A window that is still loaded is
// destroyed first, so that its Created routine runs again on a fresh, opaque window and
// its fade starts anew.
void LoadLayerAnew(rt::WindowId window, rt::WindowId parent);
void OnMainWindowMoved();
void OnHelperWindowCreated();
void OnHelperTimer();
void OnOverlayWindowCreated();
void OnOverlayTimer();
void OnOverlayWindowActivated();

// --- the notice window ----------------------------------------------------------------------

void OnNoticeWindowCreated();
