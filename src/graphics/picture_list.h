// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts listed beside the structure picture, in one of four views: 0 the sheet parts, 1 the
// sheet parts by thickness, 2 the sheeting's totals, 3 the overlaps along the sheeting. Read from
// the project (its sheet parts, spans, supports, profile and, after a calculation, its
// utilisations) with the user-interface texts; nothing is computed beyond sums and masses.

#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

// The list's lines for the view (another value gives an empty list).
std::vector<std::string> PictureListLines(const KAIKKI_data& model, int view);

}  // namespace kirvos
