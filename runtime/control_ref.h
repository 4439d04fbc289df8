// How the program names its windows and controls: a window by its fixed number, a control
// by a `ControlRef` constant that carries the window, the control's place in the window's
// control table, its kind and its own name. Each window's constants live in a namespace of
// their own (two windows may both have a `图片框1`), declared with RT_CONTROL, which looks
// the name up in the window's list of control names at compile time: an unknown name or a
// wrong kind does not compile.
//
// The refs are typed by kind (`EditBoxRef`, `TransLabelRef`, ...), so that a property is
// only offered where it exists; every ref converts to `ControlRef` for the operations that
// every unit has (place, visibility, focus). No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

using WindowId = int;  // the fixed number of a program window; 0 is none

enum class ControlKind : uint8_t {
    Window,  // the window itself, as a unit
    EditBox,
    RichEdit,
    TransLabel,
    PicBox,
    PicBtn,
    ShapeBox,
    DrawPanel,
    CartoonBox,
    Timer,
    CommonDlg,
};

struct ControlRef {
    WindowId Window = 0;
    int Index = -1;  // place in the window's control table; -1 is the window itself
    ControlKind Kind = ControlKind::Window;
    std::string_view Name;  // UTF-8, as in the table; empty for the window itself
};

template <ControlKind K>
struct TypedRef : ControlRef {
    static constexpr ControlKind kKind = K;
};

using WindowRef = TypedRef<ControlKind::Window>;
using EditBoxRef = TypedRef<ControlKind::EditBox>;
using RichEditRef = TypedRef<ControlKind::RichEdit>;
using TransLabelRef = TypedRef<ControlKind::TransLabel>;
using PicBoxRef = TypedRef<ControlKind::PicBox>;
using PicBtnRef = TypedRef<ControlKind::PicBtn>;
using ShapeBoxRef = TypedRef<ControlKind::ShapeBox>;
using DrawPanelRef = TypedRef<ControlKind::DrawPanel>;
using CartoonBoxRef = TypedRef<ControlKind::CartoonBox>;
using TimerRef = TypedRef<ControlKind::Timer>;
using CommonDlgRef = TypedRef<ControlKind::CommonDlg>;

// One entry of a window's list of control names, in control-table order.
struct ControlName {
    std::string_view Name;
    ControlKind Kind;
};

constexpr WindowRef MakeWindowRef(WindowId window) { return WindowRef{{window, -1, ControlKind::Window, {}}}; }

// The ref of control `name` in `names`. Evaluated at compile time only: a name that is
// not in the list, or listed with another kind, stops the build here.
template <typename Ref, size_t N>
consteval Ref MakeRef(WindowId window, const std::array<ControlName, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i].Name != name) continue;
        if (names[i].Kind != Ref::kKind) throw "control listed with another kind";
        return Ref{{window, static_cast<int>(i), Ref::kKind, name}};
    }
    throw "control not in the window's list of names";
}

}  // namespace rt

// Declares the ref of one control inside a window's namespace, which must hold `Id` (the
// window number) and `Controls` (its std::array of rt::ControlName):
//   RT_CONTROL(EditBox, 编辑框1);   // rt::EditBoxRef 编辑框1
#define RT_CONTROL(KIND, NAME) \
    inline constexpr ::rt::KIND##Ref NAME = ::rt::MakeRef<::rt::KIND##Ref>(Id, Controls, #NAME)
