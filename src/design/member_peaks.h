// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true extremes of the combined bending moment (ultimate) or deflection (serviceability) along
// every member, not only at its sample points. The peak of a span under a distributed load lies where
// the shear changes sign, which is in general between two sample points; on long sheetings the
// sampled value falls several percent short of it.
//
// Between the member's load breaks (point loads, ends of load stretches) every load case's moment is
// a cubic and its deflection a quintic of the position (a load varying linearly along the stretch at
// most). Each piece is fitted once per load case from values of the analysis inside it; a combination
// is then the same linear sum of the coefficients, and its extremes on the piece are found at the
// piece's ends and at the roots of the derivative.

#include <span>
#include <utility>
#include <vector>

#include "design/combination_product.h"

namespace kirvos {

class KAIKKI_data;
class DOFlukupariJoukko;
class SampleTable;

class MemberPeaks {
public:
    // The members and load cases of the table (kind 1: moments of UltimateModel; kind 2: deflections
    // of ServiceModel).
    MemberPeaks(const KAIKKI_data& model, const SampleTable& table);

    // Takes the extremes along every member of the combinations first .. first + count - 1 of the set,
    // in their order, into the running extremes over the combinations (strict: a later equal value
    // does not move them). samples: the combinations' values at the table's sample points, one row of
    // table.Samples() values each (SampleTable::CombineBlock). A member whose samples, widened by what
    // the curvature can add between two of them, stay inside the running extremes is not searched.
    // The combined coefficients and widenings of the block are one dense product (CombineRows).
    void TrackBlock(const DOFlukupariJoukko& set, int first, int count, const SampleTable& table,
                    std::span<const double> samples);

    // Per member in table order, the relative positions (ascending) of the running smallest and largest
    // value that no sample point of the table already holds (closer than kSameX mm to it).
    std::vector<std::vector<double>> Positions(const SampleTable& table) const;

    static constexpr double kSameX = 1e-3;  // mm

private:
    int degree_;
    std::vector<int> firstPiece_;  // per member, plus one past the last
    std::vector<double> from_;     // per piece: relative start and length
    std::vector<double> length_;
    std::vector<int> loadCase_;    // model load case order
    std::vector<double> coeff_;    // [load case][piece][degree + 1]
    // [load case][member]: how far a unit factor of the load case can lift the member's values above
    // the chord between two neighbouring samples, (spacing^2 / 8) max |p''|. Unused for a member with
    // load breaks, where the curve may have a kink between samples: such a member is always searched.
    std::vector<double> lift_;
    // Work areas of a block of combinations: its factors, their absolute values, and per combination
    // the combined coefficients [piece][degree + 1] and the members' widenings.
    FactorBlock block_;
    std::vector<double> absFactors_, combined_, lifts_;
    struct Running {
        bool filled = false;
        double tMin = 0.0, vMin = 0.0, tMax = 0.0, vMax = 0.0;
    };
    std::vector<Running> running_;  // per member

    // One combination: its values at the samples, its combined coefficients and widenings.
    void Track(const SampleTable& table, std::span<const double> samples, const double* combined, const double* lifts);
};

}  // namespace kirvos
