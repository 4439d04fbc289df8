// Shared by the runtime's tests: a test window whose description has one control of every
// kind and binds every event to routines that log what they were given, and a fixture that
// starts each test with no window loaded and an empty log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "res/pictures.h"
#include "runtime/application.h"
#include "runtime/control_ref.h"
#include "runtime/interaction.h"
#include "runtime/message_box.h"
#include "runtime/routines.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/window_description.h"
#include "runtime/windows.h"

namespace test_window {

// Differs from the two layer ids, 102 and 103, since all three descriptions are loaded together
// and tests pick a window by its id.
inline constexpr rt::WindowId Id = 101;
inline constexpr rt::WindowRef Self = rt::MakeWindowRef(Id);

// Same names, kinds and order as kControlTable below. The size is written out: a twelfth entry
// without a new count fails to compile, while a removed one would leave an empty entry at the end.
inline constexpr std::array<rt::ControlName, 11> Controls = {{
    {"外形1", rt::ControlKind::ShapeBox},
    {"标签1", rt::ControlKind::TransLabel},
    {"编辑框1", rt::ControlKind::EditBox},
    {"编辑框2", rt::ControlKind::RichEdit},
    {"图片框1", rt::ControlKind::PicBox},
    {"按钮1", rt::ControlKind::PicBtn},
    {"画板1", rt::ControlKind::DrawPanel},
    {"动画框1", rt::ControlKind::CartoonBox},
    {"时钟1", rt::ControlKind::Timer},
    {"对话框1", rt::ControlKind::CommonDlg},
    {"标签2", rt::ControlKind::TransLabel},
}};

// The names are written without quotes here and become identifiers in this namespace; a test can
// then use test_window::编辑框2 where an rt::RichEditRef is wanted.
RT_CONTROL(ShapeBox, 外形1);
RT_CONTROL(TransLabel, 标签1);
RT_CONTROL(EditBox, 编辑框1);
RT_CONTROL(RichEdit, 编辑框2);
RT_CONTROL(PicBox, 图片框1);
RT_CONTROL(PicBtn, 按钮1);
RT_CONTROL(DrawPanel, 画板1);
RT_CONTROL(CartoonBox, 动画框1);
RT_CONTROL(Timer, 时钟1);
RT_CONTROL(CommonDlg, 对话框1);
RT_CONTROL(TransLabel, 标签2);

// A top-level window of 300 x 290 outer size (292 x 260 client). The label 标签2 lies
// inside the shape box.
inline constexpr std::array kControlTable = {
    rt::ControlDescription{.Kind = rt::ControlKind::ShapeBox, .Name = "外形1", .Left = 200, .Top = 10, .Width = 80,
                           .Height = 60, .BackColour = 0x000000, .Line = rt::LineStyle::Solid, .LineWidth = 1,
                           .LineColour = 0xFFFFFF},
    rt::ControlDescription{.Kind = rt::ControlKind::TransLabel, .Name = "标签1", .Left = 10, .Top = 10, .Width = 80,
                           .Height = 24, .TextColour = 0x0000FF, .FontHeight = 16, .VerticalCentre = true,
                           .Text = "\xB1\xEA\xC7\xA9"},  // 标签
    rt::ControlDescription{.Kind = rt::ControlKind::EditBox, .Name = "编辑框1", .Left = 10, .Top = 40, .Width = 120,
                           .Height = 60, .TextColour = 0xFFFFFF, .BackColour = 0x800000, .FontHeight = 14,
                           .Border = rt::BorderStyle::None, .MultiLine = true, .ReadOnly = true,
                           .Text = "ab\r\ncd"},
    rt::ControlDescription{.Kind = rt::ControlKind::RichEdit, .Name = "编辑框2", .Left = 140, .Top = 80, .Width = 50,
                           .Height = 50, .TextColour = 0xFFFFFF, .BackColour = 0x008000,
                           .Border = rt::BorderStyle::SingleLine, .MultiLine = true,
                           .Scroll = rt::ScrollBars::Vertical, .ReadOnly = true},
    rt::ControlDescription{.Kind = rt::ControlKind::PicBox, .Name = "图片框1", .Left = 10, .Top = 110, .Width = 56,
                           .Height = 72, .BackColour = 0x008000, .Picture = res::notice_close_png,
                           .Fit = rt::PictureFit::Stretch},
    rt::ControlDescription{.Kind = rt::ControlKind::PicBtn, .Name = "按钮1", .Left = 70, .Top = 110, .Width = 107,
                           .Height = 48, .Cursor = rt::Pointer::Hand, .Picture = res::button_new_png,
                           .HotPicture = res::button_new_hot_png},
    rt::ControlDescription{.Kind = rt::ControlKind::DrawPanel, .Name = "画板1", .Left = 0, .Top = 215, .Width = 292,
                           .Height = 40, .BackColour = 0x000000, .Picture = res::answer_panel_jpg,
                           .Fit = rt::PictureFit::Centre},
    rt::ControlDescription{.Kind = rt::ControlKind::CartoonBox, .Name = "动画框1", .Left = 250, .Top = 100,
                           .Width = 30, .Height = 30, .Visible = false, .BackColour = 0xC06000},
    rt::ControlDescription{.Kind = rt::ControlKind::Timer, .Name = "时钟1", .Interval = 0},
    rt::ControlDescription{.Kind = rt::ControlKind::CommonDlg, .Name = "对话框1", .Dialog = rt::DialogKind::Save,
                           .Filter = "jpg(*.jpg)|*.jpg"},
    rt::ControlDescription{.Kind = rt::ControlKind::TransLabel, .Name = "标签2", .Parent = "外形1", .Left = 10,
                           .Top = 10, .Width = 60, .Height = 20, .TextColour = 0xFFFFFF},
};

// An entry without .Control belongs to the window itself, the others to the named control. Routine
// is plain text, so it must match a name registered in RuntimeTest::SetUpTestSuite letter for
// letter; renaming a routine means changing both places. A press and release on 标签1, for example,
// are bound to two routines, which log "LabelLeftDown(...)" and "LabelLeftUp(...)".
inline constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "TestCreated"},
    rt::EventBinding{.On = rt::Event::FirstActivated, .Routine = "TestFirstActivated"},
    rt::EventBinding{.On = rt::Event::Activated, .Routine = "TestActivated"},
    rt::EventBinding{.On = rt::Event::MayClose, .Routine = "TestMayClose"},
    rt::EventBinding{.On = rt::Event::Moved, .Routine = "TestMoved"},
    rt::EventBinding{.On = rt::Event::LeftUp, .Routine = "TestWindowLeftUp"},
    rt::EventBinding{.Control = "标签1", .On = rt::Event::LeftDown, .Routine = "TestLabelLeftDown"},
    rt::EventBinding{.Control = "标签1", .On = rt::Event::LeftUp, .Routine = "TestLabelLeftUp"},
    rt::EventBinding{.Control = "编辑框1", .On = rt::Event::RightUp, .Routine = "TestEditRightUp"},
    rt::EventBinding{.Control = "编辑框1", .On = rt::Event::GotFocus, .Routine = "TestEditFocus"},
    rt::EventBinding{.Control = "按钮1", .On = rt::Event::Click, .Routine = "TestButtonClick"},
    rt::EventBinding{.Control = "时钟1", .On = rt::Event::Tick, .Routine = "TestTick"},
};

// The frame takes 8 pixels of the width and 30 of the height, and the controls are laid out for
// what remains: 画板1 spans the full 292 and ends at 215 + 40 = 255, inside the client height of
// 260. Changing the size or the frame style shifts that fit.
inline constexpr rt::WindowDescription Description{
    .Id = Id,
    .Name = "TestWindow",
    .Width = 300,
    .Height = 290,
    .Frame = rt::FrameStyle::Fixed,
    .MinimizeButton = true,
    .Caption = "Test",
    .BackColour = 0x404040,
    .Controls = kControlTable,
    .Events = kEventTable,
};
// Evaluated while compiling, so a description for which a problem is reported stops the build
// before any test runs.
static_assert(rt::DescriptionProblem(Description).empty());
// Ties the hand-written Controls list to the description: a control added to or removed from one
// has to be changed in the other as well.
static_assert(rt::ListsControls(Description, Controls));

}  // namespace test_window

// A frameless window loaded as a layer over the test window, with one label.
namespace layer_window {

inline constexpr rt::WindowId Id = 102;
// The label has the same name as one in the test window. The namespaces keep the two identifiers
// apart, and the routines log under different names, so an entry shows which of the two labels was
// hit.
inline constexpr std::array<rt::ControlName, 1> Controls = {{{"标签1", rt::ControlKind::TransLabel}}};
RT_CONTROL(TransLabel, 标签1);

// The label covers only the top left 40 x 20 of a 60 x 40 window. A point such as (50,30) lies on
// the bare layer, which has no mouse routine bound to it.
inline constexpr std::array kControlTable = {
    rt::ControlDescription{.Kind = rt::ControlKind::TransLabel, .Name = "标签1", .Left = 0, .Top = 0, .Width = 40,
                           .Height = 20, .TextColour = 0xFFFFFF},
};
// Shared by both layer descriptions, so "LayerCreated" in the log does not tell which of them was
// loaded.
inline constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "LayerCreated"},
    rt::EventBinding{.Control = "标签1", .On = rt::Event::LeftUp, .Routine = "LayerLabelLeftUp"},
};

// The same window twice: one that takes mouse input and one that lets it through.
inline constexpr rt::WindowDescription Description{
    .Id = Id, .Name = "LayerWindow", .Width = 60, .Height = 40, .BackColour = 0x0000FF,
    .VisibleWhenLoaded = true, .Controls = kControlTable, .Events = kEventTable};
inline constexpr rt::WindowId ThroughId = 103;
// Differs from Description in id, name and MouseThrough alone, so a difference in behaviour
// between the two comes down to the mouse setting. A change to size or tables should be made to
// both to keep it that way.
inline constexpr rt::WindowDescription ThroughDescription{
    .Id = ThroughId, .Name = "ThroughWindow", .Width = 60, .Height = 40, .BackColour = 0x0000FF,
    .VisibleWhenLoaded = true, .MouseThrough = true, .Controls = kControlTable, .Events = kEventTable};
static_assert(rt::DescriptionProblem(Description).empty());

}  // namespace layer_window

// What the test routines saw, in order.
std::vector<std::string>& Log();
// What the test routines answer; reset for every test.
struct Answers {
    // Returned unchanged by the routine bound to the window's MayClose event; empty unless the
    // test sets it.
    std::optional<bool> MayClose;
    std::optional<bool> EditRightUp;
    // Answers the press on 标签1 only; the routine for the release returns an empty value whatever
    // is set here.
    std::optional<bool> LabelLeftDown;
};
// Returns a reference to the one shared object. An answer is not used up when a routine reads it:
// it holds for later events of the same test until it is changed.
Answers& NextAnswers();
// Run by the test window's Created routine, when set.
extern void (*OnTestCreated)();

// Base for the test classes. The window is not loaded by SetUp but by the test body, which leaves
// room to set answers or OnTestCreated first and lets a test work with no window at all. A derived
// class that overrides SetUp or TearDown has to call these versions, or state leaks from one test
// into the next.
class RuntimeTest : public ::testing::Test {
protected:
    // Runs once before the first test of each suite built on this fixture, not once per program,
    // so registration is repeated when several suites share a process.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Loads the test window (top-level, not modal) and runs the events that wait.
    void LoadTestWindow();
};
