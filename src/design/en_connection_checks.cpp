// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/en_connection_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/connection_outcome.h"

namespace kirvos {

using namespace connection;

namespace {

constexpr double kMaxPerSeam = 20.0;  // most fasteners along the side lap of one part

// The sheet's resistance to the fastener's shear: bearing, or the net section where it is lower.
double PlateResistance(const EnFastenerResult& e) { return e.Fn > 0.0 ? std::min(e.Fb, e.Fn) : e.Fb; }

// Pull-through resistance used with n fasteners in a trough: the static value halved for repeated
// wind load (the program cannot tell a static tension from wind uplift, so it always takes the
// lower value), times the position factor of the fasteners in the trough.
double PullThrough(const EnFastenerResult& e, int n) {
    return kEnWindPullThrough * (n == 1 ? kEnOnePerTrough : kEnSeveralPerTrough) * e.Fp;
}

// Ductility: Fv,Rd >= factor x min(Fb,Rd, Fn,Rd). Percent of the limit, 0 without a shear value.
double DuctilityUse(const ConnectionPlace& place) {
    const EnFastenerResult& e = place.enResult;
    if (e.Fv <= 0.0) return 0.0;
    return EnDuctilityFactor(place.en.kind) * PlateResistance(e) / e.Fv * 100.0;
}

// The first condition of the table's range of validity that the forces at the place call for.
int ValidityReason(const EnFastenerResult& e, double S, double T) {
    if (S > 0.0 && e.shearValidity != kEnValid) return e.shearValidity;
    if (T > 0.0 && e.tensionValidity != kEnValid) return e.tensionValidity;
    return kEnValid;
}

// Outside the range of validity the table's resistances do not hold: the place is reported as such,
// with the count and utilisation its expressions give for information.
void MarkOutside(Governing& governing, int reason) {
    if (reason == kEnValid) return;
    if (!governing.any) {
        governing.best = Outcome{};
        governing.any = true;
    }
    governing.best.check = Connection::kOutsideValidity;
    governing.best.reason = reason;
}

}  // namespace

EnFastenerKind EnKindOfClass(int fastenerClass) {
    if (fastenerClass == 4) return EnFastenerKind::kBlindRivet;
    if (fastenerClass == 5) return EnFastenerKind::kPin;
    return EnFastenerKind::kScrew;
}

void PrepareEnConnection(ConnectionPlace& place, double gammaM2, double t, double fy, double t1, double fu1) {
    const FastenerData& f = place.fastener;
    EnFastenerInput& in = place.en;
    in.kind = EnKindOfClass(f.fastenerClass);
    in.d = f.d;
    in.dw = f.dw;
    in.pitch = f.pitch;
    in.Fvk = f.Fvk * 1000.0;
    // A catalogue line without a tension value means 1.2 times the shear value (the data file's rule).
    in.Ftk = (f.Ftk > 0.0 ? f.Ftk : 1.2 * f.Fvk) * 1000.0;
    in.t = t;
    in.fu = SheetUltimateStrength(fy);
    in.t1 = t1;
    in.fu1 = fu1;
    // Net section: the sheet's width per fastener across the fastener line (supports and joints).
    in.spacing = place.type == Connection::kSeamPlace || place.n0 <= 0.0 ? 0.0 : 1000.0 / place.n0;
    in.gammaM2 = gammaM2;
    place.enRules = true;
    place.enResult = EnFastenerResistances(in);
    const EnFastenerResult& e = place.enResult;
    FastenerResistances& r = place.resistances;
    r.Fv = e.Fv;
    r.Fb = e.Fb;
    r.Fn = e.Fn;
    r.Fo = e.Fo;
    r.Ft = e.Ft;
    // The pull-through value the checks use for one fastener in a trough.
    r.Fp = place.type == Connection::kSeamPlace ? 0.0 : PullThrough(e, 1);
    if (place.type == Connection::kSeamPlace) r.Fo = 0.0;
}

bool EnRibPlaceChecks(const ConnectionPlace& place, double S, double T, double* reals, int* integers) {
    const EnFastenerResult& e = place.enResult;
    const double n0 = place.n0;
    const double q = DuctilityUse(place);
    const double plate = PlateResistance(e);
    constexpr double kNone = std::numeric_limits<double>::infinity();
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
        case Connection::kFastenerShear: single(S, e.Fv, Connection::kFastenerShear); break;
        case Connection::kSheetBearing: single(S, e.Fb, Connection::kSheetBearing); break;
        case Connection::kNetSection:
            // More fasteners in a rib narrow the net section: the check stays at one a rib.
            if (e.Fn > 0.0) o.Offer(S / (n0 * e.Fn) * 100.0, Connection::kNetSection);
            break;
        case Connection::kPullOut: single(T, e.Fo, Connection::kPullOut); break;
        case Connection::kFastenerTension: single(T, e.Ft, Connection::kFastenerTension); break;
        case Connection::kPullThrough:
            if (e.Fp > 0.0) {
                double n = PerRib(T, PullThrough(e, 1), n0);
                if (n > 1.0) n = std::max(n, PerRib(T, PullThrough(e, 2), n0));
                o.n = n;
                o.Offer(T / (n * n0 * PullThrough(e, static_cast<int>(n))) * 100.0, Connection::kPullThrough);
            }
            break;
        case Connection::kShearAndTension: {
            // EN 1993-1-3 8.3(8): Ft,Ed / min(Fp,Rd, Fo,Rd) + Fv,Ed / min(Fb,Rd, Fn,Rd) <= 1.
            if (S <= 0.0 || T <= 0.0 || plate <= 0.0 || e.Fp <= 0.0) break;
            for (int n = 1; n <= kMaxPerRib; ++n) {
                const double m = n * n0;
                const double tension = std::min(PullThrough(e, n), e.Fo > 0.0 ? e.Fo : kNone);
                const double u = (T / (m * tension) + S / (m * plate)) * 100.0;
                if (u <= 100.0 || n == kMaxPerRib) {
                    o.n = n;
                    o.Offer(u, Connection::kShearAndTension);
                    break;
                }
            }
            break;
        }
        default: break;
        }
        governing.Offer(o);
    }
    MarkOutside(governing, ValidityReason(e, S, T));
    if (governing.any) FillResult(reals, integers, place.type, governing.best, place.resistances);
    return governing.any;
}

bool EnSeamChecks(const KAIKKI_data& model, const ConnectionPlace& place, double S, double* reals, int* integers) {
    const EnFastenerResult& e = place.enResult;
    const double q = DuctilityUse(place);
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
        if (check == 1) along(e.Fv, Connection::kFastenerShear);
        if (check == 2) along(e.Fb, Connection::kSheetBearing);
        governing.Offer(o);
    }
    MarkOutside(governing, ValidityReason(e, S, 0.0));
    if (governing.any) FillResult(reals, integers, Connection::kSeamPlace, governing.best, place.resistances);
    return governing.any;
}

}  // namespace kirvos
