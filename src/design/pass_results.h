// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of the support and fastener checks while the ultimate combinations of one calculation
// pass are checked, stored into DesignResults and ConnectionResults as if each had been stored at
// once (StoreMax), but with one search of the tables per place instead of one per combination.
//
// The first combination stores at once, so every place gets its record where and when it would have.
// Every later combination offers its results in the same order (the same places are checked in the
// same order in every combination of a pass); each call keeps the worst result offered to it, by the
// table's own order (Outranks), the first of equal ones, and Finish stores those, in the order in which
// they were found. Each record then ends as the worst of all results offered to it, the first of equal
// ones, as storing every result at once leaves it. A combination whose calls do not match the first
// one's places stores what is kept and then stores at once again.
//
// Fasteners: a place whose combination does not load it more (ConnectionDemand) than an earlier one
// already did cannot change its record, so its checks are not run at all.

#include <cstddef>
#include <vector>

#include "project/check_result_vector.h"

namespace kirvos {

class KAIKKI_data;
struct ConnectionPlace;

class PassResults {
public:
    explicit PassResults(KAIKKI_data& model) : model_(model) {}

    // The checks of combination (its index in the list) follow.
    void Begin(int combination);
    // A sheet check result, as MitoitusTulosVektori::StoreMax takes it.
    void Design(int part, int kind, int span, double x, double utilisation, double value, double second,
                double third = 0.0, double shearRatio = 0.0);
    // A fastener place checked with the forces F0 and F1 (CheckConnection); x and place as in the
    // result record.
    void Connection(const ConnectionPlace& place, double F0, double F1, double x, int placeIndex);
    // Stores what is kept. Must be called after the last combination (the destructor does it too).
    void Finish();
    ~PassResults() { Finish(); }
    PassResults(const PassResults&) = delete;
    PassResults& operator=(const PassResults&) = delete;

private:
    enum Mode { kDirect, kFirst, kKeep };
    struct Slot {
        int key[3] = {};      // part or type, kind or place, span
        double x = 0.0;
        int found = -1;       // combination of the kept result; -1 none
        double demand = -1.0; // fasteners: the largest demand checked so far, under in-plane force f0
        double f0 = 0.0;
        double reals[CheckResultVektori::kRealFields] = {};
        int integers[CheckResultVektori::kIntegerFields] = {};
    };
    // The slot of the next call when it is kept (mode kKeep and the call matches), else null; in mode
    // kFirst the call's slot is laid down.
    Slot* Next(std::vector<Slot>& slots, std::size_t& next, const int* key, double x);
    void Store(std::vector<Slot>& slots, bool design);

    KAIKKI_data& model_;
    Mode mode_ = kDirect;
    bool ready_ = false;  // slots laid down by a complete first combination
    int combination_ = 0;
    std::vector<Slot> design_, connection_;
    std::size_t nextDesign_ = 0, nextConnection_ = 0;
};

}  // namespace kirvos
