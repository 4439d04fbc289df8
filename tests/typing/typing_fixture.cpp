/*
 * Resets the globals and installs a recording clock before each test, then measures fades by
 * pixel: FindWhiteSpot picks a white point while no layer darkens it, and ShownAlphaAt later reads
 * how dark that point is.
 */
#include "typing_fixture.h"

#include <algorithm>

#include "presentation/typed_text.h"

void ProgramWindowsTest::SetUpTestSuite() {
    rt::testing::EnsureApplication();
    SetUpWindows();
}

void ProgramWindowsTest::SetUp() {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    InitGlobals();
    TypingBusy = 0;
    HelperFadeLevel = 0;
    OverlayFadeLevel = 0;
    // Must come before LoadMainWindow, or the window's timers would not run on this clock.
    rt::SetClock(&clock_);
}

void ProgramWindowsTest::TearDown() { rt::testing::ResetRuntime(); }

void ProgramWindowsTest::LoadMainWindow() {
    // A failed load returns from this function only; the calling test runs on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(rt::LoadWindow(MainWindow::Id));
    PumpMessages();
    // As during the intro: the opening panel, which the first activation laid over the
    // client area, has gone and the intro box shows.
    rt::SetVisible(MainWindow::外形_开启界面, false);
    PumpMessages();
}

ClientPoint FindWhiteSpot(int maxX, int maxY) {
    Text blocks;
    for (int i = 0; i < 12; ++i) blocks += "\xA1\xF6";  // ■
    rt::SetContent(MainWindow::编辑框1, blocks);
    PumpMessages();
    const rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
    for (int y = 0; y < std::min(maxY, grab.Height); ++y)
        for (int x = 0; x < std::min(maxX, grab.Width); ++x)
            if (rt::testing::PixelAt(grab, x, y) == 0xFFFFFF) return {x, y};
    return {};
}

int ShownAlphaAt(ClientPoint at) {
    const rt::Colour shown = rt::testing::PixelAt(rt::testing::GrabWindow(MainWindow::Id), at.X, at.Y);
    // White under black at alpha 100 shows as 155, and 255 - 155 gives 100 back; the pixel is
    // grey, so one channel is enough.
    return 255 - static_cast<int>((shown >> 8) & 0xFF);
}
