// The typed-out text on the real MainWindow (offscreen platform): the cost of one
// character (append and pump) against what the box already holds, whole pages without a
// pause, and the pacing of a result page at 10 ms a character against its ideal time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "presentation/typed_text.h"
#include "resources/windows/main_window.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

// MainWindow loaded and shown on the real clock, the intro box in view as during the intro
// (so that each character is painted as on the screen). The platform is chosen before the
// runtime makes its Qt application; other benchmarks of the run may have set a virtual
// clock or destroyed the window.
void StartMainWindow() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    rt::testing::EnsureApplication();
    rt::SetClock(nullptr);
    static const bool windowsSetUp = [] {
        SetUpWindows();
        InitGlobals();
        return true;
    }();
    (void)windowsSetUp;
    if (!rt::IsWindowLoaded(MainWindow::Id)) rt::LoadWindow(MainWindow::Id);
    PumpMessages();
    rt::SetVisible(MainWindow::外形_开启界面, false);
    PumpMessages();
}

constexpr std::string_view kCharacter = "\xD7\xD6";  // 字

// `characters` two-byte characters, with a line break mark after every `line` of them (0:
// none, one paragraph).
Text PageOf(int characters, int line) {
    Text page;
    for (int i = 1; i <= characters; ++i) {
        page += kCharacter;
        if (line > 0 && i % line == 0) page += "\\n";
    }
    return page;
}

// Box content as the typed page leaves it: the marks already line breaks.
Text ShownPageOf(int characters, int line) {
    Text page;
    for (int i = 1; i <= characters; ++i) {
        page += kCharacter;
        if (line > 0 && i % line == 0) page += "\r\n";
    }
    return page;
}

// One character appended and the queue drained, with range(0) characters already in the
// box (lines of range(1) characters; 0: one paragraph). The box is set back to that size
// every 200 characters, so the content stays near range(0).
void BM_AppendAndPumpOneCharacter(benchmark::State& state) {
    StartMainWindow();
    const Text before = ShownPageOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int appended = 0;
    rt::SetContent(MainWindow::编辑框1, before);
    PumpMessages();
    for (auto _ : state) {
        rt::AppendContent(MainWindow::编辑框1, kCharacter);
        PumpMessages();
        if (++appended % 200 == 0) {
            state.PauseTiming();
            rt::SetContent(MainWindow::编辑框1, before);
            PumpMessages();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendAndPumpOneCharacter)
    ->ArgNames({"held", "line"})
    ->Args({0, 30})
    ->Args({2000, 30})
    ->Args({20000, 30})
    ->Args({0, 0})
    ->Args({300, 0})
    ->Args({2000, 0});

// A whole page typed without a pause; items are characters.
void BM_TypePageWithoutPause(benchmark::State& state) {
    StartMainWindow();
    const int characters = static_cast<int>(state.range(0));
    const Text page = PageOf(characters, 30);
    for (auto _ : state) benchmark::DoNotOptimize(TypeTextIntoEditBox(MainWindow::编辑框1, page, 0));
    state.SetItemsProcessed(state.iterations() * (characters + characters / 30));
}
BENCHMARK(BM_TypePageWithoutPause)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

// A result page of 300 characters at 10 ms each should take 3.0 s; "ratio" is the measured
// wall time over that.
void BM_TypeResultPageAt10Ms(benchmark::State& state) {
    StartMainWindow();
    const Text page = PageOf(300, 0);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TypeTextIntoEditBox(MainWindow::编辑框1, page, 10));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / 3.0;
}
BENCHMARK(BM_TypeResultPageAt10Ms)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
