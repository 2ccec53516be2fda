// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results of the connection checks: one record per fastening place (type and x), holding the worst
// result over all load combinations.
//
// Record (0 texts, 5 integers, 7 reals), fields, place types and checks named below.
// Records are kept ascending by (type, x, check); a new record goes after equal keys.

#include "project/check_result_vector.h"

namespace kirvos {

class LiitosTulosVektori : public CheckResultVektori {
public:
    // Field numbers of a connection result.
    static constexpr int kType = kKeyGroup;   // integer: place type, below
    static constexpr int kCheck = kKeyCheck;  // integer: governing check, below
    static constexpr int kPlace = 2;        // integer: support index (supports), part number (side laps), else 0
    static constexpr int kReason = 3;       // integer: with kOutsideValidity, why (EnValidity of the design layer)
    static constexpr int kX = kKeyX;        // real: x of the place, mm
    static constexpr int kCount = 1;        // real: fasteners per rib (supports, joints) or per part (side laps)
    static constexpr int kUtilisation = 2;  // real: %
    // Design resistances of one fastener, N (0 at side laps).
    static constexpr int kFv = 3;  // real: shear of the fastener
    static constexpr int kFb = 4;  // real: bearing of the sheet
    static constexpr int kFo = 5;  // real: pull-out from the second plate
    static constexpr int kFp = 6;  // real: pull-through of the sheet

    // Place types.
    static constexpr int kSupportPlace = 1;  // a sheet part over a support
    static constexpr int kJointPlace = 2;    // a joint of sheets within a span
    static constexpr int kSeamPlace = 3;     // the side lap of a sheet part

    // Governing checks (4 only under the EN rules).
    static constexpr int kNothingExceeded = 0;
    static constexpr int kFastenerShear = 1;
    static constexpr int kSheetBearing = 2;
    static constexpr int kDuctility = 3;  // the sheet's bearing too strong against the fastener's shear
    static constexpr int kPullOut = 5;
    static constexpr int kFastenerTension = 6;
    static constexpr int kPullThrough = 7;
    static constexpr int kShearAndTension = 8;
    static constexpr int kNetSection = 4;        // net section of the sheet (EN rules)
    // The fastener lies outside the range of validity of the rule that gives its resistances: the
    // place is not verified. The utilisation is the highest the rule's expressions give, for
    // information; kReason says which condition fails.
    static constexpr int kOutsideValidity = 9;

    // Places closer than this (mm) along the sheeting are one place.
    static constexpr double kSamePlace = 0.1;

    LiitosTulosVektori(int capacity, int increment);

    // Keeps the worst result per place: a stored record of a place type matches a new one of the
    // same type whose x differs by less than kSamePlace (the part is not compared). No match: the
    // result is added (unless 5000 are held); other types never match. A match is replaced when the
    // new number of fasteners is larger, or equal with a larger utilisation. A place found outside the
    // validity range of its rule stays so: such a result replaces any other and is replaced only by
    // another of its kind. A utilisation within kRoundOff of 0 is stored as 0.
    // reals: 7 values, integers: 5 values. Returns the stored record's position, or -1.
    int StoreMax(const double* reals, const int* integers);
    // The order StoreMax keeps: whether a result (reals with its utilisation already taken through
    // WithoutRoundOff, integers) replaces a stored result of the same place (its reals and integers):
    // outside the validity range of its rule when the stored one is not; otherwise, of the same kind,
    // more fasteners, or as many with a higher utilisation.
    static bool Outranks(const double* reals, const int* integers, const double* stored, const int* storedIntegers) {
        const bool outside = integers[kCheck] == kOutsideValidity;
        const bool storedOutside = storedIntegers[kCheck] == kOutsideValidity;
        if (outside != storedOutside) return outside;
        return reals[kCount] > stored[kCount] ||
               (reals[kCount] == stored[kCount] && reals[kUtilisation] > stored[kUtilisation]);
    }
};

}  // namespace kirvos
