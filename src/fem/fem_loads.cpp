// SPDX-License-Identifier: GPL-3.0-or-later
#include "fem/fem_loads.h"

#include "fem/sample_table.h"

#include <cstdlib>  // std::abs

namespace kirvos {

namespace {

// Positions of a load record's integer and real fields, in the layout the header sets out.
enum LoadField { kNumber = 0, kCase = 1, kKind = 2, kType = 3, kTarget = 4, kDirection = 5 };
enum LoadReal { kValue1 = 0, kValue2 = 1, kPosA = 2, kPosB = 3 };

}  // namespace

FEM_KuormaVektori::FEM_KuormaVektori() : FEM_OrderedVektori(6, 4, kCase, kType), loadCases_(20, 20) {}

void FEM_KuormaVektori::ClearLoads() {
    Clear();
    loadCases_.Clear();
}

// With rebuild other than 1 the load-case list is left alone and only the count is returned.
int FEM_KuormaVektori::CollectLoadCases(int rebuild) {
    if (rebuild == 1) loadCases_.Clear();
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        const int lc = Int(i, kCase);
        // A case is counted at the first record and wherever the case differs from the record
        // before. Cases 1,1,2,2,3 give 3, but 1,2,1 gives 3 as well, so each case is counted once
        // only when its records lie together.
        if (i == 0 || lc != Int(i - 1, kCase)) {
            ++count;
            if (rebuild == 1) loadCases_.Add(lc);
        }
    }
    return count;
}

void FEM_KuormaVektori::NodeLoadSum(int node, int loadCase, double* sums) const {
    // The sums are zeroed first, so a node with no loads in the case gets six zeros.
    for (int j = 0; j < 6; ++j) sums[j] = 0.0;
    for (int i = 0; i < Count(); ++i) {
        // Only point loads on nodes count here. Their directions are global, so no rotation is
        // done, and a direction outside 1..6 adds nothing.
        if (Int(i, kCase) != loadCase || Int(i, kKind) != 1 || Int(i, kType) != 1 || Int(i, kTarget) != node) continue;
        const int d = Int(i, kDirection);
        if (d >= 1 && d <= 6) sums[d - 1] += Real(i, kValue1);
    }
}

bool FEM_KuormaVektori::LocalComponents(int record, int member, int loadCase, const double* axes, double L,
                                        LocalLoad& out) const {
    if (Int(record, kCase) != loadCase || Int(record, kKind) != 2 || Int(record, kTarget) != member) return false;
    out.type = Int(record, kType);
    out.a = Real(record, kPosA);
    out.b = Real(record, kPosB);
    // A negative a means the start node, and a negative b the member's length L.
    if (out.a < 0.0) out.a = 0.0;
    if (out.b < 0.0) out.b = L;
    for (double& v : out.v) v = 0.0;
    const int direction = Int(record, kDirection);
    // The sign of the direction only picks global or local axes, and its size picks the component.
    // Direction -2 puts value 1 in v[1] and value 2 in v[7], local y at both ends.
    const int d = std::abs(direction);
    if (d >= 1 && d <= 6) {
        out.v[d - 1] = Real(record, kValue1);
        out.v[d + 5] = Real(record, kValue2);
    }
    // A positive direction is a global one: split it into the member's local components.
    if (direction > 0) rotation_.TransformVector(out.v, axes, false, out.type == 1 ? 6 : 12);
    return true;
}

void FEM_KuormaVektori::AppendLoadBreaks(const int* records, int count, int member, double L,
                                         std::vector<double>& breaks) const {
    // Without a positive length no position can be made relative, so nothing is appended; this
    // also keeps the division below away from 0.
    if (!(L > 0.0)) return;
    auto add = [&](double position) {
        // Ends are left out: for L = 3000, a = 0 gives t = 0 and is dropped, while a = 750 gives
        // 0.25.
        const double t = position / L;
        if (t > 0.0 && t < 1.0) breaks.push_back(t);
    };
    for (int n = 0; n < count; ++n) {
        // A null record list walks indices 0..count-1, that is, the whole vector when count is
        // Count().
        const int record = records ? records[n] : n;
        // No load-case test here, so the breaks of every case are gathered together.
        if (Int(record, kKind) != 2 || Int(record, kTarget) != member) continue;
        const double a = Real(record, kPosA);
        add(a < 0.0 ? 0.0 : a);
        // A point load acts at a alone, while a stretch adds its end b as well.
        if (Int(record, kType) != 1) {
            const double b = Real(record, kPosB);
            add(b < 0.0 ? L : b);
        }
    }
}

void FEM_KuormaVektori::EquivalentNodalForces(const int* records, int count, int member, int loadCase,
                                              double* result, const double* axes, double L) const {
    // Every load adds into result, so it must start at zero.
    for (int j = 0; j < 12; ++j) result[j] = 0.0;
    LocalLoad load;
    for (int n = 0; n < count; ++n) {
        if (!LocalComponents(records ? records[n] : n, member, loadCase, axes, L, load)) continue;
        for (int i = 1; i <= 6; ++i) {
            const double v1 = load.v[i - 1];
            const double v2 = load.v[i + 5];
            // A point load needs only value 1. A uniform load passes value 1 for both ends, and a
            // linear one both values; other types add nothing.
            if (load.type == 1) {
                if (v1 != 0.0) PointLoadForces(i, v1, load.a, L, result);
            } else if (v1 != 0.0 || v2 != 0.0) {
                if (load.type == 2) SpanLoadForces(i, v1, v1, load.a, load.b, L, result);
                if (load.type == 3) SpanLoadForces(i, v1, v2, load.a, load.b, L, result);
            }
        }
    }
}

template <typename Point, typename Span>
void FEM_KuormaVektori::ApplyToSamples(const int* records, int count, int member, int loadCase, const double* axes,
                                       double L, double* samples, int sampleCount, int stride, Point point,
                                       Span span) const {
    LocalLoad load;
    for (int n = 0; n < count; ++n) {
        if (!LocalComponents(records ? records[n] : n, member, loadCase, axes, L, load)) continue;
        // Types outside 1..3 are skipped, as in EquivalentNodalForces.
        if (load.type < 1 || load.type > 3) continue;
        for (int i = 1; i <= 6; ++i) {
            const double v1 = load.v[i - 1];
            const double v2 = load.type == 3 ? load.v[i + 5] : v1;
            for (int s = 0; s < sampleCount; ++s) {
                // Sample s starts stride values after sample s-1, and its field 0 holds the
                // relative position t.
                double* sample = samples + static_cast<std::size_t>(s) * stride;
                // Samples outside the member are left untouched; the small margin above 1 still
                // lets the end sample count.
                if (sample[0] < 0.0 || sample[0] > 1.00001) continue;
                if (load.type == 1) {
                    point(i, v1, load.a, sample);
                } else {
                    span(i, v1, v2, load.a, load.b, sample);
                }
            }
        }
    }
}

void FEM_KuormaVektori::AddLoadSectionForces(const int* records, int count, int member, int loadCase,
                                             const double* axes, double L, double* samples, int sampleCount,
                                             int stride) const {
    // Section forces need no material or section values, so only L is captured.
    ApplyToSamples(
        records, count, member, loadCase, axes, L, samples, sampleCount, stride,
        [L](int i, double P, double e, double* sample) { PointLoadSection(i, P, e, L, sample); },
        [L](int i, double q1, double q2, double a, double b, double* sample) {
            SpanLoadSection(i, q1, q2, a, b, L, sample);
        });
}

void FEM_KuormaVektori::AddLoadDeflections(const int* records, int count, int member, int loadCase,
                                           const double* axes, double L, double E, double A, double Iz,
                                           double Iy, double* samples, int sampleCount, int stride) const {
    ApplyToSamples(
        records, count, member, loadCase, axes, L, samples, sampleCount, stride,
        [=](int i, double P, double e, double* sample) { PointLoadDeflection(i, P, e, L, E, A, Iz, Iy, sample); },
        [=](int i, double q1, double q2, double a, double b, double* sample) {
            SpanLoadDeflection(i, q1, q2, a, b, L, E, A, Iz, Iy, sample);
        });
}

void FEM_KuormaVektori::EquivalentNodalForces(int member, int loadCase, double* result, const double* axes,
                                              double length) const {
    // Passing no record list with Count() walks every load, so results equal those of the list
    // form given every load of the member.
    EquivalentNodalForces(nullptr, Count(), member, loadCase, result, axes, length);
}

void FEM_KuormaVektori::AddLoadDeflections(int member, int loadCase, const double* axes, double L, double E,
                                           double A, double Iz, double Iy, DOFvektori& samples) const {
    // 4 and 7 match the sample layouts (t, u, v, w) and (t, N, Vy, Vz, T, My, Mz).
    WithSampleArray(samples, 4, [&](double* flat, int count, int stride) {
        AddLoadDeflections(nullptr, Count(), member, loadCase, axes, L, E, A, Iz, Iy, flat, count, stride);
    });
}

void FEM_KuormaVektori::AddLoadSectionForces(int member, int loadCase, const double* axes, double L,
                                             DOFvektori& samples) const {
    WithSampleArray(samples, 7, [&](double* flat, int count, int stride) {
        AddLoadSectionForces(nullptr, Count(), member, loadCase, axes, L, flat, count, stride);
    });
}

}  // namespace kirvos
