// SPDX-License-Identifier: GPL-3.0-or-later
// Continuous beams of equal stiffness under uniform and point loads, designed through the whole
// calculation, against the closed forms of beam theory (Bernoulli beams; three-moment equation for
// the continuous beams). With every factor 1 the envelopes hold the characteristic values.
#include <cmath>

#include "design_run.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

constexpr double kDead = 1.0;               // kN/m2
constexpr double kQ = kSelfWeight + kDead;  // N/mm on the 1 m strip
constexpr double kEI = kE * kINegative;     // the smaller I under the EN standard

// Real `column` of the second check record of a kind at x (the second sheet part there), NaN without one.
double CheckValueOfPart(const DesignRun& run, int kind, double x, int column) {
    const MitoitusTulosVektori& r = run.Model().DesignResults;
    int seen = 0;
    for (int i = 0; i < r.Count(); ++i) {
        if (r.Int(i, 1) == kind && std::fabs(r.Real(i, 0) - x) < 1e-6 && seen++ == 1) return r.Real(i, column);
    }
    return std::nan("");
}

}  // namespace

Group BeamClosedForms() {
    Group g;
    g.title = "Beams through the whole design calculation";
    g.setting =
        "One sheet part of the test profile (I− = 14 cm⁴/m, the stiffness used under the EN standard; E = "
        "210 000 N/mm²; EI = 2.94·10¹⁰ N·mm² per m) over 50 mm supports, every partial and combination factor 1, "
        "so that the envelopes hold the characteristic values. q = 1.04905 N/mm: the dead load 1.0 kN/m² and the "
        "self weight 5 kg/m² × 9.81 m/s². Moments and reactions are read from the envelopes and the support "
        "checks the program stores; every compared point is a sample point of the envelopes, so the values are "
        "exact.";
    const double q = kQ;
    {
        // Simply supported span.
        const double L = 6000.0;
        DesignRun run({0, L, 0});
        run.Surface(0, 0, 0, L, kDead);
        run.Model().Loads.DeadLoad = 0.0;
        run.Run();
        {
            g.cases.push_back(Row("simple-udl-moment", "span moment at L/2, L = 6000", "M = qL²/8", q * L * L / 8,
                                  run.MomentMax(L / 2)));
            g.cases.push_back(Row("simple-udl-reaction", "reaction at A", "R = qL/2", q * L / 2, run.Reaction(0)));
            g.cases.push_back(Row("simple-udl-shear", "shear force at A", "V = qL/2", q * L / 2, run.ShearMax(0)));
            g.cases.push_back(Row("simple-udl-deflection", "deflection at L/2", "w = −5qL⁴/(384EI)",
                                  -5 * q * std::pow(L, 4) / (384 * kEI), run.DeflectionMin(L / 2)));
        }
    }
    {
        // Simply supported span with a point load off centre, on the self weight alone.
        const double L = 5000.0, a = 2000.0, b = L - a, P = 2.0;
        DesignRun run({0, L, 0});
        run.Point(0, 0, a, P);
        const double g0 = kSelfWeight;
        run.Run();
        {
            g.cases.push_back(Row("simple-point-moment", "moment under P = 2 kN at a = 2000, L = 5000",
                                  "M = Pab/L + g·a·b/2 (g self weight)", 1000 * P * a * b / L + g0 * a * b / 2,
                                  run.MomentMax(a)));
            g.cases.push_back(Row("simple-point-reaction", "reaction at A", "R = Pb/L + gL/2",
                                  1000 * P * b / L + g0 * L / 2, run.Reaction(0)));
            const double w = 1000 * P * a * a * b * b / (3 * kEI * L) +
                             g0 * a * (L * L * L - 2 * L * a * a + a * a * a) / (24 * kEI);
            g.cases.push_back(Row("simple-point-deflection", "deflection under P",
                                  "w = −Pa²b²/(3EIL) − g·a(L³ − 2La² + a³)/(24EI)", -w, run.DeflectionMin(a)));
        }
    }
    {
        // A span with a cantilever at its left end, uniform load everywhere.
        const double a = 1200.0, L = 4000.0;
        DesignRun run({a, L, 0});
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        {
            g.cases.push_back(Row("cantilever-root-moment", "moment at the cantilever's support, a = 1200",
                                  "M = −qa²/2", -q * a * a / 2, run.MomentMin(a)));
            g.cases.push_back(Row("cantilever-reaction", "reaction at the cantilever's support, L = 4000",
                                  "R = q(a + L)²/(2L)", q * (a + L) * (a + L) / (2 * L), run.Reaction(a)));
            g.cases.push_back(Row("cantilever-far-reaction", "reaction at the far support", "R = q(L² − a²)/(2L)",
                                  q * (L * L - a * a) / (2 * L), run.Reaction(a + L)));
            g.cases.push_back(Row("cantilever-tip-deflection", "deflection at the free end (upward here)",
                                  "w = −qa(3a³ + 4a²L − L³)/(24EI)",
                                  -q * a * (3 * a * a * a + 4 * a * a * L - L * L * L) / (24 * kEI),
                                  run.DeflectionMin(0)));
        }
    }
    {
        // Two equal spans; the largest span moment lies at 3L/8 = 1125, a sample point (every 75 mm).
        const double L = 3000.0;
        DesignRun run({0, L, L, 0});
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        {
            g.cases.push_back(Row("two-span-support-moment", "moment at B, L = 3000", "M_B = −qL²/8", -q * L * L / 8,
                                  run.MomentMin(L)));
            g.cases.push_back(Row("two-span-span-moment", "largest moment in span 1 (at 3L/8)", "M = 9qL²/128",
                                  9 * q * L * L / 128, run.LargestInSpan(run.Model().UltimateEnvelope, 1, 2)));
            g.cases.push_back(
                Row("two-span-reaction-A", "reaction at A", "R_A = 3qL/8", 3 * q * L / 8, run.Reaction(0)));
            g.cases.push_back(
                Row("two-span-reaction-B", "reaction at B", "R_B = 10qL/8", 10 * q * L / 8, run.Reaction(L)));
            g.cases.push_back(Row("two-span-shear-B", "shear force at B, left of it", "V = −5qL/8", -5 * q * L / 8,
                                  run.ShearMin(L, 0)));
        }
    }
    {
        // Three equal spans.
        const double L = 4000.0;
        DesignRun run({0, L, L, L, 0});
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        {
            g.cases.push_back(Row("three-span-support-moment", "moment at B, L = 4000", "M_B = −qL²/10",
                                  -q * L * L / 10, run.MomentMin(L)));
            g.cases.push_back(Row("three-span-middle-moment", "moment at the middle of span 2", "M = qL²/40",
                                  q * L * L / 40, run.MomentMax(1.5 * L)));
            g.cases.push_back(
                Row("three-span-reaction-A", "reaction at A", "R_A = 0.4qL", 0.4 * q * L, run.Reaction(0)));
            g.cases.push_back(
                Row("three-span-reaction-B", "reaction at B", "R_B = 1.1qL", 1.1 * q * L, run.Reaction(L)));
        }
    }
    {
        // Five equal spans: the three-moment equation gives M_B = −(4/38)qL², M_C = −(3/38)qL².
        const double L = 3800.0;
        DesignRun run({0, L, L, L, L, L, 0});
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        {
            g.cases.push_back(Row("five-span-moment-B", "moment at B, L = 3800", "M_B = −(4/38)qL²",
                                  -4.0 / 38 * q * L * L, run.MomentMin(L)));
            g.cases.push_back(Row("five-span-moment-C", "moment at C", "M_C = −(3/38)qL²", -3.0 / 38 * q * L * L,
                                  run.MomentMin(2 * L)));
            g.cases.push_back(
                Row("five-span-reaction-A", "reaction at A", "R_A = (15/38)qL", 15.0 / 38 * q * L, run.Reaction(0)));
            g.cases.push_back(
                Row("five-span-reaction-B", "reaction at B", "R_B = (43/38)qL", 43.0 / 38 * q * L, run.Reaction(L)));
            g.cases.push_back(Row("five-span-reaction-C", "reaction at C", "R_C = (37/38)qL", 37.0 / 38 * q * L,
                                  run.Reaction(2 * L)));
        }
    }
    {
        // Two equal spans with a point load at the middle of each, on the self weight.
        const double L = 4000.0, P = 3.0;
        DesignRun run({0, L, L, 0});
        run.Point(0, 0, L / 2, P);
        run.Point(0, 1, L / 2, P);
        const double g0 = kSelfWeight, F = 1000 * P;
        run.Run();
        {
            g.cases.push_back(Row("two-span-points-moment-B", "moment at B, P = 3 kN at each mid-span, L = 4000",
                                  "M_B = −3PL/16 − gL²/8", -3 * F * L / 16 - g0 * L * L / 8, run.MomentMin(L)));
            g.cases.push_back(Row("two-span-points-reaction-A", "reaction at A", "R_A = 5P/16 + 3gL/8",
                                  5 * F / 16 + 3 * g0 * L / 8, run.Reaction(0)));
            g.cases.push_back(Row("two-span-points-moment-load", "moment under the load", "M = 5PL/32 + gL²/16",
                                  5 * F * L / 32 + g0 * L * L / 16, run.MomentMax(L / 2)));
        }
    }
    {
        // Three equal spans with one point load at the middle of span 2: M_B = M_C = −3PL/40.
        const double L = 4000.0, P = 3.0;
        DesignRun run({0, L, L, L, 0});
        run.Point(0, 1, L / 2, P);
        const double g0 = kSelfWeight, F = 1000 * P;
        run.Run();
        {
            g.cases.push_back(Row("three-span-point-moment-B", "moment at B, P = 3 kN at the middle of span 2",
                                  "M_B = −3PL/40 − gL²/10", -3 * F * L / 40 - g0 * L * L / 10, run.MomentMin(L)));
            g.cases.push_back(Row("three-span-point-moment-load", "moment under the load", "M = PL/4 − 3PL/40 + gL²/40",
                                  F * L / 4 - 3 * F * L / 40 + g0 * L * L / 40, run.MomentMax(1.5 * L)));
        }
    }
    {
        // An overlap joint of type 1 (200 mm) over support B: the sheets meet at B in a hinge, so both
        // spans carry their load as simple spans.
        const double L = 4000.0;
        DesignRun run({0, L, L, 0});
        run.Model().Supports.SetInt(1, 1, 1);
        run.Model().Supports.SetReal(1, 2, 200);
        run.LayOutSheets();
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        g.cases.push_back(Row("support-joint-hinge-moment", "moment at B under an overlap joint of type 1, L = 4000",
                              "hinge: M_B = 0", 0.0, run.MomentMin(L)));
        g.cases.back().relative = false;
        g.cases.back().tolerance = 1e-6;
        g.cases.push_back(Row("support-joint-hinge-span", "moment at the middle of span 1", "simple span: M = qL²/8",
                              q * L * L / 8, run.MomentMax(L / 2)));
        g.cases.push_back(Row("support-joint-hinge-reaction", "reaction at B, sheet 1 and sheet 2 together",
                              "R = qL/2 + qL/2", q * L, run.CheckValue(3, L, 2) + CheckValueOfPart(run, 3, L, 2)));
    }
    {
        // A joint of type 1 inside span 2, r = 800 mm from support C: a hinge. The piece between the
        // hinge and C hangs on the hinge with qr/2; the rest is a two-support beam with a cantilever of
        // L − r beyond B.
        const double L = 4000.0, r = 800.0;
        DesignRun run({0, L, L, 0});
        run.Model().Spans.SetInt(2, 1, 1);
        run.Model().Spans.SetReal(2, 2, r);
        run.Model().Spans.SetReal(2, 3, 200);
        run.LayOutSheets();
        run.Model().Loads.DeadLoad = kDead;
        run.Run();
        const double c = L - r;
        g.cases.push_back(Row("span-joint-hinge-moment-B", "moment at B with a span joint of type 1 at r = 800 from C",
                              "M_B = −(q(L − r)²/2 + (qr/2)(L − r))", -(q * c * c / 2 + q * r / 2 * c),
                              run.MomentMin(L)));
        g.cases.push_back(
            Row("span-joint-hinge-reaction-C", "reaction at C", "R_C = qr/2", q * r / 2, run.Reaction(2 * L)));
        g.cases.push_back(
            Row("span-joint-hinge-joint-moment", "moment at the joint", "hinge: M = 0", 0.0, run.MomentMin(2 * L - r)));
        g.cases.back().relative = false;
        g.cases.back().tolerance = 1e-6;
    }
    return g;
}

}  // namespace kirvos::verification
