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

namespace kirvos {

// factors: rows x terms, row-major. cases: terms pointers, each to `samples` values. out: rows x
// samples, row-major.
void CombineRows(const double* factors, int rows, int terms, const double* const* cases, int samples, double* out);

}  // namespace kirvos
