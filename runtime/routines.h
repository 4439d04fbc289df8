// The program's event handlers, registered by name so that window descriptions can bind
// them. There is one signature per kind of event:
//   Plain       void()                              Created, FirstActivated, Activated,
//                                                   Moved, GotFocus, Click, Tick
//   CloseQuery  std::optional<bool>()               MayClose: nothing or true lets the
//                                                   window close, false keeps it open
//   Mouse       std::optional<bool>(int x, int y,   LeftDown, LeftUp, RightUp: nothing lets
//                                   int keys)       the control handle the button too, false
//                                                   drops the button message
// x and y are in the unit's own coordinates; keys is a sum of the kKey flags below.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "runtime/window_description.h"

namespace rt {

using PlainRoutine = void (*)();
using CloseQueryRoutine = std::optional<bool> (*)();
using MouseRoutine = std::optional<bool> (*)(int x, int y, int keys);

// The key state handed to mouse routines.
inline constexpr int kKeyCtrl = 1;
inline constexpr int kKeyShift = 2;
inline constexpr int kKeyAlt = 4;

// Registering a name again replaces the routine.
void RegisterRoutine(std::string_view name, PlainRoutine routine);
void RegisterRoutine(std::string_view name, CloseQueryRoutine routine);
void RegisterRoutine(std::string_view name, MouseRoutine routine);

using AnyRoutine = std::variant<std::monostate, PlainRoutine, CloseQueryRoutine, MouseRoutine>;
// The routine registered under `name`, or monostate.
AnyRoutine FindRoutine(std::string_view name);
// True when `routine` is registered and has the signature of `kind`.
bool HasSignature(const AnyRoutine& routine, RoutineKind kind);
void ForgetRoutines();  // for tests

}  // namespace rt
