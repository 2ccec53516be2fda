// SPDX-License-Identifier: GPL-3.0-or-later
// The factors every shipped annex puts into the load combinations: each annex is read from the
// program's standards file and applied to a one-span roof with snow and wind; the reference is the
// value the data's source table states (data/SOURCES.md, "Factors").
#include <algorithm>
#include <cctype>  // std::tolower
#include <string>

#include "design/load_combinations.h"
#include "project/project_model.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

// Holds one annex's expected factors. name must equal, character for character, the name the
// standards file gives, or the annex is reported as having no row.
struct AnnexValues {
    const char* name;  // as the standards file names it
    double gammaG;     // unfavourable permanent factor
    double gammaQ;     // variable actions
    double psiSnow, psiWind;
    // Appended to the source column of each of the annex's rows.
    const char* source;
};

// The shipped table's values with what its source says about them.
const AnnexValues kEnAnnexes[] = {
    {"Recommended values", 1.35, 1.5, 0.5, 0.6, "EN 1990 A1.2(B) and A1.1 (reference §2.1)"},
    {"Finland", 1.15, 1.5, 0.7, 0.6, "ψ: Table A1.1(FI) (reference §2.2); γG,sup 1.15 unconfirmed"},
    {"Sweden", 1.20, 1.5, 0.8, 0.3, "γ: 6.10b with γd = 1.0 (reference §2.3); ψ unconfirmed"},
    {"Norway", 1.20, 1.5, 0.7, 0.6, "unconfirmed project values"},
    {"Denmark", 1.00, 1.5, 0.3, 0.3, "unconfirmed project values"},
    {"Germany", 1.35, 1.5, 0.5, 0.6, "γQ for snow: reference §2.4; the rest unconfirmed"},
    {"United Kingdom", 1.35, 1.5, 0.5, 0.5, "unconfirmed project values"},
};

// Holds the largest factor each action gets in the ultimate combinations. Every field starts at 0,
// so an action that never appears reads as 0.
struct Applied {
    double gammaG = 0, leadingSnow = 0, windWithSnow = 0, leadingWind = 0, snowWithWind = 0, snowWithAnyWind = 0;
};

// Factors of the ultimate combinations of a one-span roof with dead load, snow and one wind case.
Applied Apply(KAIKKI_data& model) {
    // Rebuilds the geometry as a zero-length end span, a 100 mm support, a 4000 mm span, another
    // support and a zero-length end span, so that nothing left in the model changes the
    // combinations.
    model.Spans.Clear();
    model.Supports.Clear();
    model.Spans.Add({"uloke"}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model.Supports.Add({"Tuki"}, {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model.Spans.Add({"Aukko"}, {4000, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model.Supports.Add({"Tuki"}, {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model.Spans.Add({"uloke"}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    model.Loads.DeadLoad = 0.5;
    model.Loads.SnowLoad = 2.0;
    model.Loads.SnowShapeFactor = 1.0;
    // With no imposed load, snow and wind are the only variable actions, so each of them either
    // leads or accompanies the other.
    model.Loads.ImposedLoad = 0.0;
    model.Loads.WindLoad = 0.5;
    model.Loads.WindCaseCount = 1;
    model.Loads.WindCoefficients[0] = -0.7;
    // After this call, Map(i).Value(code) gives the factor of an action in combination i. The
    // codes 1, 101 and 301 are read as the permanent, snow and wind factors.
    BuildLoadCombinations(model);
    Applied a;
    const DOFlukupariJoukko& list = model.UltimateCombinations;
    // First pass: an action's leading factor is the largest factor it gets in any combination, for
    // example snow 1.5 under the recommended values.
    for (int i = 0; i < list.Count(); ++i) {
        a.gammaG = std::max(a.gammaG, list.Map(i).Value(1));
        a.leadingSnow = std::max(a.leadingSnow, list.Map(i).Value(101));
        a.leadingWind = std::max(a.leadingWind, list.Map(i).Value(301));
    }
    // Second pass: wind beside snow is the largest wind factor in a combination where snow has its
    // leading factor, and the reverse for snow beside wind. The exact == works because the maximum
    // was taken from these same values. snowWithAnyWind takes the largest snow factor in any
    // combination that has wind at all.
    for (int i = 0; i < list.Count(); ++i) {
        const double s = list.Map(i).Value(101), w = list.Map(i).Value(301);
        if (s == a.leadingSnow) a.windWithSnow = std::max(a.windWithSnow, w);
        if (w == a.leadingWind) a.snowWithWind = std::max(a.snowWithWind, s);
        if (w > 0) a.snowWithAnyWind = std::max(a.snowWithAnyWind, s);
    }
    return a;
}

Case Factor(const std::string& id, const std::string& quantity, const std::string& source, double reference,
            double kirvos) {
    // Every factor row uses the tolerance 1e-12.
    return Row(id, quantity, source, reference, kirvos, 1e-12);
}

// Lowercases the name and turns spaces into hyphens, so "United Kingdom" becomes "united-kingdom".
// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string Slug(const std::string& name) {
    std::string out;
    for (const char ch : name) out += ch == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

Group AnnexFactors() {
    Group g;
    g.title = "Factors of every shipped annex in the combinations";
    g.setting =
        "Each annex is selected from the program's own standards file and the combinations of a one-span roof "
        "with dead load, snow and one wind case are built. Leading action: its factor is γQ; accompanying "
        "action: ψ0·γQ. The reference is the shipped table with its source as data/SOURCES.md states it; where "
        "that table marks a value unconfirmed, the row checks only that the program applies the table's value.";
    const std::string program = std::string(KIRVOS_DATA_DIR) + "/kirvos";
    // This model is used only to list the annexes of standard 1.
    KAIKKI_data probe(program);
    std::string name;
    for (int annex = 0; annex < probe.Standards.AnnexCount(1); ++annex) {
        // AnnexName counts annexes from 1, while AnnexIndex and SelectStandard below take the
        // 0-based annex.
        probe.Standards.AnnexName(1, annex + 1, name);
        const AnnexValues* values = nullptr;
        for (const AnnexValues& v : kEnAnnexes) {
            if (name == v.name) values = &v;
        }
        // reference 1 against kirvos 0 makes a row that fails, so an annex added to the standards
        // file without a kEnAnnexes entry shows up in the results.
        Case missing;
        missing.id = "annex-" + Slug(name);
        missing.quantity = "factors of the annex";
        missing.source = "no reference values listed for this annex";
        missing.reference = 1;
        missing.kirvos = 0;  // fails: every shipped annex needs its row
        if (!values) {
            g.cases.push_back(missing);
            continue;
        }
        // Each annex gets a new model, so no selection or combination is carried over from the
        // previous annex.
        KAIKKI_data model(program);
        model.StandardIndex = 1;
        model.AnnexIndex = annex;
        model.Standards.SelectStandard(1, annex);
        const Applied a = Apply(model);
        const std::string id = "en-" + Slug(name);
        const std::string src = std::string(values->source);
        g.cases.push_back(Factor(id + "-gamma-g", name + ": unfavourable permanent factor", "γG,sup; " + src,
                                 values->gammaG, a.gammaG));
        g.cases.push_back(
            Factor(id + "-leading-snow", name + ": leading snow", "γQ; " + src, values->gammaQ, a.leadingSnow));
        // For example, Sweden expects 0.3 × 1.5 = 0.45.
        g.cases.push_back(Factor(id + "-wind-with-snow", name + ": wind beside leading snow", "ψ0,wind·γQ; " + src,
                                 values->psiWind * values->gammaQ, a.windWithSnow));
        // For example, Finland expects 0.7 × 1.5 = 1.05.
        g.cases.push_back(Factor(id + "-snow-with-wind", name + ": snow beside leading wind", "ψ0,snow·γQ; " + src,
                                 values->psiSnow * values->gammaQ, a.snowWithWind));
    }
    {
        // Standard 0, annex 0 has no kEnAnnexes row. Its expected values are written here instead:
        // 1.2, 1.6 and 0.77 × 1.6 = 1.232.
        KAIKKI_data model(program);
        model.StandardIndex = 0;
        model.AnnexIndex = 0;
        model.Standards.SelectStandard(0, 0);
        const Applied a = Apply(model);
        const char* src = "the national code's shipped defaults (data/SOURCES.md: unconfirmed project values)";
        g.cases.push_back(
            Factor("national-gamma-g", "national code: unfavourable permanent factor", src, 1.2, a.gammaG));
        g.cases.push_back(Factor("national-leading-snow", "national code: snow without wind", src, 1.6, a.leadingSnow));
        // Compared against the largest snow factor in any combination with wind, not in the
        // combination where wind leads.
        g.cases.push_back(Factor("national-snow-with-wind", "national code: snow and wind together, each",
                                 std::string("0.77 × 1.6; ") + src, 0.77 * 1.6, a.snowWithAnyWind));
    }
    return g;
}

}  // namespace kirvos::verification
