// SPDX-License-Identifier: GPL-3.0-or-later
// Diaphragm action: the in-plane shear flow the fasteners receive along the sheeting and the two
// shear resistances of a sheet part, against a hand calculation.
#include "checks_fixture.h"
#include "design/diaphragm_checks.h"
#include "verification_case.h"

namespace kirvos::verification {

Group DiaphragmChecks() {
    Group g;
    g.title = "Diaphragm action";
    g.setting =
        "Two spans of 6000 mm; sheeting on the main girders (arrangement 1), so the building length L follows "
        "the sheeting: L = 12 000 mm; building width B = 20 000 mm; γ = 1.5. Profile with h = 60 mm (height "
        "class 1), t = 0.7 mm, fy = 350 N/mm², flanges 40 and 140 mm, webs 35 mm in plan, R = 10 kN/m. The shear "
        "flow of a line load W1 along the length is T(s) = γ·W1·L·|0.5 − s/L|/B at s from the first support: "
        "largest at the end supports, zero at the middle of the sheeting.";
    testing::ProgramFolder folder;
    auto model = testing::MakeCheckModel(folder, testing::CheckProfileText());
    testing::SetSpans(*model, {0, 6000, 6000, 0});
    testing::AddPart(*model, 1, 1, 0, 0, 12000);
    // The parameter table is reset before the keyed values below are written, so the cases depend
    // only on those keys and the reset state.
    model->ResetDiaphragmParameters();
    auto set = [&](int key, double value) { model->DiaphragmParameters.Set(key, value); };
    set(1, 1);
    set(3, 0);
    set(11, 20000);
    set(12, 5000);  // replaced by the sheeting's length
    set(23, 1.5);
    set(21, 1.0);
    const double gamma = 1.5, L = 12000, B = 20000;
    // Dividing by B/1000 turns kN/m into N/m: 1.5 × 1 × 12000 × 0.5 / 20 = 450 N/m at s = 0.
    g.cases.push_back(Row("diaphragm-flow-end", "shear flow at the first support, W1 = 1 kN/m, N/m", "T = γ·W1·L·0.5/B",
                          gamma * 1.0 * L * 0.5 / (B / 1000), DiaphragmForce(*model, 0, 1, 1)));
    // At s = 3000 the factor |0.5 − 0.25| halves the end value, giving 225 N/m.
    g.cases.push_back(Row("diaphragm-flow-quarter", "shear flow at s = 3000 (a quarter of L)",
                          "T = γ·W1·L·(0.5 − 0.25)/B", gamma * 1.0 * L * 0.25 / (B / 1000),
                          DiaphragmForce(*model, 3000, 2, 1)));
    {
        // At s = 6000 = L/2 the factor |0.5 − s/L| is zero, so the reference is 0.
        Case c = Row("diaphragm-flow-middle", "shear flow at the middle of the sheeting", "T = 0", 0.0,
                     DiaphragmForce(*model, 6000, 1, 1));
        // A zero reference leaves nothing to scale by, so the comparison is absolute within 1e-9.
        c.relative = false;
        c.tolerance = 1e-9;
        g.cases.push_back(c);
    }
    set(22, 2.0);
    // With B = 20 000 and L = 12 m: 1.5 × 2 × 0.5 × 20000 / 12 = 2500 N/m.
    g.cases.push_back(Row("diaphragm-flow-across", "shear flow of W2 = 2 kN/m across the sheeting, per m of support",
                          "T = γ·W2·0.5·B/L", gamma * 2.0 * 0.5 * B / (L / 1000), DiaphragmForce(*model, 6000, 1, 2)));
    set(3, 1);
    // The floor 1.5 × 2000 = 3000 N/m lies above the 2500 N/m of the previous case, so it is the
    // value expected once key 3 is set to 1.
    g.cases.push_back(Row("diaphragm-flow-floor", "fastenings designed for the largest load: at least W2 per m",
                          "T = γ·1000·W2 (above γ·W2·0.5·B/L)", gamma * 2000.0, DiaphragmForce(*model, 6000, 1, 3)));
    // Widths are in metres: Ra = 9.3 × 0.7 × 350 / 360 ≈ 6.33 kN/m and Rb = 0.25 × 10 / (2 × 0.11
    // × 0.06) ≈ 189 kN/m, so Ra governs the minimum.
    const double Ra = 9.3 * 0.7 * 350 / 360;
    const double Rb = (0.04 + 0.14 + 2 * 0.035) * 10 / (2 * (0.04 + 2 * 0.035) * 0.06);
    g.cases.push_back(Row("diaphragm-shear-resistance", "shear resistance with bending (kind 11), kN/m",
                          "min(9.3·t·fy/360, (b_top + b_bottom + 2b_web)·R/(2(b_top + 2b_web)·h))", std::min(Ra, Rb),
                          DiaphragmResistance(*model, 0, 11, 6000)));
    // For Ls = 6 m: 350 × 0.7 / 36 × 350 / 360 ≈ 6.62 kN/m.
    g.cases.push_back(Row("diaphragm-span-resistance", "shear resistance of a 6 m span (kind 12), kN/m",
                          "350·t/(Ls/1 m)²·fy/360", 350 * 0.7 / 36.0 * 350 / 360,
                          DiaphragmResistance(*model, 0, 12, 6000)));
    return g;
}

}  // namespace kirvos::verification
