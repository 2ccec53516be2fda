// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steel grades of the supporting structure (steelgrades.dat).
//
// Record (1 text, 2 integers, 3 reals): text 0 grade name; integer 0 grade kind (2 and 3 select the
// material factor row of the standard the connection check applies); integer 1 and reals 1, 2
// carried only; real 0 the grade's strength used by the connection check. Append order.

#include "records/record_vector.h"

namespace kirvos {

// What a project chooses of the steel-grade catalogue (saved with the project).
struct SteelGradeSelection {
    // Selected grade: -1 until a catalogue with records is loaded, then 0.
    int SelectedGrade = -1;
    // Thickness of the supporting member, mm (1.0 to 10.0 in the fastener window).
    double SupportThickness = 3.0;
};

class LujuusluokkaVektori : public DOFvektori, public SteelGradeSelection {
public:
    LujuusluokkaVektori(int capacity, int increment);
};

}  // namespace kirvos
