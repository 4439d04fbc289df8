// Answering an item: the answer's points go to its factor, and the next item is shown;
// after the last item the question card goes and the result pages begin.
#pragma once

#include <cstdint>

// `answer` is 1 (A), 2 (B) or 3 (C). Items 1, 2 and 187 carry no points.
void AnswerQuestion(int32_t item, int32_t answer);
