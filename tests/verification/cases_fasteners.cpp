// SPDX-License-Identifier: GPL-3.0-or-later
// Fastener resistances of the EN standard (EN 1993-1-3 8.3) against hand calculations, and one
// support place designed through the whole calculation.
#include <cmath>

#include "design/en_fastener_rules.h"
#include "design_run.h"
#include "verification_case.h"

namespace kirvos::verification {

namespace {

EnFastenerInput Plates(EnFastenerKind kind, double d, double t, double t1, double dw, double pitch) {
    EnFastenerInput in;
    in.kind = kind;
    in.d = d;
    in.dw = dw;
    in.pitch = pitch;
    in.Fvk = 6340.0;
    in.Ftk = 9510.0;
    in.t = t;
    in.fu = 420.0;  // S350GD
    in.t1 = t1;
    in.fu1 = 360.0;  // S235
    in.spacing = 150.0;
    in.gammaM2 = 1.25;
    return in;
}

}  // namespace

Group EnFastenerCases() {
    Group g;
    g.title = "Fastener resistances of the EN standard";
    g.setting =
        "EN 1993-1-3 8.3, γM2 = 1.25, sheet S350GD (fu = 420 N/mm²), support S235 (fu = 360 N/mm²), resistances "
        "in N per fastener. Bearing Fb,Rd = α·fu·d·t/γM2 with α of Table 8.2 (screws: 3.2√(t/d) ≤ 2.1 for "
        "t1 = t; for t1 ≥ 2.5t the same below t = 1.0 mm, 2.1 from 1.0 mm; linear in t1/t between) or Table 8.1 "
        "(rivets: 3.6√(t/d) ≤ 2.1); pins (Table 8.3) 3.2·fu·d·t/γM2. Pull-out 0.65·d·tsup·fu,sup/γM2 (0.45 when the "
        "support is thinner than the thread pitch). Pull-through dw·t·fu/γM2 (static).";
    const auto screw = EnFastenerKind::kScrew;
    auto add = [&](const char* id, const char* quantity, const char* source, double hand, double kirvos) {
        g.cases.push_back(Row(id, quantity, source, hand, kirvos, 5e-5));
    };
    {
        const EnFastenerResult r = EnFastenerResistances(Plates(screw, 5.5, 0.66, 3.0, 16.0, 1.8));
        add("en-fastener-bearing-thin-sheet", "bearing, 5.5 mm screw, t = 0.66 on t1 = 3.0, N",
            "α = 3.2√(0.66/5.5) = 1.10851; 1.10851 × 420 × 5.5 × 0.66 / 1.25", 1352.03, r.Fb);
        add("en-fastener-pull-out-thick", "pull-out from the 3.0 mm support, N", "0.65 × 5.5 × 3.0 × 360 / 1.25",
            3088.80, r.Fo);
        add("en-fastener-pull-through", "pull-through, 16 mm washer, N", "16 × 0.66 × 420 / 1.25", 3548.16, r.Fp);
    }
    {
        const EnFastenerResult r = EnFastenerResistances(Plates(screw, 6.3, 1.21, 1.5, 16.0, 1.8));
        add("en-fastener-bearing-interpolated", "bearing, 6.3 mm screw, t = 1.21 on t1 = 1.5, N",
            "α = 1.40240 + (2.1 − 1.40240)(1.5/1.21 − 1)/1.5 = 1.51386; × 420 × 6.3 × 1.21 / 1.25", 3877.50, r.Fb);
        add("en-fastener-pull-out-thin", "pull-out from the 1.5 mm support (below one pitch), N",
            "0.45 × 6.3 × 1.5 × 360 / 1.25", 1224.72, r.Fo);
    }
    {
        const EnFastenerResult r = EnFastenerResistances(Plates(screw, 6.3, 1.46, 8.0, 16.0, 1.8));
        add("en-fastener-bearing-thick-sheet", "bearing, 6.3 mm screw, t = 1.46 on t1 = 8.0, N",
            "α = 2.1; 2.1 × 420 × 6.3 × 1.46 / 1.25", 6490.11, r.Fb);
    }
    {
        const EnFastenerResult r =
            EnFastenerResistances(Plates(EnFastenerKind::kBlindRivet, 4.8, 0.66, 0.66, 9.5, 0.0));
        add("en-fastener-rivet-bearing", "bearing, 4.8 mm blind rivet, two 0.66 mm sheets, N",
            "α = 3.6√(0.66/4.8) = 1.33492; × 420 × 4.8 × 0.66 / 1.25", 1420.95, r.Fb);
    }
    {
        const EnFastenerResult r = EnFastenerResistances(Plates(EnFastenerKind::kPin, 4.5, 0.96, 6.0, 15.0, 0.0));
        add("en-fastener-pin-bearing", "bearing, 4.5 mm pin, t = 0.96 in a 6 mm support, N",
            "3.2 × 420 × 4.5 × 0.96 / 1.25", 4644.86, r.Fb);
    }
    {
        // Through the whole calculation: two 3000 mm spans under a wind uplift of 1.0 kN/m² (the
        // self weight 7 kg/m² acting against it), the test profile's 0.66 mm sheet (thickness line 2,
        // fy 350, fu 420) on 3 mm supports, a 5.5 mm screw with a 16 mm washer in each of the 4 ribs
        // a metre, every factor 1. Uplift at B: 10qL/8; pull-through for repeated wind with one screw
        // in the trough 0.5 × 16 × 0.66 × 420 = 2217.6 N.
        const double L = 3000.0, q = 1.0 - 7 * 9.81e-3;
        DesignRun run({0, L, L, 0}, 1);
        KAIKKI_data& m = run.Model();
        m.SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, 2);
        m.Loads.WindLoad = 1.0;
        m.Loads.WindCoefficients[0] = -1.0;  // suction
        m.Fasteners.Add({"SD", "SD"}, {5.5, 25, 5.5, 0, 0, 0, 6.34, 9.51, 16.0, 1.8},
                        {1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
        m.Fasteners.SupportFastener = 0;
        m.SteelGrades.SupportThickness = 3.0;
        run.Run();
        const double perScrew = 10 * q * L / 8 / 4;
        add("en-fastener-uplift-B", "pull-through at support B through the whole design, %",
            "(10qL/8 / 4) / (0.5 × 16 × 0.66 × 420), q = 1.0 − 0.0687", 100 * perScrew / (0.5 * 16 * 0.66 * 420),
            run.ConnectionValue(1, L));
    }
    return g;
}

}  // namespace kirvos::verification
