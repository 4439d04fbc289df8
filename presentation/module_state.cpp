// Definitions of the module-level state, its initial values and its release.
#include "presentation/module_state.h"

int32_t IntroPageIndex = 0;
int32_t ResultPageIndex = 0;
int32_t IntroTypingDone = 0;
CheckedArray<Text> IntroTexts;
int32_t CurrentItemNumber = 0;
int32_t TypingBusy = 0;
CheckedArray<SearchResult> BankSearchResults;
CheckedArray<ItemRecord> ItemBank;
int32_t GroupLineIndex = 0;
CheckedArray<Text> PageGroupTexts;
int32_t ResultTypingDone = 0;
int32_t ScoresRestored = 0;
CheckedArray<Text> FactorDescriptions;
int32_t SectionLineIndex = 0;
// Holds raw totals until ConvertToStandardScores overwrites them in place; the array itself does
// not tell which of the two it holds.
CheckedArray<int32_t> FactorScores;
CheckedArray<float> SecondaryScores;
// 0 means that no cartoon object exists yet; PressAnswerPanel creates it once and keeps its id.
int32_t AnimationObjectId = 0;
int32_t OverlayFadeLevel = 0;
int32_t HelperFadeLevel = 0;
int32_t ProgressBegun = 0;

void InitGlobals() {
    IntroTexts = {};
    BankSearchResults = {};
    ItemBank = {};
    PageGroupTexts = {};
    FactorDescriptions = {};
    // Sized here because the scoring code indexes entries 1 to 16 directly.
    FactorScores.Reset(kFactorCount);
    SecondaryScores.Reset(kSecondaryCount);
}

void ProgramCleanup() {
    IntroTexts = {};
    BankSearchResults = {};
    ItemBank = {};
    PageGroupTexts = {};
    FactorDescriptions = {};
    // Left without entries, unlike after InitGlobals, so no score may be indexed from here on.
    FactorScores = {};
    SecondaryScores = {};
}
