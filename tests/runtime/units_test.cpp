// Unit properties through ControlRef: the description's values, reads after writes, moves
// with optional parts, and refs whose window is not loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/messages.h"
#include "runtime_fixture.h"

namespace {

class UnitsTest : public RuntimeTest {};

struct Place {
    rt::ControlRef Unit;
    int Left, Top, Width, Height;
    bool Visible;
};

TEST_F(UnitsTest, PlacesAndVisibilityStartAsDescribed) {
    LoadTestWindow();
    const Place places[] = {
        {test_window::外形1, 200, 10, 80, 60, true},    {test_window::标签1, 10, 10, 80, 24, true},
        {test_window::编辑框1, 10, 40, 120, 60, true},  {test_window::按钮1, 70, 110, 107, 48, true},
        {test_window::动画框1, 250, 100, 30, 30, false}, {test_window::标签2, 10, 10, 60, 20, true},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.Unit.Name));
        EXPECT_EQ(rt::GetLeft(p.Unit), p.Left);
        EXPECT_EQ(rt::GetTop(p.Unit), p.Top);
        EXPECT_EQ(rt::GetWidth(p.Unit), p.Width);
        EXPECT_EQ(rt::GetHeight(p.Unit), p.Height);
        EXPECT_EQ(rt::IsVisible(p.Unit), p.Visible);
    }
    // Timers and dialogs have no place.
    EXPECT_EQ(rt::GetWidth(test_window::时钟1), 0);
}

TEST_F(UnitsTest, AFramedWindowReportsItsOuterFrameAndItsClientAreaLessTheFrame) {
    LoadTestWindow();
    EXPECT_EQ(rt::GetWidth(test_window::Self), 300);
    EXPECT_EQ(rt::GetHeight(test_window::Self), 290);
    EXPECT_EQ(rt::GetClientWidth(test_window::Self), 292);
    EXPECT_EQ(rt::GetClientHeight(test_window::Self), 260);
    rt::MoveUnit(test_window::Self, 40, 50, 320, 260);
    EXPECT_EQ(rt::GetLeft(test_window::Self), 40);
    EXPECT_EQ(rt::GetTop(test_window::Self), 50);
    EXPECT_EQ(rt::GetClientWidth(test_window::Self), 312);
    EXPECT_EQ(rt::GetClientHeight(test_window::Self), 230);
}

TEST_F(UnitsTest, MoveUnitChangesOnlyWhatIsGiven) {
    LoadTestWindow();
    const auto& box = test_window::编辑框1;
    rt::MoveUnit(box, std::nullopt, 70);
    rt::MoveUnit(box, 5, std::nullopt, std::nullopt, 30);
    rt::MoveUnit(box, std::nullopt, std::nullopt, 90);
    EXPECT_EQ(rt::GetLeft(box), 5);
    EXPECT_EQ(rt::GetTop(box), 70);
    EXPECT_EQ(rt::GetWidth(box), 90);
    EXPECT_EQ(rt::GetHeight(box), 30);
    rt::SetLeft(box, -8);
    rt::SetTop(box, 1);
    rt::SetWidth(box, 11);
    rt::SetHeight(box, -3);  // no negative sizes
    EXPECT_EQ(rt::GetLeft(box), -8);
    EXPECT_EQ(rt::GetTop(box), 1);
    EXPECT_EQ(rt::GetWidth(box), 11);
    EXPECT_EQ(rt::GetHeight(box), 0);
    rt::SetVisible(box, false);
    EXPECT_FALSE(rt::IsVisible(box));
    rt::SetVisible(test_window::动画框1, true);
    EXPECT_TRUE(rt::IsVisible(test_window::动画框1));
}

TEST_F(UnitsTest, TextsKeepTheirGbkBytesAndCrLfLineBreaks) {
    LoadTestWindow();
    EXPECT_EQ(rt::GetCaption(test_window::标签1), "\xB1\xEA\xC7\xA9");
    EXPECT_EQ(rt::GetContent(test_window::编辑框1), "ab\r\ncd");
    EXPECT_EQ(rt::GetContent(test_window::编辑框2), "");
    const Text text = "\xC4\xE3\xBA\xC3\r\n\r\nx\xA1\xB0y";  // 你好, an empty line, x“y
    rt::SetCaption(test_window::标签1, text);
    rt::SetContent(test_window::编辑框1, text);
    rt::SetContent(test_window::编辑框2, text);
    EXPECT_EQ(rt::GetCaption(test_window::标签1), text);
    EXPECT_EQ(rt::GetContent(test_window::编辑框1), text);
    EXPECT_EQ(rt::GetContent(test_window::编辑框2), text);
    rt::SetContent(test_window::编辑框1, "");
    EXPECT_EQ(rt::GetContent(test_window::编辑框1), "");
    for (const char* piece : {"a", "\r\n", "\xC4\xE3", "", "b\r\nc"}) rt::AppendContent(test_window::编辑框1, piece);
    EXPECT_EQ(rt::GetContent(test_window::编辑框1), "a\r\n\xC4\xE3" "b\r\nc");
}

TEST_F(UnitsTest, BordersLineStylesIntervalsAndFileNamesReadBackWhatWasWritten) {
    LoadTestWindow();
    EXPECT_EQ(rt::GetBorder(test_window::编辑框1), 0);
    EXPECT_EQ(rt::GetBorder(test_window::编辑框2), 5);
    EXPECT_EQ(rt::GetLineStyle(test_window::外形1), 1);
    for (int style = 0; style <= 5; ++style) {
        rt::SetBorder(test_window::编辑框1, style);
        rt::SetBorder(test_window::编辑框2, style);
        rt::SetLineStyle(test_window::外形1, style);
        EXPECT_EQ(rt::GetBorder(test_window::编辑框1), style);
        EXPECT_EQ(rt::GetBorder(test_window::编辑框2), style);
        EXPECT_EQ(rt::GetLineStyle(test_window::外形1), style);
    }
    EXPECT_EQ(rt::GetFileName(test_window::对话框1), "");
    rt::SetFileName(test_window::对话框1, "r.jpg");
    EXPECT_EQ(rt::GetFileName(test_window::对话框1), "r.jpg");
    rt::SetInterval(test_window::时钟1, 500);
    EXPECT_EQ(rt::GetInterval(test_window::时钟1), 500);
}

TEST_F(UnitsTest, PicturesReadBackAsTheFileBytesAndWhatDoesNotDecodeIsNoPicture) {
    LoadTestWindow();
    const std::vector<unsigned char> close(res::notice_close_png.begin(), res::notice_close_png.end());
    const std::vector<unsigned char> panel(res::answer_panel_jpg.begin(), res::answer_panel_jpg.end());
    EXPECT_EQ(rt::GetPicture(test_window::图片框1), close);
    EXPECT_EQ(rt::GetBackPicture(test_window::画板1), panel);
    rt::SetPicture(test_window::图片框1, res::answer_panel_jpg);
    rt::SetBackPicture(test_window::画板1, res::title_png);
    EXPECT_EQ(rt::GetPicture(test_window::图片框1), panel);
    EXPECT_EQ(rt::GetBackPicture(test_window::画板1), std::vector<unsigned char>(res::title_png.begin(), res::title_png.end()));
    const unsigned char damaged[] = {0x89, 'P', 'N', 'G', 0, 0};
    rt::SetPicture(test_window::图片框1, damaged);
    rt::SetBackPicture(test_window::画板1, {});
    EXPECT_TRUE(rt::GetPicture(test_window::图片框1).empty());
    EXPECT_TRUE(rt::GetBackPicture(test_window::画板1).empty());
}

// Every property of a unit whose window is not loaded: reads give 0 or empty, writes do nothing.
void TouchEverything() {
    rt::SetLeft(test_window::Self, 5);
    rt::MoveUnit(test_window::编辑框1, 1, 2, 3, 4);
    rt::SetVisible(test_window::标签1, true);
    rt::SetFocus(test_window::编辑框1);
    rt::SetCaption(test_window::标签1, "x");
    rt::SetContent(test_window::编辑框1, "x");
    rt::SetContent(test_window::编辑框2, "x");
    rt::SetBorder(test_window::编辑框1, 5);
    rt::SetLineStyle(test_window::外形1, 2);
    rt::SetPicture(test_window::图片框1, res::title_png);
    rt::SetBackPicture(test_window::画板1, res::title_png);
    rt::SetInterval(test_window::时钟1, 100);
    rt::SetFileName(test_window::对话框1, "x");
    rt::SetWindowAlpha(test_window::Id, 10);
    rt::ActivateWindow(test_window::Id);
    rt::CloseWindow(test_window::Id);
    rt::DestroyWindow(test_window::Id);
    rt::testing::FireTimer(test_window::时钟1);
    rt::testing::ClickMouse(test_window::按钮1, rt::testing::Button::Left, 1, 1);
}

void ExpectNothingReads() {
    EXPECT_EQ(rt::GetLeft(test_window::Self), 0);
    EXPECT_EQ(rt::GetHeight(test_window::编辑框1), 0);
    EXPECT_EQ(rt::GetClientWidth(test_window::Self), 0);
    EXPECT_FALSE(rt::IsVisible(test_window::标签1));
    EXPECT_EQ(rt::GetCaption(test_window::标签1), "");
    EXPECT_EQ(rt::GetContent(test_window::编辑框1), "");
    EXPECT_EQ(rt::GetBorder(test_window::编辑框2), 0);
    EXPECT_EQ(rt::GetLineStyle(test_window::外形1), 0);
    EXPECT_TRUE(rt::GetPicture(test_window::图片框1).empty());
    EXPECT_EQ(rt::GetInterval(test_window::时钟1), 0);
    EXPECT_EQ(rt::GetFileName(test_window::对话框1), "");
    EXPECT_EQ(rt::GetWindowHandle(test_window::Id), 0);
}

TEST_F(UnitsTest, RefsOfAWindowThatIsNotLoadedReadZeroAndWriteNothing) {
    TouchEverything();
    ExpectNothingReads();
    LoadTestWindow();
    rt::DestroyWindow(test_window::Id);
    TouchEverything();
    ExpectNothingReads();
    // Only the one load ran routines: nothing ran for the clicks, ticks and closes.
    std::erase(Log(), "EditFocus");
    EXPECT_THAT(Log(), ::testing::ElementsAre("Created", "Activated", "FirstActivated"));
}

TEST_F(UnitsTest, ARefWhoseNameIsNotAtItsPlaceInTheTableIsFatal) {
    LoadTestWindow();
    const rt::TransLabelRef stale{{test_window::Id, 1, rt::ControlKind::TransLabel, "标签9"}};
    EXPECT_EXIT(rt::GetCaption(stale), ::testing::ExitedWithCode(255), "标签9");
}

}  // namespace
