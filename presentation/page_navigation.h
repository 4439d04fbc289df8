// Stepping through the two page sequences with the mouse: a left-button release goes one
// page forward, a right-button release one page back, on the six intro pages (typed into
// 编辑框1) and on the 42 result pages. Leaving the sixth intro page starts the
// questionnaire. The click and focus handlers of MainWindow's boxes and panels route here.
#pragma once

#include <cstdint>
#include <optional>

// The two sequences, as the `kind` argument names them; any other kind does nothing.
inline constexpr int32_t kIntroPages = 1;
inline constexpr int32_t kResultPages = 2;
inline constexpr int32_t kIntroPageCount = 6;

void AdvancePage(int32_t kind);
void GoBackPage(int32_t kind);

// Mouse handlers: x, y and the key state are not used. Nothing returned lets the control
// handle the release too; false drops it, so an edit box opens no context menu.
std::optional<bool> OnMainWindowUp(int x, int y, int keys);
std::optional<bool> OnMainWindowRightUp(int x, int y, int keys);
std::optional<bool> OnIntroEditUp(int x, int y, int keys);
std::optional<bool> OnIntroEditRightUp(int x, int y, int keys);
std::optional<bool> OnDetailEditUp(int x, int y, int keys);
std::optional<bool> OnDetailEditRightUp(int x, int y, int keys);
std::optional<bool> OnSummaryEditUp(int x, int y, int keys);
std::optional<bool> OnSummaryEditRightUp(int x, int y, int keys);
std::optional<bool> OnResultPanelUp(int x, int y, int keys);
std::optional<bool> OnResultPanelRightUp(int x, int y, int keys);
// The result boxes never keep the keyboard focus: it goes straight back to MainWindow.
void OnDetailEditFocus();
void OnSummaryEditFocus();
