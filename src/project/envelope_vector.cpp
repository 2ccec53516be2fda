// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/envelope_vector.h"

#include <tuple>

#include "project/sorted_records.h"

namespace kirvos {

VerhoKayratVektori::VerhoKayratVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    DefineFields(0, kIntegerFields, kRealFields);
}

int VerhoKayratVektori::InsertPosition(const DOFalkio& record) const {
    // Tuples compare lexicographically: limit state first, then part, then element. Span, point
    // and x take no part in the order.
    const auto key = std::make_tuple(record.Int(kLimitState), record.Int(kPart), record.Int(kElement));
    // The first record whose key is strictly greater, so equal keys keep entry order. With keys
    // (1,2,3), (1,2,3), (1,2,5), a new (1,2,3) goes to position 2.
    return FirstOrderedAfter(Count(), [&](int i) {
        return std::make_tuple(Int(i, kLimitState), Int(i, kPart), Int(i, kElement)) > key;
    });
}

}  // namespace kirvos
