// SPDX-License-Identifier: GPL-3.0-or-later
// The load-span table against the closed forms of a simply supported span: the largest imposed load
// by the span moment and by the deflection limits, from the catalogue values of the profile.
#include <cmath>
#include <string>

#include "design/load_span_table.h"
#include "project/profile_data.h"
#include "project/project_model.h"
#include "verification_case.h"

namespace kirvos::verification {

// Looks up the profile by its catalogue name, builds a table for one thickness line, three spans,
// one system and one divisor, then adds two cases per span. Each case pairs the closed form from
// the profile's own catalogue values with the table cell.
Group LoadSpanTableCases() {
    Group g;
    g.title = "Load-span table";
    g.setting =
        "kirvos-cli table of KP 45/900, 0.90 mm (thickness line 5), one span on 100 mm supports, imposed load, EN "
        "standard with the recommended values (γG = 1.35, γQ = 1.5, γM0 = 1.0, serviceability 1.0). From the "
        "catalogue: M+ (group 41), I = the smaller of I+ and I− (groups 31, 32), self weight g = mass (group 21) × "
        "9.81 m/s². The span moment governs the strength of a single span of these lengths: q = (8M+/L² − 1.35g)/1.5; "
        "deflection at L/2: q = (L/n)·384EI/(5L⁴) − g. The table searches in steps of 0.001 kN/m² and keeps the "
        "largest load that passes, so it lies up to one step below the closed form.";
    const std::string program = std::string(KIRVOS_DATA_DIR) + "/kirvos";
    KAIKKI_data model(program);
    model.LoadProfiles(1);
    LoadSpanRequest request;
    request.standard = 1;
    request.annex = 0;
    // Stays −1 when no profile has that name. With several matches, the last one wins.
    request.profile = -1;
    for (int i = 0; i < model.Profiles.Count(); ++i) {
        if (std::string(model.Profiles.Text(i, 0)) == "KP 45/900") request.profile = i;
    }
    const int line = 5;
    request.thicknesses = {line};
    request.spans = {2400.0, 3000.0, 3600.0};
    request.systems = {1};
    request.deflectionDivisors = {200.0};
    LoadSpanOptions options;
    options.threads = 1;
    LoadSpanTable table;
    // Any status other than kTableBuilt makes every Kirvos value NaN instead of reading the table.
    const int status = BuildLoadSpanTable(program, request, table, options);
    const ProfiiliArvot* data = request.profile >= 0 ? model.Profiles.ProfileData(request.profile) : nullptr;
    // Unit scaling so that 8M/L² with L in mm gives kN/m². kNm/m × 1e6 is N·mm per metre, cm⁴ ×
    // 1e4 is mm⁴, and kg/m² × 9.81e-3 is kN/m² (= N/mm).
    const double Mr = ProfileValue(data, 41, line) * 1e6;
    const double I = std::min(ProfileValue(data, 31, line), ProfileValue(data, 32, line)) * 1e4;
    const double gk = ProfileValue(data, 21, line) * 9.81e-3;
    const double EI = 210000.0 * I;
    for (std::size_t s = 0; s < request.spans.size(); ++s) {
        const double L = request.spans[s];
        const bool built = status == kTableBuilt;
        const std::string span = std::to_string(static_cast<int>(L));
        Case c;
        c.relative = false;
        // Absolute tolerance of one search step, because the table's load may lie up to one step
        // under the closed form.
        c.tolerance = kLoadStep;
        c.id = "table-strength-" + span;
        c.quantity = "largest imposed load by strength, L = " + span + " mm, kN/m²";
        c.source = "q = (8M+/L² − 1.35g)/1.5";
        c.reference = (8 * Mr / (L * L) - 1.35 * gk) / 1.5;
        // The request has one thickness and one system, so only the span index varies.
        c.kirvos = built ? table.Cell(0, 0, s).strength.load : std::nan("");
        g.cases.push_back(c);
        // The same Case object is reused, so relative and tolerance carry over from the strength
        // row.
        c.id = "table-deflection-" + span;
        c.quantity = "largest imposed load by L/200, L = " + span + " mm, kN/m²";
        c.source = "q = (L/200)·384EI/(5L⁴) − g";
        // Sets the midspan deflection 5(q + g)L⁴/(384EI) equal to L/200 and solves it for the
        // total load. The self weight is then subtracted, leaving the imposed part.
        c.reference = (L / 200) * 384 * EI / (5 * L * L * L * L) - gk;
        c.kirvos = built ? table.Cell(0, 0, s).deflection[0].load : std::nan("");
        g.cases.push_back(c);
    }
    return g;
}

}  // namespace kirvos::verification
