// The two fade layers of MainWindow as they are painted: the helper layer fading out over
// the client area, the overlay fading in over the result box, their timing on the clock's
// time, loading them again while they fade, following MainWindow when it moves, and which
// of them lets mouse input through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "presentation/typed_text.h"
#include "presentation/window_routines.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/overlay_window.h"
#include "typing_fixture.h"

namespace {

// (time in ms, alpha shown from then on)
using Timeline = std::vector<std::pair<int, int>>;

class FadesTest : public ProgramWindowsTest {
protected:
    void SetUp() override {
        ProgramWindowsTest::SetUp();
        LoadMainWindow();
        // Below the overlay's place, so that both layers cover it.
        spot_ = FindWhiteSpot(356, 454);
        ASSERT_GE(spot_.X, 0) << "no white point in 编辑框1";
    }

    // The helper layer as every shown item lays it: over the whole client area.
    static void ShowHelperWindow() {
        LoadLayerAnew(HelperWindow::Id, MainWindow::Id);
        rt::MoveUnit(HelperWindow::Self, rt::GetLeft(MainWindow::Self) + 4, rt::GetTop(MainWindow::Self) + 26,
                     rt::GetClientWidth(MainWindow::Self), rt::GetClientHeight(MainWindow::Self));
        rt::SetVisible(HelperWindow::Self, true);
    }

    int Shown() const { return ShownAlphaAt(spot_); }

    // Lets the clock's time pass in steps of `step` ms until `until`, noting each change of
    // the shown alpha (-1 once `layer` is gone) with its time.
    Timeline Watch(rt::WindowId layer, int step, int until) {
        Timeline changes;
        int last = Shown();
        for (int t = step; t <= until; t += step) {
            clock_.Advance(step);
            PumpMessages();
            const int now = rt::IsWindowLoaded(layer) ? Shown() : -1;
            if (now != last) changes.emplace_back(t, now);
            last = now;
        }
        return changes;
    }

    ClientPoint spot_;
};

// The painted alpha may differ from the one set by a rounding step.
void ExpectTimeline(const Timeline& actual, const Timeline& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << "change " << i;
        if (expected[i].second < 0) EXPECT_EQ(actual[i].second, -1) << "change " << i;
        else EXPECT_LE(std::abs(actual[i].second - expected[i].second), 2) << "change " << i;
    }
}

// --- HelperWindow ---------------------------------------------------------------------------

TEST_F(FadesTest, TheHelperLayerStartsOpaqueAndFadesOutInTwelveStepsOf100Ms) {
    ShowHelperWindow();
    PumpMessages();
    EXPECT_EQ(HelperFadeLevel, 255);
    EXPECT_EQ(Shown(), 255);
    Timeline expected;
    for (int tick = 1; tick <= 12; ++tick) expected.emplace_back(100 * tick, 255 - 20 * tick);
    expected.emplace_back(1300, -1);  // the thirteenth tick finds 15 and destroys it
    ExpectTimeline(Watch(HelperWindow::Id, 50, 2000), expected);
    EXPECT_EQ(Shown(), 0);  // the box beneath shows white again
}

TEST_F(FadesTest, ShowingTheHelperLayerAgainWhileItFadesStartsItsFadeAnew) {
    ShowHelperWindow();
    for (int tick = 0; tick < 5; ++tick) rt::testing::FireTimer(HelperWindow::时钟1);
    const rt::WindowHandle first = rt::GetWindowHandle(HelperWindow::Id);
    rt::MoveUnit(MainWindow::Self, rt::GetLeft(MainWindow::Self) + 10, rt::GetTop(MainWindow::Self));
    PumpMessages();
    ShowHelperWindow();
    PumpMessages();
    EXPECT_NE(rt::GetWindowHandle(HelperWindow::Id), first);
    EXPECT_EQ(rt::GetLeft(HelperWindow::Self), rt::GetLeft(MainWindow::Self) + 4);
    EXPECT_EQ(Shown(), 255);
    ExpectTimeline(Watch(HelperWindow::Id, 100, 200), {{100, 235}, {200, 215}});
}

// --- OverlayWindow --------------------------------------------------------------------------

TEST_F(FadesTest, TheOverlayLiesOverTheResultBoxPlaceOpaqueUntilItsFirstTick) {
    ShowOverlayWindow();
    PumpMessages();
    EXPECT_TRUE(rt::IsVisible(OverlayWindow::Self));
    // The result box's own place, in its panel, added to MainWindow's.
    EXPECT_EQ(rt::GetLeft(OverlayWindow::Self), rt::GetLeft(MainWindow::Self) + 24);
    EXPECT_EQ(rt::GetTop(OverlayWindow::Self), rt::GetTop(MainWindow::Self) + 200);
    EXPECT_EQ(rt::GetWidth(OverlayWindow::Self), 336);
    EXPECT_EQ(rt::GetHeight(OverlayWindow::Self), 280);
    EXPECT_EQ(Shown(), 255);  // opaque until the first tick
}

TEST_F(FadesTest, TheOverlayFadesInFastThenSlowlyToAlpha250AndThenMovesTheGoodbyeButton) {
    ShowOverlayWindow();
    PumpMessages();
    EXPECT_EQ(rt::GetTop(MainWindow::按钮_再见), 480);
    Timeline expected;
    for (int tick = 1; tick <= 20; ++tick) expected.emplace_back(100 * tick, 5 * tick);
    for (int tick = 1; tick <= 30; ++tick) expected.emplace_back(2000 + 100 + 500 * (tick - 1), 100 + 5 * tick);
    ASSERT_EQ(expected.back(), std::make_pair(16600, 250));
    ExpectTimeline(Watch(OverlayWindow::Id, 50, 17050), expected);
    EXPECT_EQ(rt::GetTop(MainWindow::按钮_再见), 480);
    EXPECT_TRUE(rt::testing::IsTimerRunning(OverlayWindow::时钟1));

    // The next tick, 500 ms after the last step, stops the fade and moves the button up.
    clock_.Advance(50);
    PumpMessages();
    const int left = rt::GetLeft(MainWindow::按钮_再见);
    EXPECT_EQ(rt::GetTop(MainWindow::按钮_再见), 300);
    EXPECT_EQ(rt::GetLeft(MainWindow::按钮_再见), left);
    EXPECT_EQ(rt::GetWidth(MainWindow::按钮_再见), 89);
    EXPECT_FALSE(rt::testing::IsTimerRunning(OverlayWindow::时钟1));
    EXPECT_TRUE(rt::IsWindowLoaded(OverlayWindow::Id));
    EXPECT_TRUE(Watch(OverlayWindow::Id, 500, 2000).empty());
    EXPECT_LE(std::abs(Shown() - 250), 2);
}

TEST_F(FadesTest, ShowingTheOverlayAgainPlacesItAgainAndStartsItsFadeAnew) {
    ShowOverlayWindow();
    for (int tick = 0; tick < 25; ++tick) rt::testing::FireTimer(OverlayWindow::时钟1);
    EXPECT_EQ(rt::GetInterval(OverlayWindow::时钟1), 500);
    ShowOverlayWindow();
    PumpMessages();
    EXPECT_EQ(OverlayFadeLevel, 0);
    EXPECT_EQ(rt::GetInterval(OverlayWindow::时钟1), 100);
    EXPECT_EQ(rt::GetTop(OverlayWindow::Self), rt::GetTop(MainWindow::Self) + 200);
    EXPECT_EQ(Shown(), 255);
    ExpectTimeline(Watch(OverlayWindow::Id, 50, 200), {{100, 5}, {200, 10}});
}

// --- following MainWindow -------------------------------------------------------------------

TEST_F(FadesTest, MovingMainWindowTakesTheLoadedLayersAlongAndLeavesTheOthersAlone) {
    const auto moveMainBy = [](int dx, int dy) {
        rt::MoveUnit(MainWindow::Self, rt::GetLeft(MainWindow::Self) + dx, rt::GetTop(MainWindow::Self) + dy);
        PumpMessages();
    };
    ShowHelperWindow();
    const int helperWidth = rt::GetWidth(HelperWindow::Self), helperHeight = rt::GetHeight(HelperWindow::Self);
    moveMainBy(37, -19);
    EXPECT_EQ(rt::GetLeft(HelperWindow::Self), rt::GetLeft(MainWindow::Self) + 4);
    EXPECT_EQ(rt::GetTop(HelperWindow::Self), rt::GetTop(MainWindow::Self) + 26);
    EXPECT_EQ(rt::GetWidth(HelperWindow::Self), helperWidth);
    EXPECT_EQ(rt::GetHeight(HelperWindow::Self), helperHeight);
    EXPECT_FALSE(rt::IsWindowLoaded(OverlayWindow::Id));
    EXPECT_EQ(Shown(), 255);  // still over the client area

    ShowOverlayWindow();
    rt::MoveUnit(OverlayWindow::Self, std::nullopt, std::nullopt, 100, 50);
    moveMainBy(-60, 45);
    EXPECT_EQ(rt::GetLeft(OverlayWindow::Self), rt::GetLeft(MainWindow::Self) + 24);
    EXPECT_EQ(rt::GetTop(OverlayWindow::Self), rt::GetTop(MainWindow::Self) + 200);
    EXPECT_EQ(rt::GetWidth(OverlayWindow::Self), 100);
    EXPECT_EQ(rt::GetHeight(OverlayWindow::Self), 50);
    EXPECT_EQ(rt::GetLeft(HelperWindow::Self), rt::GetLeft(MainWindow::Self) + 4);

    // A helper layer whose fade is over is gone, and moving brings nothing back.
    for (int tick = 0; tick < 13; ++tick) rt::testing::FireTimer(HelperWindow::时钟1);
    ASSERT_FALSE(rt::IsWindowLoaded(HelperWindow::Id));
    moveMainBy(5, 5);
    EXPECT_FALSE(rt::IsWindowLoaded(HelperWindow::Id));
    EXPECT_EQ(rt::GetLeft(OverlayWindow::Self), rt::GetLeft(MainWindow::Self) + 24);
}

// --- mouse input ----------------------------------------------------------------------------

// The overlay keeps the pointer from what lies beneath it; only a control that stays above
// it (the goodbye button, tried in the flow tests) takes the pointer there.
TEST_F(FadesTest, TheHelperLayerLetsTheMouseThroughAndTheOverlayKeepsItFromTheControlsBeneath) {
    const auto pressOnIntroBox = [] {
        rt::SetFocus(MainWindow::Self);
        // A press alone: the release would step the intro on.
        rt::testing::PressMouseAt(MainWindow::Id, rt::testing::Button::Left, 200, 300);
        const bool reached = rt::testing::HasFocus(MainWindow::编辑框1);
        rt::SetFocus(MainWindow::Self);
        return reached;
    };
    ShowHelperWindow();
    EXPECT_TRUE(pressOnIntroBox());
    ShowOverlayWindow();
    EXPECT_FALSE(pressOnIntroBox());
}

}  // namespace
