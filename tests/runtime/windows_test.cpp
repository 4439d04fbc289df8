// Loading, activating, closing and destroying windows; the events of windows and controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/messages.h"
#include "runtime_fixture.h"

namespace {

using rt::testing::Button;
using ::testing::ElementsAre;

class WindowsTest : public RuntimeTest {};

TEST_F(WindowsTest, CreatedRunsBeforeTheWindowShowsAndFirstActivatedOnceAfterIt) {
    OnTestCreated = [] { Log().push_back(rt::IsVisible(test_window::Self) ? "shown" : "not shown yet"); };
    LoadTestWindow();
    // A second activation, after a layer held it, fires Activated again but not FirstActivated.
    ASSERT_TRUE(rt::LoadWindow(layer_window::Id, test_window::Id));
    rt::ActivateWindow(layer_window::Id);
    rt::ActivateWindow(test_window::Id);
    // The window's first control may take the focus as the window is activated.
    std::erase(Log(), "EditFocus");
    EXPECT_THAT(Log(), ElementsAre("Created", "not shown yet", "Activated", "FirstActivated", "LayerCreated",
                                   "Activated"));
    EXPECT_TRUE(rt::IsVisible(test_window::Self));
}

TEST_F(WindowsTest, MovedFiresWhenTheWindowMovesAfterItWasCreated) {
    OnTestCreated = [] { rt::MoveUnit(test_window::Self, 30, 40); };  // placing it while created is no move
    LoadTestWindow();
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Moved"), 0);
    rt::MoveUnit(test_window::Self, 50, 60);
    rt::PumpMessages();
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Moved"), 1);
    EXPECT_EQ(rt::GetLeft(test_window::Self), 50);
    EXPECT_EQ(rt::GetTop(test_window::Self), 60);
}

TEST_F(WindowsTest, HandleIsNonzeroWhileLoadedAndNewForEveryLoad) {
    EXPECT_EQ(rt::GetWindowHandle(test_window::Id), 0);
    LoadTestWindow();
    const rt::WindowHandle first = rt::GetWindowHandle(test_window::Id);
    EXPECT_NE(first, 0);
    rt::DestroyWindow(test_window::Id);
    EXPECT_FALSE(rt::IsWindowLoaded(test_window::Id));
    EXPECT_EQ(rt::GetWindowHandle(test_window::Id), 0);
    LoadTestWindow();
    EXPECT_NE(rt::GetWindowHandle(test_window::Id), 0);
    EXPECT_NE(rt::GetWindowHandle(test_window::Id), first);
}

TEST_F(WindowsTest, LoadingAnUnknownWindowOrWithAnUnloadedParentFails) {
    EXPECT_FALSE(rt::LoadWindow(999));
    EXPECT_FALSE(rt::LoadWindow(layer_window::Id, test_window::Id));
    EXPECT_FALSE(rt::IsWindowLoaded(layer_window::Id));
}

TEST_F(WindowsTest, MayCloseDecidesWhetherACloseRequestDestroysTheWindow) {
    LoadTestWindow();
    NextAnswers().MayClose = false;
    rt::CloseWindow(test_window::Id);
    EXPECT_TRUE(rt::IsWindowLoaded(test_window::Id));
    NextAnswers().MayClose = std::nullopt;  // nothing: the close goes on
    rt::CloseWindow(test_window::Id);
    EXPECT_FALSE(rt::IsWindowLoaded(test_window::Id));
    std::erase(Log(), "EditFocus");
    EXPECT_THAT(Log(), ElementsAre("Created", "Activated", "FirstActivated", "MayClose", "MayClose"));

    LoadTestWindow();
    Log().clear();
    rt::DestroyWindow(test_window::Id);  // no question asked
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(rt::IsWindowLoaded(test_window::Id));
}

TEST_F(WindowsTest, DestroyingAWindowDestroysTheWindowsLoadedWithItAsParent) {
    LoadTestWindow();
    ASSERT_TRUE(rt::LoadWindow(layer_window::Id, test_window::Id));
    rt::DestroyWindow(test_window::Id);
    EXPECT_FALSE(rt::IsWindowLoaded(layer_window::Id));
}

TEST_F(WindowsTest, MouseRoutinesGetUnitCoordinatesAndTheKeyState) {
    LoadTestWindow();
    Log().clear();
    // Delivered at window points: the label takes its own clicks, the window those on its
    // background; a control's click does not reach the window.
    rt::testing::PressMouseAt(test_window::Id, Button::Left, 15, 12);
    rt::testing::ReleaseMouseAt(test_window::Id, Button::Left, 15, 12);
    rt::testing::PressMouseAt(test_window::Id, Button::Left, 150, 60);
    rt::testing::ReleaseMouseAt(test_window::Id, Button::Left, 150, 60);
    rt::testing::ClickMouse(test_window::标签1, Button::Left, 3, 4, rt::kKeyCtrl | rt::kKeyShift);
    EXPECT_THAT(Log(), ElementsAre("LabelLeftDown(5,2,0)", "LabelLeftUp(5,2,0)", "WindowLeftUp(150,60,0)",
                                   "LabelLeftDown(3,4,3)", "LabelLeftUp(3,4,3)"));
}

TEST_F(WindowsTest, AReleaseGoesToTheUnitUnderThePointerButAButtonKeepsItsOwn) {
    LoadTestWindow();
    Log().clear();
    // 标签1 lies at (10, 10) in the window; the window's background at (150, 60).
    rt::testing::PressMouse(test_window::标签1, Button::Left, 5, 2);
    rt::testing::ReleaseMouse(test_window::标签1, Button::Left, 140, 50);  // over the background
    rt::testing::PressMouse(test_window::标签1, Button::Left, 5, 2);
    rt::testing::ReleaseMouse(test_window::标签1, Button::Left, 65, 105);  // over 按钮1: not a click
    rt::testing::PressMouse(test_window::按钮1, Button::Left, 10, 10);
    rt::testing::ReleaseMouse(test_window::按钮1, Button::Left, 200, 10);  // no click, and nothing else
    rt::testing::PressMouse(test_window::标签1, Button::Left, 5, 2);
    rt::testing::ReleaseMouse(test_window::标签1, Button::Left, 5, -500);  // over no window
    EXPECT_THAT(Log(), ElementsAre("LabelLeftDown(5,2,0)", "WindowLeftUp(150,60,0)", "LabelLeftDown(5,2,0)",
                                   "LabelLeftDown(5,2,0)"));
}

TEST_F(WindowsTest, AFalseAnswerToTheRightReleaseKeepsTheContextMenuShut) {
    LoadTestWindow();
    NextAnswers().EditRightUp = false;
    rt::testing::ClickMouse(test_window::编辑框1, Button::Right, 20, 20);
    rt::PumpMessages();
    EXPECT_FALSE(rt::testing::IsContextMenuOpen());

    NextAnswers().EditRightUp = std::nullopt;  // nothing: the box handles the release itself
    rt::testing::ClickMouse(test_window::编辑框1, Button::Right, 20, 20);
    rt::PumpMessages();
    EXPECT_TRUE(rt::testing::IsContextMenuOpen());
    rt::testing::CloseContextMenus();

    NextAnswers().EditRightUp = true;
    rt::testing::ClickMouse(test_window::编辑框1, Button::Right, 20, 20);
    rt::PumpMessages();
    EXPECT_TRUE(rt::testing::IsContextMenuOpen());
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "EditRightUp(20,20,0)"), 3);
}

TEST_F(WindowsTest, APictureButtonClicksOnAReleaseInsideAfterAPress) {
    LoadTestWindow();
    Log().clear();
    rt::testing::ClickMouse(test_window::按钮1, Button::Left, 10, 10);
    rt::testing::PressMouse(test_window::按钮1, Button::Left, 10, 10);
    rt::testing::ReleaseMouse(test_window::按钮1, Button::Left, 200, 10);  // moved off before the release
    rt::testing::ReleaseMouse(test_window::按钮1, Button::Left, 10, 10);   // a release without a press
    rt::testing::ClickMouse(test_window::按钮1, Button::Right, 10, 10);
    EXPECT_THAT(Log(), ElementsAre("ButtonClick"));
}

TEST_F(WindowsTest, GotFocusFiresForAClickAndForSetFocus) {
    LoadTestWindow();
    rt::SetFocus(test_window::编辑框2);
    Log().clear();
    rt::testing::ClickMouse(test_window::编辑框1, Button::Left, 5, 5);
    EXPECT_TRUE(rt::testing::HasFocus(test_window::编辑框1));
    rt::SetFocus(test_window::编辑框2);
    rt::SetFocus(test_window::编辑框1);
    EXPECT_THAT(Log(), ElementsAre("EditFocus", "EditFocus"));
}

TEST_F(WindowsTest, TimerTicksRunTheRoutineAndIntervalZeroStopsTheTimer) {
    LoadTestWindow();
    EXPECT_FALSE(rt::testing::IsTimerRunning(test_window::时钟1));
    rt::SetInterval(test_window::时钟1, 100);
    EXPECT_TRUE(rt::testing::IsTimerRunning(test_window::时钟1));
    EXPECT_EQ(rt::GetInterval(test_window::时钟1), 100);
    Log().clear();
    rt::testing::FireTimer(test_window::时钟1);
    rt::testing::FireTimer(test_window::时钟1);
    EXPECT_THAT(Log(), ElementsAre("Tick", "Tick"));
    rt::SetInterval(test_window::时钟1, 0);
    EXPECT_FALSE(rt::testing::IsTimerRunning(test_window::时钟1));
}

TEST_F(WindowsTest, OnAVirtualClockTimersTickAsItsTimePassesWithOneTickWaitingAtMost) {
    rt::testing::VirtualClock clock;
    rt::SetClock(&clock);
    LoadTestWindow();
    rt::SetInterval(test_window::时钟1, 100);
    EXPECT_TRUE(rt::testing::IsTimerRunning(test_window::时钟1));
    Log().clear();
    auto ticksAfter = [&clock](int ms) {
        clock.Advance(ms);
        rt::PumpMessages();
        const auto ticks = std::count(Log().begin(), Log().end(), "Tick");
        Log().clear();
        return ticks;
    };
    EXPECT_EQ(ticksAfter(99), 0);
    EXPECT_EQ(ticksAfter(1), 1);
    EXPECT_EQ(ticksAfter(1000), 1);  // ticks do not pile up while nothing takes them out
    EXPECT_EQ(ticksAfter(99), 0);
    rt::Sleep(100);  // waiting is time passing too
    rt::PumpMessages();
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "Tick"), 1);
    rt::SetInterval(test_window::时钟1, 0);
    Log().clear();
    EXPECT_EQ(ticksAfter(5000), 0);
}

TEST_F(WindowsTest, AModalLoadReturnsOnlyAfterTheWindowClosesAndBlocksTheParentMeanwhile) {
    LoadTestWindow();
    Log().clear();
    rt::testing::CallLater([] {
        Log().push_back("inside the modal load");
        // The parent's label is not covered by the layer, yet it takes no input now.
        rt::testing::PressMouseAt(test_window::Id, Button::Left, 15, 12);
        rt::testing::ReleaseMouseAt(test_window::Id, Button::Left, 15, 12);
        rt::testing::ClickMouse(test_window::标签1, Button::Left, 5, 5);
        // The modal window's own controls do.
        rt::testing::ClickMouse(layer_window::标签1, Button::Left, 1, 2);
        rt::testing::CallLater([] { rt::DestroyWindow(layer_window::Id); });
    });
    ASSERT_TRUE(rt::LoadWindow(layer_window::Id, test_window::Id, true));
    Log().push_back("returned");
    EXPECT_THAT(Log(), ElementsAre("LayerCreated", "inside the modal load", "LayerLabelLeftUp(1,2,0)",
                                   "returned"));
    Log().clear();
    rt::testing::ClickMouse(test_window::标签1, Button::Left, 5, 5);
    EXPECT_THAT(Log(), ElementsAre("Activated", "LabelLeftDown(5,5,0)", "LabelLeftUp(5,5,0)"));
}

TEST_F(WindowsTest, AMouseThroughLayerLetsClicksReachTheControlsBeneath) {
    LoadTestWindow();
    for (const rt::WindowId layer : {layer_window::Id, layer_window::ThroughId}) {
        ASSERT_TRUE(rt::LoadWindow(layer, test_window::Id));
        // Cover the label: the layer's client origin at the window's client (0, 0).
        rt::MoveUnit(rt::MakeWindowRef(layer), rt::GetLeft(test_window::Self) + 4, rt::GetTop(test_window::Self) + 26);
        rt::PumpMessages();
        Log().clear();
        rt::testing::PressMouseAt(test_window::Id, Button::Left, 15, 12);
        rt::testing::ReleaseMouseAt(test_window::Id, Button::Left, 15, 12);
        if (layer == layer_window::Id)
            EXPECT_THAT(Log(), ElementsAre("LayerLabelLeftUp(15,12,0)"));
        else
            EXPECT_THAT(Log(), ElementsAre("Activated", "LabelLeftDown(5,2,0)", "LabelLeftUp(5,2,0)"));
        rt::DestroyWindow(layer);
    }
}

}  // namespace
