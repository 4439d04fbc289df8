// The description of OverlayWindow: hidden when loaded, its timer stopped until the
// window's creation handler starts it.
#include "resources/windows/overlay_window.h"

#include "resources/windows/descriptions.h"

namespace OverlayWindow {
namespace {

// Describes at compile time a hidden, frameless window whose one control is a timer, and binds its
// creation, activation and tick to routines by name.
constexpr std::array kControlTable = {
    rt::ControlDescription{.Kind = rt::ControlKind::Timer, .Name = "时钟1", .Interval = 0},
};

constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "OnOverlayWindowCreated"},
    rt::EventBinding{.On = rt::Event::Activated, .Routine = "OnOverlayWindowActivated"},
    rt::EventBinding{.Control = "时钟1", .On = rt::Event::Tick, .Routine = "OnOverlayTimer"},
};

}  // namespace

// Loading leaves the window hidden, so it has to be shown explicitly before anything of it can be
// seen.
constexpr rt::WindowDescription Description{
    .Id = Id,
    .Name = "OverlayWindow",
    .Width = 9,
    .Height = 10,
    .Frame = rt::FrameStyle::None,
    .BackColour = 0x000000,
    .VisibleWhenLoaded = false,
    .Controls = kControlTable,
    .Events = kEventTable,
};

static_assert(rt::DescriptionProblem(Description).empty());
// A timer renamed here but not in the header's Controls stops the build.
static_assert(rt::ListsControls(Description, Controls));

}  // namespace OverlayWindow
