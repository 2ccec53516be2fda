// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fastener checks of a place under the EN standard: the resistances of EN 1993-1-3 8.3 for the
// catalogue's fastener kinds, the conditions Fv,Rd >= 1.2 min(Fb,Rd, Fn,Rd) (1.5 for pins), the
// position and repeated-wind reductions of the pull-through resistance, the combined shear and
// tension check of 8.3(8), and the range of validity of the table. Forces N per metre of sheet width.

#include "design/connection_checks.h"

namespace kirvos {

class KAIKKI_data;

// Kind of a catalogue fastener class (1 to 3 screws, 4 blind rivets, 5 pins).
EnFastenerKind EnKindOfClass(int fastenerClass);

// Fills place.en, place.enResult and place.resistances for the sheet (t, fy: design thickness and
// yield strength) and the plate under it (t1, fu1), with the fastener spacing from place.n0.
void PrepareEnConnection(ConnectionPlace& place, double gammaM2, double t, double fy, double t1, double fu1);

// The checks of a support or joint place with in-plane shear S and tension T per metre: fills the
// result record (LiitosTulosVektori's fields) and returns true. The outcome never decreases as S or
// T grows (ConnectionDemand relies on it).
bool EnRibPlaceChecks(const ConnectionPlace& place, double S, double T, double* reals, int* integers);
// The checks of a side lap with shear S per metre, the same way.
bool EnSeamChecks(const KAIKKI_data& model, const ConnectionPlace& place, double S, double* reals, int* integers);

}  // namespace kirvos
