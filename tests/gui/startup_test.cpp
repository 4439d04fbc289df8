// The program's start-up and its two ordinary ends, run for real on the offscreen platform:
// ProgramEntry opens MainWindow and runs the loop; the test acts from inside the loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "presentation/module_state.h"
#include "presentation/program_entry.h"
#include "resources/windows/main_window.h"
#include "runtime/application.h"
#include "runtime/messages.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        rt::testing::EnsureApplication();
    }
    void TearDown() override { rt::testing::ResetRuntime(); }
};

void ExpectIntegersZero() {
    const int32_t integers[] = {IntroPageIndex, ResultPageIndex, IntroTypingDone, CurrentItemNumber, TypingBusy,
                                GroupLineIndex, ResultTypingDone, ScoresRestored,  SectionLineIndex,  AnimationObjectId,
                                OverlayFadeLevel, HelperFadeLevel, ProgressBegun};
    for (const int32_t value : integers) EXPECT_EQ(value, 0);
}

void ExpectArraysEmpty() {
    EXPECT_EQ(IntroTexts.Count(), 0);
    EXPECT_EQ(BankSearchResults.Count(), 0);
    EXPECT_EQ(ItemBank.Count(), 0);
    EXPECT_EQ(PageGroupTexts.Count(), 0);
    EXPECT_EQ(FactorDescriptions.Count(), 0);
}

// Run in a process of its own, where nothing has touched the module state yet; a failed
// expectation there shows in the log and ends the process with 1.
TEST_F(StartupTest, TheStateIsZeroAtFirstAndInitGlobalsGivesItsInitialValues) {
    EXPECT_EXIT(
        {
            ExpectIntegersZero();
            ExpectArraysEmpty();
            EXPECT_EQ(FactorScores.Count(), 0);
            InitGlobals();
            ExpectIntegersZero();
            ExpectArraysEmpty();
            EXPECT_EQ(FactorScores, CheckedArray<int32_t>(std::vector<int32_t>(16, 0)));
            EXPECT_EQ(SecondaryScores, CheckedArray<float>(std::vector<float>(8, 0.0f)));
            ProgramCleanup();
            EXPECT_EQ(FactorScores.Count(), 0);
            EXPECT_EQ(SecondaryScores.Count(), 0);
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

QWidget* MainTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Mirevo")) return w;
    return nullptr;
}

TEST_F(StartupTest, MainWindowOpensCentredWithOnlyTheIntroBoxInItsClientArea) {
    rt::testing::VirtualClock clock;
    rt::SetClock(&clock);
    SetUpWindows();
    InitGlobals();
    rt::LoadStartWindow(MainWindow::Id);
    // As the window opens, before any event has been let through.
    EXPECT_EQ(rt::GetWidth(MainWindow::Self), 380);
    EXPECT_EQ(rt::GetHeight(MainWindow::Self), 624);
    EXPECT_EQ(rt::GetClientWidth(MainWindow::Self), 372);
    EXPECT_EQ(rt::GetClientHeight(MainWindow::Self), 594);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(rt::GetLeft(MainWindow::Self), screen.x() + (screen.width() - 380) / 2);
    EXPECT_EQ(rt::GetTop(MainWindow::Self), screen.y() + (screen.height() - 624) / 2);
    QWidget* top = MainTopLevel();
    ASSERT_NE(top, nullptr);
    // Left + 4, Top + 26 is the client area's origin on the screen.
    EXPECT_EQ(top->geometry().topLeft(), QPoint(rt::GetLeft(MainWindow::Self) + 4, rt::GetTop(MainWindow::Self) + 26));
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(top->minimumSize(), top->maximumSize());  // not resizable

    // Black everywhere but in 编辑框1 (32, 208, 336 x 136), which holds white text.
    const rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
    ASSERT_EQ(grab.Width, 372);
    ASSERT_EQ(grab.Height, 594);
    int outside = 0, white = 0;
    for (int y = 0; y < grab.Height; ++y)
        for (int x = 0; x < grab.Width; ++x) {
            const rt::Colour c = rt::testing::PixelAt(grab, x, y);
            const bool inBox = x >= 32 && x < 368 && y >= 208 && y < 344;
            if (!inBox && c != 0) ++outside;
            if (inBox && c == 0xFFFFFF) ++white;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(white, 50);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框1), "\xBF\xA8\xCC\xD8\xB6\xFB" "16PF\xC8\xCB\xB8\xF1\xB2\xE2\xCA\xD4");
    rt::DestroyWindow(MainWindow::Id);
    ProgramCleanup();
}

// The whole program, on a virtual clock: its handlers never wait for real.
int RunTheProgram() {
    static rt::testing::VirtualClock clock;
    rt::SetClock(&clock);
    static char name[] = "mirevo";
    static char* argv[] = {name, nullptr};
    return RunProgram(1, argv);
}

void ReportReleased() {
    std::fprintf(stderr, "[exit routine after the cleanup: scores %d, secondary %d, routines left %d]",
                 FactorScores.Count(), SecondaryScores.Count(), rt::ExitRoutineCount());
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheRunWithZeroAfterTheCleanupRanOnce) {
    EXPECT_EXIT(
        {
            rt::testing::CallLater([] {
                // Registered after ProgramCleanup, so it runs after it and sees its work.
                rt::RegisterExitRoutine(&ReportReleased);
                rt::RegisterExitRoutine(&ProgramCleanup);  // not added twice
                std::fprintf(stderr, "[routines %d]", rt::ExitRoutineCount());
                rt::testing::PostCloseRequest(MainWindow::Id);
            });
            const int code = RunTheProgram();
            std::fprintf(stderr, "[returned %d]", code);
            std::exit(code);
        },
        ::testing::ExitedWithCode(0),
        "\\[routines 2\\]\\[exit routine after the cleanup: scores 0, secondary 0, routines left 0\\]\\[returned 0\\]");
}

TEST_F(StartupTest, EndingTheProgramFromAHandlerRunsTheCleanupAndEndsAtOnce) {
    EXPECT_EXIT(
        {
            rt::testing::CallLater([] {
                rt::RegisterExitRoutine(&ReportReleased);
                rt::EndProgram(0);
            });
            RunTheProgram();
            std::fprintf(stderr, "[returned]");
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "\\[exit routine after the cleanup: scores 0, secondary 0, routines left 0\\]$");
}

}  // namespace
