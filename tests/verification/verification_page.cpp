// SPDX-License-Identifier: GPL-3.0-or-later
// The verification page: one table per group, one row per case.
#include <cmath>   // std::fabs
#include <cstdio>  // std::snprintf
#include <string>

#include "verification_case.h"

namespace kirvos::verification {

namespace {

std::string Number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// Differences far below any tolerance are printed as a bound: their last digits depend on the
// compiler's rounding and would make the page differ between builds.
std::string DifferenceText(const Case& c) {
    const double d = Difference(c);
    char text[64];
    if (c.relative) {
        if (std::fabs(d) < 1e-6) return "< 1e-6 %";
        std::snprintf(text, sizeof text, "%+.3g %%", d);
    } else {
        if (std::fabs(d) < 1e-6) return "< 1e-6";
        std::snprintf(text, sizeof text, "%+.3g", d);
    }
    return text;
}

std::string ToleranceText(const Case& c) {
    char text[64];
    if (c.relative)
        std::snprintf(text, sizeof text, "%.3g %%", 100.0 * c.tolerance);
    else
        std::snprintf(text, sizeof text, "%.3g", c.tolerance);
    return text;
}

std::string Cell(std::string text) {
    std::string out;
    for (const char ch : text) out += ch == '|' ? std::string("\\|") : std::string(1, ch);
    return out;
}

}  // namespace

bool Within(const Case& c) {
    if (c.pending) return true;
    const double allowed = c.relative ? c.tolerance * std::fabs(c.reference) : c.tolerance;
    return std::fabs(c.kirvos - c.reference) <= allowed;
}

double Difference(const Case& c) {
    if (!c.relative) return c.kirvos - c.reference;
    if (c.reference == 0.0) return c.kirvos == 0.0 ? 0.0 : 100.0;
    return 100.0 * (c.kirvos - c.reference) / std::fabs(c.reference);
}

std::string WritePage(const std::vector<Group>& groups) {
    int verified = 0, pending = 0;
    for (const Group& g : groups) {
        for (const Case& c : g.cases) (c.pending ? pending : verified)++;
    }
    std::string page =
        "# Verification of Kirvos\n\n"
        "<!-- Written by the verification test program: build/tests/verification_test --write-doc "
        "docs/verification.md. Do not edit by hand. -->\n\n"
        "Every row compares a value that Kirvos computes with the value an independent source gives for the "
        "same input: a closed form of beam theory (its formula is named), a hand calculation written out "
        "here or in `docs/`, or a published table. The Kirvos column is what this version computes: the "
        "test program that checks every row against its tolerance also writes this page, and the test "
        "suite fails when the page in the repository differs from what the program writes. A row outside "
        "its tolerance fails the test suite too.\n\n"
        "Units: lengths mm, forces N, moments N·mm, all per metre of sheet width; loads kN/m² (equal to "
        "N/mm on the 1 m strip). Difference: (Kirvos − reference) / |reference| in per cent, or absolute "
        "where the tolerance is absolute. Moments are positive where the sheet sags (tension at the "
        "bottom), deflections positive upward. Differences below 1e-6 % are shown as a bound.\n\n";
    page += "Cases verified: " + std::to_string(verified) +
            "; listed but not yet verified: " + std::to_string(pending) + ".\n\n";
    page +=
        "Besides these rows, `random_projects_test` compares the analysis of 300 random projects (fixed seed) with "
        "a continuous-beam solver written separately for the tests (`tests/verification/reference_beam.h`): "
        "the moments, shear forces and deflections at every point of the envelopes (the sample points and the "
        "peaks between them), the largest support reactions (under the national code; under the EN standard the "
        "reaction kept is that of the highest web crippling utilisation, which depends on each combination's "
        "shears, and it must be one of the reactions) and the number of load combinations of both limit states; wind, snow and imposed load on span "
        "patterns, cantilevers and point loads included, under both combination schemes. Each value must agree "
        "within 1e-9 of the largest value of its kind in the project (1e-8 for deflections, whose supports are stiff "
        "springs in the solver), the counts exactly. Support settlement is not "
        "an input of the program (the supports are rigid), so no settlement case is listed.\n\n";
    for (const Group& g : groups) {
        page += "## " + g.title + "\n\n";
        if (!g.setting.empty()) page += g.setting + "\n\n";
        page += "| Case | Quantity | Reference | Kirvos | Difference | Tolerance | Source |\n";
        page += "|---|---|---:|---:|---:|---:|---|\n";
        for (const Case& c : g.cases) {
            if (c.pending) {
                page += "| " + Cell(c.id) + " | " + Cell(c.quantity) + " | – | – | – | – | " + Cell(c.source) + " |\n";
                continue;
            }
            // A value that agrees to far below the printed digits is printed as the reference: the two can
            // round to neighbouring last digits when they lie on a rounding boundary.
            const std::string difference = DifferenceText(c);
            const std::string kirvos = difference[0] == '<' ? Number(c.reference) : Number(c.kirvos);
            page += "| " + Cell(c.id) + " | " + Cell(c.quantity) + " | " + Number(c.reference) + " | " + kirvos +
                    " | " + difference + " | " + ToleranceText(c) + " | " + Cell(c.source) + " |\n";
        }
        page += "\n";
    }
    return page;
}

std::vector<Group> AllGroups() {
    return {
        BeamClosedForms(),         FrameClosedForms(), SpanPatternEnvelopes(), CombinationCounts(),  AnnexFactors(),
        NationalCodeSheetChecks(), EnSheetChecks(), EnSupportChecks(),    EnFastenerCases(), DiaphragmChecks(),
        HandCheckedExample(),      LoadSpanTableCases(), EffectiveSectionCases(), PendingCases()};
}

}  // namespace kirvos::verification
