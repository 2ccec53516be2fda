// SPDX-License-Identifier: GPL-3.0-or-later
// Beams with fixed ends, which the sheeting model never holds, solved by the frame solver alone
// against the closed forms of beam theory.
#include <cmath>

#include "fem_fixture.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

// Flexural stiffness of the fixture's section, 2.1·10¹¹ N·mm² per the setting; every deflection
// reference divides by it.
constexpr double kEI = test::kE * test::kI;

// Fills the six reaction components of a support and returns the one asked for; index 1 is
// compared with the positive vertical reactions 3qL/8 and 5P/16.
double Reaction(const FEM_kaikki& m, int support, int component) {
    double r[6];
    m.SupportReaction(support, 1, r);
    return r[component];
}

// Supports are stiff springs in the solver: they leave differences of the order of 1e-10.
Case SolverRow(const std::string& id, const std::string& quantity, const std::string& source, double reference,
               double kirvos) {
    // The tolerance 1e-7 sits above the 1e-10 differences the spring supports leave.
    return Row(id, quantity, source, reference, kirvos, 1e-7);
}

}  // namespace

Group FrameClosedForms() {
    Group g;
    g.title = "Beams with fixed ends, frame solver";
    g.setting =
        "One member of the frame solver, EI = 2.1·10¹¹ N·mm², L = 6000 mm, fixed (all six freedoms) or pinned "
        "ends; q = 2 N/mm, P = 10 000 N downward. The sheeting model itself has only pinned supports; these "
        "cases check the solver's member stiffness and element loads where a clamped end makes the moments "
        "depend on them.";
    const double L = 6000.0, q = 2.0, P = 10000.0;
    {
        // Propped cantilever: fixed at A, pinned at B.
        test::ModelText text;
        // Node 1 gets the fixed code and node 2 the pinned one, so A is the clamped end.
        text.Node(1, 0).Node(2, L).Member(1, 1, 2).Support(1, 1, 6111111).Support(2, 2, 6011110);
        text.Load(1, 1, 2, 2, 1, 2, -q, 0, 0, -1);
        FEM_kaikki m;
        test::Load(m, text);
        m.Solve();
        // SectionAt takes the position as a fraction of the member, 0 at A: M_A = −2 × 6000² / 8 =
        // −9·10⁶ N·mm, R_B = 4500 N, and 9qL²/128 ≈ 5.06·10⁶ N·mm at 0.625.
        g.cases.push_back(SolverRow("propped-udl-moment-A", "moment at the fixed end", "M_A = −qL²/8", -q * L * L / 8,
                                    test::SectionAt(m, 1, 1, 0.0).Mz));
        g.cases.push_back(SolverRow("propped-udl-reaction-B", "reaction at the pinned end", "R_B = 3qL/8",
                                    3 * q * L / 8, Reaction(m, 2, 1)));
        g.cases.push_back(SolverRow("propped-udl-span-moment", "moment at 5L/8 from A (its largest)", "M = 9qL²/128",
                                    9 * q * L * L / 128, test::SectionAt(m, 1, 1, 5.0 / 8).Mz));
        // Largest deflection qL⁴/(185EI) at 0.4215L from the pinned end; the exact root of the
        // deflection line's slope is x = L(1 + √33)/16 from B.
        const double xb = L * (1 + std::sqrt(33.0)) / 16;
        // The formula gives about 66.9 mm here, near qL⁴/(185EI) ≈ 66.7 mm; the reference is −w to
        // match the sign of component 2 under the downward load.
        const double w = q * xb * (L * L * L - 3 * L * xb * xb + 2 * xb * xb * xb) / (48 * kEI);
        g.cases.push_back(SolverRow("propped-udl-deflection", "largest deflection, at x = L(1 + √33)/16 from B",
                                    "w = q·x(L³ − 3Lx² + 2x³)/(48EI) ≈ qL⁴/(185EI)", -w,
                                    test::DeflectionAt(m, 1, 1, 1.0 - xb / L)[2]));
    }
    {
        test::ModelText text;
        text.Node(1, 0).Node(2, L).Member(1, 1, 2).Support(1, 1, 6111111).Support(2, 2, 6011110);
        text.Load(1, 1, 2, 1, 1, 2, -P, 0, L / 2, 0);
        FEM_kaikki m;
        test::Load(m, text);
        m.Solve();
        // With P at L/2: M_A = −3 × 10000 × 6000 / 16 = −1.125·10⁷ N·mm, 9.375·10⁶ N·mm under the
        // load, and R_B = 3125 N.
        g.cases.push_back(SolverRow("propped-point-moment-A", "moment at the fixed end, P at L/2", "M_A = −3PL/16",
                                    -3 * P * L / 16, test::SectionAt(m, 1, 1, 0.0).Mz));
        g.cases.push_back(SolverRow("propped-point-moment-load", "moment under P", "M = 5PL/32", 5 * P * L / 32,
                                    test::SectionAt(m, 1, 1, 0.5).Mz));
        g.cases.push_back(SolverRow("propped-point-reaction-B", "reaction at the pinned end", "R_B = 5P/16", 5 * P / 16,
                                    Reaction(m, 2, 1)));
    }
    {
        // Both ends fixed.
        test::ModelText text;
        text.Node(1, 0).Node(2, L).Member(1, 1, 2).Support(1, 1, 6111111).Support(2, 2, 6111111);
        text.Load(1, 1, 2, 2, 1, 2, -q, 0, 0, -1);
        FEM_kaikki m;
        test::Load(m, text);
        m.Solve();
        // By symmetry the end moment is read at B (fraction 1.0): −2 × 6000² / 12 = −6·10⁶ N·mm;
        // the middle gives 3·10⁶ N·mm and w ≈ −32.1 mm.
        g.cases.push_back(SolverRow("fixed-udl-end-moment", "moment at the ends", "M = −qL²/12", -q * L * L / 12,
                                    test::SectionAt(m, 1, 1, 1.0).Mz));
        g.cases.push_back(SolverRow("fixed-udl-mid-moment", "moment at L/2", "M = qL²/24", q * L * L / 24,
                                    test::SectionAt(m, 1, 1, 0.5).Mz));
        g.cases.push_back(SolverRow("fixed-udl-deflection", "deflection at L/2", "w = −qL⁴/(384EI)",
                                    -q * std::pow(L, 4) / (384 * kEI), test::DeflectionAt(m, 1, 1, 0.5)[2]));
    }
    {
        // Cantilever fixed at A, uniform load.
        test::ModelText text;
        // Only node 1 is supported, so node 2 is the free end.
        text.Node(1, 0).Node(2, L).Member(1, 1, 2).Support(1, 1, 6111111);
        text.Load(1, 1, 2, 2, 1, 2, -q, 0, 0, -1);
        FEM_kaikki m;
        test::Load(m, text);
        m.Solve();
        // M = −3.6·10⁷ N·mm at A, and at the free end w = −2 × 6000⁴ / (8 × 2.1·10¹¹) ≈ −1543 mm.
        g.cases.push_back(SolverRow("cantilever-udl-moment", "moment at the fixed end", "M = −qL²/2", -q * L * L / 2,
                                    test::SectionAt(m, 1, 1, 0.0).Mz));
        g.cases.push_back(SolverRow("cantilever-udl-deflection", "deflection at the free end", "w = −qL⁴/(8EI)",
                                    -q * std::pow(L, 4) / (8 * kEI), test::DeflectionAt(m, 1, 1, 1.0)[2]));
    }
    return g;
}

}  // namespace kirvos::verification
