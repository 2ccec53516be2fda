// SPDX-License-Identifier: GPL-3.0-or-later
// Random continuous sheetings (a fixed seed) designed through the whole calculation and compared
// with the tests' own continuous-beam model and their own enumeration of the load combinations:
// the number of combinations of both limit states, at every point of the ultimate envelope (samples and
// the peaks between them) the smallest and largest moment and shear force, at every point of the
// serviceability envelope the smallest and largest deflection, and the largest reaction at every support
// (under the EN standard a reaction no larger than that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "design_run.h"
#include "reference_beam.h"

namespace kirvos::verification {
namespace {

// One combination as load case -> factor, in key order.
using Combination = std::map<int, double>;

struct Settings {
    int standard;
    double G[6], S[6], Q[6], W[6];
    double psiS, psiW, psiQ;
    bool snow, imposed, wind;
    int windCases;
    int loadedSpans;
    double snowReduction, imposedReduction;
};

void AddUnique(std::vector<Combination>& list, const Combination& c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Whether span j is relieved under each of the twelve patterns: alternating (2), in pairs (4) and
// in thirds (6), each with its inverse.
std::vector<std::vector<bool>> Patterns(int spans) {
    std::vector<std::vector<bool>> out;
    for (int p = 0; p < 2; ++p) {
        std::vector<bool> r;
        for (int j = 0; j < spans; ++j) r.push_back(((j + p) % 2) == 1);
        out.push_back(r);
    }
    for (int p = 0; p < 2; ++p) {
        for (int q = 0; q < 2; ++q) {
            std::vector<bool> r;
            for (int j = 0; j < spans; ++j) r.push_back((((j + p) / 2) % 2 == 1) != (q == 1));
            out.push_back(r);
        }
    }
    for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 2; ++q) {
            // A counter from p, counted up after every span: the state turns when it reaches 1 or 3,
            // and it starts again from 0 at 3.
            std::vector<bool> r;
            bool relieved = q == 1;
            int k = p;
            for (int j = 0; j < spans; ++j) {
                r.push_back(relieved);
                ++k;
                if (k == 1 || k == 3) relieved = !relieved;
                if (k == 3) k = 0;
            }
            out.push_back(r);
        }
    }
    return out;
}

void SpanPatterns(std::vector<Combination>& list, const Combination& base, double b, double c, const Settings& s) {
    if (b == 0 && c == 0) {
        AddUnique(list, base);
        return;
    }
    const double cr = 0.01 * (100 - s.snowReduction) * c, br = 0.01 * (100 - s.imposedReduction) * b;
    auto with = [&](const std::vector<bool>& relieved) {
        Combination k = base;
        for (int j = 0; j < s.loadedSpans; ++j) {
            if (c != 0) k[101 + j] = relieved[j] ? cr : c;
            if (b != 0) k[201 + j] = relieved[j] ? br : b;
        }
        AddUnique(list, k);
    };
    if ((s.imposedReduction > 0 && b != 0) || (s.snowReduction > 0 && c != 0)) {
        for (const auto& r : Patterns(s.loadedSpans)) with(r);
    }
    with(std::vector<bool>(s.loadedSpans, false));
}

std::vector<Combination> Combinations(const Settings& s, int limit) {
    const int fav = limit == 0 ? 0 : 4, unf = fav + 1;
    const double Sf = s.snow ? s.S[fav] : 0, Su = s.snow ? s.S[unf] : 0;
    const double Qf = s.imposed ? s.Q[fav] : 0, Qu = s.imposed ? s.Q[unf] : 0;
    const double Wf = s.W[fav], Wu = s.W[unf];
    struct Row {
        double w, q, s;
    };
    std::vector<Row> rows;
    if (s.standard == 1) {
        rows = {{s.psiW * Wu, Qu, s.psiS * Su}, {s.psiW * Wf, Qu, s.psiS * Su}, {s.psiW * Wu, Qu, s.psiS * Sf},
                {s.psiW * Wf, Qu, s.psiS * Sf}, {s.psiW * Wu, s.psiQ * Qu, Su}, {s.psiW * Wf, s.psiQ * Qu, Su},
                {s.psiW * Wu, s.psiQ * Qf, Su}, {s.psiW * Wf, s.psiQ * Qf, Su}, {Wu, s.psiQ * Qu, s.psiS * Su},
                {Wu, s.psiQ * Qu, s.psiS * Sf}, {Wu, s.psiQ * Qf, s.psiS * Su}, {Wu, s.psiQ * Qf, s.psiS * Sf}};
    } else {
        const Row half[6] = {{s.psiW * Wu, 0, Su}, {s.psiW * Wf, 0, Su}, {Wu, 0, s.psiS * Su},
                             {Wu, 0, s.psiS * Sf}, {s.psiW * Wf, 0, Sf}, {Wf, 0, s.psiS * Sf}};
        for (int i = 0; i < 12; ++i) {
            Row r = half[i % 6];
            r.q = i < 6 ? Qu : Qf;
            if (limit == 0 && s.snow && s.wind && r.w > 0 && r.s > 0) {
                r.w *= 0.77;
                r.s *= 0.77;
            }
            rows.push_back(r);
        }
    }
    std::vector<Combination> list;
    for (const double g : {s.G[fav], s.G[unf]}) {
        for (int i = 0; i < s.windCases; ++i) {
            for (const Row& r : rows) SpanPatterns(list, {{1, g}, {2, g}, {301 + i, r.w}}, r.q, r.s, s);
        }
    }
    return list;
}

struct Project {
    std::vector<double> lengths;  // span records, cantilevers first and last
    double dead, snow, imposed;
    struct Point {
        int kind, support;
        double x1, force;
    };
    std::vector<Point> points;
    int standard, windCases;
    double wind;  // kN/m², with a coefficient per case (suction negative)
    double windCoefficients[4];
    double snowReduction, imposedReduction;
};

// Loads in hundredths of kN/m² and kN, as the load windows take them (the analysis input carries
// five decimals of a surface load and tenths of a newton of a point load).
Project RandomProject(std::mt19937& rng) {
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto load = [&](double a, double b) { return std::round(uniform(a, b) * 100) / 100; };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    Project p;
    const int spans = std::uniform_int_distribution<int>(1, 6)(rng);
    p.lengths.push_back(chance(0.5) ? std::round(uniform(300, 1500) / 10) * 10 : 0.0);
    for (int i = 0; i < spans; ++i) p.lengths.push_back(std::round(uniform(1500, 7000) / 10) * 10);
    p.lengths.push_back(chance(0.5) ? std::round(uniform(300, 1500) / 10) * 10 : 0.0);
    p.dead = chance(0.8) ? load(0.1, 1.5) : 0.0;
    p.snow = chance(0.6) ? load(0.5, 3.0) : 0.0;
    p.imposed = chance(0.5) ? load(0.5, 3.0) : 0.0;
    const double reductions[3] = {0.0, 50.0, 100.0};
    p.snowReduction = reductions[std::uniform_int_distribution<int>(0, 2)(rng)];
    p.imposedReduction = reductions[std::uniform_int_distribution<int>(0, 2)(rng)];
    p.standard = std::uniform_int_distribution<int>(0, 1)(rng);
    p.windCases = std::uniform_int_distribution<int>(1, 4)(rng);
    p.wind = chance(0.5) ? load(0.2, 1.0) : 0.0;
    for (double& c : p.windCoefficients) c = std::round(uniform(-1.0, 1.0) * 10) / 10;
    const int points = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < points; ++i) {
        // Inside a span, clear of its supports: support k, then 5 % to 95 % of the span after it.
        const int support = std::uniform_int_distribution<int>(0, spans - 1)(rng);
        const double x1 = std::round(uniform(0.05, 0.95) * p.lengths[support + 1]) + 0.37;
        p.points.push_back({std::uniform_int_distribution<int>(0, 2)(rng), support, x1, load(0.2, 3.0)});
    }
    return p;
}

struct Worst {
    double value = 0.0;
    int project = -1;
    void Take(double v, int i) {
        if (v > value) {
            value = v;
            project = i;
        }
    }
};

TEST(RandomProjects, AnalysisAndCombinationsMatchTheReferenceModel) {
    std::mt19937 rng(20261213);
    const int kProjects = 300;
    Worst moment, shear, reaction, deflection;
    int compared = 0, samples = 0;
    for (int n = 0; n < kProjects; ++n) {
        const Project p = RandomProject(rng);
        SCOPED_TRACE("project " + std::to_string(n));
        DesignRun run(p.lengths, p.standard);
        KAIKKI_data& m = run.Model();
        Settings s{};
        s.standard = p.standard;
        if (p.standard == 1) {
            testing::SetFactors(m.Standards, {1.0, 1.35, 1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0, 1.5, 0, 1},
                                {0, 1.5, 0, 1.5, 0, 1}, {0, 1.5, 0, 1.5, 0, 1});
            s.psiS = 0.5, s.psiW = 0.6, s.psiQ = 0.7;
        } else {
            testing::SetFactors(m.Standards, {0.9, 1.2, 0.9, 1.1, 1.0, 1.0}, {0, 1.6, 0, 1.4, 0, 1},
                                {0, 1.6, 0, 1.4, 0, 1}, {0, 1.6, 0, 1.4, 0, 1});
            s.psiS = s.psiW = s.psiQ = 1.0;
        }
        std::copy(m.Standards.PermanentFactors, m.Standards.PermanentFactors + 6, s.G);
        std::copy(m.Standards.SnowFactors, m.Standards.SnowFactors + 6, s.S);
        std::copy(m.Standards.ImposedFactors, m.Standards.ImposedFactors + 6, s.Q);
        std::copy(m.Standards.WindFactors, m.Standards.WindFactors + 6, s.W);
        m.Standards.SnowPsi[0] = s.psiS;
        m.Standards.WindPsi[0] = s.psiW;
        for (auto& row : m.Standards.ImposedPsi) row[0] = s.psiQ;
        m.Loads.DeadLoad = p.dead;
        m.Loads.SnowLoad = p.snow;
        m.Loads.ImposedLoad = p.imposed;
        m.Loads.WindCaseCount = p.windCases;
        m.Loads.WindLoad = p.wind;
        for (int i = 0; i < 4; ++i) m.Loads.WindCoefficients[i] = p.windCoefficients[i];
        m.Loads.SnowAlternateReduction = p.snowReduction;
        m.Loads.ImposedAlternateReduction = p.imposedReduction;
        for (const Project::Point& pt : p.points) run.Point(pt.kind, pt.support, pt.x1, pt.force);
        ASSERT_TRUE(run.Run());

        // The loaded spans and the load cases, as the program's model should hold them.
        std::vector<double> supports;
        double x = 0;
        for (std::size_t i = 0; i + 1 < p.lengths.size(); ++i) supports.push_back(x += p.lengths[i]);
        const double total = x + p.lengths.back();
        std::vector<std::pair<double, double>> loaded;  // extents of the loaded span records
        x = 0;
        for (std::size_t i = 0; i < p.lengths.size(); ++i) {
            const bool cantilever = i == 0 || i + 1 == p.lengths.size();
            if (!cantilever || p.lengths[i] > 0) loaded.push_back({x, x + p.lengths[i]});
            x += p.lengths[i];
        }
        s.snow = p.snow != 0 || std::any_of(p.points.begin(), p.points.end(), [](auto& q) { return q.kind == 1; });
        s.imposed =
            p.imposed != 0 || std::any_of(p.points.begin(), p.points.end(), [](auto& q) { return q.kind == 2; });
        s.wind = p.wind != 0 && p.windCoefficients[0] != 0;
        s.windCases = p.windCases;
        s.loadedSpans = static_cast<int>(loaded.size());
        s.snowReduction = p.snowReduction;
        s.imposedReduction = p.imposedReduction;

        const std::vector<Combination> uls = Combinations(s, 0), sls = Combinations(s, 1);
        EXPECT_EQ(m.UltimateCombinations.Count(), static_cast<int>(uls.size()));
        EXPECT_EQ(m.ServiceCombinations.Count(), static_cast<int>(sls.size()));

        std::map<int, std::vector<BeamLoad>> cases;
        cases[1].push_back({false, 0, total, kSelfWeight});
        if (p.dead != 0) cases[2].push_back({false, 0, total, p.dead});
        for (std::size_t j = 0; j < loaded.size(); ++j) {
            if (p.snow != 0) cases[101 + j].push_back({false, loaded[j].first, loaded[j].second, p.snow});
            if (p.imposed != 0) cases[201 + j].push_back({false, loaded[j].first, loaded[j].second, p.imposed});
        }
        for (int i = 0; i < p.windCases; ++i) {
            if (p.wind * p.windCoefficients[i] != 0)
                cases[301 + i].push_back({false, 0, total, p.wind * p.windCoefficients[i]});
        }
        for (const Project::Point& pt : p.points) {
            const double at = supports[pt.support] + pt.x1;
            int lc = 2;
            for (std::size_t j = 0; j < loaded.size(); ++j) {
                if (loaded[j].first <= at && at < loaded[j].second && pt.kind > 0) lc = (pt.kind == 1 ? 101 : 201) + j;
            }
            cases[lc].push_back({true, at, at, 1000 * pt.force});
        }
        std::map<int, ReferenceBeam> beams;
        for (const auto& [lc, loads] : cases) {
            ReferenceBeam b(supports, total);
            b.Solve(loads);
            beams.emplace(lc, b);
        }

        // Scales: the largest moment and shear of any combination at any sample, for relative differences.
        const VerhoKayratVektori& u = m.UltimateEnvelope;
        ASSERT_GT(u.Count(), 0);
        std::vector<double> refMin(u.Count(), 1e300), refMax(u.Count(), -1e300), vMin(u.Count(), 1e300),
            vMax(u.Count(), -1e300);
        std::vector<double> rMax(supports.size(), 0.0);
        // Moment and shear of every load case at every sample, once; the combinations only add them up.
        // A sample at its member's start looks right of the point, one at its end left of it.
        std::map<int, std::vector<double>> caseM, caseV;
        for (const auto& [lc, b] : beams) {
            std::vector<double>& mv = caseM[lc];
            std::vector<double>& vv = caseV[lc];
            for (int i = 0; i < u.Count(); ++i) {
                const double xi = u.Real(i, 0);
                double start = 0;
                for (int k = 0; k < u.Int(i, 3); ++k) start += p.lengths[k];
                const bool right =
                    std::fabs(xi - start) < 1e-9 && !(i + 1 < u.Count() && u.Int(i + 1, 2) != u.Int(i, 2));
                mv.push_back(b.Moment(xi));
                vv.push_back(b.Shear(xi, right));
            }
        }
        for (const Combination& c : uls) {
            for (int i = 0; i < u.Count(); ++i) {
                double M = 0, V = 0;
                for (const auto& [lc, f] : c) {
                    const auto it = caseM.find(lc);
                    if (it == caseM.end() || f == 0) continue;
                    M += f * it->second[static_cast<std::size_t>(i)];
                    V += f * caseV[lc][static_cast<std::size_t>(i)];
                }
                refMin[i] = std::min(refMin[i], M);
                refMax[i] = std::max(refMax[i], M);
                vMin[i] = std::min(vMin[i], V);
                vMax[i] = std::max(vMax[i], V);
            }
            for (std::size_t k = 0; k < supports.size(); ++k) {
                double R = 0;
                for (const auto& [lc, f] : c) {
                    const auto b = beams.find(lc);
                    if (b != beams.end()) R += f * b->second.Reaction(static_cast<int>(k));
                }
                rMax[k] = std::max(rMax[k], std::fabs(R));
            }
        }
        double mScale = 0, vScale = 0;
        for (int i = 0; i < u.Count(); ++i) {
            mScale = std::max({mScale, std::fabs(refMin[i]), std::fabs(refMax[i])});
            vScale = std::max({vScale, std::fabs(vMin[i]), std::fabs(vMax[i])});
        }
        for (int i = 0; i < u.Count(); ++i) {
            const double dm =
                std::max(std::fabs(u.Real(i, 1) - refMin[i]), std::fabs(u.Real(i, 2) - refMax[i])) / mScale;
            const double dv = std::max(std::fabs(u.Real(i, 3) - vMin[i]), std::fabs(u.Real(i, 4) - vMax[i])) / vScale;
            moment.Take(dm, n);
            shear.Take(dv, n);
            EXPECT_LT(dm, 1e-9) << "moment at x = " << u.Real(i, 0) << ": " << u.Real(i, 1) << " .. " << u.Real(i, 2)
                                << ", reference " << refMin[i] << " .. " << refMax[i];
            EXPECT_LT(dv, 1e-9) << "shear at x = " << u.Real(i, 0) << " (record " << i << "): " << u.Real(i, 3)
                                << " .. " << u.Real(i, 4) << ", reference " << vMin[i] << " .. " << vMax[i];
            ++samples;
        }
        // Deflections of the serviceability combinations, with the stiffness of the standard: the smaller
        // of I+ and I− under the EN standard, (2I+ + I−)/3 under the national code.
        const double EI = kE * (p.standard == 1 ? std::min(kIPositive, kINegative) : (2 * kIPositive + kINegative) / 3);
        const VerhoKayratVektori& d = m.ServiceEnvelope;
        ASSERT_GT(d.Count(), 0);
        std::vector<double> wMin(d.Count(), 1e300), wMax(d.Count(), -1e300);
        std::map<int, std::vector<double>> unit;  // deflection of each load case at every record
        for (const auto& [lc, b] : beams) {
            std::vector<double>& w = unit[lc];
            for (int i = 0; i < d.Count(); ++i) w.push_back(b.Deflection(d.Real(i, 0), EI));
        }
        for (const Combination& c : sls) {
            for (int i = 0; i < d.Count(); ++i) {
                double w = 0;
                for (const auto& [lc, f] : c) {
                    const auto it = unit.find(lc);
                    if (it != unit.end() && f != 0) w += f * it->second[static_cast<std::size_t>(i)];
                }
                wMin[i] = std::min(wMin[i], w);
                wMax[i] = std::max(wMax[i], w);
            }
        }
        double wScale = 0;
        for (int i = 0; i < d.Count(); ++i) wScale = std::max({wScale, std::fabs(wMin[i]), std::fabs(wMax[i])});
        for (int i = 0; i < d.Count(); ++i) {
            const double dw = std::max(std::fabs(d.Real(i, 1) - wMin[i]), std::fabs(d.Real(i, 2) - wMax[i])) / wScale;
            deflection.Take(dw, n);
            EXPECT_LT(dw, 1e-8) << "deflection at x = " << d.Real(i, 0) << ": " << d.Real(i, 1) << " .. "
                                << d.Real(i, 2) << ", reference " << wMin[i] << " .. " << wMax[i];
        }
        for (std::size_t k = 0; k < supports.size(); ++k) {
            const double R = std::fabs(run.Reaction(supports[k]));
            if (p.standard == 1) {
                // Under the EN standard the web crippling resistance of an intermediate support depends on
                // each combination's shears (betaV), so the reaction kept is that of the highest
                // utilisation, one of the combinations' reactions, not always the largest.
                EXPECT_LE(R, rMax[k] * (1 + 1e-9) + 1e-6) << "reaction at support " << k;
                continue;
            }
            const double dr = std::fabs(R - rMax[k]) / std::max(rMax[k], 1.0);
            reaction.Take(dr, n);
            EXPECT_LT(dr, 1e-9) << "reaction at support " << k << ": " << R << ", reference " << rMax[k];
        }
        ++compared;
    }
    std::printf(
        "%d random projects, %d envelope samples: largest relative difference of moments %.3g (project %d), "
        "of shear forces %.3g (project %d), of reactions %.3g (project %d), of deflections %.3g (project %d)\n",
        compared, samples, moment.value, moment.project, shear.value, shear.project, reaction.value, reaction.project,
        deflection.value, deflection.project);
}

}  // namespace
}  // namespace kirvos::verification
