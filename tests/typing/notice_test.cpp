// The notice window, loaded modal over MainWindow as a new test does: where it lies, how
// transparent it is drawn, and which input closes it. The test acts from inside the modal
// load's loop; a notice that should have closed and did not is destroyed there, so that
// the load returns and the failure shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "presentation/typed_text.h"
#include "resources/windows/notice_window.h"
#include "typing_fixture.h"

namespace {

using rt::testing::Button;

class NoticeTest : public ProgramWindowsTest {
protected:
    void SetUp() override {
        ProgramWindowsTest::SetUp();
        LoadMainWindow();
    }

    // Loads the notice modal, runs `inside` from its loop, and reports whether the notice
    // closed by itself.
    static bool ClosedByItself(std::function<void()> inside) {
        bool closedByItself = true;
        rt::testing::CallLater([&] {
            inside();
            PumpMessages();
            if (!rt::IsWindowLoaded(NoticeWindow::Id)) return;
            closedByItself = false;
            rt::DestroyWindow(NoticeWindow::Id);
        });
        EXPECT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id, true));
        EXPECT_FALSE(rt::IsWindowLoaded(NoticeWindow::Id));
        return closedByItself;
    }
};

// The notice layer's own widget: what lies on top at a point of MainWindow's client area
// where none of the notice's controls is, taken up to the child of the top-level window.
QWidget* NoticeWidget() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QWidget* w = top->childAt(150, 250);
        while (w && w->parentWidget() != top) w = w->parentWidget();
        if (w) return w;
    }
    return nullptr;
}

void PressKeys(QWidget* target) {
    ASSERT_NE(target, nullptr);
    for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier), release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

TEST_F(NoticeTest, LiesOverTheClientAreaAt24PixelsBelowTheTopEdgeDrawnAtAlpha150) {
    rt::MoveUnit(MainWindow::Self, 120, 70);
    PumpMessages();
    // Under the notice's empty black part, 编辑框1's white shows at 255 - 150.
    const ClientPoint spot = FindWhiteSpot(372, 300);
    ASSERT_GE(spot.X, 0);
    EXPECT_FALSE(ClosedByItself([&] {
        EXPECT_EQ(rt::GetLeft(NoticeWindow::Self), 120);
        EXPECT_EQ(rt::GetTop(NoticeWindow::Self), 70 + 24);
        EXPECT_EQ(rt::GetWidth(NoticeWindow::Self), rt::GetClientWidth(MainWindow::Self));
        EXPECT_EQ(rt::GetHeight(NoticeWindow::Self), rt::GetClientHeight(MainWindow::Self));
        EXPECT_EQ(rt::GetWidth(NoticeWindow::Self), 372);
        EXPECT_EQ(rt::GetHeight(NoticeWindow::Self), 594);
        EXPECT_LE(std::abs(ShownAlphaAt(spot) - 150), 2);
    }));
}

TEST_F(NoticeTest, TheFirstLeftReleaseOnTheWindowOrAnyOfItsControlsClosesIt) {
    const rt::ControlRef targets[] = {NoticeWindow::Self,     NoticeWindow::透明标签1, NoticeWindow::透明标签2,
                                      NoticeWindow::透明标签3, NoticeWindow::透明标签4, NoticeWindow::透明标签5,
                                      NoticeWindow::图片框1,   NoticeWindow::图片框2,  NoticeWindow::图片框3};
    for (const rt::ControlRef& target : targets) {
        const std::string name = target.Name.empty() ? "the window" : std::string(target.Name);
        // The notice overhangs MainWindow's client area by 4 pixels to the left and 2 at the top,
        // hidden there, so the window is released on a little further in.
        const int at = target.Name.empty() ? 10 : 3;
        EXPECT_TRUE(ClosedByItself([&] {
            // Not by a right release or a key, on the window or on the control.
            rt::testing::ReleaseMouse(target, Button::Right, at, at);
            rt::testing::ReleaseMouse(NoticeWindow::Self, Button::Right, 10, 10);
            PressKeys(NoticeWidget());
            if (QWidget* focused = QApplication::focusWidget()) PressKeys(focused);
            PumpMessages();
            EXPECT_TRUE(rt::IsWindowLoaded(NoticeWindow::Id)) << name;
            rt::testing::PressMouse(target, Button::Left, at, at);
            rt::testing::ReleaseMouse(target, Button::Left, at, at);
        })) << name;
    }
}

}  // namespace
