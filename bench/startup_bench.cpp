// Start-up costs of the windows, on the offscreen platform: loading the four descriptions
// (a walk of their tables; pictures are decoded when a window is loaded), opening and
// destroying MainWindow with all its controls, and the same for the notice, whose pictures
// are the largest. The whole program against a bare Qt one: startup_compare.cpp.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "resources/windows/main_window.h"
#include "resources/windows/notice_window.h"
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

void BM_OpenAndDestroyNoticeWindow(benchmark::State& state) {
    PrepareRuntime();
    SetUpWindows();
    InitGlobals();
    rt::LoadStartWindow(MainWindow::Id);
    for (auto _ : state) {
        rt::LoadWindow(NoticeWindow::Id, MainWindow::Id);
        rt::DestroyWindow(NoticeWindow::Id);
    }
    rt::testing::ResetRuntime();
    ProgramCleanup();
}
BENCHMARK(BM_OpenAndDestroyNoticeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
