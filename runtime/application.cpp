// The application object, the message loop, exit routines, the end of the program, the
// fatal error box and the new-handler.
//
// Index: application object · fatal box and new-handler · the end of the session ·
//        Application · message loop · exit routines
#include "runtime/application.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "runtime/fatal.h"
#include "runtime/interaction.h"
#include "runtime/qt_support.h"
#include "runtime/qt_units.h"
#include "runtime/qt_windows.h"
#include "runtime/testing.h"
#include "runtime/windows.h"
#include "runtime_texts.h"

namespace rt {
namespace {

// --- application object -------------------------------------------------------------------

// Counts what it delivers (PeekMessage asks whether a round delivered anything) and marks
// each delivery busy, so that destroyed windows are deleted only between deliveries.
class RuntimeApplication final : public QApplication {
public:
    RuntimeApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override {
        internal::CountDeliveredEvent();
        internal::BusyScope busy;
        return QApplication::notify(receiver, event);
    }
};

// --- fatal box and new-handler ------------------------------------------------------------

void ShowFatalBox(std::string_view fullText) {
    const std::string utf8 = GbkToUtf8(fullText);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
    if (!CanShowDialogs()) return;
    QMessageBox box(QMessageBox::Critical, internal::ToQString(runtime_texts::FatalBoxCaption),
                    internal::ToQStringLines(fullText), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(internal::ToQString(runtime_texts::ButtonOk));
    box.exec();
}

// Reports a failed allocation of `size` bytes, or of an unknown size. A second failure
// while the first is reported ends the process plainly.
[[noreturn]] void ReportOutOfMemory(std::string_view size) {
    static bool reporting = false;
    if (reporting) {
        static const char kPlain[] = "out of memory\n";
        [[maybe_unused]] const ssize_t written = ::write(2, kPlain, sizeof kPlain - 1);
        std::_Exit(-1);
    }
    reporting = true;
    FatalError(ReplaceSubstrings(runtime_texts::AllocationFailed, "%d", size));
}

// The allocations that do not come through the program's operator new (over-aligned
// ones) reach this handler, which is not told the size.
void OutOfMemory() { ReportOutOfMemory(runtime_texts::UnknownAllocationSize); }

// --- the end of the session ------------------------------------------------------------
// Where Windows asks every window whether it may end when the user logs off or the
// computer shuts down, this platform sends SIGTERM (and SIGHUP when the terminal goes).
// Either becomes a close request of every top-level program window, as its close box
// would send, so that the windows' MayClose routines run (the program saves its progress
// there) before the loop ends. The handler only writes a byte; the request is made from
// the event loop.
int g_endSignalPipe[2] = {-1, -1};
bool g_endingSession = false;

void OnEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_endSignalPipe[1], &byte, 1);
}

// A box or dialog that waits for the user ends as cancelled: nobody is left to answer it,
// and the program is to end right after its windows have saved. Its nested loop returns
// once this request has been handled, before the windows are deleted.
void EndWaitingDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->reject();
}

void CloseTopLevelWindows() {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(g_endSignalPipe[0], &byte, 1);
    g_endingSession = true;
    EndWaitingDialogs();
    std::vector<WindowId> topLevel;
    for (internal::Form* form : internal::LoadedForms())
        if (form->ParentId() == 0) topLevel.push_back(form->Id());
    for (WindowId window : topLevel) CloseWindow(window);
}

void CloseWindowsAtEndOfSession(QObject* owner) {
    if (g_endSignalPipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_endSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_endSignalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { CloseTopLevelWindows(); });
    struct sigaction action {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Qt's own dialogs (the save dialog) in the program's language: Qt's Chinese texts, where
// the system has them; without them the dialogs keep Qt's own words.
void InstallQtChineseTexts(QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

std::vector<ExitRoutine>& ExitRoutines() {
    static std::vector<ExitRoutine> routines;
    return routines;
}

}  // namespace

// --- Application ----------------------------------------------------------------------------

struct Application::Owned {
    std::unique_ptr<QApplication> App;
};

Application::Application(int& argc, char** argv) : owned_(std::make_unique<Owned>()) {
    std::set_new_handler(&OutOfMemory);
    if (!QApplication::instance()) {
        owned_->App = std::make_unique<RuntimeApplication>(argc, argv);
        CloseWindowsAtEndOfSession(owned_->App.get());
        InstallQtChineseTexts(owned_->App.get());
    }
    SetFatalReporter(&ShowFatalBox);
    QApplication::setQuitOnLastWindowClosed(false);
    // One look on every platform: the pictures and colours are the program's own.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    internal::InstallFontSubstitutes();
    QApplication::setFont(internal::ProgramFont(12));
}

Application::~Application() {
    ShutDown();
    owned_->App.reset();
}

void Application::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    RunExitRoutines();
    internal::DestroyAllWindows();
}

bool EndingSession() { return g_endingSession; }

void MakeProgramFolderCurrent() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

// --- message loop ---------------------------------------------------------------------------

void RunMessageLoop() {
    if (internal::LoadedForms().empty()) return;
    while (!internal::QuitPosted()) {
        QEventLoop loop;
        internal::SetMainLoopRunning(&loop);
        loop.exec();
        internal::SetMainLoopRunning(nullptr);
    }
    internal::ClearQuit();
    internal::DeleteDestroyedForms();
}

// --- exit routines --------------------------------------------------------------------------

void RegisterExitRoutine(ExitRoutine routine) {
    auto& routines = ExitRoutines();
    for (ExitRoutine r : routines)
        if (r == routine) return;
    routines.push_back(routine);
}

void RunExitRoutines() {
    // A routine that ends the program itself finds the list empty and runs none again.
    while (!ExitRoutines().empty()) {
        const std::vector<ExitRoutine> routines = std::exchange(ExitRoutines(), {});
        for (ExitRoutine routine : routines) routine();
    }
}

int ExitRoutineCount() { return static_cast<int>(ExitRoutines().size()); }

namespace testing {
void ForgetExitRoutines() { ExitRoutines().clear(); }
void ForgetEndOfSession() { g_endingSession = false; }
}  // namespace testing

void EndProgram(int code) {
    RunExitRoutines();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace rt

// --- allocation -----------------------------------------------------------------------------
// The program's allocations (and Qt's, which resolve to these) take their memory from
// malloc, so that a failure is reported with the number of bytes asked for.

namespace {

void* Allocate(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    char digits[24];  // the number is written without allocating
    const auto written = std::to_chars(std::begin(digits), std::end(digits), size);
    rt::ReportOutOfMemory(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
