// SPDX-License-Identifier: GPL-3.0-or-later
// Design resistances of a sheet part from the selected profile's value table.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "design/diaphragm_checks.h"
#include "design/sheet_checks.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "records/field_parsing.h"

namespace kirvos {

namespace {

// Profile value groups (line m = thickness line).
constexpr int kGeneral = 2;          // line 2 covering width, 3 rib pitch, 4 height h (mm)
constexpr int kCoreThickness = 12;   // mm
constexpr int kMomentPositive = 41;  // kNm/m
constexpr int kMomentNegative = 42;  // kNm/m
constexpr int kBearingLength = 51;   // mm, bearing length of the tabulated support values
constexpr int kIntermediate = 52;    // kN/m
constexpr int kEndSupport = 53;      // kN/m
constexpr int kShear = 61;           // kN/m
constexpr int kLimit = 71;           // interaction limit
constexpr int kLimitTable = 81;      // interpolation table of the limit


// Bearing factor of a support width x for a sheet of thickness t (t > 0), the national code's
// rule: the tabulated reaction belongs to the bearing length of group 51 and scales with it.
double BearingFactor(double x, double t) {
    const double f = x / (100.0 * t);
    if (x <= 100.0 * t) return 1.0 + f;
    if (x <= 500.0 * t) return 1.1 + f - 0.1 * f * f;
    return 3.6;
}

// The sheet ends within 1.5 h of the support: it bears as an end support (EN 1993-1-3 6.1.7.3,
// Figure 6.9).
bool IsEndSupport(const ProfiiliArvot* data, const SupportData& support) {
    return 1.5 * ProfileValue(data, kGeneral, 4) > support.overhang;
}

double SupportResistance(const KAIKKI_data& model, const ProfiiliArvot* data, int m, double s,
                         const SupportData* support) {
    double R = ProfileValue(data, kIntermediate, m);
    if (!support) return s * R;
    const double ss = std::min(support->width, kLongestBearing);
    const double t = ProfileValue(data, kCoreThickness, m);
    const double ss0 = ProfileValue(data, kBearingLength, m);
    // A sheet doubled over the support adds 0.98 of a sheet's resistance at an end support, 0.5 at
    // an intermediate one (the program's doubling rule).
    const bool endSupport = IsEndSupport(data, *support);
    if (model.StandardIndex == 0 && t > 0.0) {
        R = R / BearingFactor(ss0, t) * BearingFactor(ss, t);
        if (endSupport) {
            R *= 0.5;  // the national code: an end support bears half an intermediate one
            if (support->doubled) s += 0.98;
        } else if (support->doubled) {
            s += 0.5;
        }
    } else if (model.StandardIndex == 1 && t > 0.0) {
        if (endSupport) {
            // Category 1 (la = 10 mm): the profile's own end-support value. A profile without one is
            // refused before the design (DesignInputRefusal); here it gives 0, never a guess.
            R = ProfileValue(data, kEndSupport, m);
            if (support->doubled) s += 0.98;
        } else {
            // Category 2: the tabulated value belongs to the bearing length of group 51; unequal
            // shears on the two sides shorten the effective bearing length down to 10 mm.
            const double la = CripplingBearingLength(ss, support->shearAsymmetry);
            R = R / CripplingFactor(ss0, t) * CripplingFactor(la, t);
            if (support->doubled) s += 0.5;
        }
    }
    return s * R;
}

}  // namespace

bool BearsAsEndSupport(const KAIKKI_data& model, const SupportData& support) {
    return IsEndSupport(SelectedProfileData(model), support);
}

double CripplingFactor(double la, double t) { return 0.5 + std::sqrt(0.02 * la / t); }

double CripplingBearingLength(double ss, double betaV) {
    constexpr double kShortBearing = 10.0;  // mm
    if (betaV <= 0.2) return ss;
    if (betaV >= 0.3) return kShortBearing;
    return ss + (kShortBearing - ss) * (betaV - 0.2) / 0.1;
}

double ShearAsymmetry(double shearLeft, double shearRight) {
    const double a = std::fabs(shearLeft), b = std::fabs(shearRight);
    return a + b > 0.0 ? std::fabs(a - b) / (a + b) : 0.0;
}

double SheetResistance(const KAIKKI_data& model, int partIndex, int kind, const SupportData* support) {
    const PiirtoOsatVektori& parts = model.SheetParts;
    if (partIndex < 0 || partIndex >= parts.Count()) return 0.0;
    if (kind == ProfiiliArvot::kDiaphragmEndShearResistance || kind == ProfiiliArvot::kDiaphragmBucklingResistance) {
        return DiaphragmResistance(model, partIndex, kind, support ? support->spanLength : 0.0);
    }

    const ProfiiliArvot* data = SelectedProfileData(model);
    const int m = ThicknessLine(parts, partIndex);
    const double s = DoublingMultiplier(parts.Int(partIndex, PiirtoOsatVektori::kLayers),
                                        ProfileValue(data, kGeneral, 2), ProfileValue(data, kGeneral, 3));
    const double(&gamma)[3][4] = model.Standards.FactorGrid;
    switch (kind) {
        case ProfiiliArvot::kPositiveMomentResistance: return ProfileValue(data, kMomentPositive, m) * s / gamma[0][0];
        case ProfiiliArvot::kNegativeMomentResistance: return ProfileValue(data, kMomentNegative, m) * s / gamma[0][0];
        case ProfiiliArvot::kSupportResistance: return SupportResistance(model, data, m, s, support) / gamma[0][1];
        case ProfiiliArvot::kShearResistance: return ProfileValue(data, kShear, m) * s / gamma[0][0];
        case ProfiiliArvot::kInteractionLimit: return PrepareInteractionLimit(data, m).At(support);
        default: return 0.0;
    }
}

InteractionLimit PrepareInteractionLimit(const ProfiiliArvot* data, int line) {
    InteractionLimit limit;
    if (data && data->HasGroup(kLimit)) limit.fixed = ProfileValue(data, kLimit, line);
    if (data && data->HasGroup(kLimitTable)) {
        limit.hasTable = true;
        std::string text;
        data->Line(kLimitTable, line, text);
        ReadLimitTable(text, limit.table);
    }
    return limit;
}

double InteractionLimit::At(const SupportData* support) const {
    return support && hasTable ? InterpolateTable(support->ratio, table) : fixed;
}

void ReadLimitTable(const std::string& text, double (&values)[12]) {
    for (double& v : values) v = 0.0;
    // The profile files write a decimal point whatever locale the program runs under, so the
    // fields are not read with the C library's locale-dependent conversion.
    std::string_view rest(text);
    for (double& v : values) {
        const std::size_t cut = rest.find(';');
        if (ParseNumber(rest.substr(0, cut), v, kRealFieldMin, kRealFieldMax) != 0) break;
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
}

double InterpolateTable(double x, const double (&values)[12]) {
    const double* xs = values;
    const double* ys = values + 6;
    for (int i = 0; i < 5; ++i) {
        if (xs[i] <= x && x <= xs[i + 1]) {
            // A zero-width interval holds only its own point.
            if (xs[i + 1] == xs[i]) return ys[i];
            return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
        }
    }
    return kDefaultInteractionLimit;
}

double InterpolateTable(double x, const std::string& text) {
    double values[12];
    ReadLimitTable(text, values);
    return InterpolateTable(x, values);
}

int SupportAt(const KAIKKI_data& model, double x) {
    double p = 0.0;
    for (int k = 0; k + 1 < model.Spans.Count(); ++k) {
        p += model.Spans.Real(k, 0);
        if (std::fabs(p - x) < 0.01) return k;
    }
    return -1;
}

}  // namespace kirvos
