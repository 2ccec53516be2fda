// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section values of a trapezoidal sheet calculated from its outline and steel, per metre of
// width, by the EN 1993-1-3 / EN 1993-1-5 rules: effective second moments for the deflections,
// elastic moment resistances, web crippling at the supports and shear buckling of the webs. The
// values are calculated, not tested; a profile made of them says so (kOriginCalculated).
//
// Model (one rib, one pitch):
//   * sharp-cornered centre-line section: top flange bt at z = h, two webs of plan width bw, bottom
//     flange bb at z = 0; the inner corner radius (5 mm) only enters web crippling;
//   * core thickness t = tN - 0.04 mm (Z275 coating, 0.02 mm a side);
//   * positive bending = sagging = top flange in compression;
//   * compressed flange: internal element, k_sigma = 4 (EN 1993-1-5 4.4);
//   * webs: EN 1993-1-5 Table 4.1 with the stress ratio of the section with the effective
//     compression flange and gross webs (EN 1993-1-5 4.4(3));
//   * Mc,Rk = W_eff,min fy (EN 1993-1-3 6.1.4.1) from the effective section at fy;
//   * I_eff from the effective section at the serviceability stress fy / 1.5 (EN 1993-1-3 7.1(3)):
//     the plate slenderness becomes lambda_p sqrt(sigma / fy) (EN 1993-1-5 E.2);
//   * web crippling EN 1993-1-3 6.1.7.3 (sheeting): alpha 0.15 at an intermediate support over
//     100 mm, 0.075 at an end support over 10 mm, per web;
//   * shear buckling EN 1993-1-3 6.1.5, Table 6.1 without stiffening at the support;
//   * perforated webs (holes d on a triangular pitch a): t_a = 1.18 t (1 - d / (0.9 a)) for gross
//     properties, t_b = t (1.18 (1 - d / a))^(1/3) for effective properties and shear,
//     t_c = t (1 - (d / a)^2)^(3/2) for web crippling.
// Units: lengths mm, stresses N/mm2; results per metre of width in cm4/m, kNm/m, kN/m, kg/m2.

#include <string>
#include <vector>

#include "project/profile_table.h"

namespace kirvos {

struct SectionOutline {
    ProfileGeometry geometry;  // cover, pitch, height, web angle, top flange (the bottom flange
                               // is what the webs and the top flange leave of the pitch)
    double fy = 350.0;         // N/mm2
    double holeDiameter = 0.0;  // perforated webs: hole diameter and triangular pitch, mm; 0 none
    double holePitch = 0.0;
};

// The values of one nominal thickness.
struct SectionValues {
    double core = 0.0;  // mm
    double mass = 0.0;  // kg/m2
    double iPos = 0.0, iNeg = 0.0;  // cm4/m
    double mPos = 0.0, mNeg = 0.0;  // kNm/m
    double rInt = 0.0, rEnd = 0.0;  // kN/m
    double shear = 0.0;             // kN/m
};

// Bearing length of the intermediate support resistance, mm.
inline constexpr double kCalculatedBearing = 100.0;

// The plan width of the bottom flange, mm; not above 0 when the outline leaves no room for it.
double BottomFlange(const SectionOutline& outline);
// Whether the web crippling rule covers the web at core thickness t (h / t <= 200 sin(phi)).
bool InWebCripplingScope(const SectionOutline& outline, double core);
// The values at nominal thickness tN (the outline must leave room for the bottom flange).
SectionValues CalculateSection(const SectionOutline& outline, double nominal);

// A profile table of the calculated values of the thicknesses within the rule's scope, origin
// "calculated from the cross-section". Messages name what could not be calculated (no bottom
// flange; a thickness outside the web crippling rule, left out); the table holds no rows then.
ProfileTable CalculatedProfileTable(const std::string& name, const SectionOutline& outline,
                                    const std::vector<double>& nominals, std::vector<std::string>& messages);

}  // namespace kirvos
