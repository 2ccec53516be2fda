// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Envelope curves sampled along the analysis members.
//
// Record (0 texts, 5 integers, 5 reals), fields named below.
// Records are kept ascending by (limit state, part, element); equal keys keep their entry order.

#include "records/record_vector.h"

namespace kirvos {

class VerhoKayratVektori : public DOFvektori {
public:
    static constexpr int kLimitState = 0;  // integer
    static constexpr int kPart = 1;        // integer
    static constexpr int kElement = 2;     // integer
    static constexpr int kSpan = 3;        // integer
    // integer: what the point is. A sample point (spacing: the sheeting's length / 80), or the place
    // between two samples where some combination reaches the member's largest or smallest value (the
    // peak of a span); both hold the extremes over all combinations at their x.
    static constexpr int kPoint = 4;
    static constexpr int kSamplePoint = 0;
    static constexpr int kPeakPoint = 1;
    static constexpr int kX = 0;           // real: position, mm
    // Envelope values (reals): the smallest and largest of the first quantity (serviceability: the
    // deflection, mm; ultimate: the moment, N*mm/m) and of the shear (N/m, ultimate only). A member
    // end force record holds its moment in kMin and its shear in kShearMin, the other two 0.
    static constexpr int kMin = 1;
    static constexpr int kMax = 2;
    static constexpr int kShearMin = 3;
    static constexpr int kShearMax = 4;
    static constexpr int kDeflectionMin = kMin;
    static constexpr int kDeflectionMax = kMax;
    static constexpr int kMomentMin = kMin;
    static constexpr int kMomentMax = kMax;
    static constexpr int kIntegerFields = 5;
    static constexpr int kRealFields = 5;

    static constexpr int kUltimate = 1;
    static constexpr int kService = 2;

    VerhoKayratVektori(int capacity, int increment);

    // After every record of an equal or smaller (limit state, part, element).
    int InsertPosition(const DOFalkio& record) const override;
};

}  // namespace kirvos
