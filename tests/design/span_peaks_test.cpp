// SPDX-License-Identifier: GPL-3.0-or-later
// The true extremes between the sample points: the polynomial extremes themselves, and the peaks of a
// long sheeting (the span moment of every span against the closed form from each combination's member
// end forces; the deflection against a dense sampling of every combination).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/calculation_run.h"
#include "design/envelopes.h"
#include "design/polynomial_extremes.h"
#include "design_fixture.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

using testing::AddPart;
using testing::MakeModel;
using testing::ProgramFolder;
using testing::SetSpans;

TEST(PolynomialExtremes, FindsInteriorAndEndExtremes) {
    struct Case {
        const char* name;
        int degree;
        double c[6];
        double uMin, vMin, uMax, vMax;
    } const cases[] = {
        // Simply supported beam shape u(1 - u)/2: peak 1/8 at mid-length, ends 0.
        {"parabola", 2, {0, 0.5, -0.5}, 0.0, 0.0, 0.5, 0.125},
        // Moment of a propped cantilever under uniform load, -1/8 + 5/8 u - 1/2 u^2: peak at u = 5/8.
        {"propped cantilever", 2, {-0.125, 0.625, -0.5}, 0.0, -0.125, 0.625, 0.0703125},
        // Triangular load on a simple beam: M = (u - u^3)/6, peak at u = 1/sqrt(3).
        {"triangular load", 3, {0, 1.0 / 6, 0, -1.0 / 6}, 0.0, 0.0, 1.0 / std::sqrt(3.0),
         (1.0 / std::sqrt(3.0) - std::pow(1.0 / std::sqrt(3.0), 3)) / 6.0},
        // Deflection of a simple beam under uniform load: u - 2u^3 + u^4, peak 5/16 at mid-length.
        {"uniform load deflection", 4, {0, 1, 0, -2, 1}, 0.0, 0.0, 0.5, 0.3125},
        // Deflection under a triangular load: 7u - 10u^3 + 3u^5, peak where u^2 = 1 - sqrt(480)/30.
        {"triangular load deflection", 5, {0, 7, 0, -10, 0, 3}, 0.0, 0.0, 0.5193296224, 2.3479863235},
        // Monotone: the extremes are the ends.
        {"monotone cubic", 3, {1, 2, 0, 1}, 0.0, 1.0, 1.0, 4.0},
        {"constant", 5, {2, 0, 0, 0, 0, 0}, 0.0, 2.0, 0.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolynomialRange r = PolynomialExtremes(c.c, c.degree);
        EXPECT_NEAR(r.uMin, c.uMin, 1e-5);
        EXPECT_NEAR(r.vMin, c.vMin, 1e-5);
        EXPECT_NEAR(r.uMax, c.uMax, 1e-5);
        EXPECT_NEAR(r.vMax, c.vMax, 1e-5);
    }
}

TEST(PolynomialExtremes, RootsOfQuinticWithFiveRootsInside) {
    // (u - 0.1)(u - 0.3)(u - 0.5)(u - 0.7)(u - 0.9), expanded.
    const double c[6] = {-0.00945, 0.1689, -0.95, 2.3, -2.5, 1.0};
    double roots[5];
    ASSERT_EQ(PolynomialRootsInUnit(c, 5, roots), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(roots[i], 0.1 + 0.2 * i, 1e-10);
}

// A point load between two sample points (spacing 6000 / 80 = 75 mm; the load at 2000 mm): the peak is
// under the load, where the moment has its kink, M = P a b / L + q a b / 2 on a simple span.
TEST(SpanPeaks, PeakUnderAPointLoadBetweenTheSamples) {
    ProgramFolder folder;
    auto model = MakeModel(folder);
    model->StandardIndex = 1;
    testing::SetFactors(model->Standards, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0});
    SetSpans(*model, {0, 6000, 0});
    AddPart(*model, 1, 1, 0, 0, 6000);
    model->Loads.Add({" "}, {2000, 0, 5.0, 0, 100}, {0, 1, 0, 0, 0});  // dead point load of 5 kN at 2000 mm
    CalculationRun run(*model);
    run.RunCalculation(0);
    ASSERT_EQ(model->ResultsValid, 1);
    const double q = 5 * 9.81e-3, a = 2000, b = 4000, L = 6000;
    const double peak = 5000 * a * b / L + q * a * b / 2;
    const VerhoKayratVektori& env = model->UltimateEnvelope;
    int at = -1;
    for (int i = 0; i < env.Count(); ++i) {
        if (at < 0 || env.Real(i, VerhoKayratVektori::kMax) > env.Real(at, VerhoKayratVektori::kMax)) at = i;
    }
    ASSERT_GE(at, 0);
    EXPECT_NEAR(env.Real(at, VerhoKayratVektori::kX), a, 1e-6);
    EXPECT_NEAR(env.Real(at, VerhoKayratVektori::kMax), peak, 1e-6 * peak);
    EXPECT_EQ(env.Int(at, VerhoKayratVektori::kPoint), VerhoKayratVektori::kPeakPoint);
}

// A 1000 mm cantilever and eight 6000 mm spans, dead load 0.5 and snow 2.5 x 0.8 kN/m2, factors of
// the standard with one leading variable load. The span peaks lie between the sample points (length
// 49 m / 80 = 612.5 mm).
class EightSpans : public ::testing::Test {
protected:
    void SetUp() override {
        model = MakeModel(folder);
        model->StandardIndex = 1;
        testing::SetFactors(model->Standards, {1.0, 1.35, 1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0, 1.5, 0, 1},
                            {0, 1.5, 0, 1.5, 0, 1}, {0, 1.5, 0, 1.5, 0, 1});
        model->Standards.SnowPsi[0] = 0.7;
        model->Standards.WindPsi[0] = 0.6;
        std::vector<double> lengths = {1000};
        for (int i = 0; i < 8; ++i) lengths.push_back(6000);
        lengths.push_back(0);
        SetSpans(*model, lengths);
        AddPart(*model, 1, 2, 0, 0, 49000);
        model->Loads.DeadLoad = 0.5;
        model->Loads.SnowLoad = 2.5;
        model->Loads.SnowShapeFactor = 0.8;
        CalculationRun run(*model);
        run.RunCalculation(0);
        ASSERT_EQ(model->ResultsValid, 1);
    }

    ProgramFolder folder;
    std::unique_ptr<KAIKKI_data> model;
};

TEST_F(EightSpans, SpanMomentOfEverySpanIsTheClosedFormPeak) {
    // Per span (one member each), the largest sagging moment over the combinations from the member end
    // forces alone: under a uniform load M(x) = M0 + V0 x + (V1 - V0) x^2 / (2L), whose vertex is
    // M0 - V0^2 L / (2 (V1 - V0)) where the shear changes sign inside the span.
    std::vector<double> exact(10, 0.0);
    VerhoKayratVektori samples(200, 200), ends(200, 200);
    for (int i = 0; i < model->UltimateCombinations.Count(); ++i) {
        SampleUltimateCombination(*model, i, samples, ends);
        for (int r = 0; r + 1 < ends.Count(); r += 2) {
            const double x0 = ends.Real(r, 0), x1 = ends.Real(r + 1, 0);
            const double L = x1 - x0;
            const double M0 = ends.Real(r, 1), M1 = ends.Real(r + 1, 1);
            const double V0 = ends.Real(r, 3), V1 = ends.Real(r + 1, 3);
            double peak = std::max(M0, M1);
            if (V0 * V1 < 0.0) peak = std::max(peak, M0 - V0 * V0 * L / (2.0 * (V1 - V0)));
            const int span = x0 < 1000.0 ? 0 : 1 + static_cast<int>((x0 - 1000.0 + 1.0) / 6000.0);
            exact[span] = std::max(exact[span], peak);
        }
    }

    // The span-moment check reads the envelope: its largest moment of each span must be the peak, and
    // a span-moment result that is a sagging one holds the same value.
    double worstSampled = 1.0;
    const VerhoKayratVektori& env = model->UltimateEnvelope;
    for (int span = 1; span <= 8; ++span) {
        SCOPED_TRACE(span);
        ASSERT_GT(exact[span], 0.0);
        double enveloped = 0.0, sampled = 0.0;
        for (int i = 0; i < env.Count(); ++i) {
            if (env.Int(i, VerhoKayratVektori::kSpan) != span) continue;
            enveloped = std::max(enveloped, env.Real(i, VerhoKayratVektori::kMax));
            // What the sample points alone give, to show the peaks matter here.
            if (env.Int(i, VerhoKayratVektori::kPoint) == VerhoKayratVektori::kSamplePoint) {
                sampled = std::max(sampled, env.Real(i, VerhoKayratVektori::kMax));
            }
        }
        EXPECT_NEAR(enveloped, exact[span], 0.001 * exact[span]);
        worstSampled = std::min(worstSampled, sampled / exact[span]);
        for (int i = 0; i < model->DesignResults.Count(); ++i) {
            if (model->DesignResults.Int(i, MitoitusTulosVektori::kKind) == MitoitusTulosVektori::kSpanMoment &&
                model->DesignResults.Int(i, MitoitusTulosVektori::kSpan) == span &&
                model->DesignResults.Real(i, MitoitusTulosVektori::kValue) > 0.0) {
                EXPECT_NEAR(model->DesignResults.Real(i, MitoitusTulosVektori::kValue), exact[span],
                            0.001 * exact[span]);
            }
        }
    }
    EXPECT_LT(worstSampled, 0.99);
}

TEST_F(EightSpans, DeflectionPeaksAreNeverBelowADenseSampling) {
    // Every serviceability combination sampled every millimetre along every member: the envelope's
    // extreme of each span must reach the dense value and exceed it by no more than the curvature
    // between two of those points allows (about 1e-5 mm here).
    const SampleTable coarse(*model, VerhoKayratVektori::kService);
    std::vector<std::vector<double>> positions(static_cast<std::size_t>(coarse.Members()));
    for (int m = 0; m < coarse.Members(); ++m) {
        const double L = coarse.X(coarse.FirstSample(m) + coarse.SampleCount(m) - 1) - coarse.X(coarse.FirstSample(m));
        const int n = static_cast<int>(L);
        for (int p = 0; p <= n; ++p) positions[m].push_back(static_cast<double>(p) / n);
    }
    const SampleTable dense(*model, VerhoKayratVektori::kService, positions);
    std::vector<double> primary, secondary, denseMin(10, 0.0), denseMax(10, 0.0);
    for (int i = 0; i < model->ServiceCombinations.Count(); ++i) {
        dense.Combine(model->ServiceCombinations.Map(i), primary, secondary);
        for (int s = 0; s < dense.Samples(); ++s) {
            const double x = dense.X(s);
            const int span = x < 1000.0 ? 0 : 1 + static_cast<int>(std::min(7.0, (x - 1000.0) / 6000.0));
            denseMin[span] = std::min(denseMin[span], primary[s]);
            denseMax[span] = std::max(denseMax[span], primary[s]);
        }
    }
    std::vector<double> envMin(10, 0.0), envMax(10, 0.0);
    const VerhoKayratVektori& env = model->ServiceEnvelope;
    for (int i = 0; i < env.Count(); ++i) {
        const int span = env.Int(i, VerhoKayratVektori::kSpan);
        envMin[span] = std::min(envMin[span], env.Real(i, VerhoKayratVektori::kMin));
        envMax[span] = std::max(envMax[span], env.Real(i, VerhoKayratVektori::kMax));
    }
    for (int span = 1; span <= 8; ++span) {
        SCOPED_TRACE(span);
        ASSERT_LT(denseMin[span], 0.0);
        EXPECT_LE(envMin[span], denseMin[span] + 1e-12);
        EXPECT_NEAR(envMin[span], denseMin[span], 1e-4);
        EXPECT_GE(envMax[span], denseMax[span] - 1e-12);
        EXPECT_NEAR(envMax[span], denseMax[span], 1e-4);
    }
}

TEST_F(EightSpans, PeakPointsLieBetweenTheSamplesInOrder) {
    for (const VerhoKayratVektori* env : {&model->UltimateEnvelope, &model->ServiceEnvelope}) {
        int peaks = 0;
        for (int i = 1; i < env->Count(); ++i) {
            if (env->Int(i, VerhoKayratVektori::kPoint) == VerhoKayratVektori::kPeakPoint) ++peaks;
            if (env->Int(i, VerhoKayratVektori::kElement) == env->Int(i - 1, VerhoKayratVektori::kElement)) {
                EXPECT_GT(env->Real(i, VerhoKayratVektori::kX), env->Real(i - 1, VerhoKayratVektori::kX));
            }
        }
        EXPECT_GE(peaks, 8);
    }
}

}  // namespace
}  // namespace kirvos
