// The message pump, the message loop and its quit, exit routines and the end of the
// program, waiting, and message boxes.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "runtime/messages.h"
#include "runtime_fixture.h"

namespace {

using ::testing::ElementsAre;

// Queues handlers with CallLater and runs them through PumpMessages or RunMessageLoop, then
// compares the order kept in the shared Log() with the one expected. The handlers pump, destroy
// windows or end the program from inside a running loop, where a lost quit or a resumed caller
// would show. Exit routines, the clock and message boxes are checked through what they record or
// return, and calls that end the process run in a child process.
class LoopTest : public RuntimeTest {};

TEST_F(LoopTest, PumpMessagesDeliversWhatWaitsIncludingWhatItPostsAndThenReturns) {
    LoadTestWindow();
    Log().clear();
    rt::testing::CallLater([] { Log().push_back("first"); });
    rt::testing::CallLater([] {
        Log().push_back("second");
        // Queued while the pump is already running, so it lands behind the close request posted
        // below. The pump must drain the queue, not just what was waiting when it started.
        rt::testing::CallLater([] { Log().push_back("posted by the second"); });
    });
    rt::testing::PostCloseRequest(test_window::Id);
    NextAnswers().MayClose = false;
    rt::PumpMessages();
    EXPECT_THAT(Log(), ElementsAre("first", "second", "MayClose", "posted by the second"));
    // Nothing waits now: the next peek says so at once instead of waiting.
    rt::Message message;
    EXPECT_FALSE(rt::PeekMessage(message));
    EXPECT_FALSE(message.Taken);
}

TEST_F(LoopTest, ACloseTakenOutByAPumpInsideAHandlerStillEndsTheLoop) {
    LoadTestWindow();
    Log().clear();
    rt::testing::CallLater([] {
        rt::testing::PostCloseRequest(test_window::Id);
        // This inner pump, not the outer loop, takes the close request and destroys the window, so
        // the rest of the handler runs with its window gone.
        rt::PumpMessages();
        Log().push_back(rt::IsWindowLoaded(test_window::Id) ? "still loaded" : "gone after the pump");
        // Code resumed after the pump touches the destroyed window's controls: nothing happens.
        rt::SetCaption(test_window::标签1, "x");
        rt::SetVisible(test_window::编辑框1, true);
        Log().push_back("caption reads '" + rt::GetCaption(test_window::标签1) + "'");
    });
    // A lost quit would show as a hang here, not as a failed expectation.
    rt::RunMessageLoop();  // returns: the quit posted during the pump was kept
    EXPECT_THAT(Log(), ElementsAre("MayClose", "gone after the pump", "caption reads ''"));
}

TEST_F(LoopTest, TheQuitComesOnlyWhenTheLastWindowIsGone) {
    LoadTestWindow();
    ASSERT_TRUE(rt::LoadWindow(layer_window::Id, test_window::Id));
    ASSERT_TRUE(rt::LoadWindow(layer_window::ThroughId, test_window::Id));
    rt::testing::CallLater([] {
        // Two windows remain after this, so the loop must go on and reach the nested handler.
        rt::DestroyWindow(layer_window::Id);
        rt::testing::CallLater([] {
            Log().push_back("loop still runs after a layer went");
            // ThroughId is not destroyed by name; it goes with the test window it was loaded
            // under, as the last check confirms.
            rt::DestroyWindow(test_window::Id);
        });
    });
    Log().clear();
    rt::RunMessageLoop();
    EXPECT_THAT(Log(), ElementsAre("loop still runs after a layer went"));
    EXPECT_FALSE(rt::IsWindowLoaded(layer_window::ThroughId));
}

TEST_F(LoopTest, TheLoopReturnsAtOnceWithoutAWindowOrWhenTheQuitCameBeforeIt) {
    rt::RunMessageLoop();
    LoadTestWindow();
    rt::DestroyWindow(test_window::Id);
    rt::RunMessageLoop();
    // Getting here is the whole check: a loop that waited would hang above.
    SUCCEED();
}

TEST_F(LoopTest, SleepGoesThroughTheClock) {
    rt::testing::VirtualClock clock;
    rt::SetClock(&clock);
    rt::Sleep(30);
    // A pause of zero still reaches the clock and is recorded.
    rt::Sleep(0);
    rt::Sleep(1000 * 1000);  // would be a quarter of an hour on the real clock
    EXPECT_THAT(clock.Pauses, ElementsAre(30, 0, 1000 * 1000));
}

// Output goes to stderr because EXPECT_EXIT matches its pattern against the child's stderr.
void WriteA() { std::fputs("A", stderr); }
void WriteB() { std::fputs("B", stderr); }
// Ends the program while the routines are being run. Registered between WriteA and WriteB, it
// leaves "A" and exit code 5: WriteA is not repeated and WriteB no longer runs.
void EndFromAnExitRoutine() { rt::EndProgram(5); }

TEST_F(LoopTest, ExitRoutinesRunOnceInRegistrationOrderWithoutDuplicates) {
    // Static, so the lambdas can use it without a capture; it outlives the test, hence the clear.
    static std::string order;
    order.clear();
    rt::RegisterExitRoutine([] { order += "1"; });
    rt::RegisterExitRoutine(&WriteA);
    rt::RegisterExitRoutine([] { order += "2"; });
    rt::RegisterExitRoutine(&WriteA);
    // Four registrations, one of them a repeat of WriteA, leave three.
    EXPECT_EQ(rt::ExitRoutineCount(), 3);
    rt::RunExitRoutines();
    // The first run emptied the list; otherwise order would read "1212".
    rt::RunExitRoutines();
    EXPECT_EQ(order, "12");
    EXPECT_EQ(rt::ExitRoutineCount(), 0);
}

// The patterns allow earlier lines on stderr, but the final $ rejects extra output: a repeated
// WriteA would give "ABA" and fail.
TEST_F(LoopTest, EndProgramRunsTheExitRoutinesAndEndsWithTheCode) {
    EXPECT_EXIT(
        {
            rt::RegisterExitRoutine(&WriteA);
            rt::RegisterExitRoutine(&WriteB);
            rt::RegisterExitRoutine(&WriteA);
            rt::EndProgram(3);
        },
        ::testing::ExitedWithCode(3), "(^|\n)AB$");
    // From inside a handler, with a loop running and more work suspended above it.
    EXPECT_EXIT(
        {
            LoadTestWindow();
            rt::RegisterExitRoutine(&WriteB);
            rt::testing::CallLater([] {
                rt::testing::CallLater([] { rt::EndProgram(7); });
                rt::PumpMessages();
                // Reached only if EndProgram returned; the text would then spoil the match.
                std::fputs("resumed", stderr);
            });
            rt::RunMessageLoop();
            std::exit(1);
        },
        ::testing::ExitedWithCode(7), "(^|\n)B$");
    // An exit routine that ends the program runs no routine twice.
    EXPECT_EXIT(
        {
            rt::RegisterExitRoutine(&WriteA);
            rt::RegisterExitRoutine(&EndFromAnExitRoutine);
            rt::RegisterExitRoutine(&WriteB);
            rt::RunExitRoutines();
        },
        ::testing::ExitedWithCode(5), "(^|\n)A$");
}

TEST_F(LoopTest, MessageBoxesTakeTheAnswerGivenAheadAndAreRecorded) {
    // Serves one box only: the next, with the same buttons, returns kIdYes.
    rt::SetNextMessageBoxAnswer(rt::kIdNo);
    EXPECT_EQ(rt::ShowMessageBox("a", rt::kMbYesNo | rt::kMbIconQuestion, "t", test_window::Id), rt::kIdNo);
    // Without an answer, on the offscreen platform, a box takes its default button.
    EXPECT_EQ(rt::ShowMessageBox("b", rt::kMbYesNo), rt::kIdYes);
    EXPECT_EQ(rt::ShowMessageBox("c"), rt::kIdOk);
    const auto shown = rt::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "a");
    EXPECT_EQ(shown[0].caption, "t");
    EXPECT_EQ(shown[0].flags, rt::kMbYesNo | rt::kMbIconQuestion);
    EXPECT_EQ(shown[0].owner, test_window::Id);
    EXPECT_EQ(shown[1].caption, "\xD0\xC5\xCF\xA2\xA3\xBA");  // 信息：
    EXPECT_TRUE(rt::TakeShownMessageBoxes().empty());
}

TEST_F(LoopTest, WithoutAnAnswerGivenAheadARealBoxWaitsForTheUser) {
    LoadTestWindow();
    rt::SetDialogMode(rt::DialogMode::Always);
    static std::optional<rt::testing::OpenDialog> seen;
    seen.reset();
    // Must be queued before ShowMessageBox, which does not return until a button is pressed; the
    // handler runs while the box is open.
    rt::testing::CallLater([] {
        seen = rt::testing::CurrentDialog();
        EXPECT_TRUE(rt::testing::PressDialogButton("\xB7\xF1(&N)"));  // 否(&N)
    });
    // No is not the default button, so kIdNo shows that the press gave the answer.
    EXPECT_EQ(rt::ShowMessageBox("\xC4\xE3\xBA\xC3", rt::kMbYesNo, std::nullopt, test_window::Id), rt::kIdNo);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->Caption, "\xD0\xC5\xCF\xA2\xA3\xBA");  // 信息：
    EXPECT_EQ(seen->Message, "\xC4\xE3\xBA\xC3");
    EXPECT_THAT(seen->Buttons, ::testing::UnorderedElementsAre("\xCA\xC7(&Y)", "\xB7\xF1(&N)"));
    EXPECT_TRUE(seen->HasOwner);
    EXPECT_FALSE(seen->ErrorIcon);
}

}  // namespace
