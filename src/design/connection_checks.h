// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fastener checks of the places where a sheet part is fastened: to a support, to other sheets at a
// joint within a span and along its side lap (the place types of LiitosTulosVektori). Forces are N
// per metre of sheet width; resistances N per fastener; utilisations %.

#include "design/en_fastener_rules.h"
#include "project/connection_result_vector.h"

namespace kirvos {

class KAIKKI_data;

// Place types and governing checks are named in LiitosTulosVektori.

// Design resistances of one fastener (N) in the sheet (t, fs) and a second plate (t2, f2).
struct FastenerResistances {
    double Fv = 0.0;  // shear of the fastener
    double Fb = 0.0;  // bearing of the sheet
    double Fo = 0.0;  // pull-out from the second plate (support and joint places)
    double Ft = 0.0;  // tension of the fastener
    double Fp = 0.0;  // pull-through of the sheet (support and joint places)
    double Fn = 0.0;  // net section of the sheet (EN rules only; 0 = not checked)
};

struct FastenerData {
    int fastenerClass = 1;  // 1..4 screws and rivets, 5 powder-actuated nail
    int material = 1;       // 2: variant with sealing washer (reduced resistances)
    double d = 0.0;         // diameter, mm
    double Fvk = 0.0;       // characteristic shear resistance, kN
    double Ftk = 0.0;       // characteristic tension resistance, kN (<= 0: 1.2 Fvk)
    double dw = 0.0;        // washer (head) diameter under the sheet, mm (0: not given; EN rules)
    double pitch = 0.0;     // thread pitch of a screw, mm (0: not given; EN rules)
};

// Resistances at a place of the type; gammaF is the material factor of fasteners; t, t2 mm;
// fs, f2 N/mm2 (already divided by their material factors).
FastenerResistances ComputeFastenerResistances(const FastenerData& fastener, int type, double gammaF, double t,
                                               double fs, double t2, double f2);

// Checks one place of the sheet part at partIndex in SheetParts and keeps the worst result per place
// in ConnectionResults. F0 in-plane shear, F1 transverse force (N/m), F2 total plate thickness at a
// joint (mm; 0 or less: the second plate is as thick as the sheet). reals and integers are a result
// record (LiitosTulosVektori's field counts) holding the place's x (kX) and its support index, 0 or
// part number (kPlace). selector 0 runs every check. A type without a selected fastener is skipped.
void CheckConnection(KAIKKI_data& model, double F0, double F1, double F2, double* reals, int type, int selector,
                     int partIndex, int* integers);

// Everything a place's checks need besides its forces, fixed for a sheet part at one place while
// the combinations of a calculation are checked: the fastener, its resistances and how the forces
// act on it.
struct ConnectionPlace {
    bool valid = false;  // false: no fastener selected for the type
    int type = 0;
    FastenerData fastener;
    FastenerResistances resistances;
    double n0 = 1.0;           // fasteners per metre (1 without profile data)
    double cosPhi = 0.0;       // web angle at a joint: the transverse force splits along and across
    double sinPhi = 1.0;
    bool forMaximum = false;   // joint fastenings take the whole in-plane force
    // Under the EN standard the resistances are EN 1993-1-3 8.3's (Tables 8.1 to 8.3); en holds
    // the plates and fastener they were computed for, enResult the resistances and validity.
    bool enRules = false;
    EnFastenerInput en;
    EnFastenerResult enResult;
};

// The place of CheckConnection's arguments F2, type and partIndex.
ConnectionPlace PrepareConnection(const KAIKKI_data& model, double F2, int type, int partIndex);
// CheckConnection at a prepared place.
void CheckConnection(KAIKKI_data& model, const ConnectionPlace& place, double F0, double F1, double* reals,
                     int* integers);
// What CheckConnection would store, without storing it: fills the result record (reals and integers
// as CheckConnection takes them) and returns true; false when the place has no fastener.
bool ConnectionOutcome(const KAIKKI_data& model, const ConnectionPlace& place, double F0, double F1, double* reals,
                       int* integers);
// How hard the forces load the place's fasteners, as one number: with F0 the same, a larger demand
// never gives fewer fasteners, nor as many at a lower utilisation (StoreMax's order). So at a place
// whose F0 does not change between combinations, a combination with a lower demand than one already
// checked there cannot change the stored result. Any change of the rules must keep this true.
double ConnectionDemand(const ConnectionPlace& place, double F0, double F1);

}  // namespace kirvos
