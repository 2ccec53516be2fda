#include "project/connection_result_vector.h"

#include <cmath>

namespace kirvos {

LiitosTulosVektori::LiitosTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

int LiitosTulosVektori::StoreMax(const double* reals, const int* integers) {
    const int type = integers[kType];
    const bool placeType = type >= kSupportPlace && type <= kSeamPlace;
    auto matches = [&](int i) { return placeType && std::fabs(Real(i, kX) - reals[kX]) < kSamePlace; };
    auto better = [&](int i) {
        return reals[kCount] > Real(i, kCount) ||
               (reals[kCount] == Real(i, kCount) && reals[kUtilisation] > Real(i, kUtilisation));
    };
    return StoreWorst(reals, integers, matches, better);
}

}  // namespace kirvos
