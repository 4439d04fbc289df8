// The four windows as their descriptions build them: texts, pictures, places, visibility,
// timers, stacking, and how the pictures are placed. The windows are loaded from copies of
// the descriptions without their event bindings, so that what shows is the description's
// and no handler's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "res/pictures.h"
#include "resources/windows/descriptions.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/main_window.h"
#include "resources/windows/notice_window.h"
#include "resources/windows/overlay_window.h"
#include "runtime/messages.h"
#include "runtime/picture.h"
#include "runtime/testing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

#include "bare_windows.h"
#include "gbk.h"

namespace {

using rt::testing::PixelAt;

class WindowDescriptionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::testing::EnsureApplication();
        LoadWindowDescriptionsWithoutBindings();
    }
    void SetUp() override { ASSERT_TRUE(rt::LoadWindow(MainWindow::Id)); }
    void TearDown() override { rt::testing::ResetRuntime(); }
};

template <size_t N>
std::vector<unsigned char> Bytes(const std::array<unsigned char, N>& data) {
    return {data.begin(), data.end()};
}

int ThreadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

// Everything runs on the GUI thread: decoding and scaling the pictures of the four windows
// (the notice's from 500 x 500 to 96 x 96) and painting them start no pool of threads.
TEST_F(WindowDescriptionsTest, ThePicturesStartNoThread) {
    ASSERT_TRUE(rt::LoadWindow(HelperWindow::Id, MainWindow::Id));
    ASSERT_TRUE(rt::LoadWindow(OverlayWindow::Id, MainWindow::Id));
    ASSERT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id));
    rt::PumpMessages();  // shown and painted
    EXPECT_EQ(ThreadCount(), 1);
}

TEST_F(WindowDescriptionsTest, TextsStandAsWritten) {
    EXPECT_EQ(U(rt::GetCaption(MainWindow::透明标签1)), "By：Korvessa");
    EXPECT_EQ(U(rt::GetCaption(MainWindow::透明标签2)), "By：Korvessa");
    EXPECT_EQ(U(rt::GetContent(MainWindow::编辑框1)), "卡特尔16PF人格测试");
    EXPECT_FALSE(rt::GetCaption(MainWindow::标签_标题).empty());
    EXPECT_EQ(rt::SplitLines(rt::GetContent(MainWindow::编辑框2)).Count(), 3);
    EXPECT_EQ(rt::GetContent(MainWindow::编辑框_汇总), "");
    EXPECT_EQ(rt::GetFileName(MainWindow::通用对话框1), "");

    ASSERT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id));
    EXPECT_EQ(U(rt::GetCaption(NoticeWindow::透明标签3)), "关闭自动存档");
    EXPECT_EQ(U(rt::GetCaption(NoticeWindow::透明标签2)), "前进");
    EXPECT_EQ(U(rt::GetCaption(NoticeWindow::透明标签1)), "后退");
    EXPECT_EQ(U(rt::GetCaption(NoticeWindow::透明标签4)), "（非答题时）");
    EXPECT_EQ(U(rt::GetCaption(NoticeWindow::透明标签5)), "注：答题时无法退回更改");
}

TEST_F(WindowDescriptionsTest, PanelsStartRightOfTheClientAreaAndOnlyTheIntroBoxShows) {
    const int clientWidth = rt::GetClientWidth(MainWindow::Self);
    for (const rt::ShapeBoxRef panel : {MainWindow::外形_题目卡, MainWindow::外形_开启界面, MainWindow::外形_结果}) {
        EXPECT_GE(rt::GetLeft(panel), clientWidth) << panel.Name;
        EXPECT_EQ(rt::GetLineStyle(panel), 1) << panel.Name;
    }
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_题目卡));
    EXPECT_TRUE(rt::IsVisible(MainWindow::外形_开启界面));
    EXPECT_FALSE(rt::IsVisible(MainWindow::外形_结果));
    for (const rt::ControlRef hidden : std::initializer_list<rt::ControlRef>{
             MainWindow::图片框1, MainWindow::动画框1, MainWindow::编辑框_汇总, MainWindow::编辑框2,
             MainWindow::按钮_分享, MainWindow::按钮_再见, MainWindow::透明标签2})
        EXPECT_FALSE(rt::IsVisible(hidden)) << hidden.Name;
    EXPECT_TRUE(rt::IsVisible(MainWindow::编辑框1));
    // The answer panels: 376 wide, 画板A one pixel further left, 64 pixels apart.
    EXPECT_EQ(rt::GetLeft(MainWindow::画板A), 0);
    EXPECT_EQ(rt::GetLeft(MainWindow::画板B), 1);
    EXPECT_EQ(rt::GetLeft(MainWindow::画板C), 1);
    EXPECT_EQ(rt::GetTop(MainWindow::画板B) - rt::GetTop(MainWindow::画板A), 64);
    EXPECT_EQ(rt::GetTop(MainWindow::画板C) - rt::GetTop(MainWindow::画板B), 64);
    EXPECT_EQ(rt::GetWidth(MainWindow::画板C), 376);
}

TEST_F(WindowDescriptionsTest, PicturesAreTheResourcesAndTimersStartAsDescribed) {
    EXPECT_EQ(rt::GetPicture(MainWindow::图片框2), Bytes(res::title_png));
    EXPECT_TRUE(rt::GetPicture(MainWindow::图片框1).empty());
    for (const rt::DrawPanelRef panel : {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C})
        EXPECT_EQ(rt::GetBackPicture(panel), Bytes(res::answer_panel_jpg)) << panel.Name;
    EXPECT_EQ(rt::GetInterval(MainWindow::时钟1), 0);
    EXPECT_FALSE(rt::testing::IsTimerRunning(MainWindow::时钟1));

    ASSERT_TRUE(rt::LoadWindow(HelperWindow::Id, MainWindow::Id));
    ASSERT_TRUE(rt::LoadWindow(OverlayWindow::Id, MainWindow::Id));
    ASSERT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id));
    EXPECT_EQ(rt::GetInterval(HelperWindow::时钟1), 100);
    EXPECT_TRUE(rt::testing::IsTimerRunning(HelperWindow::时钟1));
    EXPECT_EQ(rt::GetInterval(OverlayWindow::时钟1), 0);
    EXPECT_FALSE(rt::testing::IsTimerRunning(OverlayWindow::时钟1));
    EXPECT_FALSE(rt::IsVisible(HelperWindow::Self));
    EXPECT_FALSE(rt::IsVisible(OverlayWindow::Self));
    EXPECT_TRUE(rt::IsVisible(NoticeWindow::Self));
    EXPECT_EQ(rt::GetPicture(NoticeWindow::图片框3), Bytes(res::notice_close_png));
    EXPECT_EQ(rt::GetPicture(NoticeWindow::图片框2), Bytes(res::mouse_left_png));
    EXPECT_EQ(rt::GetPicture(NoticeWindow::图片框1), Bytes(res::mouse_right_png));
    EXPECT_EQ(rt::GetWidth(NoticeWindow::Self), 355);
    EXPECT_EQ(rt::GetHeight(NoticeWindow::Self), 508);
}

// Nothing is decoded before a window is loaded; its pictures go with it. MainWindow holds
// the title, the four buttons' two pictures each and one answer-panel picture for the
// three panels; the notice keeps its three pictures only at their boxes' sizes.
TEST_F(WindowDescriptionsTest, PicturesLiveWhileTheirWindowIsLoaded) {
    rt::testing::ResetRuntime();
    LoadWindowDescriptionsWithoutBindings();
    EXPECT_EQ(rt::testing::HeldPictureBytes(), 0);
    ASSERT_TRUE(rt::LoadWindow(MainWindow::Id));
    const long long main = rt::testing::HeldPictureBytes();
    EXPECT_EQ(main, 4 * (332 * 80 + 2 * 2 * 107 * 48 + 2 * 2 * 89 * 40 + 288 * 40));
    ASSERT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id));
    rt::PumpMessages();
    EXPECT_EQ(rt::testing::HeldPictureBytes() - main, 4 * (56 * 72 + 2 * 96 * 96));
    rt::DestroyWindow(NoticeWindow::Id);
    EXPECT_EQ(rt::testing::HeldPictureBytes(), main);
    rt::DestroyWindow(MainWindow::Id);
    EXPECT_EQ(rt::testing::HeldPictureBytes(), 0);
}

// The program sets the answer panels' picture again for every item: the three keep the
// one image they share.
TEST_F(WindowDescriptionsTest, SettingAPanelsPictureAgainKeepsItsImage) {
    const long long held = rt::testing::HeldPictureBytes();
    for (const rt::DrawPanelRef panel : {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C})
        rt::SetBackPicture(panel, res::answer_panel_jpg);
    EXPECT_EQ(rt::testing::HeldPictureBytes(), held);
    EXPECT_EQ(rt::GetBackPicture(MainWindow::画板B), Bytes(res::answer_panel_jpg));
}

// Brings a panel into view the way the program does: no frame, at the client's top left.
void BringIntoView(const rt::ShapeBoxRef& panel) {
    rt::SetLineStyle(panel, 0);
    rt::MoveUnit(panel, 0, 0, rt::GetClientWidth(MainWindow::Self), rt::GetClientHeight(MainWindow::Self));
    rt::SetVisible(panel, true);
}

TEST_F(WindowDescriptionsTest, TheIntroBoxLiesBelowThePanels) {
    // The intro box shows its white text until a panel covers it.
    auto whiteInIntroBox = [] {
        const rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
        int white = 0;
        for (int y = 208; y < 240; ++y)
            for (int x = 32; x < 368; ++x) white += PixelAt(grab, x, y) == 0xFFFFFFu;
        return white;
    };
    rt::PumpMessages();
    EXPECT_GT(whiteInIntroBox(), 0);
    for (const rt::ShapeBoxRef& panel : {MainWindow::外形_开启界面, MainWindow::外形_题目卡}) {
        BringIntoView(panel);
        rt::PumpMessages();
        EXPECT_EQ(whiteInIntroBox(), 0) << panel.Name;
        rt::SetVisible(panel, false);
    }
}

TEST_F(WindowDescriptionsTest, TheResultPanelLiesAboveTheOpeningPanel) {
    BringIntoView(MainWindow::外形_开启界面);
    rt::PumpMessages();
    // The title picture (332 x 80 centred in 360 x 104 at 8, 64) shows in its middle...
    const auto title = rt::DecodePicture(res::title_png);
    ASSERT_TRUE(title);
    int differences = 0;
    rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
    for (int x = 0; x < 332; ++x) differences += PixelAt(grab, 8 + 14 + x, 64 + 12 + 40) != PixelAt(*title, x, 40);
    EXPECT_EQ(differences, 0);
    // ... until the result panel, all black there, comes over it.
    BringIntoView(MainWindow::外形_结果);
    rt::PumpMessages();
    grab = rt::testing::GrabWindow(MainWindow::Id);
    for (int x = 0; x < 332; ++x) EXPECT_EQ(PixelAt(grab, 8 + 14 + x, 64 + 12 + 40), 0u) << x;
}

TEST_F(WindowDescriptionsTest, TheNoticePicturesAreStretchedOverTheirBoxes) {
    ASSERT_TRUE(rt::LoadWindow(NoticeWindow::Id, MainWindow::Id));
    rt::PumpMessages();
    const rt::Picture grab = rt::testing::GrabWindow(MainWindow::Id);
    // The notice's client origin in MainWindow's client area.
    const int left = rt::GetLeft(NoticeWindow::Self) - rt::GetLeft(MainWindow::Self) - 4;
    const int top = rt::GetTop(NoticeWindow::Self) - rt::GetTop(MainWindow::Self) - 26;
    constexpr rt::Colour kFace = 0xF0F0F0;
    // 378 x 405 over 56 x 72 (at 296, 0): picture from edge to edge, none of the box's own
    // face colour showing, the picture's corners at the box's corners.
    const auto close = rt::DecodePicture(res::notice_close_png);
    ASSERT_TRUE(close);
    int faceInside = 0;
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 56; ++x) faceInside += PixelAt(grab, left + 296 + x, top + y) == kFace;
    EXPECT_LT(faceInside, 56 * 72 / 2);
    EXPECT_EQ(PixelAt(grab, left + 296, top), PixelAt(*close, 0, 0));
    EXPECT_EQ(PixelAt(grab, left + 296 + 55, top + 71), PixelAt(*close, 377, 404));
    // 500 x 500 in 96 x 96: the whole box is picture, and the picture's own corner colour
    // (its background) shows at the box's corner.
    const auto mouse = rt::DecodePicture(res::mouse_left_png);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(PixelAt(grab, left + 96, top + 304), PixelAt(*mouse, 0, 0));
    EXPECT_EQ(PixelAt(grab, left + 96 + 95, top + 304 + 95), PixelAt(*mouse, 499, 499));
    // 透明标签5 is the one red text.
    int red = 0;
    for (int y = 464; y < 488; ++y)
        for (int x = 96; x < 280; ++x) {
            const rt::Colour c = PixelAt(grab, left + x, top + y);
            red += (c & 0xFF) > 150 && ((c >> 8) & 0xFF) < 60 && (c >> 16) < 60;
        }
    EXPECT_GT(red, 30);
}

}  // namespace
