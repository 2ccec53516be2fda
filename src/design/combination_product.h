// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The combination of load cases as a dense product: rows of combined values, one per combination,
// each the factor-weighted sum of the load cases' rows of results.
//
//   out[r][s] = sum over j of factors[r][j] * cases[j][s]
//
// Every sum is taken term by term in ascending j, starting from 0, with no fused multiply-add, so
// each value is bit for bit the one a plain loop over the combination's load cases gives; a factor 0
// adds nothing (the case rows hold finite values). The arithmetic is tiled over several
// combinations and samples at once so that a case row is read once per tile, and uses the widest
// vector unit the processor has.

#include <vector>

namespace kirvos {

class DOFlukupariJoukko;

// factors: rows x terms, row-major. cases: terms pointers, each to `samples` values. out: rows x
// samples, row-major.
void CombineRows(const double* factors, int rows, int terms, const double* const* cases, int samples, double* out);

// The factors of `count` combinations of a set from `first` as the dense matrix of CombineRows.
// loadCases: the model's load case numbers, ascending (the order of the case rows).
struct FactorBlock {
    // The load cases that some combination of the block holds with a non-zero factor, as indices into
    // loadCases, ascending: the terms. A combination without one of them takes it with factor 0.
    std::vector<int> cases;
    std::vector<double> factors;  // count x cases.size(), row-major

    void Build(const DOFlukupariJoukko& set, int first, int count, const std::vector<int>& loadCases);
    int Terms() const { return static_cast<int>(cases.size()); }
    // Pointers to the terms' rows of a table laid out [load case][stride].
    std::vector<const double*> Rows(const std::vector<double>& table, std::size_t stride) const;
};

}  // namespace kirvos
