// Start-up costs of the windows, on the offscreen platform: loading the four descriptions
// (every picture decoded) and opening and destroying MainWindow with all its controls.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "resources/windows/main_window.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/windows.h"

namespace {

void PrepareRuntime() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    rt::testing::EnsureApplication();
    static rt::testing::VirtualClock clock;  // no handler waits for real
    rt::SetClock(&clock);
}

void BM_LoadWindowDescriptions(benchmark::State& state) {
    PrepareRuntime();
    for (auto _ : state) SetUpWindows();
}
BENCHMARK(BM_LoadWindowDescriptions)->Unit(benchmark::kMillisecond);

void BM_OpenAndDestroyMainWindow(benchmark::State& state) {
    PrepareRuntime();
    SetUpWindows();
    InitGlobals();
    for (auto _ : state) {
        rt::LoadStartWindow(MainWindow::Id);
        rt::DestroyWindow(MainWindow::Id);
    }
    rt::testing::ResetRuntime();
    ProgramCleanup();
}
BENCHMARK(BM_OpenAndDestroyMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
