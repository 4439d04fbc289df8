// The phases of a run on MainWindow: the opening screen on its first activation, a new
// test (the notice, then the intro) or a continued one, the switch to the result pages,
// and the goodbye button that ends the program. Each handler sets a few module variables,
// shows or hides a panel and hands over to the part of the program that does the work.
#pragma once

#include <optional>

#include "runtime/control_ref.h"

// Brings a panel of MainWindow into view: no border line, at the top left of the client
// area, the client's width and `height`.
void BringPanelIntoView(const rt::ShapeBoxRef& panel, int height);
// The question card, 552 pixels high, over the top of the client area.
void ShowQuestionCard();

void OnMainWindowFirstActivated();
void OnNewTestClick();
// Zeroes the sixteen factor totals; nothing else.
void ResetTest();
void OnContinueClick();
// Lays the result panel over the client area and opens result page ResultPageIndex.
void FinishTest();
void OnGoodbyeClick();
