// Program entry and the order of start-up and shut-down.
#include "presentation/program_entry.h"

#include <cfenv>

#include "presentation/module_state.h"
#include "presentation/window_routines.h"
#include "resources/windows/descriptions.h"
#include "resources/windows/main_window.h"
#include "runtime/application.h"
#include "runtime/windows.h"

void SetUpWindows() {
    RegisterMainWindowRoutines();
    RegisterHelperWindowRoutines();
    RegisterOverlayWindowRoutines();
    RegisterNoticeWindowRoutines();
    rt::LoadWindowDescriptions(ProgramWindowDescriptions);
}

int32_t ProgramEntry() {
    SetUpWindows();
    // Every later floating-point computation starts from the default environment: all
    // exceptions masked, rounding to nearest. (The direction flag is clear by the ABI.)
    std::fesetenv(FE_DFL_ENV);
    InitGlobals();
    rt::RegisterExitRoutine(&ProgramCleanup);
    rt::LoadStartWindow(MainWindow::Id);
    rt::RunMessageLoop();
    return 0;
}

int RunProgram(int argc, char** argv) {
    rt::Application application(argc, argv);
    rt::MakeProgramFolderCurrent();
    const int code = ProgramEntry();
    application.ShutDown();
    return code;
}
