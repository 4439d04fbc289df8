// Shared by the program-flow tests: MainWindow loaded with its real event bindings, as the
// program starts it, on a virtual clock, with the progress file beside the test program
// removed before and after every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "presentation/typed_text.h"
#include "questionnaire/progress.h"
#include "resources/windows/main_window.h"
#include "runtime/message_box.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

class ProgramFlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::testing::EnsureApplication();
        SetUpWindows();
    }
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::remove(ProgressFilePath().c_str());
        ResetModuleIntegers();
        InitGlobals();
        rt::SetClock(&clock_);
        rt::TakeShownMessageBoxes();
    }
    void TearDown() override {
        rt::testing::ResetRuntime();
        std::remove(ProgressFilePath().c_str());
    }

    // The integers of the module state start at 0 with the program; tests share a process.
    static void ResetModuleIntegers() {
        IntroPageIndex = ResultPageIndex = IntroTypingDone = CurrentItemNumber = TypingBusy = 0;
        GroupLineIndex = ResultTypingDone = ScoresRestored = SectionLineIndex = 0;
        AnimationObjectId = OverlayFadeLevel = HelperFadeLevel = ProgressBegun = 0;
    }

    // MainWindow as after the start: created and activated once, the opening screen shown.
    void StartProgram() {
        ASSERT_TRUE(rt::LoadWindow(MainWindow::Id));
        PumpMessages();
    }
    // A new program run in the same process: the window gone, the state as at start-up.
    void RestartProgram() {
        rt::testing::ResetRuntime();
        rt::SetClock(&clock_);
        ResetModuleIntegers();
        InitGlobals();
        StartProgram();
    }
    // The close box of MainWindow.
    void CloseMainWindow() {
        rt::testing::PostCloseRequest(MainWindow::Id);
        PumpMessages();
    }

    static void LeftRelease(const rt::ControlRef& unit) {
        rt::testing::ReleaseMouse(unit, rt::testing::Button::Left, 5, 5);
        PumpMessages();
    }
    static void RightRelease(const rt::ControlRef& unit) {
        rt::testing::ReleaseMouse(unit, rt::testing::Button::Right, 5, 5);
        PumpMessages();
    }
    static void Click(const rt::ControlRef& button) {
        rt::testing::ClickMouse(button, rt::testing::Button::Left, 10, 10);
        PumpMessages();
    }
    // Starts a new test: the notice opens modal and is closed by a click on it.
    static void StartNewTest() {
        rt::testing::CallLater([] { rt::testing::ReleaseMouseAt(MainWindow::Id, rt::testing::Button::Left, 150, 250); });
        Click(MainWindow::按钮_新开);
    }

    // A new test through the notice and all six intro pages, to item 1.
    static void StartQuestionnaire() {
        StartNewTest();
        for (int page = 2; page <= 7; ++page) LeftRelease(MainWindow::编辑框1);
        ASSERT_EQ(CurrentItemNumber, 1);
    }
    // Answers A, B, C, A, B, C and so on from item 1 up to `last`.
    static void AnswerInTurnUpTo(int last) {
        const rt::DrawPanelRef panels[] = {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C};
        for (int item = 1; item <= last; ++item) {
            ASSERT_EQ(CurrentItemNumber, item);
            LeftRelease(panels[(item - 1) % 3]);
        }
    }
    static std::string ProgressFileText() {
        std::ifstream in(ProgressFilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteProgressFile(const std::string& text) {
        std::ofstream(ProgressFilePath(), std::ios::binary | std::ios::trunc) << text;
    }

    rt::testing::VirtualClock clock_;
};
