// SPDX-License-Identifier: GPL-3.0-or-later
// Fastener checks at supports, joints and side laps. Under the national code the fastener rules are
// the program's own, and a comment names the rule each constant belongs to; under the EN standard
// the place is prepared here and checked by EN 1993-1-3 8.3 (en_connection_checks).
#include "design/connection_checks.h"

#include <algorithm>
#include <cmath>

#include "design/connection_outcome.h"
#include "design/en_connection_checks.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"

namespace kirvos {

using namespace connection;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultStrength = 235.0;  // N/mm2, sheet or support steel without data
constexpr double kMaxPerSeam = 20.0;        // most fasteners along the side lap of one part
// Ductility rule: the sheet must yield in bearing before the fastener shears off, Fv >= 1.2 Fb
// (EN 1993-1-3 Table 8.2); 1.25 for powder-actuated nails into the supports.
constexpr double kDuctility = 1.2;
constexpr double kNailDuctility = 1.25;

bool IsNail(const FastenerData& f) { return f.fastenerClass == 5; }

// Bearing of the sheet for screws and rivets. The expression for a second plate as thick as the
// sheet grows with t^1.5 (2.6 t sqrt(t d) fs); a thinner second plate governs in its place.
// From a second plate of 2.5 t upward the sheet's own bearing 1.6 t d fs holds; between the two
// the value is interpolated linearly. Both are taken 0.6 when the sheet is the thicker plate, 0.8
// with a sealing washer.
double ScrewBearing(const FastenerData& f, double t, double fs, double t2) {
    const double tb = std::min(t, t2);
    double b1 = 2.6 * tb * std::sqrt(tb * f.d) * fs;
    double b2 = 1.6 * tb * f.d * fs;
    b1 = std::min(b1, b2);
    if (t > t2) {
        b1 *= 0.6;
        b2 *= 0.6;
    } else if (f.material == 2) {
        b1 *= 0.8;
        b2 *= 0.8;
    }
    if (0.4 * t2 >= t) return b2;
    if (t >= t2) return b1;
    return b1 + (2.0 / 3.0) * (t2 / t - 1.0) * (b2 - b1);
}

// Ultimate strength of the selected support steel (real 1 of its grade record); a grade file without
// it, or no grade, gives the lower bound: the yield strength, or 235 N/mm2.
double SupportUltimateStrength(const LujuusluokkaVektori& grades) {
    const int g = grades.SelectedGrade;
    if (g < 0 || g >= grades.Count()) return kDefaultStrength;
    const double fu = grades.Real(g, 1);
    const double fy = grades.Real(g, 0);
    return fu > 0.0 ? fu : (fy > 0.0 ? fy : kDefaultStrength);
}

}  // namespace

FastenerResistances ComputeFastenerResistances(const FastenerData& f, int type, double gammaF, double t,
                                               double fs, double t2, double f2) {
    FastenerResistances r;
    const double Ftk = f.Ftk > 0.0 ? f.Ftk : 1.2 * f.Fvk;
    if (IsNail(f)) {
        // Nails: the catalogue's shear; bearing 2.5 t d fs.
        r.Fv = f.Fvk * 1000.0 / gammaF;
        r.Fb = 2.5 * t * f.d * fs;
    } else {
        // Screws and rivets: 0.8 of the catalogue's shear, and 0.8 again with a sealing washer.
        r.Fv = 0.8 * f.Fvk * 1000.0 / gammaF;
        if (f.material == 2) r.Fv *= 0.8;
        r.Fb = ScrewBearing(f, t, fs, t2);
    }
    if (type == Connection::kSupportPlace || type == Connection::kJointPlace) {
        // Pull-out rule: a self-drilling screw 1.5 t2 sqrt(t2 d) f2, other screws and rivets
        // 0.5 t2 d f2, a nail 0.65 of its tension resistance in a support.
        if (f.fastenerClass == 1) r.Fo = 1.5 * t2 * std::sqrt(t2 * f.d) * f2;
        else if (IsNail(f)) r.Fo = (type == Connection::kSupportPlace ? 0.65 : 1.0) * Ftk * 1000.0 / gammaF;
        else r.Fo = 0.5 * t2 * f.d * f2;
        // Pull-through rule: a 12 mm washer under the head, 0.6 for repeated wind loads; class 4
        // 5 t fs.
        r.Fp = f.fastenerClass == 4 ? 5.0 * t * fs : 12.0 * t * fs * 0.6;
    }
    r.Ft = Ftk * 1000.0 / gammaF;
    return r;
}

namespace {

// Ductility: the sheet must yield in bearing before the fastener shears off. Percent, or 0 when
// the rule does not apply.
double DuctilityUse(const FastenerData& f, int type, const FastenerResistances& r) {
    if (r.Fv <= 0.0) return 0.0;
    if (IsNail(f) && type == Connection::kSupportPlace) return kNailDuctility * r.Fb / r.Fv * 100.0;
    if (IsNail(f) && type == Connection::kJointPlace) return 0.0;
    return kDuctility * r.Fb / r.Fv * 100.0;
}

// The outcome never decreases (more fasteners, or as many at a higher utilisation) as S or T grows:
// ConnectionDemand relies on it.
bool RibPlaceChecks(const FastenerData& f, const FastenerResistances& r, int type, double S, double T, double n0,
                    double* reals, int* integers) {
    const double q = DuctilityUse(f, type, r);
    Governing governing;
    for (int check = 0; check <= 9; ++check) {
        Outcome o;
        if (q > 100.0) o.Offer(q, Connection::kDuctility);
        auto single = [&](double E, double R, int c) {
            if (R <= 0.0) return;
            o.n = PerRib(E, R, n0);
            o.Offer(E / (o.n * n0 * R) * 100.0, c);
        };
        switch (check) {
            case Connection::kNothingExceeded:
                if (o.check < 0) o.check = Connection::kNothingExceeded;
                break;
            case Connection::kFastenerShear: single(S, r.Fv, Connection::kFastenerShear); break;
            case Connection::kSheetBearing: single(S, r.Fb, Connection::kSheetBearing); break;
            case Connection::kPullOut: single(T, r.Fo, Connection::kPullOut); break;
            case Connection::kFastenerTension: single(T, r.Ft, Connection::kFastenerTension); break;
            case Connection::kPullThrough:
                if (r.Fp > 0.0) {
                    // Pull-through rule: one fastener per rib keeps 0.9 of the sheet's capacity,
                    // more than one 0.7.
                    double n = PerRib(T, 0.9 * r.Fp, n0);
                    if (n > 1.0) n = std::max(n, PerRib(T, 0.7 * r.Fp, n0));
                    o.n = n;
                    o.Offer(T / (n * n0 * (n > 1.0 ? 0.7 : 0.9) * r.Fp) * 100.0, Connection::kPullThrough);
                }
                break;
            case Connection::kShearAndTension: {
                // Shear and tension together: the squares of the two ratios add up to at most 1,
                // for the fastener and for the sheet.
                const bool fastener = r.Ft > 0.0 && r.Fv > 0.0;
                const bool sheet = r.Fb > 0.0 && r.Fp > 0.0;
                if (!fastener && !sheet) break;
                for (int n = 1; n <= kMaxPerRib; ++n) {
                    const double m = n * n0;
                    const double c = n == 1 ? 0.9 : 0.7;
                    const double ua =
                        fastener ? (std::pow(T / (m * r.Ft), 2) + std::pow(S / (m * r.Fv), 2)) * 100.0 : 0.0;
                    const double ub =
                        sheet ? (std::pow(T / (m * c * r.Fp), 2) + std::pow(S / (m * r.Fb), 2)) * 100.0 : 0.0;
                    if ((ua <= 100.0 && ub <= 100.0) || n == kMaxPerRib) {
                        o.n = n;
                        o.Offer(std::max(ua, ub), Connection::kShearAndTension);
                        break;
                    }
                }
                break;
            }
            default: break;
        }
        governing.Offer(o);
    }
    if (governing.any) FillResult(reals, integers, type, governing.best, r);
    return governing.any;
}

bool SeamChecks(const KAIKKI_data& model, const FastenerResistances& r, double S, double* reals, int* integers) {
    const double q = r.Fv > 0.0 ? kDuctility * r.Fb / r.Fv * 100.0 : 0.0;
    // Fewest fasteners along the side lap of one part; more where the sheeting acts as a diaphragm.
    const double least = model.DiaphragmOn == 1 ? 2.5 : 2.0;
    Governing governing;
    for (int check = 0; check <= 2; ++check) {
        Outcome o;
        o.n = least;
        if (q > 100.0) o.Offer(q, Connection::kDuctility);
        auto along = [&](double R, int c) {
            if (R <= 0.0) return;
            o.n = std::min(std::max(least, S / R), kMaxPerSeam);
            o.Offer(S / (o.n * R) * 100.0, c);
        };
        if (check == 0 && o.check < 0) o.check = Connection::kNothingExceeded;
        if (check == 1) along(r.Fv, Connection::kFastenerShear);
        if (check == 2) along(r.Fb, Connection::kSheetBearing);
        governing.Offer(o);
    }
    if (governing.any) FillResult(reals, integers, Connection::kSeamPlace, governing.best, r);
    return governing.any;
}

}  // namespace

ConnectionPlace PrepareConnection(const KAIKKI_data& model, double F2, int type, int partIndex) {
    ConnectionPlace place;
    const KiinnikeVektori& fasteners = model.Fasteners;
    const int chosen = type == Connection::kSupportPlace ? fasteners.SupportFastener
                       : type == Connection::kJointPlace ? fasteners.JointFastener
                       : type == Connection::kSeamPlace  ? fasteners.SeamFastener
                                             : -1;
    if (chosen < 0 || chosen >= fasteners.Count()) return place;
    place.valid = true;
    place.type = type;
    FastenerData& f = place.fastener;
    f.fastenerClass = fasteners.Int(chosen, 1);
    f.material = fasteners.Int(chosen, 3);
    f.d = fasteners.Real(chosen, 2);
    f.Fvk = fasteners.Real(chosen, 6);
    f.Ftk = fasteners.Real(chosen, 7);
    // Washer diameter and thread pitch: 0 in fastener files that do not give them.
    f.dw = std::max(fasteners.Real(chosen, 8), 0.0);
    f.pitch = std::max(fasteners.Real(chosen, 9), 0.0);

    const NormiVektori& st = model.Standards;
    const double gamma1 = std::max(st.FactorGrid[0][0], st.FactorGrid[0][1]);
    const ProfiiliArvot* data = SelectedProfileData(model);
    const double pitch = ProfileValue(data, 2, 3);
    double t = 0.0, fs = kDefaultStrength / gamma1, phi = 90.0, ribs = 1.0;
    if (data) {
        const int m = ThicknessLine(model.SheetParts, partIndex);
        t = ProfileValue(data, 12, m);
        fs = ProfileValue(data, 13, m) / gamma1;
        phi = ProfileValue(data, 2, 5);
        if (pitch > 0.0) ribs = 1000.0 / pitch;
    }

    double t2 = 0.0, f2 = fs;
    if (type == Connection::kSupportPlace) {
        const LujuusluokkaVektori& grades = model.SteelGrades;
        t2 = grades.SupportThickness;
        f2 = kDefaultStrength / gamma1;
        const int g = grades.SelectedGrade;
        if (g >= 0 && g < grades.Count()) {
            const int kind = grades.Int(g, 0);
            const int row = kind == 2 ? 1 : kind == 3 ? 2 : 0;
            f2 = grades.Real(g, 0) / std::max(st.FactorGrid[row][0], st.FactorGrid[row][1]);
        }
    } else {
        t2 = F2 - t;
        if (t2 <= 0.0) t2 = t;
    }
    if (type == Connection::kSupportPlace) {
        if (data) place.n0 = model.Fasteners.FasteningPattern() == 1 ? ribs / 2.0 : ribs;
    } else if (type == Connection::kJointPlace) {
        place.cosPhi = std::cos(phi * kPi / 180.0);
        place.sinPhi = std::sin(phi * kPi / 180.0);
        place.forMaximum = model.DiaphragmParameters.RoundedValue(3) == 1;
        if (data) place.n0 = 2.0 * ribs;
    }

    if (model.StandardIndex == 1) {
        // EN 1993-1-3 works with the ultimate strengths fu of both plates and gammaM2.
        const double fy = data ? ProfileValue(data, 13, ThicknessLine(model.SheetParts, partIndex)) : kDefaultStrength;
        double fu1 = SheetUltimateStrength(fy);
        if (type == Connection::kSupportPlace) fu1 = SupportUltimateStrength(model.SteelGrades);
        PrepareEnConnection(place, st.SingleFactor1, t, fy, t2, fu1);
        return place;
    }
    place.resistances = ComputeFastenerResistances(f, type, st.SingleFactor1, t, fs, t2, f2);
    return place;
}

bool ConnectionOutcome(const KAIKKI_data& model, const ConnectionPlace& place, double F0, double F1, double* reals,
                       int* integers) {
    if (!place.valid) return false;
    const int type = place.type;
    if (type == Connection::kSeamPlace) {
        if (place.enRules) return EnSeamChecks(model, place, std::fabs(F0), reals, integers);
        return SeamChecks(model, place.resistances, std::fabs(F0), reals, integers);
    }
    double S = 0.0, T = 0.0;
    if (type == Connection::kSupportPlace) {
        S = std::fabs(F0);
        T = F1 < 0.0 ? std::fabs(F1) : 0.0;
    } else {
        // The joint fasteners sit in the webs: the transverse force splits along and across them.
        const double c = place.cosPhi, s = place.sinPhi;
        T = std::fabs(c * F1);
        S = std::fabs(s * F1) + (place.forMaximum ? std::fabs(F0) : std::fabs(c * F0));
    }
    if (place.enRules) return EnRibPlaceChecks(place, S, T, reals, integers);
    return RibPlaceChecks(place.fastener, place.resistances, type, S, T, place.n0, reals, integers);
}

double ConnectionDemand(const ConnectionPlace& place, double F0, double F1) {
    // Support: only uplift pulls on the fasteners (T), the in-plane S stays. Joint: S and T both grow
    // with |F1| (rounding keeps that order). Side lap: S is |F0|.
    if (place.type == Connection::kSupportPlace) return F1 < 0.0 ? std::fabs(F1) : 0.0;
    if (place.type == Connection::kJointPlace) return std::fabs(F1);
    return std::fabs(F0);
}

void CheckConnection(KAIKKI_data& model, const ConnectionPlace& place, double F0, double F1, double* reals,
                     int* integers) {
    if (ConnectionOutcome(model, place, F0, F1, reals, integers)) model.ConnectionResults.StoreMax(reals, integers);
}

void CheckConnection(KAIKKI_data& model, double F0, double F1, double F2, double* reals, int type, int selector,
                     int partIndex, int* integers) {
    (void)selector;  // every caller runs all checks
    CheckConnection(model, PrepareConnection(model, F2, type, partIndex), F0, F1, reals, integers);
}

}  // namespace kirvos
