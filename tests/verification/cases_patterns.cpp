// SPDX-License-Identifier: GPL-3.0-or-later
// Envelopes of permanent load with imposed load on span patterns, under the EN combination scheme,
// against maxima derived by hand from the three-moment equation and influence lines.
#include <algorithm>
#include <cmath>

#include "design_run.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

constexpr double kDead = 1.0;
constexpr double kG = kSelfWeight + kDead;  // N/mm
constexpr double kP = 2.0;                  // imposed load, N/mm
constexpr double kGammaG = 1.35, kGammaQ = 1.5;

// EN factors: permanent 1.0 / 1.35, variable 0 / 1.5, serviceability 1.0, ψ0 = 0.7 for the imposed load.
void EnFactors(KAIKKI_data& model) {
    testing::SetFactors(model.Standards, {1.0, 1.35, 1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0, 1.5, 0, 1},
                        {0, 1.5, 0, 1.5, 0, 1}, {0, 1.5, 0, 1.5, 0, 1});
    for (auto& row : model.Standards.ImposedPsi) row[0] = 0.7;
    model.Standards.SnowPsi[0] = 0.5;
    model.Standards.WindPsi[0] = 0.6;
}

}  // namespace

Group SpanPatternEnvelopes() {
    Group g;
    g.title = "Envelopes with span patterns";
    g.setting =
        "EN scheme: γG = 1.35 (unfavourable) or 1.0 (favourable), γQ = 1.5, ψ0 = 0.7; g = 1.04905 kN/m² "
        "(dead load and self weight) on every span, imposed load p = 2.0 kN/m² on span patterns (a relieved "
        "span carries none, the program's default 100 % reduction). The hand values take, at each point, the "
        "worse permanent factor and the pattern the influence line asks for (a span loaded where it raises the "
        "value); each is a sample point of the envelope unless the row says otherwise.";
    const double gq = kG, p = kP;
    {
        const double L = 4000.0;
        DesignRun run({0, L, L, 0});
        EnFactors(run.Model());
        run.Model().Loads.DeadLoad = kDead;
        run.Model().Loads.ImposedLoad = kP;
        run.Run();
        const VerhoKayratVektori& u = run.Model().UltimateEnvelope;
        g.cases.push_back(Row("two-span-pattern-support", "smallest moment at B, L = 4000 (both spans loaded)",
                              "M = −(1.35g + 1.5p)L²/8", -(kGammaG * gq + kGammaQ * p) * L * L / 8, run.MomentMin(L)));
        // At 3L/8 with span 1 alone loaded by p: R_A = 7pL/16, M = 7pL·x/16 − px²/2 = 3pL²/32.
        g.cases.push_back(Row("two-span-pattern-span", "largest moment at 3L/8 in span 1 (span 2 relieved)",
                              "M = 1.35·9gL²/128 + 1.5·3pL²/32",
                              kGammaG * 9 * gq * L * L / 128 + kGammaQ * 3 * p * L * L / 32, run.MomentMax(3 * L / 8)));
        // The true peak of 1.35g(3Lx/8 − x²/2) + 1.5p(7Lx/16 − x²/2) against the envelope's largest
        // moment in the span, which holds the peak between the samples (every L/40).
        const double a = kGammaG * gq + kGammaQ * p;
        const double x = (kGammaG * gq * 3 * L / 8 + kGammaQ * p * 7 * L / 16) / a;
        const double peak = kGammaG * gq * (3 * L * x / 8 - x * x / 2) + kGammaQ * p * (7 * L * x / 16 - x * x / 2);
        g.cases.push_back(Row("two-span-pattern-span-peak",
                              "largest moment in span 1 against the true peak (samples every L/40)",
                              "peak of the sum at x = (1.35g·3L/8 + 1.5p·7L/16)/(1.35g + 1.5p)", peak,
                              run.LargestInSpan(u, 1, 2), 0.005));
        // The middle of span 2 hogs most with the permanent load favourable (1.0) and p on span 1
        // alone: M_B = −pL²/16, so M(3L/2) = gL²/16 − pL²/32.
        g.cases.push_back(Row("two-span-pattern-relieved", "smallest moment at the middle of span 2",
                              "M = 1.0·gL²/16 − 1.5·pL²/32", gq * L * L / 16 - kGammaQ * p * L * L / 32,
                              run.MomentMin(1.5 * L)));
    }
    {
        // Three spans; 3L/80 spacing gives 26 intervals a span: x = 12L/26 and the middle are samples.
        const double L = 3900.0;
        DesignRun run({0, L, L, L, 0});
        EnFactors(run.Model());
        run.Model().Loads.DeadLoad = kDead;
        run.Model().Loads.ImposedLoad = kP;
        run.Run();
        // Spans 1 and 2 loaded: 4M_B + M_C = −pL²/2, M_B + 4M_C = −pL²/4 → M_B = −7pL²/60.
        g.cases.push_back(Row("three-span-pattern-min-B", "smallest moment at B, L = 3900 (spans 1 and 2 loaded)",
                              "M = −1.35·gL²/10 − 1.5·7pL²/60",
                              -kGammaG * gq * L * L / 10 - kGammaQ * 7 * p * L * L / 60, run.MomentMin(L)));
        // Span 3 alone loaded: M_B = +pL²/60; permanent load favourable.
        g.cases.push_back(Row("three-span-pattern-max-B", "largest moment at B (span 3 alone loaded)",
                              "M = −1.0·gL²/10 + 1.5·pL²/60", -gq * L * L / 10 + kGammaQ * p * L * L / 60,
                              run.MomentMax(L)));
        // Spans 1 and 3 loaded: M_B = M_C = −pL²/20, R_A = 0.45pL.
        const double x = 12 * L / 26;
        g.cases.push_back(
            Row("three-span-pattern-span-1", "largest moment at x = 12L/26 in span 1 (spans 1 and 3 loaded)",
                "M = 1.35g(0.4Lx − x²/2) + 1.5p(0.45Lx − x²/2)",
                kGammaG * gq * (0.4 * L * x - x * x / 2) + kGammaQ * p * (0.45 * L * x - x * x / 2), run.MomentMax(x)));
        g.cases.push_back(Row("three-span-pattern-middle-max", "largest moment at the middle of span 2 (span 2 alone)",
                              "M = 1.35·gL²/40 + 1.5·3pL²/40", kGammaG * gq * L * L / 40 + kGammaQ * 3 * p * L * L / 40,
                              run.MomentMax(1.5 * L)));
        g.cases.push_back(Row("three-span-pattern-middle-min",
                              "smallest moment at the middle of span 2 (spans 1 and 3)", "M = 1.0·gL²/40 − 1.5·pL²/20",
                              gq * L * L / 40 - kGammaQ * p * L * L / 20, run.MomentMin(1.5 * L)));
        // Shear left of B: spans 1 and 2 loaded, V = −(qL/2 − M_B/L).
        g.cases.push_back(Row("three-span-pattern-shear-B", "largest shear force left of B (spans 1 and 2 loaded)",
                              "V = −1.35·0.6gL − 1.5(0.5 + 7/60)pL",
                              -kGammaG * 0.6 * gq * L - kGammaQ * (0.5 + 7.0 / 60) * p * L, run.ShearMin(L, 0)));
    }
    return g;
}

}  // namespace kirvos::verification
