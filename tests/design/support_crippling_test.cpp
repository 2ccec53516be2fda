// SPDX-License-Identifier: GPL-3.0-or-later
// Support checks of the standard with one leading variable load as EN 1993-1-3 gives them: web
// crippling with the effective bearing length of 6.1.7.3 from the shears on the two sides of the
// support, the end support with the profile's own value only, and the moment-shear interaction of
// 6.1.10 (6.27). The national code's rules stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks_fixture.h"
#include "design/calculation_run.h"
#include "design/checks_hook.h"
#include "design/input_refusal.h"
#include "design/sheet_checks.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

using Check = MitoitusTulosVektori;
using testing::AddPart;
using testing::FindResult;
using testing::MakeCheckModel;
using testing::ProgramFolder;
using testing::SetSpans;

// 0.5 + sqrt(0.02 la / t) of (6.18) for the T60 profile's 0.7 mm sheet.
double G(double la) { return 0.5 + std::sqrt(0.02 * la / 0.7); }

TEST(WebCrippling, BearingLengthFromTheShearsOnBothSides) {
    struct Case {
        double left, right, betaV, la;
    } const cases[] = {
        {-3000, 3000, 0.0, 100},    // equal shears: the support width
        {-3000, 2000, 0.2, 100},    // up to 0.2 still the width
        {-3000, 1800, 0.25, 55},    // halfway between 100 and 10 mm
        {-3000, 1615.3846, 0.3, 10},
        {-600, 2045, 0.5463138, 10},  // beside a cantilever
        {0, 2000, 1.0, 10},         // the part ends here
        {0, 0, 0.0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.betaV);
        const double betaV = ShearAsymmetry(c.left, c.right);
        EXPECT_NEAR(betaV, c.betaV, 1e-6);
        EXPECT_NEAR(CripplingBearingLength(100.0, betaV), c.la, 1e-3);
    }
}

// A 600 mm cantilever beside a 4000 mm span that ends on the second support; q = 1 N/mm (dead load
// plus self weight), all factors 1. By hand: RB = q (L^2 - a^2) / (2L) = 1955 N, RA = q (L + a) - RB =
// 2645 N; beside A the shears are q a = 600 and q L - RB = 2045, so betaV = 1445 / 2645 = 0.546 >= 0.3
// and la = 10 mm: Rr = 10 kN / G(40) * G(10) = 6.5934 kN at the 50 mm support. B is an end support
// (the sheet ends there): the profile's 4 kN.
TEST(WebCrippling, SupportBesideACantileverBearsOnTenMillimetres) {
    ProgramFolder folder;
    auto model = MakeCheckModel(folder, testing::CheckProfileText());
    model->StandardIndex = 1;
    testing::SetFactors(model->Standards, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
                        {0, 0, 0, 0, 0, 0});
    for (int c = 0; c < 4; ++c) model->Standards.FactorGrid[0][c] = 1.0;
    SetSpans(*model, {600, 4000, 0});
    AddPart(*model, 1, 1, 0, 0, 4600);
    model->Loads.DeadLoad = 1.0 - 10 * 9.81e-3;
    model->StructureType = 4;
    CalculationRun run(*model);
    run.RunCalculation(0);
    ASSERT_EQ(model->ResultsValid, 1);
    const MitoitusTulosVektori& r = model->DesignResults;

    int i = FindResult(*model, 1, Check::kSupportReaction, 600);
    ASSERT_GE(i, 0);
    EXPECT_NEAR(r.Real(i, Check::kValue), 2645.0, 0.5);
    const double Rr = 10000.0 / G(40) * G(10);
    EXPECT_NEAR(r.Real(i, Check::kSecond), Rr, 0.01);
    EXPECT_NEAR(r.Real(i, Check::kUtilisation), 2645.0 / Rr * 100.0, 0.01);
    // Taking the whole support width as the bearing length would give 10 kN / G(40) * G(50), 64 % more.
    EXPECT_GT(10000.0 / G(40) * G(50) / Rr, 1.6);

    i = FindResult(*model, 1, Check::kSupportReaction, 4600);
    ASSERT_GE(i, 0);
    EXPECT_NEAR(r.Real(i, Check::kValue), 1955.0, 0.5);
    EXPECT_NEAR(r.Real(i, Check::kSecond), 4000.0, 1e-6);
}

TEST(WebCrippling, ProfileWithoutEndSupportValueIsRefusedUnderEN) {
    ProgramFolder folder;
    auto model = MakeCheckModel(folder, testing::CheckProfileText("", false));
    SetSpans(*model, {0, 4000, 0});
    std::string message;
    model->StandardIndex = 0;
    EXPECT_EQ(DesignInputRefusal(*model, message), 0) << message;
    model->StandardIndex = 1;
    EXPECT_EQ(DesignInputRefusal(*model, message), -1);
    EXPECT_NE(message.find("T45"), std::string::npos) << message;  // its catalogue name
    EXPECT_NE(message.find("0.70 mm"), std::string::npos) << message;
}

// EN 1993-1-3 (6.27) with N = 0 and Mf,Rd = 0: M/MR + (2 V/VR - 1)^2, where V >= 0.5 VR. The end
// forces of one combination are given directly at the middle support of two 4000 mm spans
// (MR- = 5 kNm/m, VR = 20 kN/m, factors 1).
TEST(MomentShearInteraction, FollowsExpression627) {
    struct Case {
        double m, v, utilisation;
    } const cases[] = {
        {0.3, 0.95, 111.0},  // the quadratic sum would give 99.25 %
        {0.5, 0.75, 75.0},
        {0.9, 0.6, 94.0},
        {0.6, 0.4, 0.0},     // shear below one half: the moment alone, in the support-moment check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        ProgramFolder folder;
        auto model = MakeCheckModel(folder, testing::CheckProfileText());
        model->StandardIndex = 1;
        for (int k = 0; k < 4; ++k) model->Standards.FactorGrid[0][k] = 1.0;
        SetSpans(*model, {0, 4000, 4000, 0});
        AddPart(*model, 1, 1, 0, 0, 8000);
        const double M = -c.m * 5e6, V = c.v * 2e4;
        VerhoKayratVektori ends(8, 8);
        auto add = [&](int member, double x, double moment, double shear) {
            ends.Add(std::vector<std::string>{}, {x, moment, 0, shear, 0}, {1, 1, member, 0, 0});
        };
        add(1, 0, 0, 0);
        add(1, 4000, M, -V);
        add(2, 4000, M, V);
        add(2, 8000, 0, 0);
        CheckCombination(*model, -1, ends);
        const int i = FindResult(*model, 1, Check::kMomentShear, 4000);
        ASSERT_GE(i, 0);
        EXPECT_NEAR(model->DesignResults.Real(i, Check::kUtilisation), c.utilisation, 1e-6);
    }
}

}  // namespace
}  // namespace kirvos
