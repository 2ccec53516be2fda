// SPDX-License-Identifier: GPL-3.0-or-later
// Load combinations: how many each scheme gives for small projects (counted by hand from the
// scheme's rows and the span patterns), and the factors each shipped annex puts into them.
#include <algorithm>
#include <string>

#include "design/load_combinations.h"
#include "design_run.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

Case Count(const std::string& id, const std::string& quantity, const std::string& source, int reference, int kirvos) {
    Case c = Row(id, quantity, source, reference, kirvos, 0.0);
    c.relative = false;
    return c;
}

// Factors of a load case in every combination of a list, as (permanent, snow span 1, wind) triples.
struct Factors {
    double g, s, w;
};
std::vector<Factors> FactorsOf(const DOFlukupariJoukko& list) {
    std::vector<Factors> out;
    for (int i = 0; i < list.Count(); ++i) {
        const DOFlukuparivektori& m = list.Map(i);
        out.push_back({m.Value(1), m.Value(101), m.Value(301)});
    }
    return out;
}

// EN recommended factors (EN 1990 A1.2(B)): permanent 1.0 / 1.35, variable 0 / 1.5, ψ0 snow 0.5,
// wind 0.6, imposed 0.7; serviceability 1.0.
void EnRecommended(KAIKKI_data& model) {
    testing::SetFactors(model.Standards, {1.0, 1.35, 1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0, 1.5, 0, 1},
                        {0, 1.5, 0, 1.5, 0, 1}, {0, 1.5, 0, 1.5, 0, 1});
    for (auto& row : model.Standards.ImposedPsi) row[0] = 0.7;
    model.Standards.SnowPsi[0] = 0.5;
    model.Standards.WindPsi[0] = 0.6;
}

// The national code's shipped defaults: permanent 0.9 / 1.2, variable 0 / 1.6, ψ = 1.
void NationalCode(KAIKKI_data& model) {
    testing::SetFactors(model.Standards, {0.9, 1.2, 0.9, 1.1, 1.0, 1.0}, {0, 1.6, 0, 1.4, 0, 1}, {0, 1.6, 0, 1.4, 0, 1},
                        {0, 1.6, 0, 1.4, 0, 1});
}

void Snow(KAIKKI_data& model, double sk) {
    model.Loads.SnowLoad = sk;
    model.Loads.SnowShapeFactor = 1.0;
}
void Wind(KAIKKI_data& model, double qw) {
    model.Loads.WindLoad = qw;
    model.Loads.WindCaseCount = 1;
    model.Loads.WindCoefficients[0] = -0.7;
}

}  // namespace

Group CombinationCounts() {
    Group g;
    g.title = "Load combinations: counts and factors of both schemes";
    g.setting =
        "Counted by hand from the twelve rows of the scheme, the two permanent factors, the wind cases and "
        "the span patterns, leaving out combinations that repeat one already listed. EN scheme with EN 1990 "
        "recommended factors (γG 1.0/1.35, γQ 1.5, ψ0 snow 0.5, wind 0.6); the national code's scheme with its "
        "shipped defaults (γG 0.9/1.2, γQ 1.6, ψ = 1, 0.77 on snow and wind acting together).";
    {
        // EN, permanent load alone: wind factors ψ0·1.5 = 0.9, 0 and 1.5 make three distinct rows a
        // permanent factor (the wind case is part of every combination, loaded or not).
        DesignRun run({0, 4000, 0}, 1);
        EnRecommended(run.Model());
        run.Model().Loads.DeadLoad = 0.5;
        BuildLoadCombinations(run.Model());
        g.cases.push_back(Count("en-permanent-uls", "ultimate combinations, permanent load only",
                                "3 wind factors (0.9, 0, 1.5) × 2 permanent factors = 6", 6,
                                run.Model().UltimateCombinations.Count()));
        g.cases.push_back(Count("en-permanent-sls", "serviceability combinations, permanent load only",
                                "3 wind factors (0.6, 0, 1.0) × 1 permanent factor = 3", 3,
                                run.Model().ServiceCombinations.Count()));
    }
    {
        // EN, snow on two spans (50 % off on relieved spans), wind. Rows with snow, as (wind, snow):
        // (0.9, 0.75), (0, 0.75), (1.5, 0.75), (0.9, 1.5), (0, 1.5); each under the span states LL, LR,
        // RL, RR, where RR of a 1.5 row repeats LL of the 0.75 row with the same wind: 3 × 4 + 2 × 3 = 18.
        // Rows without snow: wind 0.9, 0, 1.5.
        DesignRun run({0, 4000, 4000, 0}, 1);
        EnRecommended(run.Model());
        run.Model().Loads.DeadLoad = 0.5;
        Snow(run.Model(), 2.0);
        Wind(run.Model(), 0.5);
        BuildLoadCombinations(run.Model());
        g.cases.push_back(Count("en-snow-two-spans-uls", "ultimate combinations, snow on 2 spans and wind",
                                "(18 with snow + 3 without) × 2 permanent factors = 42", 42,
                                run.Model().UltimateCombinations.Count()));
        g.cases.push_back(Count("en-snow-two-spans-sls", "serviceability combinations, snow on 2 spans and wind",
                                "as ultimate, one permanent factor: 18 + 3 = 21", 21,
                                run.Model().ServiceCombinations.Count()));
        // The factors of the leading and the accompanying action.
        double leadingSnow = 0, windWithSnow = 0, leadingWind = 0, snowWithWind = 0, gMax = 0;
        for (const Factors& f : FactorsOf(run.Model().UltimateCombinations)) {
            leadingSnow = std::max(leadingSnow, f.s);
            leadingWind = std::max(leadingWind, f.w);
            gMax = std::max(gMax, f.g);
        }
        for (const Factors& f : FactorsOf(run.Model().UltimateCombinations)) {
            if (f.s == leadingSnow) windWithSnow = std::max(windWithSnow, f.w);
            if (f.w == leadingWind) snowWithWind = std::max(snowWithWind, f.s);
        }
        Case c = Count("en-wind-with-leading-snow", "largest wind factor beside snow at 1.5",
                       "ψ0,wind·γQ = 0.6 × 1.5 (EN 1990 eq. 6.10)", 0, 0);
        c.reference = 0.9;
        c.kirvos = windWithSnow;
        c.tolerance = 1e-12;
        g.cases.push_back(c);
        c.id = "en-snow-with-leading-wind";
        c.quantity = "largest snow factor beside wind at 1.5";
        c.source = "ψ0,snow·γQ = 0.5 × 1.5";
        c.reference = 0.75;
        c.kirvos = snowWithWind;
        g.cases.push_back(c);
        c.id = "en-permanent-unfavourable";
        c.quantity = "largest permanent factor";
        c.source = "γG,sup = 1.35";
        c.reference = 1.35;
        c.kirvos = gMax;
        g.cases.push_back(c);
    }
    {
        // EN, imposed load on three spans (relieved spans carry none). Rows as (wind, imposed): (0.9, 1.5),
        // (0, 1.5), (0.9, 1.05), (0, 1.05), (1.5, 1.05) under the 7 span states the patterns give for three
        // spans (LRL, RLR, LLR, RRL, LRR, RLL and LLL; never all relieved), and (0.9|0|1.5, 0) once each.
        DesignRun run({0, 4000, 4000, 4000, 0}, 1);
        EnRecommended(run.Model());
        run.Model().Loads.DeadLoad = 0.5;
        run.Model().Loads.ImposedLoad = 2.0;
        BuildLoadCombinations(run.Model());
        g.cases.push_back(Count("en-imposed-three-spans-uls", "ultimate combinations, imposed load on 3 spans",
                                "(5 rows × 7 span states + 3 rows without imposed load) × 2 permanent factors = 76", 76,
                                run.Model().UltimateCombinations.Count()));
    }
    {
        // National code, snow on one span and wind: rows (wind, snow) after the 0.77 reduction:
        // (1.232, 1.232), (0, 1.6), (1.6, 0), (0, 0); a single loaded span has two snow states
        // (full, relieved by 50 %).
        DesignRun run({0, 4000, 0}, 0);
        NationalCode(run.Model());
        run.Model().Loads.DeadLoad = 0.5;
        Snow(run.Model(), 2.0);
        Wind(run.Model(), 0.5);
        BuildLoadCombinations(run.Model());
        g.cases.push_back(Count("national-snow-wind-uls", "ultimate combinations, snow on 1 span and wind",
                                "(2 snow rows × 2 states + 2 rows without snow) × 2 permanent factors = 12", 12,
                                run.Model().UltimateCombinations.Count()));
        g.cases.push_back(Count("national-snow-wind-sls", "serviceability combinations, snow on 1 span and wind",
                                "rows (1, 1), (0, 1), (1, 0), (0, 0): 2 × 2 + 2 = 6", 6,
                                run.Model().ServiceCombinations.Count()));
        double snowWithWind = 0, leadingSnow = 0;
        for (const Factors& f : FactorsOf(run.Model().UltimateCombinations)) {
            leadingSnow = std::max(leadingSnow, f.s);
            if (f.w > 0) snowWithWind = std::max(snowWithWind, f.s);
        }
        Case c = Count("national-scheme-snow-with-wind", "largest snow factor in a combination with wind",
                       "0.77 × 1.6 (the code's rule for snow and wind together)", 0, 0);
        c.reference = 0.77 * 1.6;
        c.kirvos = snowWithWind;
        c.tolerance = 1e-12;
        g.cases.push_back(c);
        c.id = "national-scheme-snow-alone";
        c.quantity = "largest snow factor";
        c.source = "γQ = 1.6 (snow without wind)";
        c.reference = 1.6;
        c.kirvos = leadingSnow;
        g.cases.push_back(c);
    }
    return g;
}

}  // namespace kirvos::verification
