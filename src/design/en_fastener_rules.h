// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design resistances of one mechanical fastener by EN 1993-1-3 8.3: Table 8.1 (blind rivets),
// Table 8.2 (self-tapping and self-drilling screws) and Table 8.3 (cartridge-fired pins), with each
// table's range of validity. Plates: the sheet next to the head (t, fu) and the plate under it (t1,
// fu1: the supporting member or the other sheet). mm, N/mm2, N per fastener.

namespace kirvos {

enum class EnFastenerKind { kBlindRivet, kScrew, kPin };

// Why a fastener lies outside the range of validity of its table. The tables' resistances hold only
// inside it; outside, resistances come from tests (EN 1993-1-3 Section 9), which the program does not
// have. Stored in the connection result (LiitosTulosVektori::kReason).
enum EnValidity {
    kEnValid = 0,
    kEnDiameter = 1,          // d outside the table's range
    kEnThickerSheetAtHead = 2,  // the tables assume the thinner plate next to the head: t <= t1
    kEnPinSupportThin = 3,      // support thinner than the pin's diameter needs
    kEnTensionSheet = 4,        // tension: 0.5 mm <= t <= 1.5 mm
    kEnTensionSecondPlate = 5,  // tension: t1 >= 0.9 mm (screws, rivets)
    kEnTensionPinSupport = 6,   // tension: support at least 6.0 mm (pins)
    kEnNoWasherDiameter = 7,    // tension: the fastener data gives no washer (head) diameter
};

struct EnFastenerInput {
    EnFastenerKind kind = EnFastenerKind::kScrew;
    double d = 0.0;       // nominal diameter, mm
    double dw = 0.0;      // washer (or head) diameter under the sheet, mm; 0 = not given
    double pitch = 0.0;   // thread pitch s of a screw, mm; 0 = not given (taken as thicker than t1)
    double Fvk = 0.0;     // shear resistance of the fastener itself from tests, N
    double Ftk = 0.0;     // tension resistance of the fastener itself from tests (pins: pull-out), N
    double t = 0.0;       // design thickness of the sheet next to the head, mm
    double fu = 0.0;      // its ultimate strength, N/mm2
    double t1 = 0.0;      // thickness of the plate under the sheet (support member or other sheet), mm
    double fu1 = 0.0;     // its ultimate strength, N/mm2
    double spacing = 0.0;  // width of sheet per fastener across the fastener line, mm (net section)
    double gammaM2 = 1.25;
};

struct EnFastenerResult {
    double Fv = 0.0;  // shear of the fastener, Fv,Rk / gammaM2
    double Fb = 0.0;  // bearing of the sheet
    double Fn = 0.0;  // net section of the sheet, Anet fu / gammaM2 with Anet = t (spacing - d)
    double Fo = 0.0;  // pull-out from the plate under the sheet (0: not relevant, rivets)
    double Ft = 0.0;  // tension of the fastener, Ft,Rk / gammaM2
    double Fp = 0.0;  // pull-through of the sheet under static load, dw t fu / gammaM2
    double alpha = 0.0;  // bearing factor of Table 8.1 / 8.2 (0 for pins)
    int shearValidity = kEnValid;    // first failed condition of the table for shear
    int tensionValidity = kEnValid;  // first failed condition for tension (shear conditions aside)
};

// Pull-through of a fastener under repeated wind load is half the static value (Table 8.2/8.3).
constexpr double kEnWindPullThrough = 0.5;
// Position of the fasteners in the trough (EN 1993-1-3 8.3(7), Figure 8.2): one fastener in the middle
// of the trough keeps the whole pull-through resistance; more than one is taken at 0.7, the lowest
// factor of the figure.
constexpr double kEnOnePerTrough = 1.0;
constexpr double kEnSeveralPerTrough = 0.7;

// Fv,Rd at least this many times the plate resistance min(Fb,Rd, Fn,Rd): the sheet yields before the
// fastener shears (1.2 for rivets and screws, 1.5 for pins).
double EnDuctilityFactor(EnFastenerKind kind);

// Smallest support thickness for a pin of diameter d in shear (Table 8.3: 4.0 mm up to d = 3.7,
// 6.0 mm up to 4.5, 8.0 mm up to 5.2 and above).
double EnPinSupportNeeded(double d);

EnFastenerResult EnFastenerResistances(const EnFastenerInput& in);

// Ultimate strength fu of a sheet steel of yield strength fy by EN 10346 (S220GD ... S550GD).
// A yield strength that is no grade of the standard gets fu = fy, the lower bound.
double SheetUltimateStrength(double fy);

}  // namespace kirvos
