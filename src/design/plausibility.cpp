// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/plausibility.h"

#include <algorithm>
#include <cmath>

#include "design/governing_check.h"
#include "project/project_model.h"

namespace kirvos {

std::vector<PlausibilityWarning> PlausibilityWarnings(const KAIKKI_data& model, double deliverableSheetLength) {
    using Kind = PlausibilityWarning::Kind;
    std::vector<PlausibilityWarning> warnings;

    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        // Support pieces are not checked, only sheet parts.
        if (!parts.IsPart(i)) continue;
        const double length = parts.Real(i, PiirtoOsatVektori::kEnd) - parts.Real(i, PiirtoOsatVektori::kStart);
        if (length > deliverableSheetLength) {
            warnings.push_back({Kind::LongSheetPart, parts.Int(i, PiirtoOsatVektori::kNumber), 0, length,
                                deliverableSheetLength});
        }
    }

    // A cantilever is measured against the span it hangs from.
    const JanneVektori& spans = model.Spans;
    // The first and last span records are the cantilevers, and three records guarantee a span next
    // to each. Example: a left cantilever of 1500 beside a span of 1200 warns with Index 0; equal
    // lengths do not warn.
    if (spans.Count() >= 3) {
        const int last = spans.Count() - 1;
        const double ends[2][2] = {{spans.Real(0, 0), spans.Real(1, 0)}, {spans.Real(last, 0), spans.Real(last - 1, 0)}};
        for (int side = 0; side < 2; ++side) {
            if (ends[side][0] > ends[side][1]) {
                warnings.push_back({Kind::LongCantilever, side, 0, ends[side][0], ends[side][1]});
            }
        }
    }

    const KuormaVektori& loads = model.Loads;
    // Absolute values, so a large negative load warns as well.
    const double basic[4] = {loads.DeadLoad, loads.SnowLoad, loads.ImposedLoad, loads.WindLoad};
    for (int kind = 0; kind < 4; ++kind) {
        if (std::abs(basic[kind]) > kPlausibleSurfaceLoad) {
            warnings.push_back({Kind::HighSurfaceLoad, kind, 0, basic[kind], kPlausibleSurfaceLoad});
        }
    }
    for (int i = 0; i < loads.Count(); ++i) {
        // Only load records of type 0 are checked, by the larger magnitude of their two values.
        if (loads.Int(i, KuormaVektori::kType) != 0) continue;
        const double value = std::max(std::abs(loads.Real(i, KuormaVektori::kValue1)),
                                      std::abs(loads.Real(i, KuormaVektori::kValue2)));
        if (value > kPlausibleSurfaceLoad) {
            warnings.push_back({Kind::HighSurfaceLoad, 4, loads.Int(i, KuormaVektori::kSupport), value,
                                kPlausibleSurfaceLoad});
        }
    }

    // The utilisation is checked only while the results are valid.
    if (model.ResultsValid == 1) {
        const double highest = FindGoverningCheck(model).Utilisation;
        if (highest > kPlausibleUtilisation) {
            warnings.push_back({Kind::HighUtilisation, 0, 0, highest, kPlausibleUtilisation});
        }
    }
    return warnings;
}

}  // namespace kirvos
