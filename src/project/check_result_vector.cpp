// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/check_result_vector.h"

#include <tuple>

#include "project/sorted_records.h"

namespace kirvos {

// Declares the record shape that both result tables share: no text fields, kIntegerFields integers
// and kRealFields reals.
CheckResultVektori::CheckResultVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    DefineFields(0, kIntegerFields, kRealFields);
}

int CheckResultVektori::InsertPosition(const DOFalkio& record) const {
    const auto key = std::make_tuple(record.Int(kKeyGroup), record.Real(kKeyX), record.Int(kKeyCheck));
    // The position is the first record whose (group, x, check) tuple is strictly greater than the
    // new one, so a new record goes after any equal keys. For example, with stored keys (1, 100,
    // 2) and (1, 200, 0), a new (1, 100, 2) gets position 1.
    return FirstOrderedAfter(Count(), [&](int i) {
        return std::make_tuple(Int(i, kKeyGroup), Real(i, kKeyX), Int(i, kKeyCheck)) > key;
    });
}

// The same predicate search works here because the group is the leading field of the sort order.
int CheckResultVektori::FirstOfKey(int key) const {
    return FirstOrderedAfter(Count(), [&](int i) { return Int(i, kKeyGroup) >= key; });
}

int CheckResultVektori::Replace(int index, const double* reals, const int* integers) {
    // The replacement may carry another x (or kind); re-inserting it keeps the table in its order.
    if (Real(index, kKeyX) == reals[kKeyX] && Int(index, kKeyCheck) == integers[kKeyCheck]) {
        // Only x and check are compared, because StoreWorst calls this only within the run of the
        // same group. So an unchanged key lets the record change in place without leaving its
        // order.
        Change(index, nullptr, reals, integers);
        return index;
    }
    // Removing before adding keeps the count unchanged, and Add then places the record by its new
    // key. The returned index is the new position.
    Remove(index);
    return Add(nullptr, reals, integers);
}

}  // namespace kirvos
