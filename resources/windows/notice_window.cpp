// The description of NoticeWindow: five labels and three pictures directly on the window.
// The pictures are larger than their boxes and are scaled down to fit.
#include "resources/windows/notice_window.h"

#include "res/pictures.h"
#include "res/windows.h"
#include "resources/windows/descriptions.h"

namespace NoticeWindow {
namespace {

// Builds the notice window's description at compile time. The two helpers fill in what labels and
// pictures have in common, the control table calls them with names, places and contents, and the
// event table ties events to routines. Description joins both tables with the window's own
// settings, and the assertions after it stop the build if the result is faulty or disagrees with
// the header.
constexpr rt::ControlDescription Label(std::string_view name, int left, int top, int width, std::string_view text,
                                       rt::Colour colour = 0xFFFFFF) {
    return {.Kind = rt::ControlKind::TransLabel, .Name = name, .Left = left, .Top = top, .Width = width,
            .Height = 24, .TextColour = colour, .FontHeight = 16, .Alignment = rt::Align::Left,
            .VerticalCentre = true, .Text = text};
}

// Both sizes are parameters, unlike a label's fixed height of 24, because the close picture is 56
// by 72 and the mouse pictures are 96 by 96.
constexpr rt::ControlDescription Picture(std::string_view name, int left, int top, int width, int height,
                                         rt::Bytes picture) {
    return {.Kind = rt::ControlKind::PicBox, .Name = name, .Left = left, .Top = top, .Width = width,
            .Height = height, .BackColour = rt::kSystemFaceColour, .Picture = picture,
            .Fit = rt::PictureFit::Stretch};
}

// Keep these rows in step with Controls in the header. The mouse pictures overlap: 图片框2 covers 96
// to 191 across, and 图片框1 starts at 176.
constexpr std::array kControlTable = {
    Picture("图片框3", 296, 0, 56, 72, res::notice_close_png),
    Label("透明标签3", 256, 72, 104, res::NoticeCloseAutosave),
    Picture("图片框2", 96, 304, 96, 96, res::mouse_left_png),
    Picture("图片框1", 176, 304, 96, 96, res::mouse_right_png),
    Label("透明标签2", 132, 408, 32, res::NoticeForward),
    Label("透明标签1", 212, 408, 32, res::NoticeBack),
    Label("透明标签4", 140, 432, 96, res::NoticeNotAnswering),
    Label("透明标签5", 96, 464, 184, res::NoticeNoUndo, 0x0000FF),
};

// Entries without a Control belong to the window itself. LeftUp is bound for the window and for
// all eight controls. Routines are named as text, so renaming one means changing its string here
// too.
constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "OnNoticeWindowCreated"},
    rt::EventBinding{.On = rt::Event::LeftUp, .Routine = "OnNoticeWindowUp"},
    rt::EventBinding{.Control = "透明标签1", .On = rt::Event::LeftUp, .Routine = "OnNoticeLabel1Up"},
    rt::EventBinding{.Control = "透明标签2", .On = rt::Event::LeftUp, .Routine = "OnNoticeLabel2Up"},
    rt::EventBinding{.Control = "透明标签3", .On = rt::Event::LeftUp, .Routine = "OnNoticeLabel3Up"},
    rt::EventBinding{.Control = "透明标签4", .On = rt::Event::LeftUp, .Routine = "OnNoticeLabel4Up"},
    rt::EventBinding{.Control = "透明标签5", .On = rt::Event::LeftUp, .Routine = "OnNoticeLabel5Up"},
    rt::EventBinding{.Control = "图片框1", .On = rt::Event::LeftUp, .Routine = "OnNoticePicture1Up"},
    rt::EventBinding{.Control = "图片框2", .On = rt::Event::LeftUp, .Routine = "OnNoticePicture2Up"},
    rt::EventBinding{.Control = "图片框3", .On = rt::Event::LeftUp, .Routine = "OnNoticePicture3Up"},
};

}  // namespace

constexpr rt::WindowDescription Description{
    .Id = Id,
    .Name = "NoticeWindow",
    .Width = 355,
    .Height = 508,
    .Frame = rt::FrameStyle::None,
    .BackColour = 0x000000,
    .VisibleWhenLoaded = true,
    .Controls = kControlTable,
    .Events = kEventTable,
};

static_assert(rt::DescriptionProblem(Description).empty());
static_assert(rt::ListsControls(Description, Controls));

}  // namespace NoticeWindow
