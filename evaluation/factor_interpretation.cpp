// Builds a factor's score passage. The level comes from ScoreLevelOf, the same bounds
// LevelLabel uses, so the label in front always matches the text chosen.
#include "evaluation/factor_interpretation.h"

#include "evaluation/result_summary.h"

Text FactorInterpretation(int32_t i) {
    if (i < 1 || i > kFactorCount) return {};
    const int32_t score = FactorScores[i];
    const auto& texts = FactorLevelTexts[static_cast<size_t>(i - 1)];
    std::string_view text = NeutralFactorText;
    switch (ScoreLevelOf(score)) {
        case ScoreLevel::Low: text = texts[kLowFactorText]; break;
        case ScoreLevel::High: text = texts[kHighFactorText]; break;
        case ScoreLevel::Normal: break;
    }
    Text result(FactorScorePrefixes[static_cast<size_t>(i - 1)]);
    result += LevelLabel(score);
    result += text;
    return result;
}
