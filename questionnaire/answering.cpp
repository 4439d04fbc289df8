// Answering an item.
#include "questionnaire/answering.h"

#include "presentation/item_display.h"
#include "presentation/module_state.h"
#include "presentation/test_lifecycle.h"
#include "questionnaire/scoring.h"
#include "resources/windows/main_window.h"
#include "runtime/units.h"

void AnswerQuestion(int32_t item, int32_t answer) {
    CurrentItemNumber = item + 1;
    if (CurrentItemNumber <= kItemCount) {
        if (item != 1 && item != 2) ScoreItemAnswer(item, answer);
        ShowItem(CurrentItemNumber);
        return;
    }
    // Item 187 is not scored: it asks whether every item was answered as it applies.
    rt::SetVisible(MainWindow::外形_题目卡, false);
    ResultPageIndex = 1;
    FinishTest();
}
