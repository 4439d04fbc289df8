// Test seams of the runtime: real Qt input delivered to units, close requests, timer ticks,
// grabs of what a window shows, and a virtual clock. Tests drive the real program with
// these; the program's own code is never replaced.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control_ref.h"
#include "runtime/messages.h"
#include "runtime/picture.h"
#include "runtime/text.h"
#include "runtime/window_description.h"

namespace rt::testing {

// The Qt application of a test process, made on first use (CTest runs the tests on the
// offscreen platform); boxes and the fatal box never wait there.
void EnsureApplication();
// Destroys every window and forgets the exit routines, recorded message boxes and
// dialogs, answers given ahead, the clock and an ended session; registered routines and
// loaded descriptions stay.
void ResetRuntime();
void ForgetExitRoutines();
void ForgetEndOfSession();  // EndingSession() is false again

enum class Button { Left, Right };
// A press or release at (x, y) of the unit, delivered as a QMouseEvent to whatever widget
// of the unit lies there (an edit box's viewport, a control inside a shape box).
void PressMouse(const ControlRef& unit, Button button, int x, int y, int keys = 0);
void ReleaseMouse(const ControlRef& unit, Button button, int x, int y, int keys = 0);
void ClickMouse(const ControlRef& unit, Button button, int x, int y, int keys = 0);
// The same at a point of a top-level window's client area, to what lies on top there:
// a layer, or what a mouse-through layer lets the input through to.
void PressMouseAt(WindowId window, Button button, int x, int y);
void ReleaseMouseAt(WindowId window, Button button, int x, int y);
// The mouse entering and leaving a unit (a picture button's mouse-over look).
void MoveMouseInto(const ControlRef& unit);
void MoveMouseOut(const ControlRef& unit);

// A close request, posted as the window manager's close box would: taken out by the next
// message pump or loop.
void PostCloseRequest(WindowId window);
// Runs `action` from the event loop, the next time events are delivered.
void CallLater(std::function<void()> action);

// One tick of the timer, as if its interval had passed.
void FireTimer(const TimerRef& timer);
bool IsTimerRunning(const TimerRef& timer);

// The bytes of the decoded pictures that the runtime holds now, for all windows.
long long HeldPictureBytes();

// The client area of the window's top-level window as it is drawn now, layers included.
Picture GrabWindow(WindowId window);
// The same client area as the platform shows it now: what has been painted and flushed to
// the screen, where GrabWindow paints the widgets anew from what they hold. A change whose
// repaint is still waiting for the next message pump is not in it yet.
Picture GrabScreen(WindowId window);
Colour PixelAt(const Picture& picture, int x, int y);  // 0xBBGGRR

bool IsContextMenuOpen();
void CloseContextMenus();
// Chooses the item labelled `label` (GBK) of the open context menu, which then closes;
// false when no menu is open or it has no such item.
bool ChooseContextMenuItem(std::string_view label);
Text ClipboardText();  // GBK, CR LF line breaks
bool HasFocus(const ControlRef& unit);
// The font family the unit's text is drawn in (UTF-8) and its pixel height.
std::string FontFamilyOf(const ControlRef& unit);
int FontPixelHeightOf(const ControlRef& unit);
// The mouse pointer shown over the middle of the unit.
Pointer PointerOf(const ControlRef& unit);
// The lines a read-only edit box breaks its text into (GBK, without line breaks), the
// first of them in view, and how many whole lines the box shows at once.
struct BoxLines {
    std::vector<Text> Lines;
    int FirstShown = 0;
    int Shown = 0;
};
BoxLines LinesOf(const EditBoxRef& box);
// Turns the mouse wheel over the middle of the unit by `notches`; positive turns away
// from the user, which scrolls up.
void TurnWheel(const ControlRef& unit, int notches);
// The dialog that is waiting for the user now (a message box), pressed with the button
// labelled `label` (GBK); false when none is open or it has no such button.
bool PressDialogButton(std::string_view label);
struct OpenDialog {
    Text Caption;
    Text Message;
    std::vector<Text> Buttons;
    bool ErrorIcon = false;
    bool HasOwner = false;
};
std::optional<OpenDialog> CurrentDialog();

// A clock that returns at once and records every pause. Its time passes only by Sleep and
// Advance; a timer of a window loaded while it is set ticks when its interval has passed
// on this time (one tick waits at most, as with the platform's timers), delivered by the
// next message pump or loop.
class VirtualClock final : public Clock {
public:
    void Sleep(int ms) override;
    void Advance(int ms);
    std::optional<long long> Now() const override { return now_; }
    std::vector<int> Pauses;

private:
    long long now_ = 0;
};

}  // namespace rt::testing
