// The formulas of the secondary and application scores, the choice of their level texts
// and the number text of a score.
//
// Index: formulas · level choice · number text · interpretation
#include "evaluation/secondary_scores.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "res/evaluation.h"

namespace {

// Positions of the factors in FactorScores.
enum Factor : int { A = 1, B, C, E, F, G, H, I, L, M, N, O, Q1, Q2, Q3, Q4 };

double Score(Factor factor) { return FactorScores[factor]; }

// --- formulas -----------------------------------------------------------------------
// Each formula is written as the sum of its positive terms and constant less the sum of
// its negative terms. Every term is a whole number well inside the exact range of a
// double, so the sums are exact; the only rounding is the final one to float.

double SecondarySum(int entry) {
    switch (entry) {
        case kAnxiety:
            return (2 * Score(L) + 3 * Score(O) + 4 * Score(Q4) + 38) -
                   (2 * Score(C) + 2 * Score(H) + 2 * Score(Q3));
        case kExtraversion:
            return (2 * Score(A) + 3 * Score(E) + 4 * Score(F) + 5 * Score(H)) - (2 * Score(Q2) + 11);
        case kToughPoise:
            return (77 + 2 * Score(C) + 2 * Score(E) + 2 * Score(F) + 2 * Score(N)) -
                   (4 * Score(A) + 6 * Score(I) + 2 * Score(M));
        case kIndependence:
            return (4 * Score(E) + 3 * Score(M) + 4 * Score(Q1) + 4 * Score(Q2)) -
                   (3 * Score(A) + 2 * Score(G));
        case kMentalHealth:  // C + F + (11 - O) + (11 - Q4)
            return (Score(C) + Score(F) + 22) - (Score(O) + Score(Q4));
        case kProfessionalAchievement:
            return 2 * Score(Q3) + 2 * Score(G) + 2 * Score(C) + Score(E) + Score(N) + Score(Q2) +
                   Score(Q1);
        case kCreativity:  // 2(11 - A) + 2B + E + 2(11 - F) + H + 2I + M + (11 - N) + Q1 + 2Q2
            return (22 + 2 * Score(B) + Score(E) + 22 + Score(H) + 2 * Score(I) + Score(M) + 11 +
                    Score(Q1) + 2 * Score(Q2)) -
                   (2 * Score(A) + 2 * Score(F) + Score(N));
        case kNewEnvironmentGrowth:  // B + G + Q3 + (11 - F)
            return (Score(B) + Score(G) + Score(Q3) + 11) - Score(F);
    }
    return 0;
}

// --- level choice -------------------------------------------------------------------

// A value this close to a threshold counts as the threshold itself.
constexpr double kThresholdTolerance = 1e-7;

bool AtThreshold(double v, double threshold) { return std::fabs(v - threshold) <= kThresholdTolerance; }
bool Below(double v, double threshold) { return v < threshold && !AtThreshold(v, threshold); }
bool Above(double v, double threshold) { return v > threshold && !AtThreshold(v, threshold); }

std::string_view LevelText(int entry, double v) {
    const size_t index = static_cast<size_t>(entry - 1);
    bool low = false;
    bool high = false;
    if (entry == kAnxiety) {
        // Middle from 4.5 to 6.5 inclusive.
        low = Below(v, 4.5);
        high = !low && Above(v, 6.5);
    } else {
        // Middle strictly between 3.5 and 8.5.
        low = !Above(v, 3.5);
        high = !low && !Below(v, 8.5);
    }
    if (low) return SecondaryLevelTexts.Low[index];
    if (high) return SecondaryLevelTexts.High[index];
    return SecondaryLevelTexts.Middle;
}

// --- number text --------------------------------------------------------------------

// The value rounded to six significant digits, half away from zero, written as a plain
// decimal: no exponent, no trailing zeros, no point after a whole number.
Text NumberText(double value) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return rt::DoubleToText(value);  // no formula can give one
    // "%.*e" writes the exact binary value to as many digits as asked. 120 digits after
    // the point hold every float in full, so the seventh digit and what follows it are
    // exact and the rounding below is decided on the true remainder.
    char exact[160];
    std::snprintf(exact, sizeof exact, "%.120e", std::fabs(value));
    int exponent = std::atoi(std::strchr(exact, 'e') + 1);

    long digits = exact[0] - '0';
    for (int i = 2; i <= 6; ++i) digits = digits * 10 + (exact[i] - '0');
    if (exact[7] >= '5') ++digits;
    if (digits == 1000000) {
        digits = 100000;
        ++exponent;
    }
    const std::string six = std::to_string(digits);  // exactly six digits, d.ddddd x 10^exponent

    Text out = value < 0 ? "-" : "";
    if (exponent >= 5) {
        out += six;
        out.append(static_cast<size_t>(exponent - 5), '0');
        return out;
    }
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        whole = six.substr(0, static_cast<size_t>(exponent + 1));
        fraction = six.substr(static_cast<size_t>(exponent + 1));
    } else {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + six;
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace

void ComputeSecondaryScores() {
    for (int entry = 1; entry <= kSecondaryCount; ++entry) {
        double value = SecondarySum(entry);
        if (entry <= kIndependence) value /= 10;
        SecondaryScores[entry] = static_cast<float>(value);
    }
}

// --- interpretation -----------------------------------------------------------------

Text SecondaryInterpretation(int32_t k) {
    if (k < 1 || k > kSecondaryCount) return {};
    const double v = SecondaryScores[k];
    const std::string_view text =
        k <= kIndependence ? LevelText(k, v) : SecondaryLevelTexts.Application[static_cast<size_t>(k - kMentalHealth)];
    Text result(res::SecondaryScoreLead);
    result += NumberText(v);
    result += text;
    return result;
}
