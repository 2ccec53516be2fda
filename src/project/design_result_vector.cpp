#include "project/design_result_vector.h"

#include <cmath>

namespace kirvos {

MitoitusTulosVektori::MitoitusTulosVektori(int capacity, int increment)
    : CheckResultVektori(capacity, increment) {}

int MitoitusTulosVektori::StoreMax(const double* reals, const int* integers) {
    const int kind = integers[kKind];
    auto matches = [&](int i) {
        if (Int(i, kKind) != kind) return false;
        return kind <= kLastSupportKind ? Real(i, kX) == reals[kX] : Int(i, kSpan) == integers[kSpan];
    };
    auto better = [&](int i) {
        const double stored = Real(i, kUtilisation);
        if (reals[kUtilisation] > stored) return true;
        return reals[kUtilisation] == stored && kind == kDeflection &&
               std::fabs(reals[kValue]) > std::fabs(Real(i, kValue));
    };
    return StoreWorst(reals, integers, matches, better);
}

}  // namespace kirvos
