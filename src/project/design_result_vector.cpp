// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/design_result_vector.h"

#include <algorithm>
#include <cmath>

namespace kirvos {

MitoitusTulosVektori::MitoitusTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

bool MitoitusTulosVektori::Outranks(const double* reals, const int* integers, const double* stored) {
    const int kind = integers[kKind];
    const double use = stored[kUtilisation];
    // A strictly larger utilisation always replaces and a smaller one never does, so the rules
    // below apply only to exactly equal utilisations, such as two that WithoutRoundOff has turned
    // into 0.
    if (reals[kUtilisation] > use) return true;
    if (reals[kUtilisation] != use) return false;
    // Equal utilisations (an interaction cut off to 0 in every combination): the combination
    // closer to the limit, with the larger sum of ratios, governs.
    if (kind == kMomentReaction || kind == kMomentShear) return reals[kValue] > stored[kValue];
    // Deflection is compared by magnitude, so a new -12 mm outranks a stored 8 mm. For every other
    // kind, an equal utilisation keeps the stored record.
    return kind == kDeflection && std::fabs(reals[kValue]) > std::fabs(stored[kValue]);
}

int MitoitusTulosVektori::StoreMax(const double* reals, const int* integers) {
    double stored[kRealFields];
    std::copy(reals, reals + kRealFields, stored);
    // The utilisation is rounded on a copy, so the caller's array stays unchanged. The comparison
    // in better then sees the same value that would be stored.
    stored[kUtilisation] = WithoutRoundOff(stored[kUtilisation]);
    const int kind = integers[kKind];
    auto matches = [&](int i) {
        if (Int(i, kKind) != kind) return false;
        // A support kind (up to 10) matches only on an exactly equal x, so 1200.0 and 1200.0001
        // stay two records. Span and diaphragm kinds match on the span index.
        return kind <= kLastSupportKind ? Real(i, kX) == stored[kX] : Int(i, kSpan) == integers[kSpan];
    };
    auto better = [&](int i) {
        double existing[kRealFields];
        // The stored record's reals are copied into an array laid out like stored, so Outranks
        // compares field by field.
        for (int f = 0; f < kRealFields; ++f) existing[f] = Real(i, f);
        return Outranks(stored, integers, existing);
    };
    return StoreWorst(stored, integers, matches, better);
}

}  // namespace kirvos
