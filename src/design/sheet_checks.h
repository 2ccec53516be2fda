// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design resistances of a sheet part and the sheet checks: support checks per ultimate combination
// (CheckCombination, declared in checks_hook.h) and span, shear and deflection checks on the
// envelopes (CheckSpans). Utilisations are in percent; action effects in N and N*mm per metre of
// sheet width; catalogue resistances (kN/m, kNm/m) are scaled by 1e3 / 1e6 before comparison.

#include <string>

#include "design/checks_hook.h"

namespace kirvos {

class KAIKKI_data;
class ProfiiliArvot;

// Check kinds are named in MitoitusTulosVektori, resistance kinds in ProfiiliArvot.

// Where a resistance is asked for: the support's bearing data, or the span of a diaphragm check.
struct SupportData {
    double width = 0.0;       // ss, support width, mm
    double overhang = 0.0;    // c, how far the sheet reaches beyond the support edge, mm
    bool doubled = false;     // sheets doubled over the support (support with a short piece)
    double ratio = 0.0;       // x of the interaction limit table (|M / Mr| in %)
    // betaV of EN 1993-1-3 6.1.7.3: (|V1| - |V2|) / (|V1| + |V2|) of the shears on the two sides of
    // the support, |V1| >= |V2|; 0 where they are equal (the bearing length is then the width).
    double shearAsymmetry = 0.0;
    double spanLength = 0.0;  // Ls of the diaphragm resistances, mm
};

// Design resistance of the sheet part at index in SheetParts, kind one of ProfiiliArvot's resistance
// kinds, in the catalogue's units (kNm/m, kN/m; the interaction limit a ratio), divided by the
// material factor of the kind. support may be null. An index outside SheetParts, or a missing
// profile value, gives 0.
double SheetResistance(const KAIKKI_data& model, int partIndex, int kind, const SupportData* support);

// Support widths count up to this in the support resistances, mm.
inline constexpr double kLongestBearing = 300.0;

// Web crippling under EN 1993-1-3 6.1.7.3 (the standard with one leading variable load). The
// bearing-length factor of (6.18), 0.5 + sqrt(0.02 la / t), for a bearing length la and a core
// thickness t (both mm, t > 0).
double CripplingFactor(double la, double t);
// The effective bearing length la of an intermediate support (category 2) of width ss: ss for
// betaV <= 0.2, 10 mm for betaV >= 0.3, linear in betaV between.
double CripplingBearingLength(double ss, double betaV);
// Whether the sheet ends within 1.5 h of the support (category 1, an end support) for the selected
// profile of height h.
bool BearsAsEndSupport(const KAIKKI_data& model, const SupportData& support);
// betaV of the shears on the two sides of a support (any signs); 0 when both are 0.
double ShearAsymmetry(double shearLeft, double shearRight);

// Limit of the moment-reaction interaction where the profile gives none (EN 1993-1-3 6.1.11
// (6.28c)).
inline constexpr double kDefaultInteractionLimit = 1.25;

// Twelve numbers "x0;..;x5;y0;..;y5": y interpolated linearly at x in the first interval holding it;
// kDefaultInteractionLimit when none does.
double InterpolateTable(double x, const std::string& text);
// The same on the numbers already read; ReadLimitTable reads them (missing numbers stay 0).
double InterpolateTable(double x, const double (&values)[12]);
void ReadLimitTable(const std::string& text, double (&values)[12]);

// The moment-reaction interaction limit (ProfiiliArvot::kInteractionLimit) of one thickness line, read once so that
// it can be evaluated for every support ratio without going back to the profile text.
struct InteractionLimit {
    double fixed = kDefaultInteractionLimit;  // without a support, or when the profile has no limit table
    bool hasTable = false;  // the limit is interpolated in table at the support's ratio
    double table[12] = {};
    double At(const SupportData* support) const;
};
InteractionLimit PrepareInteractionLimit(const ProfiiliArvot* data, int line);

// Position of support j (0-based) when x lies on it (within 0.01 mm), else -1.
int SupportAt(const KAIKKI_data& model, double x);

}  // namespace kirvos
