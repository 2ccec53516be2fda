// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fastener checks of one place share: the outcome of a check, the governing one of a place
// and the result record it fills. Used by the program's own fastener rules and by the EN rules.

#include <algorithm>
#include <cmath>

#include "design/connection_checks.h"
#include "project/project_model.h"

namespace kirvos::connection {

using Connection = LiitosTulosVektori;

constexpr int kMaxPerRib = 6;  // most fasteners a rib takes

// n is the count the check's forces need; it stands even when the ductility rule's utilisation
// stays the higher one, so a place flagged for ductility still shows how many fasteners it needs.
struct Outcome {
    double n = 1.0;
    double use = 0.0;
    int check = -1;
    int reason = 0;  // with Connection::kOutsideValidity: the condition that fails

    void Offer(double u, int c) {
        if (u > use) {
            use = u;
            check = c;
        }
    }
};

// Fasteners per rib for effect E on resistance R with n0 fasteners per metre (E / R per metre,
// rounded up, at most 6). R must be above 0.
inline double PerRib(double E, double R, double n0) {
    const double a = E / R;
    if (a / n0 <= 1.0) return 1.0;
    return std::min(std::ceil(a / n0), static_cast<double>(kMaxPerRib));
}

// Fills the result record of a place (LiitosTulosVektori's fields) with an outcome and the
// resistances behind it.
inline void FillResult(double* reals, int* integers, int type, const Outcome& o, const FastenerResistances& r) {
    integers[Connection::kType] = type;
    integers[Connection::kCheck] = o.check;
    reals[Connection::kCount] = o.n;
    reals[Connection::kUtilisation] = o.use;
    const bool seam = type == Connection::kSeamPlace;
    reals[Connection::kFv] = seam ? 0.0 : r.Fv;
    reals[Connection::kFb] = seam ? 0.0 : r.Fb;
    reals[Connection::kFo] = seam ? 0.0 : r.Fo;
    reals[Connection::kFp] = seam ? 0.0 : r.Fp;
    integers[Connection::kReason] = o.check == Connection::kOutsideValidity ? o.reason : 0;
}

// The checks of one place all go to the same result record, which keeps the outcome with the most
// fasteners and then the highest utilisation (the order of LiitosTulosVektori::StoreMax). Offering
// them in turn here and storing the first that no later one beats leaves the same record as storing
// each in turn.
struct Governing {
    Outcome best;
    bool any = false;

    void Offer(const Outcome& o) {
        if (o.check < 0) return;
        if (!any || o.n > best.n || (o.n == best.n && o.use > best.use)) best = o;
        any = true;
    }
};

}  // namespace kirvos::connection
