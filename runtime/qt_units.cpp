// The Qt classes of the program's units: each takes its settings from its row of the
// control table and reports input to the routines bound to it.
//
// Index: UnitBase · edit boxes · label · picture box · picture button · shape box ·
//        draw panel · cartoon box · timer · dialog · Form
#include "runtime/qt_units.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTextCursor>

#include <algorithm>

#include "runtime/files.h"
#include "runtime/messages.h"
#include "runtime/qt_support.h"
#include "runtime/qt_windows.h"
#include "runtime_texts.h"

namespace rt::internal {

// --- UnitBase ---------------------------------------------------------------------------

void UnitBase::Fire(Event event) { form_.RunPlain(index_, event); }

// Passes on the routine's answer, or nullopt when the window is destroyed or no mouse routine is
// bound. The difference matters: Dropped() takes only a present false as a refusal, so an unbound
// event leaves the widget to its normal handling.
std::optional<bool> UnitBase::FireMouse(Event event, int x, int y, int keys) {
    return form_.RunMouse(index_, event, x, y, keys);
}

// The routine's answer goes unused: the widget that had the press has already handled the release
// by now. Units without a widget, such as timers, ignore the call. For a widget whose top left is
// at global (300, 200), a release at (310, 205) is reported as (10, 5).
void UnitBase::ReleasedHere(Event event, QPoint global, int keys) {
    QWidget* widget = Widget();
    if (!widget) return;
    const QPoint at = widget->mapFromGlobal(global);
    FireMouse(event, at.x(), at.y(), keys);
}

UnitBase* UnitTakingInputAt(QPoint global, QWidget& pressed) {
    // The pressed widget's own window first: a window of the program that lies over it
    // (the notice) is modal and keeps the press from starting there. Elsewhere the
    // platform says which window lies at the point.
    QWidget* top = pressed.window();
    QWidget* widget = nullptr;
    if (const QPoint at = top->mapFromGlobal(global); top->rect().contains(at)) {
        // childAt gives null where no child lies at the point. The window itself is then the
        // target, so a release on bare background still reaches the form's own routines.
        widget = top->childAt(at);
        if (!widget) widget = top;
    } else {
        widget = QApplication::widgetAt(global);
    }
    if (!widget || BlockedByModal(*widget)) return nullptr;
    // The widget found may be an inner part and no unit, such as the viewport of an edit box, so
    // the search climbs to the nearest ancestor that is one. A Form is a unit too, with index -1,
    // which makes it the last candidate in a program window.
    for (; widget; widget = widget->parentWidget())
        if (auto* unit = dynamic_cast<UnitBase*>(widget)) return unit;
    return nullptr;
}

// The flags combine: Ctrl and Shift held together give kKeyCtrl | kKeyShift, and no modifier gives
// 0.
int KeyState(Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (modifiers & Qt::ControlModifier) keys |= kKeyCtrl;
    if (modifiers & Qt::ShiftModifier) keys |= kKeyShift;
    if (modifiers & Qt::AltModifier) keys |= kKeyAlt;
    return keys;
}

Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

Qt::CursorShape CursorOf(Pointer pointer) {
    return pointer == Pointer::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

// Takes the raw property value, so a number outside BorderStyle can arrive; it ends in the default
// case and shows no frame.
void ApplyBorder(QFrame& box, int style) {
    switch (static_cast<BorderStyle>(style)) {
    case BorderStyle::SingleLine:
        box.setFrameStyle(QFrame::Box | QFrame::Plain);
        box.setLineWidth(1);
        break;
    case BorderStyle::Sunken:
        box.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box.setLineWidth(2);
        break;
    case BorderStyle::ShallowSunken:
        box.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box.setLineWidth(1);
        break;
    case BorderStyle::Raised:
        box.setFrameStyle(QFrame::Panel | QFrame::Raised);
        box.setLineWidth(2);
        break;
    case BorderStyle::Framed:
        box.setFrameStyle(QFrame::Box | QFrame::Sunken);
        box.setLineWidth(1);
        // A sunken box is two lines with a middle band, so this frame is 1 + 1 + 1 = 3 pixels
        // wide. The middle width stays set when the style changes later, which has no effect
        // there: the other styles are a plain box or panels, and neither draws a middle band.
        box.setMidLineWidth(1);
        break;
    default: box.setFrameStyle(QFrame::NoFrame); break;
    }
}

// Returns at once, with the menu still open; the menu deletes itself when it closes. `content` is
// called when the item is chosen, not when the menu opens, so the clipboard gets the text as it
// stands at that moment.
void PopUpCopyMenu(QWidget& box, std::function<QString()> content, QPoint at) {
    // A child of the box: gone with it, so the box is there whenever the item is chosen.
    auto* menu = new QMenu(&box);
    QObject::connect(menu->addAction(ToQString(runtime_texts::MenuCopy)), &QAction::triggered, &box,
                     [content = std::move(content)] { QGuiApplication::clipboard()->setText(content()); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

// --- edit boxes -------------------------------------------------------------------------

template <typename Base>
EditWidget<Base>::EditWidget(Form& form, int index, QWidget* parent, const ControlDescription& d)
    : UnitWidget<Base>(form, index, parent) {
    this->setFont(std::is_same_v<Base, QTextEdit> ? ProgramFaceFont(d.FontHeight) : ProgramFont(d.FontHeight));
    QPalette palette = this->palette();
    const QColor back = ToQColor(d.BackColour), text = ToQColor(d.TextColour);
    // All three groups get the same colours, so the box looks the same in an inactive window or
    // when disabled, where Qt would otherwise use the style's own shades.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, ToQColor(kWindowFrameColour));
        if (d.ReadOnly) {
            // A read-only box never shows a selection.
            palette.setColor(group, QPalette::Highlight, back);
            palette.setColor(group, QPalette::HighlightedText, text);
        }
    }
    this->setPalette(palette);
    // The frame is drawn in the foreground role's colour, which would follow Base to Text.
    this->setBackgroundRole(QPalette::Base);
    this->setForegroundRole(QPalette::WindowText);

    const bool horizontal = d.Scroll == ScrollBars::Horizontal || d.Scroll == ScrollBars::Both;
    const bool vertical = d.Scroll == ScrollBars::Vertical || d.Scroll == ScrollBars::Both;
    this->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    this->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    // A multi-line box without a horizontal scroll bar wraps at its width.
    QTextOption option = this->document()->defaultTextOption();
    // Wrapping is set twice, here in the document's option and below as the widget's line wrap
    // mode, and both follow the same condition. A multi-line box with WordWrap off wraps if its
    // scroll bars are Vertical, but not if they are Both, since the horizontal bar then reaches
    // the long lines.
    option.setAlignment(HorizontalAlignment(d.Alignment));
    option.setWrapMode(d.MultiLine && (d.WordWrap || !horizontal) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                                   : QTextOption::NoWrap);
    this->document()->setDefaultTextOption(option);
    this->document()->setDocumentMargin(2);
    // The branches inside are chosen at compile time because each base class has its own
    // LineWrapMode enumeration; a plain `if` would have to compile both for either base.
    if (d.MultiLine && (d.WordWrap || !horizontal)) {
        if constexpr (std::is_same_v<Base, QPlainTextEdit>) this->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        else this->setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        if constexpr (std::is_same_v<Base, QPlainTextEdit>) this->setLineWrapMode(QPlainTextEdit::NoWrap);
        else this->setLineWrapMode(QTextEdit::NoWrap);
    }

    if (d.ReadOnly) {
        // No caret and no selection by the mouse; the box still takes the focus.
        this->setReadOnly(true);
        this->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    this->setFocusPolicy(Qt::StrongFocus);
    // The text area is a child widget with a pointer of its own, so setting the pointer on the box
    // alone would change it only over the frame.
    this->viewport()->setCursor(CursorOf(d.Cursor));
    this->setCursor(CursorOf(d.Cursor));
    SetBorder(static_cast<int>(d.Border));
    this->setUndoRedoEnabled(false);  // the program's boxes are written by the program alone
    SetContent(d.Text);
}

template <typename Base>
void EditWidget<Base>::SetContent(std::string_view gbk) {
    this->setPlainText(ToQStringLines(gbk));
}

// Inserts exactly at the end without starting a new paragraph: appending "cd" to "ab" gives
// "abcd", and a line break has to come with the text. The insertion uses its own cursor; making it
// the box's cursor is what lets ensureCursorVisible scroll to the end, and it replaces the cursor
// position or selection the box had.
template <typename Base>
void EditWidget<Base>::Append(std::string_view gbk) {
    QTextCursor cursor(this->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQStringLines(gbk));
    this->setTextCursor(cursor);
    this->ensureCursorVisible();
}

template <typename Base>
Text EditWidget<Base>::Content() const {
    return FromQStringLines(this->toPlainText());
}

// The value is kept as given, so Border() reads back what was set even when it is no known style
// and draws no frame.
template <typename Base>
void EditWidget<Base>::SetBorder(int style) {
    border_ = style;
    ApplyBorder(*this, style);
}

template <typename Base>
void EditWidget<Base>::contextMenuEvent(QContextMenuEvent* e) {
    // The menu of a mouse click opens on the release (AfterRightRelease), where the
    // routine bound to the release can drop it; the keyboard's menu key opens it here.
    if (e->reason() == QContextMenuEvent::Mouse) return e->accept();
    Base::contextMenuEvent(e);
}

// Runs only when the release was over this box and its routine did not drop it. An editable box
// gets Qt's standard edit menu. Both menus are opened without waiting, so each has to delete
// itself on closing.
template <typename Base>
void EditWidget<Base>::AfterRightRelease(QMouseEvent* e) {
    if (this->isReadOnly())
        return PopUpCopyMenu(*this, [this] { return this->toPlainText(); }, e->globalPosition().toPoint());
    QMenu* menu = this->createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPosition().toPoint());
}

// The member templates are defined in this file only, so these two lines generate the code other
// files link against. A further base class would need its own line here, and the constructor's
// else branches, which assume QTextEdit, would have to know it.
template class EditWidget<QPlainTextEdit>;
template class EditWidget<QTextEdit>;

// --- label ------------------------------------------------------------------------------

TransLabelWidget::TransLabelWidget(Form& form, int index, QWidget* parent, const ControlDescription& d)
    : UnitWidget<QLabel>(form, index, parent) {
    setFont(ProgramFont(d.FontHeight));
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, ToQColor(d.TextColour));
    setPalette(palette);
    // The label paints no background, so whatever lies behind it shows between the letters.
    setAutoFillBackground(false);
    // Without this QLabel guesses the format, and a caption containing something like <b> would be
    // shown as markup instead of as its characters.
    setTextFormat(Qt::PlainText);
    setAlignment(HorizontalAlignment(d.Alignment) | (d.VerticalCentre ? Qt::AlignVCenter : Qt::AlignTop));
    setWordWrap(d.WordWrap);
    setCursor(CursorOf(d.Cursor));
    SetCaption(d.Text);
}

void TransLabelWidget::SetCaption(std::string_view gbk) { setText(ToQStringLines(gbk)); }

Text TransLabelWidget::Caption() const { return FromQStringLines(text()); }

// --- picture box ------------------------------------------------------------------------

void PictureData::Set(rt::Bytes bytes, QImage image, QSize size) {
    // The program sets the picture a unit shows again and again (the answer panels', for
    // every item): that keeps the decoded picture, shared as it was.
    const bool same = std::equal(bytes.begin(), bytes.end(), Bytes.begin(), Bytes.end());
    // Returning early needs a picture already held and a size that fits. The same bytes set again
    // for a 96 x 96 box cost nothing, but once the box is 120 x 96 the held size differs and the
    // bytes are decoded anew. An empty `size` accepts the held picture at whatever size it has.
    if (same && image.isNull() && !Image.isNull() && (size.isEmpty() || Image.size() == size)) return;
    Bytes.assign(bytes.begin(), bytes.end());
    // A picture handed in is taken as it is, without scaling to `size`.
    Image = image.isNull() ? DecodeToImage(bytes, size) : std::move(image);
    if (Image.isNull()) Bytes.clear();  // what cannot be shown is no picture
}

PicBoxWidget::PicBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d, QImage picture)
    : UnitWidget<QWidget>(form, index, parent), back_(ToQColor(d.BackColour)), fit_(d.Fit) {
    // No size is passed, so a picture decoded here keeps its natural size; for a stretched box the
    // first paint scales it.
    picture_.Set(d.Picture, std::move(picture));
    setCursor(CursorOf(d.Cursor));
}

// A stretched picture is decoded straight to the box's current size, which spares the next paint
// the work; for the other fits the empty size keeps the natural one.
void PicBoxWidget::SetPicture(Bytes bytes) {
    picture_.Set(bytes, {}, fit_ == PictureFit::Stretch ? size() : QSize());
    update();
}

void PicBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (picture_.Image.isNull()) return;
    if (fit_ != PictureFit::Stretch) return DrawPicture(painter, rect(), picture_.Image, fit_);
    // Scaled by area, which keeps strong reductions (500 to 96 pixels) sharp where the
    // painter's own filtering would blur them. A box that has been resized since scales the
    // picture again from its bytes.
    if (picture_.Image.size() != size()) picture_.Image = DecodeToImage(picture_.Bytes, size());
    // The picture now has the box's size, so it is placed at the top left and not stretched a
    // second time.
    DrawPicture(painter, rect(), picture_.Image, PictureFit::TopLeft);
}

// --- picture button ---------------------------------------------------------------------

PicBtnWidget::PicBtnWidget(Form& form, int index, QWidget* parent, const ControlDescription& d, QImage normal,
                           QImage hot)
    : UnitWidget<QWidget>(form, index, parent), normal_(std::move(normal)), hotPicture_(std::move(hot)) {
    setCursor(CursorOf(d.Cursor));
}

void PicBtnWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A button without a hot picture keeps its normal one while the pointer is over it.
    const QImage& picture = hot_ && !hotPicture_.isNull() ? hotPicture_ : normal_;
    DrawPicture(painter, rect(), picture, PictureFit::TopLeft);
}

void PicBtnWidget::enterEvent(QEnterEvent*) {
    hot_ = true;
    update();
}

void PicBtnWidget::leaveEvent(QEvent*) {
    hot_ = false;
    update();
}

// `pressed_` is set only by a press that the LeftDown routine did not drop, so a dropped press
// yields no click. As the button receives its releases wherever the pointer is, the position has
// to be tested here.
void PicBtnWidget::AfterLeftRelease(QMouseEvent* e) {
    const bool click = pressed_ && rect().contains(mapFromGlobal(e->globalPosition().toPoint()));
    pressed_ = false;
    // Comes last, with `pressed_` cleared beforehand: the Click routine may destroy this widget,
    // so no member is touched after it.
    if (click) Fire(Event::Click);
}

// --- shape box --------------------------------------------------------------------------

ShapeBoxWidget::ShapeBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d)
    : UnitWidget<QWidget>(form, index, parent),
      back_(ToQColor(d.BackColour)),
      lineColour_(ToQColor(d.LineColour)),
      line_(static_cast<int>(d.Line)),
      lineWidth_(d.LineWidth) {
    setCursor(CursorOf(d.Cursor));
}

void ShapeBoxWidget::SetLineStyle(int style) {
    line_ = style;
    update();
}

void ShapeBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    Qt::PenStyle pen = Qt::NoPen;
    switch (static_cast<LineStyle>(line_)) {
    case LineStyle::Solid: pen = Qt::SolidLine; break;
    case LineStyle::Dash: pen = Qt::DashLine; break;
    case LineStyle::Dot: pen = Qt::DotLine; break;
    case LineStyle::DashDot: pen = Qt::DashDotLine; break;
    case LineStyle::DashDotDot: pen = Qt::DashDotDotLine; break;
    // A style outside the list draws no line, so the box shows its background alone.
    default: return;
    }
    // This test is needed because Qt draws a pen of width 0 as a one-pixel line instead of
    // nothing.
    if (lineWidth_ <= 0) return;
    QPen framePen(lineColour_, lineWidth_, pen, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(framePen);
    // The line lies inside the box: a 1-pixel frame covers its outermost pixels.
    const qreal inset = lineWidth_ / 2.0;
    // The pen is centred on the rectangle's edge, hence half its width on each side. In a 100 x 50
    // box with a width of 4 the inset is 2: the rectangle is 96 x 46 at (2, 2), and the line
    // covers the outer pixels 0 to 3.
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// --- draw panel -------------------------------------------------------------------------

DrawPanelWidget::DrawPanelWidget(Form& form, int index, QWidget* parent, const ControlDescription& d,
                                 QImage picture)
    : UnitWidget<QWidget>(form, index, parent), back_(ToQColor(d.BackColour)), text_(ToQColor(d.TextColour)),
      fit_(d.Fit) {
    picture_.Set(d.Picture, std::move(picture));
    setCursor(CursorOf(d.Cursor));
    setFont(ProgramFont(d.FontHeight));
}

void DrawPanelWidget::SetBackPicture(Bytes bytes) {
    // The drawing stays: it lies above the picture.
    picture_.Set(bytes, {}, fit_ == PictureFit::Stretch ? size() : QSize());
    update();
}

// The reference is to the member itself, which FitLayer replaces when the size changes, so a
// painter opened on it must be finished before the panel can be resized. Drawing on the layer does
// not repaint the panel; that takes an update() by the caller.
QImage& DrawPanelWidget::Layer() {
    FitLayer();
    return layer_;
}

void DrawPanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    DrawPicture(painter, rect(), picture_.Image, fit_);
    // The layer stays null until the first resize event or the first call of Layer().
    if (!layer_.isNull()) painter.drawImage(0, 0, layer_);
}

void DrawPanelWidget::resizeEvent(QResizeEvent*) { FitLayer(); }

// Shrinking loses drawing for good: going from 200 x 100 to 150 x 120 cuts columns 150 to 199 and
// adds 20 transparent rows below, and widening the panel again brings back empty columns.
void DrawPanelWidget::FitLayer() {
    if (layer_.size() == size()) return;
    // What was drawn keeps its place from the top left; what falls outside is cut.
    QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without the fill random pixels would cover the
    // background picture.
    layer.fill(Qt::transparent);
    if (!layer_.isNull()) {
        QPainter painter(&layer);
        painter.drawImage(0, 0, layer_);
    }
    layer_ = std::move(layer);
}

// --- cartoon box ------------------------------------------------------------------------

CartoonBoxWidget::CartoonBoxWidget(Form& form, int index, QWidget* parent, const ControlDescription& d)
    : UnitWidget<QWidget>(form, index, parent), back_(ToQColor(d.BackColour)) {
    setCursor(CursorOf(d.Cursor));
}

// The painter belongs to the caller, so its state is saved and restored, and the box's clip is
// intersected with one already set instead of replacing it.
void CartoonBoxWidget::PaintContent(QPainter& painter, const QColor& background) const {
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), size()), Qt::IntersectClip);
    painter.fillRect(QRect(QPoint(0, 0), size()), background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The order of the vector is the stacking order: later objects are painted over earlier ones.
    for (const CartoonObject& object : objects_)
        if (!object.Picture.isNull() && !object.Size.isEmpty())
            painter.drawImage(QRect(object.Place, object.Size), object.Picture);
    painter.restore();
}

void CartoonBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintContent(painter, back_);
}

// --- timer ------------------------------------------------------------------------------

namespace {
// Raw pointers to the living timers. The constructor adds itself and the destructor removes
// itself, and TimeHasPassed relies on that to meet no destroyed timer.
std::vector<TimerUnit*>& Timers() {
    static std::vector<TimerUnit*> timers;
    return timers;
}
}  // namespace

TimerUnit::TimerUnit(Form& form, int index, const ControlDescription& d) : QObject(&form), UnitBase(form, index) {
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    Timers().push_back(this);
    SetInterval(d.Interval);
}

TimerUnit::~TimerUnit() { std::erase(Timers(), this); }

// Restarts the wait from now, even when the interval is unchanged.
void TimerUnit::SetInterval(int ms) {
    interval_ = ms;
    Stop();
    if (ms <= 0) return;
    // If the clock has its own time, the timer only notes when it is due: at 5000 with an interval
    // of 200 that is 5200, and it then depends on TimeHasPassed being called. Otherwise the QTimer
    // runs in real time.
    if (const std::optional<long long> now = CurrentClock().Now()) virtualDue_ = *now + ms;
    else timer_.start(ms);
}

// Clears both ways of running, since which one is in use depends on the clock at the last
// SetInterval. An already posted tick still arrives, but finds no due time and does nothing.
void TimerUnit::Stop() {
    timer_.stop();
    virtualDue_.reset();
}

// Missed ticks do not pile up. With an interval of 200, due at 5200 and told that it is 5900, the
// timer posts one tick and is next due at 6100. While that tick waits, further calls change
// nothing.
void TimerUnit::PostDueTick(long long now) {
    if (!virtualDue_ || *virtualDue_ > now || tickWaiting_) return;
    tickWaiting_ = true;
    virtualDue_ = now + interval_;
    // The tick is queued and runs from the event loop, not inside the caller's announcement of the
    // time. With `this` as its context, it is discarded if the timer is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the routine runs, so that a routine which keeps an event loop going,
            // for instance with a modal window, does not hold back later ticks.
            tickWaiting_ = false;
            if (virtualDue_) Tick();
        },
        Qt::QueuedConnection);
}

// Ticks are only posted here, so no routine runs during the loop and none can destroy a timer the
// copied list still names.
void TimeHasPassed(long long now) {
    const std::vector<TimerUnit*> timers = Timers();
    for (TimerUnit* timer : timers) timer->PostDueTick(now);
}

// --- dialog -----------------------------------------------------------------------------

CommonDlgUnit::CommonDlgUnit(Form& form, int index, const ControlDescription& d)
    : QObject(&form),
      UnitBase(form, index),
      FileName(PathFromText(d.FileName)),
      Filter(d.Filter),
      Title(d.Title),
      InitialFolder(d.InitialFolder),
      Kind(d.Dialog) {}

// --- Form -------------------------------------------------------------------------------

namespace {

// Handles are the program's own numbers, not the platform's: 0x10010 for the first form, then 16
// more for each next one. They are not reused after a form is gone.
intptr_t NextHandle() {
    static intptr_t next = 0x10000;
    return next += 0x10;
}

Qt::WindowFlags TopLevelFlags(const WindowDescription& d) {
    if (d.Frame == FrameStyle::None) return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off the platform's default title bar buttons, so only those named
    // here and below appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (d.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (d.MaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

// The base class receives *this before the form is built, which works because UnitBase merely
// stores the reference. The description is kept by reference as well, so it must outlive the form.
Form::Form(const WindowDescription& d, std::vector<UnitRoutines> routines, Form* host, WindowId parent)
    : UnitWidget<QWidget>(*this, -1, host),
      description_(d),
      routines_(std::move(routines)),
      host_(host),
      parent_(parent),
      handle_(NextHandle()) {
    if (!host) {
        setWindowFlags(TopLevelFlags(d));
        setWindowTitle(ToQString(d.Caption));
    } else if (d.MouseThrough) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPalette palette = this->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, ToQColor(d.BackColour));
    setPalette(palette);
    // A layer is a child widget, and Qt fills a child's background only on request; without this
    // the host would show through it.
    setAutoFillBackground(true);
}

// The index is the order in which AddUnit was called, so units have to be added in the order of
// the control table. The window's own index -1 and any index past the end give nullptr.
UnitBase* Form::Unit(int index) const {
    if (index < 0 || index >= static_cast<int>(units_.size())) return nullptr;
    return units_[static_cast<size_t>(index)];
}

QMargins Form::Frame() const {
    if (description_.Frame == FrameStyle::Fixed) return {4, 26, 4, 4};
    return {};
}

// A layer's geometry is relative to its host and is moved to screen coordinates first. With a
// fixed frame, a 400 x 300 client area at (100, 100) gives an outer rectangle of 408 x 330 at (96,
// 74).
QRect Form::OuterRect() const {
    QRect client = geometry();
    if (host_) client.moveTopLeft(host_->mapToGlobal(pos()));
    return client.marginsAdded(Frame());
}

// An outer rectangle smaller than the frame gives an empty client area: a width of 6 less 4 + 4
// would be -2 and becomes 0.
void Form::SetOuterRect(const QRect& outer) {
    QRect client = outer.marginsRemoved(Frame());
    if (client.width() < 0) client.setWidth(0);
    if (client.height() < 0) client.setHeight(0);
    if (host_) {
        setGeometry(QRect(host_->mapFromGlobal(client.topLeft()), client.size()));
        return;
    }
    // The fixed size comes first: setGeometry respects the size limits, and those of an earlier
    // call would hold the window at its old size.
    setFixedSize(client.size());
    setGeometry(client);
}

// Values outside 0 to 255 are clamped. Window opacity works only for top-level windows, so a
// layer, being a child widget, gets a graphics effect instead.
void Form::SetAlpha(int alpha) {
    alpha_ = std::clamp(alpha, 0, 255);
    if (!host_) return setWindowOpacity(alpha_ / 255.0);
    if (alpha_ == 255) {
        setGraphicsEffect(nullptr);  // deletes the effect
        opacity_ = nullptr;
        return;
    }
    if (!opacity_) {
        opacity_ = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(opacity_);
    }
    opacity_->setOpacity(alpha_ / 255.0);
}

namespace {

// Shapes the layers of a window anew whenever a control that stays above them, or one of
// its containers, moves, changes size, shows or hides.
class AboveLayersWatcher final : public QObject {
public:
    explicit AboveLayersWatcher(Form& host) : QObject(&host), host_(host) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: host_.ShapeLayers(); break;
        default: break;
        }
        // The filter only watches: returning false lets the control receive the event as usual.
        return false;
    }

private:
    Form& host_;
};

}  // namespace

void Form::KeepAboveLayers(QWidget& control) {
    if (!aboveLayersWatcher_) aboveLayersWatcher_ = new AboveLayersWatcher(*this);
    // The containers are watched too because moving one shifts the control on the window without
    // the control itself getting a move event. Containers shared by several controls are met more
    // than once; Qt keeps a single entry for the same filter.
    for (QWidget* w = &control; w && w != this; w = w->parentWidget()) w->installEventFilter(aboveLayersWatcher_);
    ShapeLayers();
}

void Form::ShapeLayers() {
    for (QObject* child : children())
        if (auto* layer = dynamic_cast<Form*>(child)) layer->ShapeAroundControlsAbove();
}

void Form::ShapeAroundControlsAbove() {
    if (!host_) return;
    // A mask cuts both what the layer paints and where it takes the pointer.
    QRegion shape(rect());
    const auto& controls = host_->Description().Controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].AboveLayers) continue;
        UnitBase* unit = host_->Unit(static_cast<int>(i));
        QWidget* control = unit ? unit->Widget() : nullptr;
        // Visibility is asked relative to the host, so the answer is already right while the host
        // window itself is not yet shown.
        if (!control || !control->isVisibleTo(host_)) continue;
        // The position goes from the control to the host and from there to the layer. A control of
        // 80 x 30 at (50, 40) on the host cuts a hole at (40, 30) out of a layer placed at (10,
        // 10).
        shape -= QRect(mapFrom(host_, control->mapTo(host_, QPoint(0, 0))), control->size());
    }
    if (shape == QRegion(rect())) clearMask();
    else setMask(shape);
}

namespace {
unsigned long long g_routinesStarted = 0;
}  // namespace

// Row 0 of the table is the window and row i + 1 is control i, so unit -1 reads row 0 and unit 2
// reads row 3. An event without a plain routine is ignored. The routine may destroy the form, so
// nothing here touches a member after the call.
void Form::RunPlain(int unit, Event event) {
    if (!alive_) return;
    const AnyRoutine& routine = routines_[static_cast<size_t>(unit + 1)][static_cast<size_t>(event)];
    if (const auto* plain = std::get_if<PlainRoutine>(&routine)) {
        ++g_routinesStarted;
        (*plain)();
    }
}

std::optional<bool> Form::RunMouse(int unit, Event event, int x, int y, int keys) {
    if (!alive_) return std::nullopt;
    const AnyRoutine& routine = routines_[static_cast<size_t>(unit + 1)][static_cast<size_t>(event)];
    if (const auto* mouse = std::get_if<MouseRoutine>(&routine)) {
        // Counted before the call, so a routine that is still running, or waiting in an event loop
        // of its own, is already included.
        ++g_routinesStarted;
        return (*mouse)(x, y, keys);
    }
    return std::nullopt;
}

std::optional<bool> Form::RunCloseQuery() {
    if (!alive_) return std::nullopt;
    const AnyRoutine& routine = routines_[0][static_cast<size_t>(Event::MayClose)];
    if (const auto* query = std::get_if<CloseQueryRoutine>(&routine)) {
        ++g_routinesStarted;
        return (*query)();
    }
    return std::nullopt;
}

bool Form::event(QEvent* e) {
    // Qt passes activation events on to child widgets as well; isWindow() keeps the layers from
    // reporting the same change again.
    if (isWindow() && alive_) {
        if (e->type() == QEvent::WindowActivate) NoteActivated(*this);
        if (e->type() == QEvent::WindowDeactivate) NoteDeactivated(*this);
    }
    return UnitWidget<QWidget>::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // The runtime decides: the window's MayClose routine is asked, and an agreed close
    // destroys the window through the same path as every other destruction.
    e->ignore();
    if (alive_) RequestClose(Id());
}

// Stores the present place as the base for comparison, so that a move event which arrives later
// for this same place is not reported.
void Form::MarkCreated() {
    CreatedDone = true;
    reportedPlace_ = OuterRect().topLeft();
}

void Form::moveEvent(QMoveEvent* e) {
    UnitWidget<QWidget>::moveEvent(e);
    ShapeAroundControlsAbove();
    // Qt also reports the place a window was given before it was shown; only a real
    // change of place is a move.
    if (!CreatedDone || OuterRect().topLeft() == reportedPlace_) return;
    // Noted before the routine runs: if the routine moves the window again, the nested event is
    // compared with the new place, and the form may no longer exist afterwards.
    reportedPlace_ = OuterRect().topLeft();
    RunPlain(-1, Event::Moved);
}

// The mask has to follow the new size, or an enlarged layer would stay cut to its former shape.
// For a top-level form the call returns at once.
void Form::resizeEvent(QResizeEvent* e) {
    UnitWidget<QWidget>::resizeEvent(e);
    ShapeAroundControlsAbove();
}

void Form::showEvent(QShowEvent* e) {
    UnitWidget<QWidget>::showEvent(e);
    ShapeAroundControlsAbove();
}

}  // namespace rt::internal

namespace rt {

unsigned long long RoutinesStarted() { return internal::g_routinesStarted; }

}  // namespace rt
