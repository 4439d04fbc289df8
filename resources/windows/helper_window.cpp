// The description of HelperWindow: hidden when loaded, its timer ticking every 100 ms from
// the start; the code places, shows and fades it.
#include "resources/windows/helper_window.h"

#include "resources/windows/descriptions.h"

namespace HelperWindow {
namespace {

constexpr std::array kControlTable = {
    rt::ControlDescription{.Kind = rt::ControlKind::Timer, .Name = "时钟1", .Interval = 100},
};

constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "OnHelperWindowCreated"},
    rt::EventBinding{.Control = "时钟1", .On = rt::Event::Tick, .Routine = "OnHelperTimer"},
};

}  // namespace

constexpr rt::WindowDescription Description{
    .Id = Id,
    .Name = "HelperWindow",
    .Width = 7,
    .Height = 8,
    .Frame = rt::FrameStyle::None,
    .BackColour = 0x000000,
    .VisibleWhenLoaded = false,
    .MouseThrough = true,
    .Controls = kControlTable,
    .Events = kEventTable,
};

static_assert(rt::DescriptionProblem(Description).empty());
static_assert(rt::ListsControls(Description, Controls));

}  // namespace HelperWindow
