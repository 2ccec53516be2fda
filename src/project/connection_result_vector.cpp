// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/connection_result_vector.h"

#include <algorithm>
#include <cmath>

namespace kirvos {

LiitosTulosVektori::LiitosTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

int LiitosTulosVektori::StoreMax(const double* reals, const int* integers) {
    double stored[kRealFields];
    // The caller's array is copied so that the round-off can be cleared without writing into it.
    std::copy(reals, reals + kRealFields, stored);
    stored[kUtilisation] = WithoutRoundOff(stored[kUtilisation]);
    const int type = integers[kType];
    // Only types 1 to 3 can match a stored record; a result of any other type is always added as a
    // new record.
    const bool placeType = type >= kSupportPlace && type <= kSeamPlace;
    auto matches = [&](int i) { return placeType && std::fabs(Real(i, kX) - stored[kX]) < kSamePlace; };
    auto better = [&](int i) {
        // The stored record's fields are copied into arrays of the same layout so that Outranks
        // compares like with like. For example, stored 2 fasteners at 80 % and new 2 at 90 % gives
        // a replacement.
        double existing[kRealFields];
        int existingIntegers[kIntegerFields];
        for (int f = 0; f < kRealFields; ++f) existing[f] = Real(i, f);
        for (int f = 0; f < kIntegerFields; ++f) existingIntegers[f] = Int(i, f);
        return Outranks(stored, integers, existing, existingIntegers);
    };
    return StoreWorst(stored, integers, matches, better);
}

}  // namespace kirvos
