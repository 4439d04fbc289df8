// The program as app/main.cpp starts it, watched for the start-up comparison: the watch is
// put in when the runtime makes its Qt application, and reports the first frame painted
// with the opening screen in view (bench/first_frame.h). With --questionnaire it then goes
// on as a person would, on a clock that does not wait, through the notice, the six intro
// pages and all 187 answers, reports "questionnaire 0 <private kB>" on the first result
// page, and ends without saving anything.
#include <QCoreApplication>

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

bool OpeningScreenInView() {
    return rt::IsWindowLoaded(MainWindow::Id) && rt::IsVisible(MainWindow::外形_开启界面) &&
           rt::GetLeft(MainWindow::外形_开启界面) == 0;
}

void LeftRelease(const rt::ControlRef& unit) {
    rt::testing::ReleaseMouse(unit, rt::testing::Button::Left, 5, 5);
    rt::PumpMessages();
}

void AnswerTheQuestionnaire() {
    static rt::testing::VirtualClock clock;
    rt::SetClock(&clock);
    // The notice opens modally; a click on it closes it.
    rt::testing::CallLater([] { rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 150, 250); });
    rt::testing::ClickMouse(MainWindow::按钮_新开, rt::testing::Button::Left, 10, 10);
    rt::PumpMessages();
    for (int page = 2; page <= 7; ++page) LeftRelease(MainWindow::编辑框1);
    const rt::DrawPanelRef panels[] = {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C};
    for (int item = 1; item <= 187; ++item) {
        if (CurrentItemNumber != item) {
            std::fprintf(stderr, "expected item %d, the program shows %d\n", item, CurrentItemNumber);
            std::_Exit(2);
        }
        LeftRelease(panels[(item - 1) % 3]);
    }
    bench::ReportLine("questionnaire", 0, bench::PrivateKilobytes());
}

void WatchStartUp() {
    new bench::FirstFrameWatch(&OpeningScreenInView, [] {
        if (g_questionnaire) AnswerTheQuestionnaire();
        std::fflush(stdout);
        std::_Exit(0);  // nothing saved: the close request would write config.ini
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchStartUp)

int main(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--questionnaire") == 0) g_questionnaire = true;
        else argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    return RunProgram(kept, argv);
}
