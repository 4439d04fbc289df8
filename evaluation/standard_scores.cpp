// The conversion of raw factor totals into standard scores by NormBands. The table and
// its compile-time checks are in the header.
#include "evaluation/standard_scores.h"

void ConvertToStandardScores() {
    for (int factor = 1; factor <= kFactorCount; ++factor) {
        const int32_t raw = FactorScores[factor];
        const NormRow& row = NormBands[static_cast<size_t>(factor - 1)];
        for (size_t band = 0; band < row.size(); ++band) {
            if (row[band].Low <= raw && raw <= row[band].High) {
                // The first band that holds the total decides; the new score is never
                // looked up again.
                FactorScores[factor] = static_cast<int32_t>(band + 1);
                break;
            }
        }
    }
}
