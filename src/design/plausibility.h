// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input that is allowed but hardly meant: warnings that never block a design. They name what looks
// wrong, where, and the value against its bound, so that a slip of units or a missing digit is
// seen before a calculation is signed:
//   - a sheet part longer than a sheet can be delivered (default 18 m);
//   - a cantilever longer than the span next to it;
//   - a characteristic surface load above 10 kN/m2 (basic loads and additional surface loads);
//   - after a calculation, a governing utilisation above 1000 %.

#include <vector>

namespace kirvos {

class KAIKKI_data;

// Bounds of the warnings.
inline constexpr double kDeliverableSheetLength = 18000.0;  // mm
inline constexpr double kPlausibleSurfaceLoad = 10.0;       // kN/m2, characteristic
inline constexpr double kPlausibleUtilisation = 1000.0;     // %

struct PlausibilityWarning {
    enum class Kind {
        LongSheetPart,    // Index: the sheet part's number; Value its length, mm
        LongCantilever,   // Index: 0 left, 1 right; Value the cantilever, Limit the span next to it, mm
        HighSurfaceLoad,  // Index: 0 dead, 1 snow, 2 imposed load, 3 wind, 4 an additional load
                          //   (Support: its support); Value kN/m2
        HighUtilisation,  // Value: the highest utilisation of sheets and fasteners, %
    };
    Kind What = Kind::LongSheetPart;
    int Index = 0;
    int Support = 0;
    double Value = 0.0;
    double Limit = 0.0;
};

// The warnings of the project as it stands: the input's always, the utilisation's only while the
// results are valid. deliverableSheetLength in mm.
std::vector<PlausibilityWarning> PlausibilityWarnings(const KAIKKI_data& model,
                                                      double deliverableSheetLength = kDeliverableSheetLength);

}  // namespace kirvos
