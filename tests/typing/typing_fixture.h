// Shared by the typing tests: the program's own windows, set up as the program does, on a
// virtual clock that records every pause together with what the edit box showed while it
// waited; and the painted alpha of a fade layer, read from a grab of MainWindow.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "resources/windows/main_window.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "runtime/windows.h"

// The test's clock: returns at once, and at each pause notes the pause, the content of
// `Box` and TypingBusy. Timers of windows loaded while it is set run on its time.
class RecordingClock final : public rt::Clock {
public:
    void Sleep(int ms) override {
        Shown.push_back(rt::GetContent(Box));
        BusyDuringPause.push_back(TypingBusy);
        virtual_.Sleep(ms);
        if (OnPause) OnPause(static_cast<int>(Shown.size()));
    }
    std::optional<long long> Now() const override { return virtual_.Now(); }
    // Time that passes outside a pause, as in a slow handler.
    void Advance(int ms) { virtual_.Advance(ms); }
    const std::vector<int>& Pauses() const { return virtual_.Pauses; }

    rt::EditBoxRef Box = MainWindow::编辑框1;
    std::vector<Text> Shown;
    std::vector<int32_t> BusyDuringPause;
    // Run at the end of each pause, with the pause's number from 1: what it posts is taken
    // out by the pump that follows.
    std::function<void(int)> OnPause;

private:
    rt::testing::VirtualClock virtual_;
};

class ProgramWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Loads MainWindow as the program's start does and runs what waits.
    void LoadMainWindow();

    RecordingClock clock_;
};

struct ClientPoint {
    int X = -1;
    int Y = -1;
};
// A client point of MainWindow, left of `maxX` and above `maxY`, where 编辑框1 shows pure
// white once it has been given solid block characters; (-1, -1) when there is none. The
// fade layers are black, so a layer of alpha a shows there as the grey 255 - a.
ClientPoint FindWhiteSpot(int maxX, int maxY);
// The alpha a black layer shows with at `at`, from a fresh grab.
int ShownAlphaAt(ClientPoint at);
