// The program's windows: descriptions checked and prepared once, windows built from them,
// activation, close requests, modal loads and destruction.
//
// Index: prepared descriptions · the table of loaded windows · building a window ·
//        activation · modal loads · destruction · public operations
#include "runtime/windows.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "runtime/fatal.h"
#include "runtime/qt_support.h"
#include "runtime/qt_text_box.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"
#include "runtime_texts.h"

namespace rt::internal {
namespace {

// --- prepared descriptions --------------------------------------------------------------

// What start-up prepares of a description: a walk of its tables, no picture decoded.
struct PreparedWindow {
    const WindowDescription* Description = nullptr;
    std::vector<UnitRoutines> Routines;
};

std::map<WindowId, PreparedWindow>& Prepared() {
    static std::map<WindowId, PreparedWindow> prepared;
    return prepared;
}

[[noreturn]] void DamagedDescription(const WindowDescription& d, std::string_view where, std::string_view what) {
    std::fprintf(stderr, "window description %.*s%s%.*s: %.*s\n", static_cast<int>(d.Name.size()), d.Name.data(),
                 where.empty() ? "" : ", ", static_cast<int>(where.size()), where.data(),
                 static_cast<int>(what.size()), what.data());
    FatalError(runtime_texts::DescriptionLoadFailed);
}

PreparedWindow Prepare(const WindowDescription& d) {
    if (const std::string_view problem = DescriptionProblem(d); !problem.empty()) DamagedDescription(d, {}, problem);
    PreparedWindow prepared;
    prepared.Description = &d;
    prepared.Routines.resize(d.Controls.size() + 1);
    for (const EventBinding& binding : d.Events) {
        const AnyRoutine routine = FindRoutine(binding.Routine);
        if (std::holds_alternative<std::monostate>(routine))
            DamagedDescription(d, binding.Routine, "routine is not registered");
        if (!HasSignature(routine, RoutineKindOf(binding.On)))
            DamagedDescription(d, binding.Routine, "routine does not have the signature of its event");
        const int unit = binding.Control.empty() ? -1 : detail::FindControl(d, binding.Control);
        prepared.Routines[static_cast<size_t>(unit + 1)][static_cast<size_t>(binding.On)] = routine;
    }
    return prepared;
}

// The pictures of a window's controls, decoded when the window is loaded, a stretched one
// straight to its box's size; they live in the controls, and go with them. Controls that
// show the same bytes at the same size share one image.
struct WindowPictures {
    std::vector<QImage> Normal;  // per control: its picture
    std::vector<QImage> Hot;     // per control: its mouse-over picture
};

WindowPictures DecodePictures(const WindowDescription& d) {
    WindowPictures pictures;
    std::map<std::tuple<const unsigned char*, size_t, int, int>, QImage> decoded;
    auto decode = [&](Bytes bytes, QSize size, std::string_view control, std::string_view problem) {
        if (bytes.empty()) return QImage();
        auto [at, fresh] = decoded.try_emplace({bytes.data(), bytes.size(), size.width(), size.height()});
        if (fresh) at->second = DecodeToImage(bytes, size);
        if (at->second.isNull()) DamagedDescription(d, control, problem);
        return at->second;
    };
    for (const ControlDescription& c : d.Controls) {
        const QSize size = c.Fit == PictureFit::Stretch ? QSize(c.Width, c.Height) : QSize();
        pictures.Normal.push_back(decode(c.Picture, size, c.Name, "picture does not decode"));
        pictures.Hot.push_back(decode(c.HotPicture, size, c.Name, "mouse-over picture does not decode"));
    }
    return pictures;
}

// --- the table of loaded windows --------------------------------------------------------

std::map<WindowId, Form*> g_forms;
std::vector<QPointer<Form>> g_destroyed;
std::vector<Form*> g_modal;  // innermost last
WindowId g_active = 0;
int g_busy = 0;
unsigned long long g_delivered = 0;
bool g_quitPosted = false;
QEventLoop* g_mainLoop = nullptr;

// --- building a window ------------------------------------------------------------------

UnitBase* MakeUnit(Form& form, int index, QWidget* parent, const ControlDescription& c, const WindowPictures& p) {
    const QImage& picture = p.Normal[static_cast<size_t>(index)];
    switch (c.Kind) {
    case ControlKind::EditBox:
        if (c.ReadOnly) return new ReadOnlyEditWidget(form, index, parent, c);
        return new EditBoxWidget(form, index, parent, c);
    case ControlKind::RichEdit: return new RichEditWidget(form, index, parent, c);
    case ControlKind::TransLabel: return new TransLabelWidget(form, index, parent, c);
    case ControlKind::PicBox: return new PicBoxWidget(form, index, parent, c, picture);
    case ControlKind::PicBtn:
        return new PicBtnWidget(form, index, parent, c, picture, p.Hot[static_cast<size_t>(index)]);
    case ControlKind::ShapeBox: return new ShapeBoxWidget(form, index, parent, c);
    case ControlKind::DrawPanel: return new DrawPanelWidget(form, index, parent, c, picture);
    case ControlKind::CartoonBox: return new CartoonBoxWidget(form, index, parent, c);
    case ControlKind::Timer: return new TimerUnit(form, index, c);
    case ControlKind::CommonDlg: return new CommonDlgUnit(form, index, c);
    case ControlKind::Window: break;
    }
    return nullptr;
}

void BuildControls(Form& form, const WindowDescription& d, const WindowPictures& pictures) {
    for (size_t i = 0; i < d.Controls.size(); ++i) {
        const ControlDescription& c = d.Controls[i];
        QWidget* parent = &form;
        if (!c.Parent.empty()) parent = form.Unit(detail::FindControl(d, c.Parent))->Widget();
        UnitBase* unit = MakeUnit(form, static_cast<int>(i), parent, c, pictures);
        if (QWidget* widget = unit->Widget()) {
            widget->setGeometry(c.Left, c.Top, c.Width, c.Height);
            widget->setVisible(c.Visible);
        }
        form.AddUnit(unit);
        if (c.AboveLayers && unit->Widget()) form.KeepAboveLayers(*unit->Widget());
    }
}

QRect CentredOnScreen(int width, int height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width, height};
}

// --- activation -------------------------------------------------------------------------

void Activate(Form& form) {
    if (!form.Alive() || !form.CreatedDone || g_active == form.Id()) return;
    g_active = form.Id();
    form.RunPlain(-1, Event::Activated);
    if (!form.FirstActivationDone) {
        form.FirstActivationDone = true;
        form.RunPlain(-1, Event::FirstActivated);
    }
}

// A shown window is activated as the next event, once the routine that showed it is done.
void PostActivation(Form& form) {
    QTimer::singleShot(0, &form, [id = form.Id()] {
        if (Form* f = FindForm(id); f && f->isVisible()) {
            BusyScope busy;
            Activate(*f);
        }
    });
}

// --- modal loads ------------------------------------------------------------------------

}  // namespace

bool BlockedByModal(QWidget& widget) {
    if (g_modal.empty()) return false;
    Form* modal = g_modal.back();
    if (&widget == modal || modal->isAncestorOf(&widget)) return false;
    for (QWidget* w = &widget; w; w = w->parentWidget())
        if (dynamic_cast<Form*>(w)) return true;
    return false;
}

namespace {

// Keeps input from every program window but the innermost modal one (and its layers).
// Message boxes and menus are no program windows and stay usable.
class ModalInputFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (g_modal.empty() || !watched->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove: break;
        case QEvent::Close:
            if (e->spontaneous()) break;  // the user's close box; a close the program asks for goes on
            return false;
        default: return false;
        }
        if (!BlockedByModal(*static_cast<QWidget*>(watched))) return false;
        e->ignore();
        return true;
    }
};

void RunModal(Form& form) {
    // Owned by the application object; made again should that be another one.
    static QPointer<ModalInputFilter> filter;
    if (!filter) {
        filter = new ModalInputFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    g_modal.push_back(&form);
    QPointer<Form> guard(&form);
    while (guard && guard->Alive()) {
        QEventLoop loop;
        guard->ModalLoop = &loop;
        loop.exec();
        if (guard) guard->ModalLoop = nullptr;
    }
    g_modal.erase(std::remove(g_modal.begin(), g_modal.end(), &form), g_modal.end());
}

// --- destruction ------------------------------------------------------------------------

void PostQuit() {
    g_quitPosted = true;
    if (g_mainLoop) g_mainLoop->exit(0);
}

}  // namespace

BusyScope::BusyScope() { ++g_busy; }

BusyScope::~BusyScope() {
    if (--g_busy == 0 && !g_destroyed.empty()) DeleteDestroyedForms();
}

unsigned long long DeliveredEventCount() { return g_delivered; }
void CountDeliveredEvent() { ++g_delivered; }

Form* FindForm(WindowId window) {
    const auto found = g_forms.find(window);
    return found == g_forms.end() ? nullptr : found->second;
}

UnitBase* FindUnit(const ControlRef& ref) {
    Form* form = FindForm(ref.Window);
    if (!form) return nullptr;
    if (ref.Index < 0) return form;
    const auto& controls = form->Description().Controls;
    if (static_cast<size_t>(ref.Index) >= controls.size() || controls[static_cast<size_t>(ref.Index)].Name != ref.Name)
        FatalError(ReplaceSubstrings(runtime_texts::UnknownControl, "%1",
                                     Utf8ToGbk(ref.Name).value_or(Text(ref.Name))));
    return form->Unit(ref.Index);
}

std::vector<Form*> LoadedForms() {
    std::vector<Form*> forms;
    for (const auto& [id, form] : g_forms) forms.push_back(form);
    return forms;
}

void NoteInputOn(Form& form) { Activate(form); }

void ShowForm(Form& form) {
    form.show();
    if (form.IsLayer()) form.raise();
    else form.activateWindow();
    PostActivation(form);
}

void NoteActivated(Form& form) {
    // A layer of this window that holds the activation keeps it.
    if (Form* active = FindForm(g_active); active && active->window() == &form) return;
    Activate(form);
}

void NoteDeactivated(Form& form) {
    if (Form* active = FindForm(g_active); active && active->window() == &form) g_active = 0;
}

void RequestClose(WindowId window) {
    BusyScope busy;
    Form* form = FindForm(window);
    if (!form) return;
    const std::optional<bool> answer = form->RunCloseQuery();
    if (answer.has_value() && !*answer) return;
    rt::DestroyWindow(window);
}

void DeleteDestroyedForms() {
    if (g_busy > 0) return;
    // A layer is a child of its host: deleting the host first nulls the layer's pointer.
    std::vector<QPointer<Form>> destroyed = std::exchange(g_destroyed, {});
    for (QPointer<Form>& form : destroyed) delete form.data();
    if (!destroyed.empty()) ReturnFreedMemory();
}

void DestroyAllWindows() {
    while (!g_forms.empty()) rt::DestroyWindow(g_forms.begin()->first);
    DeleteDestroyedForms();
    ClearQuit();
}

bool QuitPosted() { return g_quitPosted; }
void SetMainLoopRunning(QEventLoop* loop) { g_mainLoop = loop; }
void ClearQuit() { g_quitPosted = false; }

}  // namespace rt::internal

// --- public operations --------------------------------------------------------------------

namespace rt {

using namespace internal;

void LoadWindowDescriptions(std::span<const WindowDescription* const> descriptions) {
    for (const WindowDescription* d : descriptions) Prepared()[d->Id] = Prepare(*d);
}

bool LoadWindow(WindowId window, WindowId parent, bool modal) {
    const auto found = Prepared().find(window);
    if (found == Prepared().end()) return false;
    if (FindForm(window)) {
        ActivateWindow(window);
        return true;
    }
    Form* host = nullptr;
    if (parent != 0) {
        Form* parentForm = FindForm(parent);
        if (!parentForm) return false;
        host = static_cast<Form*>(parentForm->window());
    }
    BusyScope busy;
    const PreparedWindow& prepared = found->second;
    const WindowDescription& d = *prepared.Description;
    auto* form = new Form(d, prepared.Routines, host, parent);
    BuildControls(*form, d, DecodePictures(d));
    form->SetOuterRect(CentredOnScreen(d.Width, d.Height));
    if (host) form->raise();
    g_forms[window] = form;

    form->RunPlain(-1, Event::Created);
    form->MarkCreated();
    if (!form->Alive()) return true;
    if (d.VisibleWhenLoaded && !form->VisibilitySetByProgram) ShowForm(*form);
    if (modal) RunModal(*form);
    return true;
}

void LoadStartWindow(WindowId window) {
    if (!LoadWindow(window)) FatalError(runtime_texts::StartWindowLoadFailed);
}

bool IsWindowLoaded(WindowId window) { return FindForm(window) != nullptr; }

void ActivateWindow(WindowId window) {
    Form* form = FindForm(window);
    if (!form) return;
    BusyScope busy;
    if (form->IsLayer()) form->raise();
    else form->activateWindow();
    Activate(*form);
}

void CloseWindow(WindowId window) { RequestClose(window); }

void DestroyWindow(WindowId window) {
    Form* form = FindForm(window);
    if (!form) return;
    for (Form* other : LoadedForms())
        if (other->ParentId() == window) DestroyWindow(other->Id());
    g_forms.erase(window);
    form->MarkDestroyed();
    for (UnitBase* unit : form->Units())
        if (auto* timer = dynamic_cast<TimerUnit*>(unit)) timer->Stop();
    if (form->ModalLoop) form->ModalLoop->exit(0);
    if (g_active == window) g_active = 0;
    form->hide();
    g_destroyed.emplace_back(form);
    if (g_forms.empty()) PostQuit();
    if (g_busy == 0) DeleteDestroyedForms();
}

WindowHandle GetWindowHandle(WindowId window) {
    const Form* form = FindForm(window);
    return form ? form->Handle() : 0;
}

void SetWindowAlpha(WindowId window, int alpha) {
    if (Form* form = FindForm(window)) form->SetAlpha(alpha);
}

}  // namespace rt
