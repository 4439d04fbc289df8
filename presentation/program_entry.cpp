// Program entry and the order of start-up.
#include "presentation/program_entry.h"

#include "presentation/module_state.h"

int32_t ProgramEntry() {
    InitGlobals();
    ProgramCleanup();
    return 0;
}

int RunProgram(int, char**) { return ProgramEntry(); }
