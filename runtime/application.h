// The runtime's application: set-up, the message loop, exit routines and the end of the
// program. One Application lives for the whole run, on the one GUI thread.
//
//   rt::Application app(argc, argv);           // Qt, fonts, the fatal box, the new-handler
//   rt::LoadWindowDescriptions(...);           // runtime/windows.h
//   rt::LoadStartWindow(MainWindow::Id);
//   rt::RunMessageLoop();                      // until the last window is gone
//   app.ShutDown();                            // the exit routines, then the runtime's own
#pragma once

#include <memory>

namespace rt {

class Application {
public:
    // Uses the Qt application that exists already (tests make one first), else makes one.
    Application(int& argc, char** argv);
    ~Application();  // shuts down if ShutDown has not run
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the exit routines in registration order, then destroys every window.
    void ShutDown();

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
    bool shutDown_ = false;
};

// True once the session has ended (the system logging off or shutting down, SIGTERM or
// SIGHUP here): the windows are being closed and the program is to end without asking
// anything of the user.
bool EndingSession();

// Makes the folder of the program's executable the current directory.
void MakeProgramFolderCurrent();

// Runs the events until the quit is posted, which happens when a program window has been
// destroyed and none is left; returns at once when no window exists. A quit posted while a
// routine pumps messages is kept: the loop ends as soon as control returns to it.
void RunMessageLoop();

// Exit routines run once each, in registration order, when the runtime shuts down; the same
// routine is not added twice. A fatal error does not run them.
using ExitRoutine = void (*)();
void RegisterExitRoutine(ExitRoutine routine);
void RunExitRoutines();  // and forgets them
int ExitRoutineCount();

// Ends the program from anywhere, a routine included: runs the exit routines, then ends the
// process with `code` at once.
[[noreturn]] void EndProgram(int code);

}  // namespace rt
