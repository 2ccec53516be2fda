// SPDX-License-Identifier: GPL-3.0-or-later
// The section values Kirvos calculates from a profile's outline against a published, type-tested
// section table of the same outline.
#include "design/effective_section.h"
#include "verification_case.h"

namespace kirvos::verification {

Group EffectiveSectionCases() {
    Group g;
    g.title = "Section values calculated from the outline";
    g.setting =
        "Trapezoidal profile 35/207 (cover 1035 mm, height 35 mm, web angle 60°, top flange 40 mm), fy = 350 N/mm², "
        "core thickness tN − 0.04 mm; effective second moments at the serviceability stress fy/1.5 as `kirvos-cli "
        "profiles compute` gives them. The published table is of the same outline in negative position, so its I+ "
        "has the narrow (top) flange in compression as Kirvos's positive bending; its values come from tests and a "
        "section with rounded corners, which the sharp-cornered calculation does not model: the calculated values "
        "lie below it, on the safe side for deflections.";
    SectionOutline outline;
    // The first five values follow the setting's outline: cover 1035, 207 as in the profile's
    // name, height 35, web angle 60° and top flange 40.
    outline.geometry = {1035.0, 207.0, 35.0, 60.0, 40.0, 0.0};
    outline.fy = 350.0;
    const struct {
        double nominal, publishedPos, publishedNeg;
    } rows[] = {{0.75, 16.38, 12.26}, {1.00, 23.43, 18.06}};
    const std::string source = "published section table of a 35/207 profile, negative position";
    for (const auto& row : rows) {
        const SectionValues v = CalculateSection(outline, row.nominal);
        // Only the two nominals 0.75 and 1.00 occur, so the label is picked directly rather than
        // formatted.
        const std::string t = row.nominal == 0.75 ? "0.75" : "1.00";
        g.cases.push_back(Row("effective-section-35-207-pos-" + t, "I+ of the effective section, tN = " + t + " mm, cm⁴/m",
                              source, row.publishedPos, v.iPos, 0.07));
        // I− is compared within 0.11 and I+ within 0.07; the setting expects both calculated
        // values to lie below the table.
        g.cases.push_back(Row("effective-section-35-207-neg-" + t, "I− of the effective section, tN = " + t + " mm, cm⁴/m",
                              source, row.publishedNeg, v.iNeg, 0.11));
    }
    return g;
}

}  // namespace kirvos::verification
