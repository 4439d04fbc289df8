// The description of MainWindow: three panels (the question card, the opening panel and the
// result panel) that start to the right of the client area, and the intro text box, which
// alone shows until a panel is moved into view. Later rows lie above earlier ones: the
// intro box lowest, then the question card, the opening panel and the result panel on top.
#include "resources/windows/main_window.h"

#include "res/pictures.h"
#include "res/windows.h"
#include "resources/windows/descriptions.h"

namespace MainWindow {
namespace {

using rt::Align;
using rt::BorderStyle;
using rt::ControlKind;
using rt::LineStyle;
using rt::PictureFit;
using rt::Pointer;
using rt::ScrollBars;

// The window, the three panels and the text boxes share this ground, so the intro box, which has
// no border, shows as bare text on the window. Changing it for one of them alone would make that
// control's edges visible.
constexpr rt::Colour kBlack = 0x000000;
// Serves as text colour and also as the outline of the opening and result panels.
constexpr rt::Colour kWhite = 0xFFFFFF;

// The answer panels and the title picture share one placement of their pictures.
constexpr PictureFit kPanelPictureFit = PictureFit::Centre;

// The three answer panels differ only in name and place. Their tops step by 64 (372, 436, 500) and
// each is 40 high, which leaves gaps of 24 and ends the last at 540, inside the card's height of
// 552. The event table binds a press and a release routine to each panel by the name passed here.
constexpr rt::ControlDescription AnswerPanel(std::string_view name, int left, int top) {
    // Designated initialisers must follow the order in which ControlDescription declares its
    // fields, so a new field goes in at its declared place and not at the end. Fields left out
    // keep their defaults.
    return {.Kind = ControlKind::DrawPanel, .Name = name, .Parent = "外形_题目卡", .Left = left, .Top = top,
            .Width = 376, .Height = 40, .TextColour = kWhite, .BackColour = kBlack, .FontHeight = 16,
            .Cursor = Pointer::Hand, .Picture = res::answer_panel_jpg, .Fit = kPanelPictureFit};
}

// One label for two panels, so its place has to suit both: it ends at 568 + 20 = 588, within the
// opening panel's 600 and the result panel's 592. A shorter result panel would cut it off first.
constexpr rt::ControlDescription AuthorLabel(std::string_view name, std::string_view parent, bool visible) {
    // The text is fixed here, so both labels read the same; the caller chooses just the name, the
    // parent and whether it starts visible.
    return {.Kind = ControlKind::TransLabel, .Name = name, .Parent = parent, .Left = 8, .Top = 568, .Width = 120,
            .Height = 20, .Visible = visible, .TextColour = kWhite, .FontHeight = 14, .Alignment = Align::Left,
            .VerticalCentre = true, .Text = res::AuthorLabel};
}

// Takes the size from the caller because the two pairs of buttons differ: 107 by 48 on the opening
// panel, 89 by 40 on the result panel. The two result buttons share a row, the left one ending at
// 144 + 89 = 233 and the right one starting at 248.
constexpr rt::ControlDescription PictureButton(std::string_view name, std::string_view parent, int left, int top,
                                               int width, int height, bool visible, rt::Bytes normal, rt::Bytes hot) {
    // The last two arguments have the same type, so swapping them would still compile and would
    // exchange the normal and the hot picture.
    return {.Kind = ControlKind::PicBtn, .Name = name, .Parent = parent, .Left = left, .Top = top, .Width = width,
            .Height = height, .Visible = visible, .Cursor = Pointer::Hand, .Picture = normal, .HotPicture = hot};
}

// A control that must stay usable where a layer lies over it.
constexpr rt::ControlDescription AboveLayers(rt::ControlDescription control) {
    // The parameter is a copy, so the flag is set on that copy and every other field stays as the
    // wrapped helper filled it in.
    control.AboveLayers = true;
    // Returning the whole description lets the call stand directly as a row of the table, around
    // any other helper.
    return control;
}

// Without a Parent the panel lies directly on the window. The question card and the opening panel
// start visible and are out of sight only through their Left of 400 and 472, beyond the window's
// width of 380; the result panel is hidden as well, so moving it into view is not enough to show
// it.
constexpr rt::ControlDescription Panel(std::string_view name, int left, int top, int width, int height, bool visible,
                                       rt::Colour line) {
    // The line colour decides whether an outline is seen: the question card passes black, which
    // vanishes into the black ground, while the other two panels pass white.
    return {.Kind = ControlKind::ShapeBox, .Name = name, .Left = left, .Top = top, .Width = width, .Height = height,
            .Visible = visible, .BackColour = kBlack, .Line = LineStyle::Solid, .LineWidth = 1, .LineColour = line};
}

// The array's length and element type are deduced from the rows, so every row must be a
// ControlDescription, which is what the helpers return. Parents are given by name, and each
// panel's row comes before those of its children; renaming a panel means changing the Parent text
// of all of them, including the one inside AnswerPanel.
constexpr std::array kControlTable = {
    // Directly on the window, below the panels: the opening panel and the question card
    // cover it when they are brought into view.
    rt::ControlDescription{.Kind = ControlKind::EditBox, .Name = "编辑框1", .Left = 32, .Top = 208, .Width = 336,
                           .Height = 136, .TextColour = kWhite, .BackColour = kBlack, .FontHeight = 19,
                           .Alignment = Align::Left, .Border = BorderStyle::None, .MultiLine = true,
                           .Scroll = ScrollBars::None, .ReadOnly = true, .Text = res::IntroEditInitialContent},

    // The question card.
    Panel("外形_题目卡", 400, 0, 376, 552, true, kBlack),
    rt::ControlDescription{.Kind = ControlKind::TransLabel, .Name = "标签_标题", .Parent = "外形_题目卡", .Left = 17,
                           .Top = 92, .Width = 336, .Height = 120, .TextColour = kWhite, .FontHeight = 19,
                           .Alignment = Align::Centre, .WordWrap = true, .Text = res::ItemTitlePlaceholder},
    rt::ControlDescription{.Kind = ControlKind::PicBox, .Name = "图片框1", .Parent = "外形_题目卡", .Left = 1,
                           .Top = 228, .Width = 376, .Height = 40, .Visible = false, .BackColour = 0x008000},
    rt::ControlDescription{.Kind = ControlKind::CartoonBox, .Name = "动画框1", .Parent = "外形_题目卡", .Left = 1,
                           .Top = 268, .Width = 376, .Height = 40, .Visible = false, .BackColour = 0xC06000},
    AnswerPanel("画板A", 0, 372),
    AnswerPanel("画板B", 1, 436),
    AnswerPanel("画板C", 1, 500),

    // The opening panel.
    Panel("外形_开启界面", 472, -8, 376, 600, true, kWhite),
    rt::ControlDescription{.Kind = ControlKind::PicBox, .Name = "图片框2", .Parent = "外形_开启界面", .Left = 8,
                           .Top = 64, .Width = 360, .Height = 104, .BackColour = kBlack, .Picture = res::title_png,
                           .Fit = kPanelPictureFit},
    PictureButton("按钮_新开", "外形_开启界面", 128, 288, 107, 48, true, res::button_new_png, res::button_new_hot_png),
    PictureButton("按钮_继续", "外形_开启界面", 128, 368, 107, 48, true, res::button_continue_png,
                  res::button_continue_hot_png),
    AuthorLabel("透明标签1", "外形_开启界面", true),

    // The result panel.
    Panel("外形_结果", 416, 8, 376, 592, false, kWhite),
    rt::ControlDescription{.Kind = ControlKind::RichEdit, .Name = "编辑框_汇总", .Parent = "外形_结果", .Left = 40,
                           .Top = 144, .Width = 320, .Height = 304, .Visible = false, .TextColour = kWhite,
                           .BackColour = kBlack, .WordWrap = true, .Border = BorderStyle::SingleLine,
                           .MultiLine = true, .Scroll = ScrollBars::Vertical, .ReadOnly = true},
    rt::ControlDescription{.Kind = ControlKind::EditBox, .Name = "编辑框2", .Parent = "外形_结果", .Left = 24,
                           .Top = 200, .Width = 336, .Height = 280, .Visible = false, .TextColour = kWhite,
                           .BackColour = kBlack, .FontHeight = 19, .Alignment = Align::Left,
                           .Border = BorderStyle::SingleLine, .MultiLine = true, .Scroll = ScrollBars::None,
                           .ReadOnly = true, .Text = rt::JoinedLines<res::PageTextPlaceholder>::View},
    rt::ControlDescription{.Kind = ControlKind::Timer, .Name = "时钟1", .Parent = "外形_结果", .Interval = 0},
    PictureButton("按钮_分享", "外形_结果", 144, 480, 89, 40, false, res::button_share_png, res::button_share_hot_png),
    rt::ControlDescription{.Kind = ControlKind::CommonDlg, .Name = "通用对话框1", .Parent = "外形_结果",
                           .Dialog = rt::DialogKind::Save, .Filter = res::ShareDialogFilter},
    // Above the overlay that darkens the last page: the way out must stay in sight and
    // take clicks through it.
    AboveLayers(PictureButton("按钮_再见", "外形_结果", 248, 480, 89, 40, false, res::button_goodbye_png,
                              res::button_goodbye_hot_png)),
    AuthorLabel("透明标签2", "外形_结果", false),

};

// A row without a Control binds an event of the window itself; the others name their control as
// text. Routines are text too, so renaming a function or a control does not carry over to this
// table: 画板A, for example, stands in two rows here.
constexpr std::array kEventTable = {
    rt::EventBinding{.On = rt::Event::Created, .Routine = "OnMainWindowCreated"},
    rt::EventBinding{.On = rt::Event::FirstActivated, .Routine = "OnMainWindowFirstActivated"},
    rt::EventBinding{.On = rt::Event::MayClose, .Routine = "SaveProgress"},
    rt::EventBinding{.On = rt::Event::LeftUp, .Routine = "OnMainWindowUp"},
    rt::EventBinding{.On = rt::Event::RightUp, .Routine = "OnMainWindowRightUp"},
    rt::EventBinding{.On = rt::Event::Moved, .Routine = "OnMainWindowMoved"},
    rt::EventBinding{.Control = "按钮_再见", .On = rt::Event::Click, .Routine = "OnGoodbyeClick"},
    rt::EventBinding{.Control = "按钮_分享", .On = rt::Event::Click, .Routine = "OnShareClick"},
    rt::EventBinding{.Control = "编辑框2", .On = rt::Event::LeftUp, .Routine = "OnDetailEditUp"},
    rt::EventBinding{.Control = "编辑框2", .On = rt::Event::RightUp, .Routine = "OnDetailEditRightUp"},
    rt::EventBinding{.Control = "编辑框2", .On = rt::Event::GotFocus, .Routine = "OnDetailEditFocus"},
    rt::EventBinding{.Control = "编辑框_汇总", .On = rt::Event::LeftUp, .Routine = "OnSummaryEditUp"},
    rt::EventBinding{.Control = "编辑框_汇总", .On = rt::Event::RightUp, .Routine = "OnSummaryEditRightUp"},
    rt::EventBinding{.Control = "编辑框_汇总", .On = rt::Event::GotFocus, .Routine = "OnSummaryEditFocus"},
    rt::EventBinding{.Control = "外形_结果", .On = rt::Event::LeftUp, .Routine = "OnResultPanelUp"},
    rt::EventBinding{.Control = "外形_结果", .On = rt::Event::RightUp, .Routine = "OnResultPanelRightUp"},
    rt::EventBinding{.Control = "按钮_继续", .On = rt::Event::Click, .Routine = "OnContinueClick"},
    rt::EventBinding{.Control = "按钮_新开", .On = rt::Event::Click, .Routine = "OnNewTestClick"},
    rt::EventBinding{.Control = "画板A", .On = rt::Event::LeftDown, .Routine = "OnAnswerADown"},
    rt::EventBinding{.Control = "画板A", .On = rt::Event::LeftUp, .Routine = "OnAnswerAUp"},
    rt::EventBinding{.Control = "画板B", .On = rt::Event::LeftDown, .Routine = "OnAnswerBDown"},
    rt::EventBinding{.Control = "画板B", .On = rt::Event::LeftUp, .Routine = "OnAnswerBUp"},
    rt::EventBinding{.Control = "画板C", .On = rt::Event::LeftDown, .Routine = "OnAnswerCDown"},
    rt::EventBinding{.Control = "画板C", .On = rt::Event::LeftUp, .Routine = "OnAnswerCUp"},
    rt::EventBinding{.Control = "编辑框1", .On = rt::Event::LeftUp, .Routine = "OnIntroEditUp"},
    rt::EventBinding{.Control = "编辑框1", .On = rt::Event::RightUp, .Routine = "OnIntroEditRightUp"},
};

}  // namespace

// A constexpr object at namespace scope would normally be private to this source file. The earlier
// extern declaration in descriptions.h gives it external linkage, which ProgramWindowDescriptions
// needs to take its address, so that include has to stay.
constexpr rt::WindowDescription Description{
    .Id = Id,
    .Name = "MainWindow",
    .Width = 380,
    .Height = 624,
    .Frame = rt::FrameStyle::Fixed,
    .MinimizeButton = true,
    .MaximizeButton = false,
    .Caption = res::MainWindowCaption,
    .BackColour = kBlack,
    .VisibleWhenLoaded = true,
    .Controls = kControlTable,
    .Events = kEventTable,
};

// Evaluated while compiling: any problem text stops the build, so a faulty row is reported before
// the program can run. This needs Description and both tables to remain constexpr.
static_assert(rt::DescriptionProblem(Description).empty());
// Ties the table to this window's Controls list; a control added, removed or renamed in one has to
// be changed in the other as well.
static_assert(rt::ListsControls(Description, Controls));

}  // namespace MainWindow
