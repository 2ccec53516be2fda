// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/en_fastener_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kirvos {
namespace {

// Hand calculations of EN 1993-1-3 8.3 (Tables 8.1 to 8.3), gammaM2 1.25 unless stated. Sheets
// S350GD (fu 420 N/mm2), supports S235 (fu 360). 0 in an expected value: not compared.
struct Case {
    const char* name;
    EnFastenerInput in;
    double Fb, Fo, Fp, alpha;
    int shearValidity, tensionValidity;
};

EnFastenerInput Screw(double d, double t, double t1, double fu1, double dw, double pitch) {
    EnFastenerInput in;
    in.kind = EnFastenerKind::kScrew;
    in.d = d;
    in.dw = dw;
    in.pitch = pitch;
    in.Fvk = 6340.0;
    in.Ftk = 9510.0;
    in.t = t;
    in.fu = 420.0;
    in.t1 = t1;
    in.fu1 = fu1;
    in.spacing = 150.0;
    return in;
}

EnFastenerInput Kind(EnFastenerInput in, EnFastenerKind kind) {
    in.kind = kind;
    return in;
}

TEST(EnFastenerRules, HandWorkedCases) {
    const Case cases[] = {
        // 5.5 mm screw, 0.66 mm sheet on a 3 mm support (t1 >= 2.5 t, t < 1 mm):
        // alpha = 3.2 sqrt(0.66/5.5) = 1.10851; Fb = 1.10851 x 420 x 5.5 x 0.66 / 1.25 = 1352.03 N.
        // Pull-out: t1 3.0 >= pitch 1.8: 0.65 x 5.5 x 3.0 x 360 / 1.25 = 3088.80 N.
        // Pull-through: 16 x 0.66 x 420 / 1.25 = 3548.16 N.
        {"5.5 screw, 0.66 sheet, thick support", Screw(5.5, 0.66, 3.0, 360.0, 16.0, 1.8), 1352.03, 3088.80, 3548.16,
         1.10851, kEnValid, kEnValid},
        // 6.3 mm screw, 1.21 mm sheet on a 1.5 mm support: t1/t = 1.2397, alpha between
        // 3.2 sqrt(1.21/6.3) = 1.40240 and 2.1 (t >= 1 mm): 1.40240 + 0.69760 x 0.2397/1.5 = 1.51386;
        // Fb = 1.51386 x 420 x 6.3 x 1.21 / 1.25 = 3877.50 N. t1 1.5 < pitch 1.8: pull-out
        // 0.45 x 6.3 x 1.5 x 360 / 1.25 = 1224.72 N. Pull-through 16 x 1.21 x 420 / 1.25 = 6504.96 N.
        {"6.3 screw, 1.21 sheet, thin support", Screw(6.3, 1.21, 1.5, 360.0, 16.0, 1.8), 3877.50, 1224.72, 6504.96,
         1.51386, kEnValid, kEnValid},
        // 4.8 mm screw joining two 0.46 mm sheets: alpha = 3.2 sqrt(0.46/4.8) = 0.99062;
        // Fb = 734.93 N; pull-out from the other sheet (t1 < pitch) 0.45 x 4.8 x 0.46 x 420 / 1.25 =
        // 333.85 N. Tension needs t >= 0.5 mm: outside for tension.
        {"4.8 screw, two 0.46 sheets", Screw(4.8, 0.46, 0.46, 420.0, 14.0, 1.6), 734.93, 333.85, 0.0, 0.99062,
         kEnValid, kEnTensionSheet},
        // 5.5 mm screw, 0.96 mm sheet on 2.5 mm (t1/t 2.60, t < 1 mm): alpha = 3.2 sqrt(0.96/5.5) =
        // 1.33692, Fb = 2371.80 N.
        {"5.5 screw, 0.96 sheet", Screw(5.5, 0.96, 2.5, 360.0, 16.0, 1.8), 2371.80, 0.0, 0.0, 1.33692, kEnValid,
         kEnValid},
        // 6.3 mm screw, 1.46 mm sheet on 8 mm: t >= 1 mm and t1 >= 2.5 t: alpha = 2.1,
        // Fb = 2.1 x 420 x 6.3 x 1.46 / 1.25 = 6490.11 N; pull-out 0.65 x 6.3 x 8 x 360 / 1.25 = 9434.88 N.
        {"6.3 screw, 1.46 sheet, 8 mm support", Screw(6.3, 1.46, 8.0, 360.0, 16.0, 1.8), 6490.11, 9434.88, 0.0, 2.1,
         kEnValid, kEnValid},
        // Blind rivet 4.8 mm, two 0.66 mm sheets: alpha = 3.6 sqrt(0.66/4.8) = 1.33492,
        // Fb = 1420.95 N; no pull-out; pull-through with its 9.5 mm head 9.5 x 0.66 x 420 / 1.25 = 2106.72 N.
        // In tension the plate under the sheet must be 0.9 mm at least.
        {"4.8 rivet, two 0.66 sheets", Kind(Screw(4.8, 0.66, 0.66, 420.0, 9.5, 0.0), EnFastenerKind::kBlindRivet),
         1420.95, 0.0, 2106.72, 1.33492, kEnValid, kEnTensionSecondPlate},
        // Pin 4.5 mm, 0.96 mm sheet, 6 mm support: Fb = 3.2 x 420 x 4.5 x 0.96 / 1.25 = 4644.86 N;
        // pull-out by tests: 9510 / 1.25 = 7608 N; pull-through with its 15 mm washer 4838.40 N.
        {"4.5 pin, 6 mm support", Kind(Screw(4.5, 0.96, 6.0, 360.0, 15.0, 0.0), EnFastenerKind::kPin), 4644.86,
         7608.0, 4838.40, 0.0, kEnValid, kEnValid},
        // The same pin in a 3 mm support: a 4.5 mm pin needs 6 mm in shear and in tension.
        {"4.5 pin, 3 mm support", Kind(Screw(4.5, 0.96, 3.0, 360.0, 15.0, 0.0), EnFastenerKind::kPin), 4644.86,
         7608.0, 4838.40, 0.0, kEnPinSupportThin, kEnTensionPinSupport},
        // Outside the validity range: the thicker sheet next to the head, and a 9 mm screw.
        {"1.21 sheet on 0.66", Screw(5.5, 1.21, 0.66, 420.0, 16.0, 1.8), 0.0, 0.0, 0.0, 0.0, kEnThickerSheetAtHead,
         kEnTensionSecondPlate},
        {"9 mm screw", Screw(9.0, 0.66, 3.0, 360.0, 16.0, 1.8), 0.0, 0.0, 0.0, 0.0, kEnDiameter, kEnValid},
        // An older fastener file without a washer diameter: no pull-through, outside for tension.
        {"no washer diameter", Screw(5.5, 0.66, 3.0, 360.0, 0.0, 0.0), 1352.03, 0.45 / 0.65 * 3088.80, 0.0, 1.10851,
         kEnValid, kEnNoWasherDiameter},
    };
    for (const Case& c : cases) {
        const EnFastenerResult r = EnFastenerResistances(c.in);
        auto near = [&](double value, double expected, const char* what) {
            if (expected == 0.0) return;
            EXPECT_NEAR(value / expected, 1.0, 5e-5) << c.name << ": " << what << " " << value;
        };
        near(r.Fb, c.Fb, "Fb");
        near(r.Fo, c.Fo, "Fo");
        near(r.Fp, c.Fp, "Fp");
        near(r.alpha, c.alpha, "alpha");
        EXPECT_NEAR(r.Fv, c.in.Fvk / 1.25, 1e-9) << c.name;
        EXPECT_NEAR(r.Ft, c.in.Ftk / 1.25, 1e-9) << c.name;
        EXPECT_EQ(r.shearValidity, c.shearValidity) << c.name;
        EXPECT_EQ(r.tensionValidity, c.tensionValidity) << c.name;
    }
}

// The comparison: without a material factor the 0.66 mm S350GD sheet on a thick support
// bears 1.69 kN with a 5.5 mm screw (the program's own rule gives 2.03 kN); a rivet has no pull-out.
TEST(EnFastenerRules, CharacteristicBearingAndNetSection) {
    EnFastenerInput in = Screw(5.5, 0.66, 3.0, 360.0, 16.0, 1.8);
    in.gammaM2 = 1.0;
    const EnFastenerResult r = EnFastenerResistances(in);
    EXPECT_NEAR(r.Fb, 1690.04, 0.01);
    // Net section of the 150 mm strip per fastener: (150 - 5.5) x 0.66 x 420 = 40 055.4 N.
    EXPECT_NEAR(r.Fn, 40055.4, 0.01);
    EXPECT_DOUBLE_EQ(EnFastenerResistances(Kind(in, EnFastenerKind::kBlindRivet)).Fo, 0.0);
}

TEST(EnFastenerRules, SheetUltimateStrengthByGrade) {
    EXPECT_DOUBLE_EQ(SheetUltimateStrength(350.0), 420.0);
    EXPECT_DOUBLE_EQ(SheetUltimateStrength(320.0), 390.0);
    EXPECT_DOUBLE_EQ(SheetUltimateStrength(280.0), 360.0);
    // No grade of EN 10346: the yield strength is the lower bound.
    EXPECT_DOUBLE_EQ(SheetUltimateStrength(300.0), 300.0);
}

TEST(EnFastenerRules, PinSupportThicknessSteps) {
    EXPECT_DOUBLE_EQ(EnPinSupportNeeded(3.7), 4.0);
    EXPECT_DOUBLE_EQ(EnPinSupportNeeded(4.5), 6.0);
    EXPECT_DOUBLE_EQ(EnPinSupportNeeded(4.6), 8.0);
    EXPECT_DOUBLE_EQ(EnPinSupportNeeded(5.2), 8.0);
}

}  // namespace
}  // namespace kirvos
