// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/en_fastener_rules.h"

#include <algorithm>
#include <cmath>

namespace kirvos {

namespace {

// Limits of the tables are met when reached exactly; this absorbs the round-off of values read from
// data files (mm).
constexpr double kSlack = 1e-9;

bool Below(double value, double limit) { return value < limit - kSlack; }
bool Above(double value, double limit) { return value > limit + kSlack; }

struct Range {
    double lower, upper;
};

// Diameter ranges of the tables.
Range DiameterRange(EnFastenerKind kind) {
    switch (kind) {
    case EnFastenerKind::kBlindRivet: return {2.6, 6.4};
    case EnFastenerKind::kScrew: return {3.0, 8.0};
    case EnFastenerKind::kPin: return {3.7, 6.0};
    }
    return {0.0, 0.0};
}

// Tension of screws, rivets and pins: the sheet 0.5 mm to 1.5 mm.
constexpr Range kTensionSheet{0.5, 1.5};
constexpr double kTensionSecondPlate = 0.9;  // screws and rivets, mm
constexpr double kTensionPinSupport = 6.0;   // pins, mm

// Bearing factor alpha of Tables 8.1 and 8.2. With the plate under the sheet as thick as the sheet
// the bearing grows with sqrt(t/d) up to 2.1 (coefficient 3.6 for rivets, 3.2 for screws); from a
// plate of 2.5 t the factor is 2.1, except for screws in sheets thinner than 1.0 mm, which keep the
// thin-plate value; in between linear in t1/t.
double BearingFactor(EnFastenerKind kind, double t, double t1, double d) {
    const double coefficient = kind == EnFastenerKind::kBlindRivet ? 3.6 : 3.2;
    const double equal = std::min(coefficient * std::sqrt(t / d), 2.1);
    const double thick = kind == EnFastenerKind::kScrew && t < 1.0 ? equal : 2.1;
    const double ratio = t1 / t;
    if (ratio <= 1.0) return equal;
    if (ratio >= 2.5) return thick;
    return equal + (thick - equal) * (ratio - 1.0) / 1.5;
}

}  // namespace

double EnDuctilityFactor(EnFastenerKind kind) { return kind == EnFastenerKind::kPin ? 1.5 : 1.2; }

double EnPinSupportNeeded(double d) {
    if (!Above(d, 3.7)) return 4.0;
    if (!Above(d, 4.5)) return 6.0;
    return 8.0;
}

EnFastenerResult EnFastenerResistances(const EnFastenerInput& in) {
    EnFastenerResult r;
    const double g = in.gammaM2;
    if (in.t <= 0.0 || in.d <= 0.0 || g <= 0.0) return r;
    r.Fv = in.Fvk / g;
    r.Ft = in.Ftk / g;
    if (in.kind == EnFastenerKind::kPin) {
        r.Fb = 3.2 * in.fu * in.d * in.t / g;
    } else {
        r.alpha = BearingFactor(in.kind, in.t, in.t1, in.d);
        r.Fb = r.alpha * in.fu * in.d * in.t / g;
    }
    r.Fn = std::max(in.spacing - in.d, 0.0) * in.t * in.fu / g;
    r.Fp = in.dw * in.t * in.fu / g;
    switch (in.kind) {
    case EnFastenerKind::kScrew: {
        // Pull-out: the thread grips fully only in a plate at least one pitch thick.
        const bool fullThread = in.pitch > 0.0 && !Below(in.t1, in.pitch);
        r.Fo = (fullThread ? 0.65 : 0.45) * in.d * in.t1 * in.fu1 / g;
        break;
    }
    case EnFastenerKind::kPin: r.Fo = in.Ftk / g; break;  // by tests: the fastener's tension value
    case EnFastenerKind::kBlindRivet: r.Fo = 0.0; break;  // not relevant for rivets
    }

    const Range dRange = DiameterRange(in.kind);
    if (Below(in.d, dRange.lower) || Above(in.d, dRange.upper)) r.shearValidity = kEnDiameter;
    else if (in.kind != EnFastenerKind::kPin && Above(in.t, in.t1)) r.shearValidity = kEnThickerSheetAtHead;
    else if (in.kind == EnFastenerKind::kPin && Below(in.t1, EnPinSupportNeeded(in.d)))
        r.shearValidity = kEnPinSupportThin;

    if (Below(in.t, kTensionSheet.lower) || Above(in.t, kTensionSheet.upper)) r.tensionValidity = kEnTensionSheet;
    else if (in.kind != EnFastenerKind::kPin && Below(in.t1, kTensionSecondPlate))
        r.tensionValidity = kEnTensionSecondPlate;
    else if (in.kind == EnFastenerKind::kPin && Below(in.t1, kTensionPinSupport))
        r.tensionValidity = kEnTensionPinSupport;
    else if (in.dw <= 0.0) r.tensionValidity = kEnNoWasherDiameter;
    return r;
}

double SheetUltimateStrength(double fy) {
    struct Grade {
        double fy, fu;
    };
    // EN 10346 structural sheet steels: minimum ReH and Rm, N/mm2.
    static constexpr Grade kGrades[] = {{220, 300}, {250, 330}, {280, 360}, {320, 390}, {350, 420}, {550, 560}};
    for (const Grade& g : kGrades)
        if (std::fabs(fy - g.fy) < 0.5) return g.fu;
    return fy;
}

}  // namespace kirvos
