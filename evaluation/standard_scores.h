// Standard scores: the built-in norm table and the conversion of the sixteen raw factor
// totals in FactorScores into scores of 1 to 10, in place. It does not decide when the
// conversion runs (the result pages do, once per set of raw totals) and it does not
// score answers.
#pragma once

#include <array>
#include <cstdint>

#include "presentation/module_state.h"

// An inclusive range of raw totals; a single value where both bounds are equal.
struct NormBand {
    int32_t Low;
    int32_t High;
};

// Ten bands per factor in ascending order; the k-th band (from 1) gives the score k.
using NormRow = std::array<NormBand, 10>;

// The highest raw total each factor can reach, in FactorCodes order: B has its own
// thirteen reasoning items worth one point each, every other factor ten or thirteen items
// worth up to two.
inline constexpr std::array<int32_t, kFactorCount> FactorTopRawTotals = {
    20, 13, 26, 26, 26, 20, 26, 20, 20, 26, 20, 26, 20, 20, 20, 26};

// One row per factor in FactorCodes order.
inline constexpr std::array<NormRow, kFactorCount> NormBands = {{
    /* A  */ {{{0, 1}, {2, 3}, {4, 5}, {6, 6}, {7, 8}, {9, 11}, {12, 13}, {14, 14}, {15, 16}, {17, 20}}},
    /* B  */ {{{0, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 13}}},
    /* C  */ {{{0, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 26}}},
    /* E  */ {{{0, 2}, {3, 4}, {5, 5}, {6, 7}, {8, 9}, {10, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 26}}},
    /* F  */ {{{0, 3}, {4, 4}, {5, 6}, {7, 7}, {8, 9}, {10, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 26}}},
    /* G  */ {{{0, 5}, {6, 7}, {8, 9}, {10, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 17}, {18, 18}, {19, 20}}},
    /* H  */ {{{0, 1}, {2, 2}, {3, 3}, {4, 6}, {7, 8}, {9, 11}, {12, 14}, {15, 16}, {17, 19}, {20, 26}}},
    /* I  */ {{{0, 5}, {6, 6}, {7, 8}, {9, 9}, {10, 11}, {12, 13}, {14, 14}, {15, 16}, {17, 17}, {18, 20}}},
    /* L  */ {{{0, 3}, {4, 5}, {6, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 13}, {14, 15}, {16, 16}, {17, 20}}},
    /* M  */ {{{0, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 20}, {21, 26}}},
    /* N  */ {{{0, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 11}, {12, 13}, {14, 14}, {15, 20}}},
    /* O  */ {{{0, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 26}}},
    /* Q1 */ {{{0, 4}, {5, 5}, {6, 7}, {8, 8}, {9, 10}, {11, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 20}}},
    /* Q2 */ {{{0, 5}, {6, 7}, {8, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 15}, {16, 17}, {18, 18}, {19, 20}}},
    /* Q3 */ {{{0, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 15}, {16, 17}, {18, 18}, {19, 20}}},
    /* Q4 */ {{{0, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 11}, {12, 14}, {15, 16}, {17, 19}, {20, 21}, {22, 26}}},
}};

// True when the row's bands follow one another from 0 up to `top` without a gap or an
// overlap, each band ordered low to high.
constexpr bool NormRowCoversExactly(const NormRow& row, int32_t top) {
    int32_t next = 0;
    for (const NormBand& band : row) {
        if (band.Low != next || band.High < band.Low) return false;
        next = band.High + 1;
    }
    return next == top + 1;
}

static_assert(NormRowCoversExactly(NormBands[0], FactorTopRawTotals[0]), "norm bands of A");
static_assert(NormRowCoversExactly(NormBands[1], FactorTopRawTotals[1]), "norm bands of B");
static_assert(NormRowCoversExactly(NormBands[2], FactorTopRawTotals[2]), "norm bands of C");
static_assert(NormRowCoversExactly(NormBands[3], FactorTopRawTotals[3]), "norm bands of E");
static_assert(NormRowCoversExactly(NormBands[4], FactorTopRawTotals[4]), "norm bands of F");
static_assert(NormRowCoversExactly(NormBands[5], FactorTopRawTotals[5]), "norm bands of G");
static_assert(NormRowCoversExactly(NormBands[6], FactorTopRawTotals[6]), "norm bands of H");
static_assert(NormRowCoversExactly(NormBands[7], FactorTopRawTotals[7]), "norm bands of I");
static_assert(NormRowCoversExactly(NormBands[8], FactorTopRawTotals[8]), "norm bands of L");
static_assert(NormRowCoversExactly(NormBands[9], FactorTopRawTotals[9]), "norm bands of M");
static_assert(NormRowCoversExactly(NormBands[10], FactorTopRawTotals[10]), "norm bands of N");
static_assert(NormRowCoversExactly(NormBands[11], FactorTopRawTotals[11]), "norm bands of O");
static_assert(NormRowCoversExactly(NormBands[12], FactorTopRawTotals[12]), "norm bands of Q1");
static_assert(NormRowCoversExactly(NormBands[13], FactorTopRawTotals[13]), "norm bands of Q2");
static_assert(NormRowCoversExactly(NormBands[14], FactorTopRawTotals[14]), "norm bands of Q3");
static_assert(NormRowCoversExactly(NormBands[15], FactorTopRawTotals[15]), "norm bands of Q4");

// Rewrites every entry of FactorScores with the score of the band that holds it; a value
// in no band (negative, or above the factor's top) stays as it is. Not idempotent: run it
// once per set of raw totals.
void ConvertToStandardScores();
