// SPDX-License-Identifier: GPL-3.0-or-later
// Every sheet check kind of the national code on a two-span sheet, designed through the whole
// calculation, against a hand calculation from the profile's table values.
#include <algorithm>
#include <cmath>

#include "design_run.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

// Bearing factor of the national code for a bearing width x on a sheet of thickness t.
double Bearing(double x, double t) {
    // Worked values for t = 0.46 mm, where 100t = 46 mm. At x = 40, F = 0.870 and B = 1.870. At x
    // = 50, F = 1.087 and B = 1.1 + 1.087 − 0.118 = 2.069. The pieces meet at F = 1 (2.0) and at F
    // = 5 (3.6).
    const double F = x / (100 * t);
    if (x <= 100 * t) return 1 + F;
    if (x <= 500 * t) return 1.1 + F - 0.1 * F * F;
    return 3.6;
}

// Largest deflection of either span of two equal spans under a uniform load q: w(x) =
// q·x(L³ − 3Lx² + 2x³)/(48EI), whose slope vanishes where 8ξ³ − 9ξ² + 1 = 0, ξ = (1 + √33)/16.
double TwoSpanPeakDeflection(double q, double L, double EI) {
    // ξ = 0.4215, so x is about 1264.6 mm for L = 3000.
    const double x = (1 + std::sqrt(33.0)) / 16 * L;
    return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI);
}

}  // namespace

// Runs standard 0 on two 3000 mm spans under dead load only. It compares column 1 (utilisation %)
// of each check kind with the hand value.
Group NationalCodeSheetChecks() {
    Group g;
    g.title = "Sheet checks of the national code";
    g.setting =
        "Two spans of 3000 mm on 50 mm supports, q = 1.04905 kN/m² (dead load 1.0 and self weight), every factor "
        "1. Test profile, thickness line 1: t = 0.46 mm, h = 45 mm, M+ = 1.0 kNm/m, M− = 0.9 kNm/m, "
        "R = 5.0 kN/m at a 40 mm bearing, V = 20 kN/m, I+ = 20 and I− = 14 cm⁴/m (the national code's "
        "deflection stiffness (2I+ + I−)/3 = 18 cm⁴/m). At B: M = −qL²/8, R = 10qL/8, V = 5qL/8. Bearing factor "
        "B(x) = 1 + F for x ≤ 100t, 1.1 + F − 0.1F² up to 500t, F = x/(100t); the support resistance R·B(50)/B(40), "
        "halved at an end support (the sheet reaching less than 1.5h beyond the support's edge). Utilisations in %.";
    // q = 0.04905 + 1.0 = 1.04905 N/mm, in the same units as kN/m².
    const double L = 3000.0, q = kSelfWeight + 1.0, t = 0.46, ss = 50.0;
    DesignRun run({0, L, L, 0}, 0);
    run.Model().Loads.DeadLoad = 1.0;
    run.Run();
    // With these numbers, M is about 1,180,181 N·mm, R about 3933.9 N and V about 1967.0 N.
    const double M = q * L * L / 8, R = 10 * q * L / 8, V = 5 * q * L / 8;
    const double Mr = 0.9e6, Mr1 = 1.0e6, Vr = 20e3;
    // Converts the catalogue reaction from a 40 mm to a 50 mm bearing: 5000/1.870 × 2.069, about
    // 5533 N.
    const double Rr = 5e3 / Bearing(40, t) * Bearing(ss, t);
    // The terms 500t = 230 and 300 do not bind here, so e = 50 mm.
    const double e = std::min({ss, 500 * t, 300.0});
    // Reduction R·e/4 is about 49,174 N·mm, so |M'| is about 1,131,007 N·mm, roughly 125.7 % of
    // M−.
    const double reduced = M - R * e / 4;  // |M'|: the moment reduced over the bearing
    g.cases.push_back(Row("national-support-moment", "support moment at B (kind 1)",
                          "|M'|/M− with M' = |M| − R·e/4, e = min(ss, 500t) = 50", 100 * reduced / Mr,
                          run.CheckValue(1, L, 1)));
    // Column 2 holds the signed reduced moment, which is negative for hogging.
    g.cases.push_back(Row("national-support-moment-value", "reduced support moment M' at B, N·mm",
                          "M' = −(qL²/8 − R·e/4)", -reduced, run.CheckValue(1, L, 2)));
    g.cases.push_back(Row("national-support-shear", "shear force at B (kind 2)", "V/Vr = (5qL/8)/20 kN", 100 * V / Vr,
                          run.CheckValue(2, L, 1)));
    g.cases.push_back(Row("national-reaction-B", "support reaction at B (kind 3)", "R/(5 kN·B(50)/B(40))", 100 * R / Rr,
                          run.CheckValue(3, L, 1)));
    // 3qL/8 is about 1180.2 N against half of Rr, about 2766 N.
    g.cases.push_back(Row("national-reaction-A", "support reaction at the end support A (kind 3)",
                          "(3qL/8)/(0.5 × 5 kN·B(50)/B(40))", 100 * (3 * q * L / 8) / (0.5 * Rr),
                          run.CheckValue(3, 0, 1)));
    // Both interactions add the two ratios and divide by 1.3.
    g.cases.push_back(Row("national-moment-reaction", "interaction of M and R at B (kind 4)", "(|M'|/M− + R/Rr)/1.3",
                          100 / 1.3 * (reduced / Mr + R / Rr), run.CheckValue(4, L, 1)));
    g.cases.push_back(Row("national-moment-shear", "interaction of M and V at B (kind 5)", "(|M'|/M− + V/Vr)/1.3",
                          100 / 1.3 * (reduced / Mr + V / Vr), run.CheckValue(5, L, 1)));
    // Span moment: the worse of the sagging peak 9qL²/128 at 3L/8 (a sample) against M+ and the hogging
    // moment at the sample nearest B away from it, x = L − 75, against M−.
    const double xh = L - 75;
    // At x = 2925 mm, M is about −1,035,601 N·mm. That is 115 % of M−, compared with 66 % for the
    // sagging peak of about 663,852 N·mm against M+, so hogging governs.
    const double hogging = -(3 * q * L * xh / 8 - q * xh * xh / 2);
    // Span kinds are found by span record (1 here), so x is passed as 0.
    g.cases.push_back(Row("national-span-moment", "span moment (kind 12): the worse of sagging and hogging in the span",
                          "max((9qL²/128)/M+, |M(L − 75)|/M−), M(x) = 3qLx/8 − qx²/2",
                          100 * std::max((9 * q * L * L / 128) / Mr1, hogging / Mr), run.CheckValue(12, 0, 1, 1)));
    // Shear in the span: the sample nearest B away from it, 75 mm before it.
    g.cases.push_back(Row("national-span-shear", "shear force in the span (kind 13), at L − 75 mm",
                          "(5qL/8 − 75q)/20 kN", 100 * (V - 75 * q) / Vr, run.CheckValue(13, 0, 1, 1)));
    // Deflection: the two-span line w(x) = q·x(L³ − 3Lx² + 2x³)/(48EI), its peak against L/150 (an
    // insulated roof, L ≤ 4500).
    const double EI = kE * (2 * kIPositive + kINegative) / 3;
    // About 12.2 mm against L/150 = 20 mm, roughly 61 %.
    const double w = TwoSpanPeakDeflection(q, L, EI);
    g.cases.push_back(Row("national-deflection", "deflection (kind 11), the peak against L/150",
                          "q·x(L³ − 3Lx² + 2x³)/(48EI) at x = (1 + √33)L/16 (where w′ = 0), / (L/150)",
                          100 * w / (L / 150), run.CheckValue(11, 0, 1, 1)));
    return g;
}

// The same two-span model under standard 1. Here the support moment is unreduced, about 131.1 % of
// M−, and the stiffness is I− alone.
Group EnSheetChecks() {
    Group g;
    g.title = "Sheet checks of the EN standard: moments, shear, deflection";
    g.setting =
        "The two-span sheet of the national code's cases under the EN standard, every factor 1: the support moment is "
        "the envelope's moment at the support, unreduced; the deflection stiffness is the smaller of I+ and I−, "
        "14 cm⁴/m. The support reaction and the interactions of this standard follow in the next group.";
    const double L = 3000.0, q = kSelfWeight + 1.0;
    DesignRun run({0, L, L, 0}, 1);
    run.Model().Loads.DeadLoad = 1.0;
    run.Run();
    const double Mr = 0.9e6, Mr1 = 1.0e6, Vr = 20e3, V = 5 * q * L / 8;
    g.cases.push_back(Row("en-support-moment", "support moment at B (kind 1)", "(qL²/8)/M−", 100 * (q * L * L / 8) / Mr,
                          run.CheckValue(1, L, 1)));
    g.cases.push_back(
        Row("en-support-shear", "shear force at B (kind 2)", "(5qL/8)/Vr", 100 * V / Vr, run.CheckValue(2, L, 1)));
    const double xh = L - 75;
    const double hogging = -(3 * q * L * xh / 8 - q * xh * xh / 2);
    g.cases.push_back(Row("en-span-moment", "span moment (kind 12): the worse of sagging and hogging in the span",
                          "max((9qL²/128)/M+, |M(L − 75)|/M−)",
                          100 * std::max((9 * q * L * L / 128) / Mr1, hogging / Mr), run.CheckValue(12, 0, 1, 1)));
    g.cases.push_back(Row("en-span-shear", "shear force in the span (kind 13), at L − 75 mm", "(5qL/8 − 75q)/Vr",
                          100 * (V - 75 * q) / Vr, run.CheckValue(13, 0, 1, 1)));
    const double EI = kE * kINegative;
    // With EI = 2.94e10, the peak is about 15.6 mm, roughly 78 % of L/150.
    const double w = TwoSpanPeakDeflection(q, L, EI);
    g.cases.push_back(Row("en-deflection", "deflection (kind 11), the peak against L/150",
                          "q·x(L³ − 3Lx² + 2x³)/(48EI) at x = (1 + √33)L/16, / (L/150), I = I−", 100 * w / (L / 150),
                          run.CheckValue(11, 0, 1, 1)));
    return g;
}

// Three separate models. The first has equal shears at B, the second a cantilever that makes the
// shears unequal, and the third a heavier load that brings V/Vr above one half.
Group EnSupportChecks() {
    Group g;
    g.title = "Support checks of the EN standard";
    g.setting =
        "The test profile, thickness line 1 (t = 0.46 mm, h = 45 mm, Rw = 5 kN/m at la,0 = 40 mm, end support "
        "2.5 kN/m, M− = 0.9 kNm/m, V = 20 kN/m), 50 mm supports, every factor 1. Web crippling of an intermediate "
        "support by EN 1993-1-3 6.1.7.3: R = Rw·G(la)/G(la,0), G(l) = 0.5 + √(0.02 l/t), la = the support width "
        "for βV ≤ 0.2 and 10 mm for βV ≥ 0.3, βV = (|V1| − |V2|)/(|V1| + |V2|); an end support takes the "
        "profile's end-support value. Moment and shear by (6.27) with Mf,Rd = 0.";
    // Thickness is fixed at 0.46 mm. G(40) ≈ 1.819, G(50) ≈ 1.974 and G(10) ≈ 1.159.
    auto G = [](double l) { return 0.5 + std::sqrt(0.02 * l / 0.46); };
    {
        // Two equal spans, q = 1.04905: at B the shears are equal (βV = 0, la = 50 mm).
        const double L = 3000.0, q = kSelfWeight + 1.0;
        DesignRun run({0, L, L, 0}, 1);
        run.Model().Loads.DeadLoad = 1.0;
        run.Run();
        // About 5428 N, so the reaction of about 3933.9 N at B gives roughly 72.5 %.
        const double RrB = 5000.0 * G(50) / G(40);
        g.cases.push_back(Row("en-reaction-B", "support reaction at B (kind 3), %", "(10qL/8) / (5 kN·G(50)/G(40))",
                              100 * (10 * q * L / 8) / RrB, run.CheckValue(3, L, 1)));
        // 3qL/8 is about 1180.2 N against 2500 N, or 47.2 %.
        g.cases.push_back(Row("en-reaction-A", "end support A (kind 3), %", "(3qL/8) / 2.5 kN",
                              100 * (3 * q * L / 8) / 2500.0, run.CheckValue(3, 0, 1)));
        // (1.311 + 0.725)/1.25 is about 1.63, or 163 %.
        g.cases.push_back(
            Row("en-moment-reaction-B", "moment and reaction at B (kind 4), %", "(qL²/8 / M− + 10qL/8 / Rr) / 1.25",
                100 * ((q * L * L / 8) / 0.9e6 + (10 * q * L / 8) / RrB) / 1.25, run.CheckValue(4, L, 1)));
    }
    {
        // A 600 mm cantilever beside a 3000 mm span: beside A the shears are qa and q(L² + a²)/(2L), so
        // βV = 0.55 and la = 10 mm.
        const double a = 600.0, L = 3000.0, q = kSelfWeight + 1.0;
        DesignRun run({a, L, 0}, 1);
        run.Model().Loads.DeadLoad = 1.0;
        run.Run();
        // Taking moments about A puts q(L² − a²)/(2L), about 1510.6 N, on the far support. A keeps
        // the rest of q(L + a), about 2266 N.
        const double RA = q * (L + a) - q * (L * L - a * a) / (2 * L);
        // βV lies above 0.3, so la = 10 mm, with a resistance of about 3187 N.
        g.cases.push_back(Row("en-reaction-beside-cantilever",
                              "support reaction at A beside the cantilever (kind 3), %",
                              "(q(L + a) − q(L² − a²)/(2L)) / (5 kN·G(10)/G(40))", 100 * RA / (5000.0 * G(10) / G(40)),
                              run.CheckValue(3, a, 1)));
    }
    {
        // Two spans under q = 6.04905: V/Vr = (5qL/8)/20000 = 0.567 at B, above one half.
        const double L = 3000.0, q = kSelfWeight + 6.0;
        DesignRun run({0, L, L, 0}, 1);
        run.Model().Loads.DeadLoad = 6.0;
        run.Run();
        // rm is about 7.56 and rv about 0.567, so the shear term (2rv − 1)² adds only about 0.018.
        const double rm = (q * L * L / 8) / 0.9e6, rv = (5 * q * L / 8) / 20000.0;
        g.cases.push_back(Row("en-moment-shear-B", "moment and shear at B (kind 5), %", "M/M− + (2V/Vr − 1)²",
                              100 * (rm + (2 * rv - 1) * (2 * rv - 1)), run.CheckValue(5, L, 1)));
    }
    return g;
}

// Each row gets only an id, quantity, source and the pending flag. No reference or Kirvos value is
// set.
Group PendingCases() {
    Group g;
    g.title = "Listed, not yet verified";
    g.setting =
        "These rows name reference cases the manual is to hold. Their Kirvos rules are being changed or are not "
        "built yet, so no numbers are stated for them.";
    // Captures g by reference, so rows are appended in call order before g is returned.
    auto pending = [&](const std::string& id, const std::string& quantity, const std::string& source) {
        Case c;
        c.id = id;
        c.quantity = quantity;
        c.source = "not yet verified: " + source;
        c.pending = true;
        g.cases.push_back(c);
    };
    pending("effective-width-example-a",
            "effective width ρ = 0.574, be = 2 × 11.3 mm, 0.51 mm sheet of the "
            "published EN worked example A",
            "the worked example's plate width and yield strength are not at hand to enter");
    pending("load-span-table", "a load-span table against a published one via its implied resistances",
            "the published table's implied resistances are not entered as a designer's profile yet");
    return g;
}

}  // namespace kirvos::verification
