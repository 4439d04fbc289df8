// The program's module-level state: every variable that lives for the whole run, in one
// place, with the shared types it is made of. InitGlobals gives the variables their
// initial values; ProgramCleanup releases what they hold when the program ends.
// Containers own their elements, so "freeing" a variable is replacing its value.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/checked_array.h"
#include "runtime/text.h"

// --- shared types -----------------------------------------------------------------------

// The sixteen primary factors, in the fixed order of every sixteen-entry table.
inline constexpr int kFactorCount = 16;
inline constexpr std::array<std::string_view, kFactorCount> FactorCodes = {
    "A", "B", "C", "E", "F", "G", "H", "I", "L", "M", "N", "O", "Q1", "Q2", "Q3", "Q4"};
inline constexpr int kSecondaryCount = 8;
inline constexpr int kItemCount = 187;

// One item of the questionnaire: its question ("N." and the question) and three answers.
struct ItemRecord {
    Text QuestionText;
    Text OptionA;
    Text OptionB;
    Text OptionC;
    bool operator==(const ItemRecord&) const = default;
};

// One sub-match of a regular-expression search: byte offset in the searched text, length,
// and whether that group took part in the match.
struct SubMatch {
    int Start = 0;
    int Length = 0;
    bool Matched = false;
    bool operator==(const SubMatch&) const = default;
};
// One match: sub-match 0 is the whole match, then the groups in order.
using SearchResult = std::vector<SubMatch>;

// --- the variables ----------------------------------------------------------------------

extern int32_t IntroPageIndex;
extern int32_t ResultPageIndex;
extern int32_t IntroTypingDone;
extern CheckedArray<Text> IntroTexts;
extern int32_t CurrentItemNumber;
extern int32_t TypingBusy;
extern CheckedArray<SearchResult> BankSearchResults;
extern CheckedArray<ItemRecord> ItemBank;
extern int32_t GroupLineIndex;
extern CheckedArray<Text> PageGroupTexts;
extern int32_t ResultTypingDone;
extern int32_t ScoresRestored;
extern CheckedArray<Text> FactorDescriptions;
extern int32_t SectionLineIndex;
extern CheckedArray<int32_t> FactorScores;   // 16 entries in FactorCodes order
extern CheckedArray<float> SecondaryScores;  // 8 entries
extern int32_t AnimationObjectId;
extern int32_t OverlayFadeLevel;
extern int32_t HelperFadeLevel;
// 1 once a test has been started or continued in this run: until then a close leaves the
// progress file as it is, so that closing at the opening screen loses no saved test.
extern int32_t ProgressBegun;

// Empty arrays and zeroed score tables; the integers start at 0 with the program.
void InitGlobals();
// Releases every array and both score tables. Registered as an exit routine.
void ProgramCleanup();
