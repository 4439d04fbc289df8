// Window descriptions as constexpr data: a window's own settings, its control table (kind,
// name, parent, place, visibility, settings, pictures) and its event bindings, which name
// the routines that handle them. The runtime builds real windows from a description when
// the window is loaded (runtime/windows.h); the program registers its routines by name
// (runtime/routines.h).
//
// `DescriptionProblem` finds what the compiler can check (names, parents, which events a
// kind has) and is used both in a `static_assert` beside each description and again when
// the runtime loads the descriptions; the runtime adds what only it can check (every
// bound routine registered with the right signature; every picture decodes, checked when
// its window is loaded). Texts are GBK
// bytes; pictures are the bytes of PNG, JPEG or BMP files. No Qt here.
//
// Index: settings enums · ControlDescription · events · WindowDescription · checks
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/control_ref.h"

namespace rt {

// --- settings -------------------------------------------------------------------------

using Colour = uint32_t;  // 0xBBGGRR
// Stands for the system's button-face colour.
inline constexpr Colour kSystemFaceColour = 0xFF00000F;

using Bytes = std::span<const unsigned char>;

enum class Align : uint8_t { Left, Centre, Right };

// The values of the EditBox.Border and RichEdit.Border properties.
enum class BorderStyle : int {
    None = 0,
    Sunken = 1,
    Raised = 2,
    ShallowSunken = 3,
    Framed = 4,
    SingleLine = 5,
};

enum class ScrollBars : uint8_t { None, Vertical, Horizontal, Both };

enum class Pointer : uint8_t { Arrow, Hand };

// How a picture is placed in its box: at the top left; stretched to the box; centred at
// its own size; tiled.
enum class PictureFit : uint8_t { TopLeft, Stretch, Centre, Tile };

// The values of the ShapeBox.LineStyle property.
enum class LineStyle : int {
    None = 0,
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
};

enum class DialogKind : uint8_t { Open, Save };

// One row of a control table. Fields that a kind does not use are left at their defaults;
// write rows with designated initialisers, in the order below.
struct ControlDescription {
    ControlKind Kind = ControlKind::EditBox;
    std::string_view Name{};    // UTF-8, as the program's refs spell it
    std::string_view Parent{};  // the container it lies in; empty: directly on the window
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    // Stays above the layers laid over its window (windows loaded with it as parent): it
    // shows through them as it is and takes the pointer there. The goodbye button over
    // the darkening overlay is one.
    bool AboveLayers = false;

    Colour TextColour = 0x000000;
    Colour BackColour = kSystemFaceColour;
    int FontHeight = 12;  // character height in pixels; the face is always "微软雅黑"
    Align Alignment = Align::Left;
    bool WordWrap = false;
    bool VerticalCentre = false;
    BorderStyle Border = BorderStyle::None;
    bool MultiLine = false;
    ScrollBars Scroll = ScrollBars::None;
    bool ReadOnly = false;
    bool HideSelection = true;  // an unfocused box shows no selection
    Pointer Cursor = Pointer::Arrow;
    std::string_view Text{};  // GBK: a label's caption, an edit box's content

    Bytes Picture{};     // PicBox picture, PicBtn normal picture, DrawPanel background picture
    Bytes HotPicture{};  // PicBtn picture while the mouse is over it
    PictureFit Fit = PictureFit::TopLeft;

    LineStyle Line = LineStyle::Solid;  // ShapeBox frame
    int LineWidth = 1;
    Colour LineColour = 0x000000;

    int Interval = 0;  // Timer, in milliseconds; 0 is stopped

    DialogKind Dialog = DialogKind::Open;  // CommonDlg
    std::string_view Filter{};               // GBK, "description|pattern|..."
    std::string_view Title{};
    std::string_view FileName{};
    std::string_view InitialFolder{};
};

constexpr bool IsNonVisual(ControlKind kind) { return kind == ControlKind::Timer || kind == ControlKind::CommonDlg; }

// --- events ---------------------------------------------------------------------------

enum class Event : uint8_t {
    Created,         // Window.Created: the window and its controls exist
    FirstActivated,  // Window.FirstActivated: once, after Created
    Activated,       // Window.Activated
    MayClose,        // Window.MayClose: a close request; the handler may refuse it
    Moved,           // Window.Moved
    LeftDown,        // Unit.LeftDown
    LeftUp,          // Unit.LeftUp
    RightUp,         // Unit.RightUp
    GotFocus,        // Unit.GotFocus
    Click,           // PicBtn.Click
    Tick,            // Timer.Tick
};

// The routine signature an event is handled by (runtime/routines.h).
enum class RoutineKind : uint8_t { Plain, CloseQuery, Mouse };

constexpr RoutineKind RoutineKindOf(Event event) {
    switch (event) {
    case Event::MayClose: return RoutineKind::CloseQuery;
    case Event::LeftDown:
    case Event::LeftUp:
    case Event::RightUp: return RoutineKind::Mouse;
    default: return RoutineKind::Plain;
    }
}

constexpr bool HasEvent(ControlKind kind, Event event) {
    switch (event) {
    case Event::Created:
    case Event::FirstActivated:
    case Event::Activated:
    case Event::MayClose:
    case Event::Moved: return kind == ControlKind::Window;
    case Event::LeftDown:
    case Event::LeftUp:
    case Event::RightUp:
    case Event::GotFocus: return !IsNonVisual(kind);
    case Event::Click: return kind == ControlKind::PicBtn;
    case Event::Tick: return kind == ControlKind::Timer;
    }
    return false;
}

struct EventBinding {
    std::string_view Control{};  // empty: the window itself
    Event On = Event::Created;
    std::string_view Routine{};  // the name the program registered its routine under
};

// --- windows --------------------------------------------------------------------------

enum class FrameStyle : uint8_t {
    None,   // no frame and no caption: the client area is the whole window
    Fixed,  // a frame that cannot be resized, with caption bar and system menu
};

struct WindowDescription {
    WindowId Id = 0;
    std::string_view Name{};  // for messages
    int Width = 0;          // outer size
    int Height = 0;
    FrameStyle Frame = FrameStyle::None;
    bool MinimizeButton = false;
    bool MaximizeButton = false;
    std::string_view Caption{};  // GBK
    Colour BackColour = 0x000000;
    bool VisibleWhenLoaded = true;
    // Loaded with a parent, the window lets mouse input through to the controls beneath.
    bool MouseThrough = false;
    std::span<const ControlDescription> Controls{};
    std::span<const EventBinding> Events{};
};

// --- texts of several lines -----------------------------------------------------------

// The lines of a text resource (a std::array of GBK string_views with static storage)
// joined with CR LF at compile time, for the content of an edit box:
//   .Text = rt::JoinedLines<res::PageTextPlaceholder>::View
template <const auto& Lines>
struct JoinedLines {
    static constexpr size_t Size = [] {
        size_t size = 0;
        for (const std::string_view line : Lines) size += line.size() + 2;
        return size == 0 ? 0 : size - 2;
    }();
    static constexpr std::array<char, Size + 1> Chars = [] {
        std::array<char, Size + 1> chars{};
        size_t at = 0;
        for (const std::string_view line : Lines) {
            if (at != 0) {
                chars[at++] = '\r';
                chars[at++] = '\n';
            }
            for (const char c : line) chars[at++] = c;
        }
        return chars;
    }();
    static constexpr std::string_view View{Chars.data(), Size};
};

// --- checks ---------------------------------------------------------------------------

namespace detail {
constexpr int FindControl(const WindowDescription& w, std::string_view name) {
    for (size_t i = 0; i < w.Controls.size(); ++i)
        if (w.Controls[i].Name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace detail

// What is wrong with `w` that the description alone shows, or an empty text: an id of 0,
// an unnamed or twice named control, a parent that is not an earlier container of the
// same table, a negative size, an event bound to a unit that does not exist or has no
// such event, an unnamed routine.
constexpr std::string_view DescriptionProblem(const WindowDescription& w) {
    if (w.Id <= 0) return "window id must be positive";
    if (w.Width < 0 || w.Height < 0) return "window size is negative";
    for (size_t i = 0; i < w.Controls.size(); ++i) {
        const ControlDescription& c = w.Controls[i];
        if (c.Name.empty()) return "a control has no name";
        if (c.Kind == ControlKind::Window) return "a control cannot be a window";
        if (detail::FindControl(w, c.Name) != static_cast<int>(i)) return "a control name is given twice";
        if (c.Width < 0 || c.Height < 0) return "a control size is negative";
        if (!c.Parent.empty()) {
            const int parent = detail::FindControl(w, c.Parent);
            if (parent < 0) return "a parent is not in the control table";
            if (parent >= static_cast<int>(i)) return "a parent must come before its children";
            if (w.Controls[static_cast<size_t>(parent)].Kind != ControlKind::ShapeBox)
                return "a parent must be a shape box";
        }
    }
    for (const EventBinding& b : w.Events) {
        if (b.Routine.empty()) return "an event binding names no routine";
        ControlKind kind = ControlKind::Window;
        if (!b.Control.empty()) {
            const int index = detail::FindControl(w, b.Control);
            if (index < 0) return "an event is bound to a control that is not in the table";
            kind = w.Controls[static_cast<size_t>(index)].Kind;
        }
        if (!HasEvent(kind, b.On)) return "an event is bound to a unit that does not have it";
        for (const EventBinding& other : w.Events)
            if (&other != &b && other.Control == b.Control && other.On == b.On)
                return "an event is bound twice";
    }
    return {};
}

// True when the control table lists exactly `names`, in order: the refs of the window's
// namespace then address the right rows.
template <size_t N>
constexpr bool ListsControls(const WindowDescription& w, const std::array<ControlName, N>& names) {
    if (w.Controls.size() != N) return false;
    for (size_t i = 0; i < N; ++i)
        if (w.Controls[i].Name != names[i].Name || w.Controls[i].Kind != names[i].Kind) return false;
    return true;
}

}  // namespace rt
