// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/sheet_part_vector.h"

#include <cstdlib>

namespace kirvos {

PiirtoOsatVektori::PiirtoOsatVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    // Every record gets 2 texts, 5 integers and 10 reals, the shape the field numbers in the
    // header refer to.
    DefineFields(2, 5, 10);
}

void PiirtoOsatVektori::SetWorkingText(std::string_view text) {
    // substr keeps at most kWorkingTextMax bytes; a shorter text is taken whole.
    WorkingText.assign(text.substr(0, kWorkingTextMax));
}

void PiirtoOsatVektori::ResetWorking(std::string_view text) {
    SetWorkingText(text);
    WorkingThickness = 0;
    WorkingLayers = 0;
}

void PiirtoOsatVektori::ClearCheckResults() {
    for (int i = 0; i < Count(); ++i) {
        SetText(i, kCheckName, std::string_view());
        // Only reals 4 to 8 are reset; the start, end and model extent in reals 0 to 3 stay.
        for (int f = kSpanUse; f <= kOverallUse; ++f) SetReal(i, f, -1.0);
    }
}

int PiirtoOsatVektori::GoverningPart() const {
    int governing = -1;
    for (int i = 0; i < Count(); ++i) {
        // The strict comparison keeps the first of equal utilisations; records with part number 0
        // or below, such as short support pieces, are skipped.
        if (IsPart(i) && (governing < 0 || Real(i, kOverallUse) > Real(governing, kOverallUse))) governing = i;
    }
    return governing;
}

int PiirtoOsatVektori::AssignThickness(int value) {
    int open = 0;
    for (int i = 0; i < Count(); ++i) {
        // Counted in a separate pass so the result reflects thicknesses before this call changes
        // any.
        if (IsPart(i) && Int(i, kThickness) < 1) ++open;
    }
    for (int i = 0; i < Count(); ++i) {
        if (!IsPart(i)) continue;
        const int t = Int(i, kThickness);
        if (value != 0) {
            // With value 5: thickness 0 becomes 5, -3 at 120 % becomes 5, -3 at 80 % stays -3, a
            // positive 2 stays.
            if (t == 0 || (t < 0 && Real(i, kOverallUse) > 100.0)) SetInt(i, kThickness, value);
        } else {
            // A tentative -3 becomes 3, making the choice final.
            SetInt(i, kThickness, std::abs(t));
        }
    }
    return open;
}

}  // namespace kirvos
