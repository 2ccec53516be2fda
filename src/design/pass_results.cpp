// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/pass_results.h"

#include <algorithm>  // std::stable_sort, std::max, std::copy

#include "design/connection_checks.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

using Check = MitoitusTulosVektori;
using Connection = LiitosTulosVektori;

}  // namespace

// The mode moves from kDirect to kFirst, which lays down new slots, and on the next Begin to
// kKeep. After a mismatch, Finish sets kDirect with ready_ false, so the following Begin starts a
// fresh first combination.
void PassResults::Begin(int combination) {
    if (mode_ == kFirst) ready_ = true;
    combination_ = combination;
    // Each combination's calls are matched from the first slot again.
    nextDesign_ = nextConnection_ = 0;
    if (ready_) {
        mode_ = kKeep;
    } else {
        mode_ = kFirst;
        design_.clear();
        connection_.clear();
    }
}

// In kFirst the returned pointer is valid only until the next push_back, so callers use it at
// once.
PassResults::Slot* PassResults::Next(std::vector<Slot>& slots, std::size_t& next, const int* key, double x) {
    if (mode_ == kDirect) return nullptr;
    if (mode_ == kFirst) {
        Slot slot;
        std::copy(key, key + 3, slot.key);
        slot.x = x;
        slots.push_back(slot);
        ++next;
        return &slots.back();
    }
    if (next < slots.size()) {
        Slot& slot = slots[next];
        // A match needs the same key and an exactly equal x.
        if (std::equal(key, key + 3, slot.key) && slot.x == x) {
            ++next;
            return &slot;
        }
    }
    // Not the place the first combination checked here: store what is kept and go on at once.
    Finish();
    return nullptr;
}

void PassResults::Design(int part, int kind, int span, double x, double utilisation, double value, double second,
                         double third, double shearRatio) {
    double reals[Check::kRealFields] = {};
    int integers[Check::kIntegerFields] = {};
    integers[Check::kPart] = part;
    integers[Check::kKind] = kind;
    integers[Check::kSpan] = span;
    reals[Check::kX] = x;
    reals[Check::kUtilisation] = utilisation;
    reals[Check::kValue] = value;
    reals[Check::kSecond] = second;
    reals[Check::kThird] = third;
    reals[Check::kShearRatio] = shearRatio;
    const int key[3] = {part, kind, span};
    Slot* slot = Next(design_, nextDesign_, key, x);
    // In kFirst and kDirect every result goes straight to the table.
    if (mode_ != kKeep || slot == nullptr) {
        model_.DesignResults.StoreMax(reals, integers);
        return;
    }
    reals[Check::kUtilisation] = CheckResultVektori::WithoutRoundOff(utilisation);
    // Only a strictly outranking result replaces the kept one, so the first of equal results
    // stays.
    if (slot->found < 0 || Check::Outranks(reals, integers, slot->reals)) {
        slot->found = combination_;
        std::copy(reals, reals + Check::kRealFields, slot->reals);
        std::copy(integers, integers + Check::kIntegerFields, slot->integers);
    }
}

void PassResults::Connection(const ConnectionPlace& place, double F0, double F1, double x, int placeIndex) {
    if (!place.valid) return;  // no fastener chosen for the place: nothing is checked
    double reals[Connection::kRealFields] = {};
    int integers[Connection::kIntegerFields] = {};
    reals[Connection::kX] = x;
    integers[Connection::kPlace] = placeIndex;
    const int key[3] = {place.type, placeIndex, 0};
    const double demand = ConnectionDemand(place, F0, F1);
    Slot* slot = Next(connection_, nextConnection_, key, x);
    const bool keep = mode_ == kKeep && slot != nullptr;
    // Loaded less than in a combination already checked here, with the same in-plane force.
    if (keep && slot->f0 == F0 && demand < slot->demand) return;
    if (!ConnectionOutcome(model_, place, F0, F1, reals, integers)) return;
    if (slot != nullptr) {
        // The demand tracks the largest value under one F0; a different F0 restarts it. In kFirst
        // the slot records this too, although the result is stored at once.
        slot->demand = slot->f0 == F0 ? std::max(slot->demand, demand) : demand;
        slot->f0 = F0;
    }
    if (!keep) {
        model_.ConnectionResults.StoreMax(reals, integers);
        return;
    }
    reals[Connection::kUtilisation] = CheckResultVektori::WithoutRoundOff(reals[Connection::kUtilisation]);
    if (slot->found < 0 || Connection::Outranks(reals, integers, slot->reals, slot->integers)) {
        slot->found = combination_;
        std::copy(reals, reals + Connection::kRealFields, slot->reals);
        std::copy(integers, integers + Connection::kIntegerFields, slot->integers);
    }
}

// Slots with nothing kept (found -1) are skipped.
void PassResults::Store(std::vector<Slot>& slots, bool design) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].found >= 0) order.push_back(i);
    }
    // In the order found: by combination, and within one in the order of the calls.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return slots[a].found < slots[b].found; });
    for (const std::size_t i : order) {
        if (design) {
            model_.DesignResults.StoreMax(slots[i].reals, slots[i].integers);
        } else {
            model_.ConnectionResults.StoreMax(slots[i].reals, slots[i].integers);
        }
    }
    // Cleared so that a second Finish, such as the destructor's, stores nothing twice.
    slots.clear();
}

void PassResults::Finish() {
    Store(design_, true);
    Store(connection_, false);
    ready_ = false;
    mode_ = kDirect;
}

}  // namespace kirvos
