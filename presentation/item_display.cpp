// Item display and the answer panels.
#include "presentation/item_display.h"

#include <array>

#include "presentation/module_state.h"
#include "presentation/window_routines.h"
#include "questionnaire/answering.h"
#include "resources/windows/helper_window.h"
#include "resources/windows/main_window.h"
#include "runtime/drawing.h"
#include "runtime/units.h"
#include "runtime/windows.h"

namespace {

// The margin of an answer panel that a new item leaves untouched.
constexpr int kPanelMargin = 4;
// In thousandths of the original size: a panel 200 wide and 60 high is shown pressed at 180 by 54.
constexpr int kPressedScalePerMille = 900;

const std::array<rt::DrawPanelRef, 3> kAnswerPanels = {MainWindow::画板A, MainWindow::画板B, MainWindow::画板C};

void CoverClientAreaWithHelper() {
    LoadLayerAnew(HelperWindow::Id, MainWindow::Id);
    const int left = rt::GetLeft(MainWindow::Self), top = rt::GetTop(MainWindow::Self);
    // The same offsets as in OnMainWindowMoved, so the layer stays on the client area when the
    // window is dragged during the fade.
    rt::MoveUnit(HelperWindow::Self, left + kClientAreaLeft, top + kClientAreaTop,
                 rt::GetClientWidth(MainWindow::Self), rt::GetClientHeight(MainWindow::Self));
    rt::SetVisible(HelperWindow::Self, true);
    // Showing the layer may take the activation, so it is handed back to MainWindow.
    rt::ActivateWindow(MainWindow::Id);
}

// The text centred on the panel; halves are exact and the place truncated toward zero, so
// a text wider than the panel starts left of it and is cut at both edges.
void DrawCentred(const rt::DrawPanelRef& panel, const Text& text) {
    const rt::TextExtent extent = rt::GetTextExtent(panel, text);
    // A panel 200 wide and a text 75 wide give 100 - 37.5 = 62.5, drawn at 62; a text 131 wide on
    // a panel of 100 gives -15.5, drawn at -15.
    const double x = rt::GetClientWidth(panel) / 2.0 - extent.Width / 2.0;
    const double y = rt::GetClientHeight(panel) / 2.0 - extent.Height / 2.0;
    rt::WriteText(panel, static_cast<int>(x), static_cast<int>(y), text);
}

}  // namespace

void ShowItem(int32_t n) {
    // The cover comes first, so that the old item is hidden while the label and panels below
    // change.
    CoverClientAreaWithHelper();
    const ItemRecord& record = ItemBank[n];
    rt::SetCaption(MainWindow::标签_标题, record.QuestionText);
    for (const rt::DrawPanelRef& panel : kAnswerPanels)
        rt::ClearRectangle(panel, kPanelMargin, kPanelMargin, rt::GetClientWidth(panel) - 2 * kPanelMargin,
                           rt::GetClientHeight(panel) - 2 * kPanelMargin);
    // This also removes the shrunken look that PressAnswerPanel left as the background of the
    // panel pressed last.
    for (const rt::DrawPanelRef& panel : kAnswerPanels) rt::SetBackPicture(panel, AnswerPanelPicture);
    DrawCentred(MainWindow::画板A, record.OptionA);
    DrawCentred(MainWindow::画板B, record.OptionB);
    DrawCentred(MainWindow::画板C, record.OptionC);
}

// Uses 动画框1 as a scaler: the panel's current look becomes a cartoon object, is shrunk there, and
// the result is copied back as the panel's background. The next ShowItem restores the normal
// picture.
void PressAnswerPanel(const rt::DrawPanelRef& panel) {
    const int width = rt::GetWidth(panel), height = rt::GetHeight(panel);
    // Taken before the panel is cleared below, since the look has to include the drawn answer
    // text.
    const std::vector<unsigned char> look = rt::GetUnitPicture(panel, width, height);
    rt::SetPicture(MainWindow::图片框1, look);
    rt::ClearRectangle(panel, 0, 0, width, height);

    const rt::CartoonBoxRef& box = MainWindow::动画框1;
    // One object serves every press: the first creates it, and later ones clear the layer so that
    // no earlier look remains under the new one.
    if (AnimationObjectId == 0) AnimationObjectId = rt::CreateCartoonObject(box, 0, 0);
    else rt::ClearCartoonLayer(box, 0, 0, rt::GetWidth(box), rt::GetHeight(box));
    rt::SetCartoonObjectPicture(box, AnimationObjectId, look);
    rt::SetCartoonObjectScale(box, AnimationObjectId, kPressedScalePerMille, kPressedScalePerMille);
    // Read back after scaling, so that the copy takes just the area the shrunken object covers.
    const int shrunkWidth = rt::GetCartoonObjectWidth(box, AnimationObjectId);
    const int shrunkHeight = rt::GetCartoonObjectHeight(box, AnimationObjectId);
    rt::SetBackPicture(panel, rt::GetCartoonBoxPicture(box, 0, 0, shrunkWidth, shrunkHeight));
}

std::optional<bool> OnAnswerADown(int, int, int) {
    PressAnswerPanel(MainWindow::画板A);
    return std::nullopt;
}

std::optional<bool> OnAnswerBDown(int, int, int) {
    PressAnswerPanel(MainWindow::画板B);
    return std::nullopt;
}

std::optional<bool> OnAnswerCDown(int, int, int) {
    PressAnswerPanel(MainWindow::画板C);
    return std::nullopt;
}

// The release passes the answer's position, 1 to 3 for A to C, for the item current at that
// moment.
std::optional<bool> OnAnswerAUp(int, int, int) {
    AnswerQuestion(CurrentItemNumber, 1);
    return std::nullopt;
}

std::optional<bool> OnAnswerBUp(int, int, int) {
    AnswerQuestion(CurrentItemNumber, 2);
    return std::nullopt;
}

std::optional<bool> OnAnswerCUp(int, int, int) {
    AnswerQuestion(CurrentItemNumber, 3);
    return std::nullopt;
}
