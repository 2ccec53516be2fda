// SPDX-License-Identifier: GPL-3.0-or-later
// Built with -ffp-contract=off (src/design/CMakeLists.txt): a fused multiply-add would round each
// term differently from the plain loop, and the results must not depend on the processor.
#include "design/combination_product.h"

#include <cstring>  // std::memcpy
#include <utility>

#include "design/envelopes.h"  // CombinationFactors
#include "records/number_vectors.h"

namespace kirvos {

namespace {

// Four doubles in one vector register (two SSE2 registers on a processor without AVX), loaded from
// and stored to any double's address.
typedef double Lanes __attribute__((vector_size(32), aligned(8)));
constexpr int kLanes = 4;
constexpr int kRowTile = 4;              // combinations at once (the sums below are written out for 4)
constexpr int kSampleTile = 2 * kLanes;  // samples at once

// By reference: a vector passed by value would change the calling convention between the versions.
inline void Load(Lanes& v, const double* p) { std::memcpy(&v, p, sizeof v); }

inline void Store(double* p, const Lanes& v) { std::memcpy(p, &v, sizeof v); }

// One value the plain way: the reference order of the sum.
inline double Sum(const double* f, int terms, const double* const* cases, int s) {
    double a = 0.0;
    for (int j = 0; j < terms; ++j) a += f[j] * cases[j][s];
    return a;
}

}  // namespace

// A version for processors with AVX2 is chosen when the program starts, where the compiler can make
// one; the arithmetic is the same in both.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void CombineRows(const double* factors, int rows, int terms, const double* const* cases, int samples, double* out) {
    int r = 0;
    for (; r + kRowTile <= rows; r += kRowTile) {
        const double* f = factors + static_cast<long>(r) * terms;
        double* o = out + static_cast<long>(r) * samples;
        int s = 0;
        for (; s + kSampleTile <= samples; s += kSampleTile) {
            // Eight sums in registers (named, not an array, so that the compiler keeps them there).
            Lanes a00 = {}, a01 = {}, a10 = {}, a11 = {}, a20 = {}, a21 = {}, a30 = {}, a31 = {};
            const double* f0 = f;
            const double* f1 = f + terms;
            const double* f2 = f + 2 * terms;
            const double* f3 = f + 3 * terms;
            for (int j = 0; j < terms; ++j) {
                Lanes p0, p1;
                Load(p0, cases[j] + s);
                Load(p1, cases[j] + s + kLanes);
                a00 += f0[j] * p0;
                a01 += f0[j] * p1;
                a10 += f1[j] * p0;
                a11 += f1[j] * p1;
                a20 += f2[j] * p0;
                a21 += f2[j] * p1;
                a30 += f3[j] * p0;
                a31 += f3[j] * p1;
            }
            Store(o + s, a00);
            Store(o + s + kLanes, a01);
            Store(o + samples + s, a10);
            Store(o + samples + s + kLanes, a11);
            Store(o + 2L * samples + s, a20);
            Store(o + 2L * samples + s + kLanes, a21);
            Store(o + 3L * samples + s, a30);
            Store(o + 3L * samples + s + kLanes, a31);
        }
        for (; s < samples; ++s) {
            for (int k = 0; k < kRowTile; ++k) o[static_cast<long>(k) * samples + s] = Sum(f + k * terms, terms, cases, s);
        }
    }
    for (; r < rows; ++r) {
        const double* f = factors + static_cast<long>(r) * terms;
        double* o = out + static_cast<long>(r) * samples;
        int s = 0;
        for (; s + kLanes <= samples; s += kLanes) {
            Lanes acc = {};
            for (int j = 0; j < terms; ++j) {
                Lanes p;
                Load(p, cases[j] + s);
                acc += f[j] * p;
            }
            Store(o + s, acc);
        }
        for (; s < samples; ++s) o[s] = Sum(f, terms, cases, s);
    }
}

void FactorBlock::Build(const DOFlukupariJoukko& set, int first, int count, const std::vector<int>& loadCases) {
    const std::size_t rows = count > 0 ? static_cast<std::size_t>(count) : 0;
    thread_local std::vector<std::vector<std::pair<int, double>>> each;
    if (each.size() < rows) each.resize(rows);
    std::vector<int> term(loadCases.size(), -1);
    for (std::size_t r = 0; r < rows; ++r) {
        CombinationFactors(set.Map(first + static_cast<int>(r)), loadCases, each[r]);
        for (const auto& entry : each[r]) term[static_cast<std::size_t>(entry.first)] = 0;
    }
    cases.clear();
    for (std::size_t c = 0; c < term.size(); ++c) {
        if (term[c] < 0) continue;
        term[c] = static_cast<int>(cases.size());
        cases.push_back(static_cast<int>(c));
    }
    const std::size_t terms = cases.size();
    factors.assign(rows * terms, 0.0);
    for (std::size_t r = 0; r < rows; ++r) {
        for (const auto& [c, factor] : each[r]) factors[r * terms + static_cast<std::size_t>(term[c])] = factor;
    }
}

std::vector<const double*> FactorBlock::Rows(const std::vector<double>& table, std::size_t stride) const {
    std::vector<const double*> rows;
    rows.reserve(cases.size());
    for (const int c : cases) rows.push_back(table.data() + static_cast<std::size_t>(c) * stride);
    return rows;
}

}  // namespace kirvos
