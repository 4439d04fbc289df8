// Item scoring on the key texts. Nothing is tabulated ahead: each answer looks its item up
// in the keys as text, which is cheap at the pace of clicks and keeps the keys the single
// source of the scoring.
#include "questionnaire/scoring.h"

#include "presentation/module_state.h"
#include "res/questionnaire.h"

void ScoreItemAnswer(int32_t item, int32_t answer) {
    const Text number = rt::IntToText(item);
    // The brackets on both sides make the look-ups exact: "[3]" never matches "[13]".
    const Text code = SplitKeyLine(GetKeyLine(FactorItemKey, FindItemFactor(FactorItemKey, "[" + number + "]")),
                                   kKeyColon);
    const Text entryStart = "[" + number + "|";

    if (rt::ContainsText(ReasoningKey, entryStart)) {
        const int32_t keyed = rt::TextToInt(TextBetweenMarkers(ReasoningKey, entryStart, "]"));
        if (answer == keyed) {
            AddFactorPoints(code, 1);
            return;
        }
    }
    if (rt::ContainsText(AnswerKey, entryStart)) {
        const int32_t keyed = rt::TextToInt(TextBetweenMarkers(AnswerKey, entryStart, "]"));
        if (answer == keyed) AddFactorPoints(code, 2);
        else if (answer == 2) AddFactorPoints(code, 1);
    }
}

int32_t FindItemFactor(std::string_view key, std::string_view search) {
    const CheckedArray<Text> lines = rt::SplitLines(key);
    for (int32_t i = 1; i <= lines.Count(); ++i)
        if (rt::ContainsText(lines[i], search)) return i;
    return 0;
}

Text GetKeyLine(std::string_view key, int32_t line) {
    const CheckedArray<Text> lines = rt::SplitLines(key);
    if (line < 1 || line > lines.Count()) return {};
    return lines[line];
}

Text SplitKeyLine(std::string_view text, std::string_view separator) {
    const int at = rt::FindText(text, separator);
    if (at < 1) return {};
    return Text(text.substr(0, static_cast<size_t>(at - 1)));
}

Text TextBetweenMarkers(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
    const Text start = rt::ReplaceSubstrings(startMarker, res::QuoteMarker, "\"");
    const Text end = rt::ReplaceSubstrings(endMarker, res::QuoteMarker, "\"");
    const int startAt = rt::FindText(text, start);
    if (startAt < 1) return {};
    const int from = startAt + static_cast<int>(start.size());
    const int endAt = rt::FindText(text, end, from);
    if (endAt < 1) return {};
    return Text(text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(endAt - from)));
}

int32_t CompareValues(std::string_view a, std::string_view b) { return rt::CompareBytes(a, b); }

void AddFactorPoints(std::string_view code, int32_t points) {
    for (int i = 0; i < kFactorCount; ++i) {
        if (CompareValues(code, FactorCodes[static_cast<size_t>(i)]) == 0) {
            FactorScores[i + 1] += points;
            return;
        }
    }
}
