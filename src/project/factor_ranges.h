// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admissible range of every partial and combination factor of the factor block
// (PartialFactors), in one table that the factor window and the readers of the project file and the
// standards file all apply.
//
// Three kinds, in the block's file order (PartialFactors::Factor):
//   0 to 13   material partial factors: the factor grid (column by column) and the two single
//             factors. Resistances and stiffnesses are divided by them, so they must lie in
//             [0.1, 10]: 0 or less would divide by zero or turn a resistance over.
//   14 to 37  partial factors of the loads (permanent, snow, imposed, wind, position by position):
//             [0, 10]; 0 is the favourable factor of a variable load.
//   38 to 73  combination factors psi0, psi1, psi2 of snow, wind and every imposed-load category:
//             [0, 10]; 0 leaves the load out of that combination.
// Bounds are inclusive, as ParseNumber checks them.

#include "project/standard_vector.h"

namespace kirvos {

enum class FactorKind { Material, Load, Combination };

struct FactorRange {
    double min;
    double max;

    // Whether value lies in [min, max] (never for NaN).
    bool Contains(double value) const { return value >= min && value <= max; }
};

// The range of a kind of factor.
FactorRange FactorKindRange(FactorKind kind);

// The kind of factor i (0 to PartialFactors::kCount - 1, clamped as PartialFactors::Factor clamps).
FactorKind PartialFactorKind(int i);

// The range of factor i.
FactorRange PartialFactorRange(int i);

// The number i of the factor that member addresses in block (&block.Factor(i) == member), or -1 when
// member is no factor of block: windows name a factor by its member and find its range here.
int PartialFactorIndex(const PartialFactors& block, const double* member);

// The first factor of the block outside its range, or -1 when every factor lies in its range.
int FirstFactorOutOfRange(const PartialFactors& factors);

}  // namespace kirvos
