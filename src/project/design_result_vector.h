// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results of the sheet checks: one record per sheet part, check kind and place, holding the worst
// utilisation over all load combinations.
//
// Record (0 texts, 5 integers, 7 reals), fields and check kinds named below; real 6 is 0.
// Records are kept ascending by (part, x, kind); a new record goes after equal keys.

#include "project/check_result_vector.h"

namespace kirvos {

class MitoitusTulosVektori : public CheckResultVektori {
public:
    // Field numbers of a design result.
    static constexpr int kPart = kKeyGroup;  // integer: sheet part number
    static constexpr int kKind = kKeyCheck;  // integer: check kind, below
    static constexpr int kSpan = 2;         // integer: span index (Spans record) of kinds above 10
    static constexpr int kX = kKeyX;        // real: where the check applies, mm
    static constexpr int kUtilisation = 1;  // real: %
    static constexpr int kValue = 2;        // real: action effect (N*mm/m, N/m, mm) or sum of ratios
    static constexpr int kSecond = 3;       // real: resistance or limit, or an interaction's first effect
    static constexpr int kThird = 4;        // real: an interaction's second effect
    static constexpr int kShearRatio = 5;   // real: V/Vr of the moment-shear interaction (second standard)

    // Check kinds. Kinds up to kLastSupportKind are support checks, kept per place (x); the others
    // are kept per span.
    static constexpr int kSupportMoment = 1;
    static constexpr int kSupportShear = 2;
    static constexpr int kSupportReaction = 3;
    static constexpr int kMomentReaction = 4;  // interaction of support moment and reaction
    static constexpr int kMomentShear = 5;     // interaction of support moment and shear
    static constexpr int kLastSupportKind = 10;
    static constexpr int kDeflection = 11;
    static constexpr int kSpanMoment = 12;
    static constexpr int kSpanShear = 13;
    static constexpr int kLastSpanKind = 20;
    static constexpr int kDiaphragmShearEnds = 21;       // shear with bending at the sheet ends, per span
    static constexpr int kDiaphragmShearBuckling = 22;   // shear buckling, per span
    static constexpr int kDiaphragmDeflectionW1 = 23;    // lateral deflection under W1, whole sheeting
    static constexpr int kDiaphragmDeflectionW2 = 24;    // lateral deflection under W2, whole sheeting

    MitoitusTulosVektori(int capacity, int increment);

    // Keeps the worst result per part, kind and place: a stored record matches when its part and
    // kind are equal and, for support kinds, its x equals the new x, for the others its span equals
    // the new span. No match: the result is added (unless 5000 are held). A match is replaced by a
    // larger utilisation, or by an equal one of a deflection check whose deflection (kValue) is
    // larger in absolute value, or of an interaction (kinds 4 and 5) whose sum of ratios (kValue) is
    // larger: the record then shows the combination that comes closest to the limit, also where
    // every combination's utilisation is cut off to 0. A utilisation within kRoundOff of 0 is stored
    // as 0. reals: 7 values, integers: 5 values.
    // Returns the stored record's position, or -1 when nothing was stored.
    int StoreMax(const double* reals, const int* integers);
    // The order StoreMax keeps: whether a result (reals with its utilisation already taken through
    // WithoutRoundOff, integers) replaces a stored result of the same part, kind and place (its reals).
    static bool Outranks(const double* reals, const int* integers, const double* stored);
    // The same with the fields given by name (real 6 is 0). Inline: the checks store a result
    // for every place of every combination.
    int StoreMax(int part, int kind, int span, double x, double utilisation, double value, double second,
                 double third = 0.0, double shearRatio = 0.0) {
        double reals[kRealFields] = {};
        int integers[kIntegerFields] = {};
        integers[kPart] = part;
        integers[kKind] = kind;
        integers[kSpan] = span;
        reals[kX] = x;
        reals[kUtilisation] = utilisation;
        reals[kValue] = value;
        reals[kSecond] = second;
        reals[kThird] = third;
        reals[kShearRatio] = shearRatio;
        return StoreMax(reals, integers);
    }
};

}  // namespace kirvos
