// Item scoring: the points an answer earns and the text routines that read them from the
// scoring keys (questionnaire/scoring_keys.h). Adds to FactorScores and to nothing else;
// moving on to the next item and showing it belong to the answering code of the display.
//
// Answers are 1 (A), 2 (B) and 3 (C). An answer equal to the keyed one earns 2 points on
// an AnswerKey item and 1 on a reasoning item; answer B on an AnswerKey item it does not
// match earns 1; everything else earns nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "questionnaire/scoring_keys.h"
#include "runtime/text.h"

// Adds the points of `answer` to item `item` to the raw total of the item's factor.
// Items 1, 2 and 187 stand in no key and earn nothing.
void ScoreItemAnswer(int32_t item, int32_t answer);

// --- text routines on the keys --------------------------------------------------------
// They search GBK bytes from the start and never match on the second byte of a
// double-byte character.

// The number (from 1) of the first CR LF line of `key` that contains `search`, or 0.
int32_t FindItemFactor(std::string_view key, std::string_view search);
// A copy of line `line` (from 1) of `key`, or an empty text outside the lines.
Text GetKeyLine(std::string_view key, int32_t line);
// The part of `text` before the first `separator`, or an empty text without one.
Text SplitKeyLine(std::string_view text, std::string_view separator);
// The text between the first `startMarker` and the next `endMarker` after it, or an empty
// text when either is missing. "#引号" in a marker stands for a double quote.
Text TextBetweenMarkers(std::string_view text, std::string_view startMarker, std::string_view endMarker);
// Byte-wise comparison of unsigned bytes: 0 when equal, < 0 when `a` sorts first.
int32_t CompareValues(std::string_view a, std::string_view b);

// Adds `points` to the FactorScores entry of factor `code` ("A" ... "Q4", exact and
// case-sensitive); any other code, an empty one included, changes nothing.
void AddFactorPoints(std::string_view code, int32_t points);
