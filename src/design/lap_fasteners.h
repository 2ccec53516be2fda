// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side lap of a sheet part as the results give it: of the part's side-lap records the one with
// the most fasteners per metre (then the higher utilisation; a record with neither above 0 is no
// result), and the spacing of those fasteners along the lap.

namespace kirvos {

class LiitosTulosVektori;

// Index of the governing side-lap record of sheet part `part`, -1 when it has none.
int GoverningLapRecord(const LiitosTulosVektori& results, int part);

// Spacing of the fasteners along a side lap, mm: 1000 mm / (fasteners per metre) rounded down to
// whole 10 mm; 0 without fasteners per metre.
double LapSpacing(double perMetre);

}  // namespace kirvos
