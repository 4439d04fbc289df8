// The program as app/main.cpp starts it, watched for the start-up comparison: the watch is
// put in when the runtime makes its Qt application, and reports the first frame painted
// with the opening screen in view (bench/first_frame.h). With --questionnaire it then goes
// on as a person would, one action per turn of the event loop and on a clock that does not
// wait, through the notice, the six intro pages and all 187 answers, reports
// "questionnaire 0 <private kB>" a little while into the first result page, and ends
// without saving anything. With --hold it stops itself (SIGSTOP) after each report, for a
// look at /proc/<pid>/smaps; SIGCONT goes on.
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "bench/first_frame.h"
#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "resources/windows/main_window.h"
#include "runtime/application.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

bool g_questionnaire = false;
bool g_hold = false;

void Reported() {
    if (g_hold) std::raise(SIGSTOP);
}

bool OpeningScreenInView() {
    return rt::IsWindowLoaded(MainWindow::Id) && rt::IsVisible(MainWindow::外形_开启界面) &&
           rt::GetLeft(MainWindow::外形_开启界面) == 0;
}

rt::testing::VirtualClock g_clock;

// A person's pause between two actions: the fades run out meanwhile.
void Pause() {
    for (int step = 0; step < 15; ++step) {
        g_clock.Advance(100);
        rt::PumpMessages();
    }
}

void LeftRelease(const rt::ControlRef& unit) {
    rt::testing::ReleaseMouse(unit, rt::testing::Button::Left, 5, 5);
    rt::PumpMessages();
}

// One action of the questionnaire; the next is run from the event loop, as the next click
// of a person would be, once this one's events are done.
void Act(int action) {
    constexpr int kNewTest = 0, kFirstAnswer = 7, kAfterLastAnswer = kFirstAnswer + 187;
    if (action == kNewTest) {
        rt::SetClock(&g_clock);
        // The notice opens modally; a click on it closes it.
        rt::testing::CallLater(
            [] { rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 150, 250); });
        rt::testing::ClickMouse(MainWindow::按钮_新开, rt::testing::Button::Left, 10, 10);
        rt::PumpMessages();
    } else if (action < kFirstAnswer) {
        LeftRelease(MainWindow::编辑框1);  // the next intro page
    } else if (action < kAfterLastAnswer) {
        const int item = action - kFirstAnswer + 1;
        if (CurrentItemNumber != item) {
            std::fprintf(stderr, "expected item %d, the program shows %d\n", item, CurrentItemNumber);
            std::_Exit(2);
        }
        const rt::DrawPanelRef panels[] = {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C};
        LeftRelease(panels[(item - 1) % 3]);
    } else {
        bench::ReportLine("questionnaire", 0, bench::PrivateKilobytes());
        Reported();
        std::_Exit(0);
    }
    Pause();
    rt::testing::CallLater([action] { Act(action + 1); });
}

void WatchStartUp() {
    new bench::FirstFrameWatch(&OpeningScreenInView, [] {
        Reported();
        if (g_questionnaire) return rt::testing::CallLater([] { Act(0); });
        std::_Exit(0);  // nothing saved: the close request would write config.ini
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStartUp)

int main(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--questionnaire") == 0) g_questionnaire = true;
        else if (std::strcmp(argv[i], "--hold") == 0) g_hold = true;
        else argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    return RunProgram(kept, argv);
}
