// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/connection_result_vector.h"

#include <algorithm>
#include <cmath>

namespace kirvos {

LiitosTulosVektori::LiitosTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

int LiitosTulosVektori::StoreMax(const double* reals, const int* integers) {
    double stored[kRealFields];
    std::copy(reals, reals + kRealFields, stored);
    stored[kUtilisation] = WithoutRoundOff(stored[kUtilisation]);
    const int type = integers[kType];
    const bool placeType = type >= kSupportPlace && type <= kSeamPlace;
    auto matches = [&](int i) { return placeType && std::fabs(Real(i, kX) - stored[kX]) < kSamePlace; };
    const bool outside = integers[kCheck] == kOutsideValidity;
    auto better = [&](int i) {
        const bool storedOutside = Int(i, kCheck) == kOutsideValidity;
        if (outside != storedOutside) return outside;
        return stored[kCount] > Real(i, kCount) ||
               (stored[kCount] == Real(i, kCount) && stored[kUtilisation] > Real(i, kUtilisation));
    };
    return StoreWorst(stored, integers, matches, better);
}

}  // namespace kirvos
