// The test seams: Qt events built and sent as the platform would deliver them.
#include "runtime/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QFontInfo>
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstring>

#include "runtime/application.h"
#include "runtime/common_dialog.h"
#include "runtime/interaction.h"
#include "runtime/message_box.h"
#include "runtime/qt_support.h"
#include "runtime/qt_text_box.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"

namespace rt::testing {

using namespace internal;

namespace {

Qt::KeyboardModifiers Modifiers(int keys) {
    Qt::KeyboardModifiers modifiers;
    if (keys & kKeyCtrl) modifiers |= Qt::ControlModifier;
    if (keys & kKeyShift) modifiers |= Qt::ShiftModifier;
    if (keys & kKeyAlt) modifiers |= Qt::AltModifier;
    return modifiers;
}

// Sends a button event to the deepest visible widget of `area` at `at` (area coordinates).
void SendButton(QWidget* area, QEvent::Type type, Button button, QPoint at, int keys) {
    if (!area) return;
    QWidget* target = area->childAt(at);
    if (!target) target = area;
    const QPoint local = target == area ? at : target->mapFrom(area, at);
    const Qt::MouseButton qtButton = button == Button::Left ? Qt::LeftButton : Qt::RightButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(qtButton) : Qt::NoButton;
    if (type == QEvent::MouseButtonPress) {
        // What Qt does before it delivers a press from the platform: the first widget from
        // the target up that takes the focus by a click gets it.
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (w->isWindow()) break;
        }
    }
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), qtButton, held, Modifiers(keys));
    QApplication::sendEvent(target, &event);
}

QWidget* WidgetOf(const ControlRef& unit) {
    UnitBase* found = FindUnit(unit);
    return found ? found->Widget() : nullptr;
}

QWidget* TopLevelOf(WindowId window) {
    Form* form = FindForm(window);
    return form ? form->window() : nullptr;
}

}  // namespace

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "mirevo-test";
    static char* argv[] = {name, nullptr};
    static Application* application = new Application(argc, argv);
    (void)application;
}

void ResetRuntime() {
    DestroyAllWindows();
    ForgetExitRoutines();
    ForgetEndOfSession();
    TakeShownMessageBoxes();
    TakeShownCommonDialogs();
    SetClock(nullptr);
    SetDialogMode(DialogMode::Automatic);
    CloseContextMenus();
}

void PressMouse(const ControlRef& unit, Button button, int x, int y, int keys) {
    SendButton(WidgetOf(unit), QEvent::MouseButtonPress, button, {x, y}, keys);
}

void ReleaseMouse(const ControlRef& unit, Button button, int x, int y, int keys) {
    SendButton(WidgetOf(unit), QEvent::MouseButtonRelease, button, {x, y}, keys);
}

void ClickMouse(const ControlRef& unit, Button button, int x, int y, int keys) {
    PressMouse(unit, button, x, y, keys);
    ReleaseMouse(unit, button, x, y, keys);
}

void PressMouseAt(WindowId window, Button button, int x, int y) {
    SendButton(TopLevelOf(window), QEvent::MouseButtonPress, button, {x, y}, 0);
}

void ReleaseMouseAt(WindowId window, Button button, int x, int y) {
    SendButton(TopLevelOf(window), QEvent::MouseButtonRelease, button, {x, y}, 0);
}

void MoveMouseInto(const ControlRef& unit) {
    QWidget* widget = WidgetOf(unit);
    if (!widget) return;
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent event(centre, widget->mapToGlobal(centre), widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
}

void MoveMouseOut(const ControlRef& unit) {
    if (QWidget* widget = WidgetOf(unit)) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(widget, &event);
    }
}

void PostCloseRequest(WindowId window) {
    if (Form* form = FindForm(window)) QCoreApplication::postEvent(form, new QCloseEvent);
}

void CallLater(std::function<void()> action) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

void FireTimer(const TimerRef& timer) {
    BusyScope busy;
    if (auto* unit = FindUnitAs<TimerUnit>(timer)) unit->Tick();
}

bool IsTimerRunning(const TimerRef& timer) {
    auto* unit = FindUnitAs<TimerUnit>(timer);
    return unit && unit->Running();
}

namespace {
Picture ToPicture(const QImage& grabbed) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGBA8888);
    Picture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Rgba.resize(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4);
    const size_t rowBytes = static_cast<size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture.Rgba.data() + rowBytes * static_cast<size_t>(y), image.constScanLine(y), rowBytes);
    return picture;
}
}  // namespace

Picture GrabWindow(WindowId window) {
    QWidget* top = TopLevelOf(window);
    if (!top) return {};
    return ToPicture(top->grab().toImage());
}

Picture GrabScreen(WindowId window) {
    QWidget* top = TopLevelOf(window);
    if (!top || !top->windowHandle() || !top->windowHandle()->screen()) return {};
    return ToPicture(top->windowHandle()->screen()->grabWindow(top->winId()).toImage());
}

Colour PixelAt(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) return 0;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.Width) + static_cast<size_t>(x)) * 4;
    return static_cast<Colour>(picture.Rgba[at]) | static_cast<Colour>(picture.Rgba[at + 1]) << 8 |
           static_cast<Colour>(picture.Rgba[at + 2]) << 16;
}

void VirtualClock::Sleep(int ms) {
    Pauses.push_back(ms);
    Advance(ms);
}

void VirtualClock::Advance(int ms) {
    if (ms > 0) now_ += ms;
    TimeHasPassed(now_);
}

bool IsContextMenuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

void CloseContextMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

bool ChooseContextMenuItem(std::string_view label) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    for (QAction* action : menu->actions()) {
        if (action->text() != ToQString(label)) continue;
        action->trigger();
        menu->close();
        return true;
    }
    return false;
}

Text ClipboardText() { return FromQStringLines(QGuiApplication::clipboard()->text()); }

bool HasFocus(const ControlRef& unit) {
    QWidget* widget = WidgetOf(unit);
    return widget && widget->hasFocus();
}

std::string FontFamilyOf(const ControlRef& unit) {
    QWidget* widget = WidgetOf(unit);
    return widget ? QFontInfo(widget->font()).family().toStdString() : std::string();
}

int FontPixelHeightOf(const ControlRef& unit) {
    QWidget* widget = WidgetOf(unit);
    return widget ? widget->font().pixelSize() : 0;
}

Pointer PointerOf(const ControlRef& unit) {
    QWidget* widget = WidgetOf(unit);
    if (!widget) return Pointer::Arrow;
    QWidget* under = widget->childAt(widget->width() / 2, widget->height() / 2);
    if (!under) under = widget;
    return under->cursor().shape() == Qt::PointingHandCursor ? Pointer::Hand : Pointer::Arrow;
}

BoxLines LinesOf(const EditBoxRef& box) {
    auto* edit = FindUnitAs<ReadOnlyEditWidget>(box);
    if (!edit) return {};
    BoxLines lines;
    const WrappedText& wrapped = edit->Wrapped();
    for (const WrappedText::Line& line : wrapped.Lines()) lines.Lines.push_back(FromQString(wrapped.TextOf(line)));
    lines.FirstShown = edit->FirstShownLine();
    lines.Shown = edit->ShownLineCount();
    return lines;
}

void TurnWheel(const ControlRef& unit, int notches) {
    QWidget* widget = WidgetOf(unit);
    if (!widget) return;
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

namespace {
QMessageBox* WaitingBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
}  // namespace

std::optional<OpenDialog> CurrentDialog() {
    QMessageBox* box = WaitingBox();
    if (!box) return std::nullopt;
    OpenDialog dialog;
    dialog.Caption = FromQString(box->windowTitle());
    dialog.Message = FromQStringLines(box->text());
    for (QAbstractButton* button : box->buttons()) dialog.Buttons.push_back(FromQString(button->text()));
    dialog.ErrorIcon = box->icon() == QMessageBox::Critical;
    dialog.HasOwner = box->parentWidget() != nullptr;
    return dialog;
}

bool PressDialogButton(std::string_view label) {
    QMessageBox* box = WaitingBox();
    if (!box) return false;
    for (QAbstractButton* button : box->buttons()) {
        if (FromQString(button->text()) != label) continue;
        button->click();
        return true;
    }
    return false;
}

}  // namespace rt::testing
