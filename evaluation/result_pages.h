// The result pages: after the last item the result is told on 42 pages on the result panel
// of MainWindow, one at a time, each rebuilt from its number alone (no history):
//   1-3 opening texts · 4 the scoring page with the summary · 5-20 one page per factor ·
//   21-27 bridging texts · 28-37 the secondary factors and application scores ·
//   38-42 closing texts, the last one followed by the goodbye button and the overlay.
// Every typed page is typed into 编辑框2 at 10 ms a character. This file does not decide
// when a page is asked for; page navigation does.
#pragma once

#include <cstdint>

// The page without a section of its own among 28 to 37: four secondary factors, the
// lead-in and four application scores fill nine of the ten page numbers.
inline constexpr int32_t kPageWithoutSection = 33;
inline constexpr int32_t kLastResultPage = 42;

// Puts the result panel into the state of page n, advances ResultPageIndex past it and
// types its text. A number of 0 or less shows page 1; above 42 nothing happens; page 33 is
// passed over and shows page 34.
void ShowResultPage(int32_t n);

// The Created routine of MainWindow: takes its own copy of the sixteen factor descriptions.
void OnMainWindowCreated();
