// The unit properties: each finds its unit through the table of loaded windows and does
// nothing (or reads 0) when the unit's window is not loaded.
#include "runtime/units.h"

#include <QWidget>

#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"

namespace rt {

using namespace internal;

namespace {

// The outer rectangle of a unit: a window's on the screen, a control's in its container.
std::optional<QRect> PlaceOf(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    if (!unit) return std::nullopt;
    // A negative `Index` means the window itself; only then is the cast to Form valid.
    if (ref.Index < 0) return static_cast<Form*>(unit)->OuterRect();
    // A unit without a widget has no place: the getters then read 0 and the setters do nothing.
    if (QWidget* widget = unit->Widget()) return widget->geometry();
    return std::nullopt;
}

void Place(const ControlRef& ref, std::optional<int> left, std::optional<int> top, std::optional<int> width,
           std::optional<int> height) {
    UnitBase* unit = FindUnit(ref);
    // The present rectangle fills in the sides the caller left out. For a control, a value here
    // also proves that `Widget()` is not null, which is why `setGeometry` below is called without
    // a test.
    const std::optional<QRect> now = PlaceOf(ref);
    if (!unit || !now) return;
    // Negative sizes become 0, while left and top may be negative. For a unit at (10, 20) sized
    // 100 by 50, SetLeft with 30 gives (30, 20, 100, 50), and SetWidth with -5 gives width 0.
    const QRect next(left.value_or(now->x()), top.value_or(now->y()), std::max(0, width.value_or(now->width())),
                     std::max(0, height.value_or(now->height())));
    // Must make the same choice as PlaceOf, so that a rectangle is written in the coordinates in
    // which it was read.
    if (ref.Index < 0) static_cast<Form*>(unit)->SetOuterRect(next);
    else unit->Widget()->setGeometry(next);
}

}  // namespace

// --- place and visibility ---------------------------------------------------------------

int GetLeft(const ControlRef& unit) { return PlaceOf(unit).value_or(QRect()).x(); }
int GetTop(const ControlRef& unit) { return PlaceOf(unit).value_or(QRect()).y(); }
int GetWidth(const ControlRef& unit) { return PlaceOf(unit).value_or(QRect()).width(); }
int GetHeight(const ControlRef& unit) { return PlaceOf(unit).value_or(QRect()).height(); }
// Empty braces are `nullopt` and keep that side as it is.
void SetLeft(const ControlRef& unit, int left) { Place(unit, left, {}, {}, {}); }
void SetTop(const ControlRef& unit, int top) { Place(unit, {}, top, {}, {}); }
void SetWidth(const ControlRef& unit, int width) { Place(unit, {}, {}, width, {}); }
void SetHeight(const ControlRef& unit, int height) { Place(unit, {}, {}, {}, height); }

// Changes several sides with one geometry update, whereas a row of single setters would pass
// through the places in between.
void MoveUnit(const ControlRef& unit, std::optional<int> left, std::optional<int> top, std::optional<int> width,
              std::optional<int> height) {
    Place(unit, left, top, width, height);
}

bool IsVisible(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    // A unit that has no widget, or whose window is not loaded, counts as not visible.
    if (!unit || !unit->Widget()) return false;
    // A control counts as visible when it is not hidden itself, whether or not its window
    // or container is showing.
    if (ref.Index < 0) return unit->Widget()->isVisible();
    return !unit->Widget()->isHidden();
}

void SetVisible(const ControlRef& ref, bool visible) {
    UnitBase* unit = FindUnit(ref);
    if (!unit || !unit->Widget()) return;
    // Controls only have their own flag changed; the steps below are for windows.
    if (ref.Index >= 0) return unit->Widget()->setVisible(visible);
    auto* form = static_cast<Form*>(unit);
    // Must come before the comparison below: a call that asks for the state the form already has,
    // such as hiding a form not yet shown, returns there but still has to leave this mark while
    // `CreatedDone` is false.
    if (!form->CreatedDone) form->VisibilitySetByProgram = true;
    // Keeps ShowForm from running again for a form that is already visible.
    if (visible == form->isVisible()) return;
    if (!visible) {
        form->hide();
        return;
    }
    ShowForm(*form);
}

int GetClientWidth(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    // `contentsRect` leaves out the widget's contents margins, so the result can be smaller than
    // GetWidth: a control 100 wide with margins of 2 on both sides reads 96.
    return unit && unit->Widget() ? unit->Widget()->contentsRect().width() : 0;
}

int GetClientHeight(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    return unit && unit->Widget() ? unit->Widget()->contentsRect().height() : 0;
}

void SetFocus(const ControlRef& ref) {
    UnitBase* unit = FindUnit(ref);
    // In a window that is not active, Qt only notes the widget and gives it the keyboard focus
    // once the window becomes active.
    if (unit && unit->Widget()) unit->Widget()->setFocus(Qt::OtherFocusReason);
}

// --- texts ------------------------------------------------------------------------------

Text GetCaption(const TransLabelRef& label) {
    // The lookup gives null when there is no such unit, and the caption then reads as an empty
    // text, just like a caption that is really empty.
    auto* unit = FindUnitAs<TransLabelWidget>(label);
    return unit ? unit->Caption() : Text();
}

void SetCaption(const TransLabelRef& label, std::string_view text) {
    // Without a unit the text is dropped, not kept for later; the window must be loaded before the
    // call.
    if (auto* unit = FindUnitAs<TransLabelWidget>(label)) unit->SetCaption(text);
}

Text GetContent(const EditBoxRef& box) {
    auto* unit = FindUnitAs<EditBoxUnit>(box);
    return unit ? unit->Content() : Text();
}

void SetContent(const EditBoxRef& box, std::string_view text) {
    if (auto* unit = FindUnitAs<EditBoxUnit>(box)) unit->SetContent(text);
}

void AppendContent(const EditBoxRef& box, std::string_view text) {
    // Hands over just the added piece, so the caller need not read the content and set it again.
    if (auto* unit = FindUnitAs<EditBoxUnit>(box)) unit->Append(text);
}

Text GetContent(const RichEditRef& box) {
    // The type of the reference selects the overload, and with it the widget class looked up; the
    // edit box versions above look for EditBoxUnit.
    auto* unit = FindUnitAs<RichEditWidget>(box);
    return unit ? unit->Content() : Text();
}

void SetContent(const RichEditRef& box, std::string_view text) {
    if (auto* unit = FindUnitAs<RichEditWidget>(box)) unit->SetContent(text);
}

// --- borders and lines ------------------------------------------------------------------

int GetBorder(const EditBoxRef& box) {
    auto* unit = FindUnitAs<EditBoxUnit>(box);
    // 0 is also the answer for a box that is not loaded, so it does not prove that this style is
    // set.
    return unit ? unit->Border() : 0;
}

void SetBorder(const EditBoxRef& box, int style) {
    if (auto* unit = FindUnitAs<EditBoxUnit>(box)) unit->SetBorder(style);
}

int GetBorder(const RichEditRef& box) {
    auto* unit = FindUnitAs<RichEditWidget>(box);
    return unit ? unit->Border() : 0;
}

void SetBorder(const RichEditRef& box, int style) {
    if (auto* unit = FindUnitAs<RichEditWidget>(box)) unit->SetBorder(style);
}

int GetLineStyle(const ShapeBoxRef& shape) {
    auto* unit = FindUnitAs<ShapeBoxWidget>(shape);
    return unit ? unit->GetLineStyle() : 0;
}

void SetLineStyle(const ShapeBoxRef& shape, int style) {
    if (auto* unit = FindUnitAs<ShapeBoxWidget>(shape)) unit->SetLineStyle(style);
}

// --- pictures ---------------------------------------------------------------------------

std::vector<unsigned char> GetBackPicture(const DrawPanelRef& panel) {
    auto* unit = FindUnitAs<DrawPanelWidget>(panel);
    // The bytes are returned by value: changing them leaves the panel as it is until
    // SetBackPicture is called. An unloaded panel gives an empty vector.
    return unit ? unit->BackPicture() : std::vector<unsigned char>();
}

void SetBackPicture(const DrawPanelRef& panel, Bytes picture) {
    if (auto* unit = FindUnitAs<DrawPanelWidget>(panel)) unit->SetBackPicture(picture);
}

std::vector<unsigned char> GetPicture(const PicBoxRef& box) {
    auto* unit = FindUnitAs<PicBoxWidget>(box);
    // As with the panel, the caller gets bytes of its own, and must pass them to SetPicture for a
    // change to show.
    return unit ? unit->Picture() : std::vector<unsigned char>();
}

void SetPicture(const PicBoxRef& box, Bytes picture) {
    if (auto* unit = FindUnitAs<PicBoxWidget>(box)) unit->SetPicture(picture);
}

// --- timers -----------------------------------------------------------------------------

int GetInterval(const TimerRef& timer) {
    auto* unit = FindUnitAs<TimerUnit>(timer);
    // An interval of 0 may also mean that the timer's window is not loaded.
    return unit ? unit->Interval() : 0;
}

void SetInterval(const TimerRef& timer, int ms) {
    // The new interval goes to the loaded unit only; set before loading, it would be lost.
    if (auto* unit = FindUnitAs<TimerUnit>(timer)) unit->SetInterval(ms);
}

// --- dialogs ----------------------------------------------------------------------------

FilePath GetFileName(const CommonDlgRef& dialog) {
    auto* unit = FindUnitAs<CommonDlgUnit>(dialog);
    // The name is a field of the dialog's unit, so it can be read only while that unit exists;
    // otherwise the path is empty.
    return unit ? unit->FileName : FilePath();
}

void SetFileName(const CommonDlgRef& dialog, std::string_view name) {
    // The text is turned into a FilePath only once the unit is found, and replaces the former name
    // entirely.
    if (auto* unit = FindUnitAs<CommonDlgUnit>(dialog)) unit->FileName = FilePath(name);
}

}  // namespace rt
