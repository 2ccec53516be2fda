// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/factor_ranges.h"

#include <algorithm>

namespace kirvos {

namespace {
// First factor of each kind in file order (see PartialFactors::Factor).
constexpr int kFirstLoadFactor = 14;
// Factors below 14 are material factors, 14 to 37 load factors, and from here on combination
// factors.
constexpr int kFirstCombinationFactor = 38;
}  // namespace

FactorRange FactorKindRange(FactorKind kind) {
    switch (kind) {
        case FactorKind::Material: return {0.1, 10.0};
        case FactorKind::Load: return {0.0, 10.0};
        // Combination leaves the switch for the shared return below, giving [0, 10]. That return
        // also covers a value outside the enum.
        case FactorKind::Combination: break;
    }
    return {0.0, 10.0};
}

FactorKind PartialFactorKind(int i) {
    // Clamped as PartialFactors::Factor clamps: -3 counts as factor 0 (material), and kCount or
    // more counts as the last factor (combination).
    i = std::clamp(i, 0, PartialFactors::kCount - 1);
    if (i < kFirstLoadFactor) return FactorKind::Material;
    if (i < kFirstCombinationFactor) return FactorKind::Load;
    return FactorKind::Combination;
}

FactorRange PartialFactorRange(int i) { return FactorKindRange(PartialFactorKind(i)); }

int PartialFactorIndex(const PartialFactors& block, const double* member) {
    for (int i = 0; i < PartialFactors::kCount; ++i) {
        // Addresses are compared, not values, so two factors holding the same number are still
        // told apart.
        if (&block.Factor(i) == member) return i;
    }
    return -1;
}

int FirstFactorOutOfRange(const PartialFactors& factors) {
    for (int i = 0; i < PartialFactors::kCount; ++i) {
        // Contains is false for NaN, so a NaN factor is reported. A material factor of 0 is
        // reported because it lies below 0.1.
        if (!PartialFactorRange(i).Contains(factors.Factor(i))) return i;
    }
    return -1;
}

}  // namespace kirvos
