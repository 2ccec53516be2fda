// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-checked example project (examples/three-span-roof-check.md) on the shipped data: its
// utilisations as the hand calculation there gives them.
#include <cmath>
#include <string>

#include "design/calculation_run.h"
#include "project/project_model.h"
#include "verification_case.h"

namespace kirvos::verification {

Group HandCheckedExample() {
    Group g;
    g.title = "The hand-checked example";
    g.setting =
        "examples/three-span-roof-check.ws1 designed with the shipped data: three spans of 3600 mm, 0.90 mm sheet of "
        "KP 45/900, 1.00 kN/m² and the self weight, EN standard with the recommended factors. The reference is the "
        "hand calculation in examples/three-span-roof-check.md, which works with its rounded table values and "
        "beam formulas: utilisations within 0.01 percentage points.";
    // The model is opened on the shipped data folder, so the results follow that data and not a
    // test fixture.
    KAIKKI_data model(std::string(KIRVOS_DATA_DIR) + "/kirvos");
    std::string message;
    model.OpenProjectFile(std::string(KIRVOS_SOURCE_DIR) + "/examples/three-span-roof-check.ws1", message);
    CalculationRun run(model);
    // The run has to finish before the lookup below, which reads model.DesignResults.
    run.RunCalculation(0);
    // Finds one design result: a row must have 1 in its first integer column and the kind in its
    // second; kinds above 10 (the span checks 11 and 12) are then matched by span number, the
    // others by position x within 1e-6 mm. It returns the row's second real value, or NaN when no
    // row matches.
    auto value = [&](int kind, double x, int span) {
        const MitoitusTulosVektori& r = model.DesignResults;
        for (int i = 0; i < r.Count(); ++i) {
            if (r.Int(i, 0) != 1 || r.Int(i, 1) != kind) continue;
            if (kind > 10 ? r.Int(i, 2) == span : std::fabs(r.Real(i, 0) - x) < 1e-6) return r.Real(i, 1);
        }
        return std::nan("");
    };
    // This local Row hides the Row helper of verification_case.h inside the function; span is −1
    // for support checks and x is −1 for span checks, since the lookup reads only one of them.
    struct Row {
        const char* id;
        const char* quantity;
        const char* source;
        int kind, span;
        double x, use;
    };
    const Row rows[] = {
        {"example-support-moment", "support moment at B (kind 1), %", "0.1qL²/Mr−", 1, -1, 3600, 44.564},
        {"example-reaction-B", "support reaction at B (kind 3), %", "1.1qL/Rw (group 52)", 3, -1, 3600, 10.283},
        {"example-moment-reaction", "moment and reaction at B (kind 4), %", "(M/Mr + R/Rr)/1.25", 4, -1, 3600, 43.878},
        {"example-moment-shear", "moment and shear at B (kind 5), %", "V/Vr = 2.8 % < 50 %: 0", 5, -1, 3600, 0.0},
        {"example-reaction-A", "support reaction at A (kind 3), %", "0.4qL/end support value (group 53)", 3, -1, 0,
         15.418},
        {"example-span-1", "span moment, span 1 (kind 12), %", "worst sample x = 3461.5 beside B", 12, 1, -1, 34.610},
        {"example-span-2", "span moment, span 2 (kind 12), %", "x = 138.5 mm from B", 12, 2, -1, 36.324},
        {"example-deflection", "deflection, span 1 (kind 11), %", "the peak w at x = 1605.7 over L/150", 11, 1, -1,
         82.875},
    };
    for (const Row& r : rows) {
        Case c;
        c.id = r.id;
        c.quantity = r.quantity;
        c.source = std::string("examples/three-span-roof-check.md: ") + r.source;
        c.reference = r.use;
        c.kirvos = value(r.kind, r.x, r.span);
        // The values are percentages, so the tolerance of 0.01 is in absolute percentage points.
        c.relative = false;
        c.tolerance = 0.01;
        g.cases.push_back(c);
    }
    return g;
}

}  // namespace kirvos::verification
