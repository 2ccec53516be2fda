// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fastener_filter.h"

#include "project/fastener_vector.h"

namespace kirvos {

namespace {

// Record fields (see KiinnikeVektori).
constexpr int kCategory = 0;
constexpr int kClass = 1;
constexpr int kKeyA = 2;
constexpr int kKeyB = 3;

constexpr int kSupportPlace = 1;
constexpr int kBothSeamPlaces = 4;  // category serving joints and side laps
constexpr int kRivetKindEntry = 1;  // at joints and side laps

// Material entry of a screw or nail from its two keys.
int ScrewMaterial(int keyA, int keyB) {
    // Keys outside 1 and 2 give -1, which is no material entry of the screw list.
    if ((keyA != 1 && keyA != 2) || (keyB != 1 && keyB != 2)) return -1;
    // For example keys (2, 1) give 2 * 1 + 0 = 2, the stainless entry; (1, 2) give 0 + 1 = 1.
    return 2 * (keyA - 1) + (keyB - 1);
}

}  // namespace

bool FastenerServesPlace(const KiinnikeVektori& fasteners, int record, int place) {
    if (record < 0 || record >= fasteners.Count()) return false;
    const int category = fasteners.Int(record, kCategory);
    // A category-4 record counts at joints and side laps but never at the supports.
    return category == place || (category == kBothSeamPlaces && (place == 2 || place == 3));
}

int FastenerKindEntry(const KiinnikeVektori& fasteners, int record, int place) {
    const int fastenerClass = fasteners.Int(record, kClass);
    if (place == kSupportPlace) {
        switch (fastenerClass) {
        case 1: return 0;
        case 2:
        case 3: return 1;
        case 5: return kNailKindEntry;
        default: return -1;
        }
    }
    // At joints and side laps only classes 1 and 4 have an entry, so a nail (class 5) is never
    // listed there.
    switch (fastenerClass) {
    case 1: return 0;
    case 4: return kRivetKindEntry;
    default: return -1;
    }
}

int FastenerMaterialEntry(const KiinnikeVektori& fasteners, int record, int place) {
    const int keyA = fasteners.Int(record, kKeyA);
    // A rivet's material comes from integer 2 alone: for example a key of 3 gives entry 2.
    if (place != kSupportPlace && FastenerKindEntry(fasteners, record, place) == kRivetKindEntry) {
        return (keyA >= 1 && keyA <= 4) ? keyA - 1 : -1;
    }
    // Screws at every place, and nails at the supports, take their material from both keys.
    return ScrewMaterial(keyA, fasteners.Int(record, kKeyB));
}

bool FastenerListed(const KiinnikeVektori& fasteners, int record, int place, int kind, int material) {
    // A negative kind means the kind list has no selection, and then nothing is listed.
    if (kind < 0 || !FastenerServesPlace(fasteners, record, place)) return false;
    if (FastenerKindEntry(fasteners, record, place) != kind) return false;
    // The material list is hidden for nails, so its entry must not filter them out.
    if (place == kSupportPlace && kind == kNailKindEntry) return true;
    return FastenerMaterialEntry(fasteners, record, place) == material;
}

}  // namespace kirvos
