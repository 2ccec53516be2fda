// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/design_result_vector.h"

#include <algorithm>
#include <cmath>

namespace kirvos {

MitoitusTulosVektori::MitoitusTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

int MitoitusTulosVektori::StoreMax(const double* reals, const int* integers) {
    double stored[kRealFields];
    std::copy(reals, reals + kRealFields, stored);
    stored[kUtilisation] = WithoutRoundOff(stored[kUtilisation]);
    const int kind = integers[kKind];
    const bool interaction = kind == kMomentReaction || kind == kMomentShear;
    auto matches = [&](int i) {
        if (Int(i, kKind) != kind) return false;
        return kind <= kLastSupportKind ? Real(i, kX) == stored[kX] : Int(i, kSpan) == integers[kSpan];
    };
    auto better = [&](int i) {
        const double use = Real(i, kUtilisation);
        if (stored[kUtilisation] > use) return true;
        if (stored[kUtilisation] != use) return false;
        // Equal utilisations (an interaction cut off to 0 in every combination): the combination
        // closer to the limit, with the larger sum of ratios, governs.
        if (interaction) return stored[kValue] > Real(i, kValue);
        return kind == kDeflection && std::fabs(stored[kValue]) > std::fabs(Real(i, kValue));
    };
    return StoreWorst(stored, integers, matches, better);
}

}  // namespace kirvos
