// Inside the runtime only: the Qt classes behind the program's units. One small class per
// kind of control, each showing its description's settings and reporting its input to the
// routines bound to it; none holds program logic. `Form` is a loaded window: the top-level
// client area of a window without a parent, or a layer inside its parent's top-level
// window.
//
// Index: UnitBase · UnitWidget · controls · Form
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/routines.h"
#include "runtime/text.h"
#include "runtime/window_description.h"

class QEventLoop;
class QGraphicsOpacityEffect;
class QMouseEvent;

namespace rt::internal {

class Form;

inline constexpr int kEventCount = static_cast<int>(Event::Tick) + 1;
using UnitRoutines = std::array<AnyRoutine, kEventCount>;

// --- UnitBase ---------------------------------------------------------------------------

// What every unit has: its window and its place in the window's control table (-1 for the
// window itself).
class UnitBase {
public:
    UnitBase(Form& form, int index) : form_(form), index_(index) {}
    virtual ~UnitBase() = default;
    UnitBase(const UnitBase&) = delete;
    UnitBase& operator=(const UnitBase&) = delete;

    virtual QWidget* Widget() { return nullptr; }
    Form& OwnerForm() const { return form_; }
    int Index() const { return index_; }
    // A button released over this unit after it was pressed elsewhere: its routine runs
    // with the point in the unit's coordinates.
    void ReleasedHere(Event event, QPoint global, int keys);

protected:
    void Fire(Event event);
    std::optional<bool> FireMouse(Event event, int x, int y, int keys);

private:
    Form& form_;
    int index_;
};

// --- UnitWidget -------------------------------------------------------------------------

int KeyState(Qt::KeyboardModifiers modifiers);
inline bool Dropped(const std::optional<bool>& answer) { return answer.has_value() && !*answer; }
// A button press on a unit activates its window, as a click does on any platform.
void NoteInputOn(Form& form);
// The unit that takes a button message at `global`, the innermost one under the pointer,
// or nullptr over no program window or over one a modal window keeps from input.
// `pressed` is the widget that had the press.
UnitBase* UnitTakingInputAt(QPoint global, QWidget& pressed);

// Reports presses, releases and focus of a widget to its unit's routines. A routine that
// answers false drops the button message: the widget then does not see it at all.
template <typename Base>
class UnitWidget : public Base, public UnitBase {
public:
    UnitWidget(Form& form, int index, QWidget* parent) : Base(parent), UnitBase(form, index) {}
    QWidget* Widget() override { return this; }

protected:
    // A button takes the releases of its presses wherever the pointer is, and clicks only
    // when the release is over it.
    virtual bool KeepsItsReleases() const { return false; }
    virtual void AfterLeftPress(QMouseEvent*) {}
    virtual void AfterLeftRelease(QMouseEvent*) {}
    virtual void AfterRightRelease(QMouseEvent*) {}

    void mousePressEvent(QMouseEvent* e) override {
        NoteInputOn(OwnerForm());
        if (e->button() == Qt::LeftButton && Dropped(FireMouseFor(Event::LeftDown, e))) return e->accept();
        Base::mousePressEvent(e);
        e->accept();
        if (e->button() == Qt::LeftButton) AfterLeftPress(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool left = e->button() == Qt::LeftButton, right = e->button() == Qt::RightButton;
        const Event event = left ? Event::LeftUp : Event::RightUp;
        // Qt gives a release to the widget that had the press. The routines take it where
        // the pointer is: a press on one answer panel and a release on another answers
        // with the second, a release off the panels answers nothing.
        UnitBase* under =
            (left || right) && !KeepsItsReleases() ? UnitTakingInputAt(e->globalPosition().toPoint(), *this) : this;
        if (under != this) {
            const QPoint global = e->globalPosition().toPoint();
            const int keys = KeyState(e->modifiers());
            Base::mouseReleaseEvent(e);
            e->accept();
            if (under) under->ReleasedHere(event, global, keys);  // last: it may destroy this widget
            return;
        }
        if ((left || right) && Dropped(FireMouseFor(event, e))) return e->accept();
        Base::mouseReleaseEvent(e);
        e->accept();
        if (left) AfterLeftRelease(e);
        if (right) AfterRightRelease(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        Fire(Event::GotFocus);
    }

private:
    std::optional<bool> FireMouseFor(Event event, QMouseEvent* e) {
        const QPoint at = this->mapFromGlobal(e->globalPosition().toPoint());
        return FireMouse(event, at.x(), at.y(), KeyState(e->modifiers()));
    }
};

// --- controls ---------------------------------------------------------------------------

// The colour of single-line borders: the classic window-frame colour.
inline constexpr Colour kWindowFrameColour = 0x000000;

Qt::Alignment HorizontalAlignment(Align align);
Qt::CursorShape CursorOf(Pointer pointer);
// The frame of a box for a value of the Border property.
void ApplyBorder(QFrame& box, int style);
// The context menu of a read-only box at `at` (global): nothing can be selected there, so
// its one item copies all the box holds then, as `content` gives it.
void PopUpCopyMenu(QWidget& box, std::function<QString()> content, QPoint at);

// What the runtime asks of an edit box, whichever widget shows it.
class EditBoxUnit {
public:
    virtual ~EditBoxUnit() = default;
    virtual void SetContent(std::string_view gbk) = 0;
    virtual Text Content() const = 0;
    // At the end, the end then in view; never undoable.
    virtual void Append(std::string_view gbk) = 0;
    virtual void SetBorder(int style) = 0;
    virtual int Border() const = 0;
};

// The editable edit boxes and the rich-edit boxes share this: colours, font, border,
// read-only look, pointer, and a context menu that opens on the right button's release
// unless its routine dropped the release. (A read-only edit box is a ReadOnlyEditWidget.)
template <typename Base>
class EditWidget : public UnitWidget<Base>, public EditBoxUnit {
public:
    EditWidget(Form& form, int index, QWidget* parent, const ControlDescription& d);
    void SetContent(std::string_view gbk) override;
    Text Content() const override;
    void Append(std::string_view gbk) override;
    void SetBorder(int style) override;
    int Border() const override { return border_; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void AfterRightRelease(QMouseEvent* e) override;

private:
    int border_ = 0;
};

using EditBoxWidget = EditWidget<QPlainTextEdit>;
using RichEditWidget = EditWidget<QTextEdit>;

class TransLabelWidget final : public UnitWidget<QLabel> {
public:
    TransLabelWidget(Form& form, int index, QWidget* parent, const ControlDescription& d);
    void SetCaption(std::string_view gbk);
    Text Caption() const;
};

// A picture and the bytes of the file it came from, which the picture properties read back.
// A stretched picture is kept only as its box shows it, at the box's size.
struct PictureData {
    std::vector<unsigned char> Bytes;
    QImage Image;
    // `image`: the picture decoded already; else it is decoded, and scaled to `size` if given.
    void Set(rt::Bytes bytes, QImage image = {}, QSize size = {});
};

class PicBoxWidget final : public UnitWidget<QWidget> {
public:
    PicBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d, QImage picture);
    void SetPicture(Bytes bytes);
    const std::vector<unsigned char>& Picture() const { return picture_.Bytes; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_;
    PictureFit fit_;
    PictureData picture_;
};

class PicBtnWidget final : public UnitWidget<QWidget> {
public:
    PicBtnWidget(Form& form, int index, QWidget* parent, const ControlDescription& d, QImage normal, QImage hot);
    bool IsHot() const { return hot_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool KeepsItsReleases() const override { return true; }
    void AfterLeftPress(QMouseEvent*) override { pressed_ = true; }
    void AfterLeftRelease(QMouseEvent* e) override;

private:
    QImage normal_, hotPicture_;
    bool hot_ = false;
    bool pressed_ = false;
};

class ShapeBoxWidget final : public UnitWidget<QWidget> {
public:
    ShapeBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d);
    void SetLineStyle(int style);
    int GetLineStyle() const { return line_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_, lineColour_;
    int line_;
    int lineWidth_;
};

// A panel with a background colour and picture and, above them, a drawing layer that
// keeps what is drawn across repaints.
class DrawPanelWidget final : public UnitWidget<QWidget> {
public:
    DrawPanelWidget(Form& form, int index, QWidget* parent, const ControlDescription& d, QImage picture);
    void SetBackPicture(Bytes bytes);
    const std::vector<unsigned char>& BackPicture() const { return picture_.Bytes; }
    // The drawing layer, transparent where nothing is drawn, always of the panel's size
    // (also while the panel has not been shown and has had no resize event yet).
    QImage& Layer();
    QColor TextColour() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void FitLayer();

    QColor back_;
    QColor text_;
    PictureFit fit_;
    PictureData picture_;
    QImage layer_;
};

// An object of a cartoon box: a picture at a place, drawn at its size (the picture's size
// at the object's scale); later objects lie above earlier ones.
struct CartoonObject {
    int Id = 0;
    QPoint Place;
    QImage Picture;
    QSize Size{0, 0};
    int HorizontalScale = 1000;  // per mille
    int VerticalScale = 1000;
};

class CartoonBoxWidget final : public UnitWidget<QWidget> {
public:
    CartoonBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d);
    std::vector<CartoonObject>& Objects() { return objects_; }
    int TakeObjectId() { return ++lastObjectId_; }
    QColor Background() const { return back_; }
    // The box's look with its top left at the painter's origin: `background`, then the
    // objects, cut at the box's edges.
    void PaintContent(QPainter& painter, const QColor& background) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_;
    std::vector<CartoonObject> objects_;
    int lastObjectId_ = 0;
};

class TimerUnit final : public QObject, public UnitBase {
public:
    TimerUnit(Form& form, int index, const ControlDescription& d);
    ~TimerUnit() override;
    void SetInterval(int ms);  // 0 or less stops it
    int Interval() const { return interval_; }
    void Stop();  // the window is gone; the interval stays as it was
    bool Running() const { return timer_.isActive() || virtualDue_.has_value(); }
    void Tick() { Fire(Event::Tick); }
    // On a clock with its own time: posts the tick that is due by `now`, if none waits yet.
    void PostDueTick(long long now);

private:
    QTimer timer_;
    int interval_ = 0;
    std::optional<long long> virtualDue_;  // running on the clock's time: when it is due
    bool tickWaiting_ = false;
};

// Tells the timers that run on the clock's time that it is `now` there.
void TimeHasPassed(long long now);

class CommonDlgUnit final : public QObject, public UnitBase {
public:
    CommonDlgUnit(Form& form, int index, const ControlDescription& d);
    Text FileName;
    Text Filter;
    Text Title;
    Text InitialFolder;
    DialogKind Kind;
};

// --- Form -------------------------------------------------------------------------------

class Form final : public UnitWidget<QWidget> {
public:
    // `host` is the top-level form of the parent window for a window loaded with a parent.
    Form(const WindowDescription& d, std::vector<UnitRoutines> routines, Form* host, WindowId parent);

    WindowId Id() const { return description_.Id; }
    const WindowDescription& Description() const { return description_; }
    WindowId ParentId() const { return parent_; }
    bool IsLayer() const { return host_ != nullptr; }
    bool Alive() const { return alive_; }
    intptr_t Handle() const { return handle_; }

    void AddUnit(UnitBase* unit) { units_.push_back(unit); }
    UnitBase* Unit(int index) const;
    const std::vector<UnitBase*>& Units() const { return units_; }

    // The window's outer rectangle in screen coordinates, and its frame (4, 26, 4, 4 for a
    // fixed frame, none for a frameless window). The client area is the rectangle less
    // the frame, wherever the window manager puts its own decorations.
    QMargins Frame() const;
    QRect OuterRect() const;
    void SetOuterRect(const QRect& outer);
    void SetAlpha(int alpha);
    int Alpha() const { return alpha_; }

    // The controls of a window that stay above its layers (AboveLayers in their
    // description): every layer of the window is shaped around them, wherever they, their
    // containers or the layer move, so that they show through it as they are and the
    // pointer reaches them there.
    void KeepAboveLayers(QWidget& control);
    void ShapeLayers();

    // Running bound routines; nothing runs once the window is destroyed.
    void RunPlain(int unit, Event event);
    std::optional<bool> RunMouse(int unit, Event event, int x, int y, int keys);
    std::optional<bool> RunCloseQuery();

    // Life cycle, driven by runtime/windows.cpp.
    void MarkDestroyed() { alive_ = false; }
    void MarkCreated();  // Created has run; from now on moves are reported
    bool CreatedDone = false;
    bool FirstActivationDone = false;
    bool VisibilitySetByProgram = false;
    QEventLoop* ModalLoop = nullptr;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // A layer: its rectangle less the host's controls that stay above it.
    void ShapeAroundControlsAbove();

    const WindowDescription& description_;
    std::vector<UnitRoutines> routines_;  // [0] the window, [i + 1] control i
    Form* host_;
    WindowId parent_;
    intptr_t handle_;
    bool alive_ = true;
    int alpha_ = 255;
    QPoint reportedPlace_;  // the outer top left when Moved last ran (or creation ended)
    QGraphicsOpacityEffect* opacity_ = nullptr;
    QObject* aboveLayersWatcher_ = nullptr;
    std::vector<UnitBase*> units_;
};

}  // namespace rt::internal
