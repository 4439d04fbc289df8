// Inside the runtime only: the table of loaded windows and what the Qt classes report to
// it (activation, close requests), the lookup of a ControlRef's unit, and the safe point at
// which destroyed windows are deleted.
#pragma once

#include <vector>

#include "runtime/control_ref.h"

namespace rt::internal {

class Form;
class UnitBase;

// The loaded window with this id, or null (never loaded, or destroyed).
Form* FindForm(WindowId window);
// The unit a ref names, or null when its window is not loaded.
UnitBase* FindUnit(const ControlRef& ref);
template <typename T>
T* FindUnitAs(const ControlRef& ref) {
    return dynamic_cast<T*>(FindUnit(ref));
}
std::vector<Form*> LoadedForms();

// Shows a window; its activation follows as a posted event.
void ShowForm(Form& form);
void NoteActivated(Form& form);    // the platform activated a top-level window
void NoteDeactivated(Form& form);  // ... or took the activation away
void RequestClose(WindowId window);
// While a window is loaded modal, every program window but it (and its layers) takes no
// input. Message boxes and menus are no program windows.
bool BlockedByModal(QWidget& widget);

// A destroyed window is hidden and cut off from the program at once, but its widgets are
// deleted only here, once no event is being delivered: a routine of the window may still be
// on the stack below a message pump when a nested routine destroys it.
void DeleteDestroyedForms();
// Shut-down: every window destroyed and deleted, no quit posted.
void DestroyAllWindows();

// While a BusyScope lives (the delivery of an event, a load, a close request), destroyed
// windows are kept; DeleteDestroyedForms deletes them once none lives.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
// Events delivered so far, counted by the runtime's application object.
unsigned long long DeliveredEventCount();
void CountDeliveredEvent();

// Whether the quit has been posted since the last message loop began.
bool QuitPosted();
void SetMainLoopRunning(class QEventLoop* loop);
void ClearQuit();

}  // namespace rt::internal
