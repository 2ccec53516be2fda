// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/effective_section.h"

#include <algorithm>  // std::min, std::max
#include <cmath>
#include <numbers>  // std::numbers::pi

#include "project/profile_catalogue.h"  // kOriginCalculated

namespace kirvos {

namespace {

constexpr double kE = 210000.0;          // N/mm2
constexpr double kZinc = 0.04;           // mm, both sides of Z275
constexpr double kSteelDensity = 7850.0;  // kg/m3
constexpr double kZincMass = 0.275;      // kg per m2 of coil, both sides
constexpr double kCornerRadius = 5.0;    // inner radius at the webs, mm
// A section fully used at the ultimate state (loads 1.35 to 1.5 times the serviceability loads)
// carries about fy / 1.5 under the serviceability loads.
constexpr double kServiceStressShare = 1.0 / 1.5;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Reduction factor of an internal compression element (EN 1993-1-5 4.4(2)) whose compressed edge
// carries sigma <= fy; psi the stress ratio of its edges.
double RhoInternal(double b, double t, double fy, double psi, double sigma) {
    double k;
    if (psi >= 0.0) k = 8.2 / (1.05 + psi);
    else if (psi > -1.0) k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    else if (psi > -3.0) k = 5.98 * (1.0 - psi) * (1.0 - psi);
    else k = 5.98 * 16.0;
    const double eps = std::sqrt(235.0 / fy);
    const double lambda = (b / t) / (28.4 * eps * std::sqrt(k)) * std::sqrt(sigma / fy);
    if (lambda <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1.0;
    return std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
}

// A straight plate strip from height z1 to z2 of the given length and thickness.
struct Strip {
    double z1, z2, length, t;
    double Area() const { return length * t; }
    double Centre() const { return 0.5 * (z1 + z2); }
    double OwnI() const { return Area() * (z2 - z1) * (z2 - z1) / 12.0; }
};

struct Properties {
    double area, centroid, i;
};

Properties SectionProperties(const std::vector<Strip>& strips) {
    double a = 0.0, moment = 0.0;
    for (const Strip& s : strips) {
        a += s.Area();
        moment += s.Area() * s.Centre();
    }
    const double za = moment / a;
    double i = 0.0;
    for (const Strip& s : strips) i += s.OwnI() + s.Area() * (s.Centre() - za) * (s.Centre() - za);
    return {a, za, i};
}

double WebInPlan(const SectionOutline& o) { return o.geometry.height / std::tan(Radians(o.geometry.webAngle)); }
bool Perforated(const SectionOutline& o) { return o.holeDiameter > 0.0 && o.holePitch > 0.0; }

struct Bending {
    double i;  // mm4 per rib
    double w;  // mm3 per rib
};

// The effective section whose compressed flange carries sigma.
Bending EffectiveBending(const SectionOutline& o, double t, bool positive, double sigma) {
    const double bt = o.geometry.topFlange, bw = WebInPlan(o), bb = BottomFlange(o);
    const double h = o.geometry.height, fy = o.fy;
    const double sw = std::hypot(h, bw);
    double twEff = t, twGross = t;
    if (Perforated(o)) {
        const double d = o.holeDiameter, a = o.holePitch;
        twGross = 1.18 * t * (1.0 - d / (0.9 * a));
        twEff = t * std::cbrt(1.18 * (1.0 - d / a));
    }
    // Heights from the tension flange: the compressed flange always at z = h.
    const double bc = positive ? bt : bb, bten = positive ? bb : bt;
    const Strip flangeC{h, h, RhoInternal(bc, t, fy, 1.0, sigma) * bc, t};
    const Strip flangeT{0.0, 0.0, bten, t};
    // Neutral axis with the effective compression flange and gross webs.
    const double za0 =
        SectionProperties({flangeC, flangeT, {0.0, h, sw, twGross}, {0.0, h, sw, twGross}}).centroid;
    // Web stress ratio: compression at z = h, psi = sigma(0) / sigma(h).
    const double psi = -za0 / (h - za0);
    const double rhoW = RhoInternal(sw, twEff, fy, psi, sigma);
    double bcomp, be1, be2;
    if (psi < 0.0) {
        bcomp = sw / (1.0 - psi);
        const double beff = rhoW * bcomp;
        be1 = 0.4 * beff;
        be2 = 0.6 * beff;
    } else {
        bcomp = sw;
        const double beff = rhoW * sw;
        be1 = 2.0 * beff / (5.0 - psi);
        be2 = beff - be1;
    }
    const double hole = bcomp - be1 - be2;  // ineffective slant length
    std::vector<Strip> strips = {flangeC, flangeT};
    for (int web = 0; web < 2; ++web) {
        if (hole > 1e-9) {
            // From the compressed flange down: be1 effective, the hole, the rest effective.
            const double zBe1 = h - be1 * h / sw;
            const double zHoleEnd = zBe1 - hole * h / sw;
            strips.push_back({zBe1, h, be1, twEff});
            strips.push_back({0.0, zHoleEnd, zHoleEnd / h * sw, twEff});
        } else {
            strips.push_back({0.0, h, sw, twEff});
        }
    }
    const Properties p = SectionProperties(strips);
    return {p.i, p.i / std::max(p.centroid, h - p.centroid)};
}

double CripplingThickness(const SectionOutline& o, double t) {
    if (!Perforated(o)) return t;
    const double ratio = o.holeDiameter / o.holePitch;
    return t * std::pow(1.0 - ratio * ratio, 1.5);
}

// One web under a local transverse force, N (EN 1993-1-3 6.1.7.3).
double WebCrippling(const SectionOutline& o, double t, double alpha, double bearing) {
    const double tc = CripplingThickness(o, t);
    const double phi = o.geometry.webAngle;
    return alpha * tc * tc * std::sqrt(o.fy * kE) * (1.0 - 0.1 * std::sqrt(kCornerRadius / tc)) *
           (0.5 + std::sqrt(0.02 * bearing / tc)) * (2.4 + (phi / 90.0) * (phi / 90.0));
}

// Shear buckling of one web, N (EN 1993-1-3 6.1.5).
double WebShear(const SectionOutline& o, double t) {
    const double h = o.geometry.height;
    const double sw = std::hypot(h, WebInPlan(o));
    const double tv = Perforated(o) ? t * std::cbrt(1.18 * (1.0 - o.holeDiameter / o.holePitch)) : t;
    const double lambda = 0.346 * (sw / tv) * std::sqrt(o.fy / kE);
    double fbv;
    if (lambda <= 0.83) fbv = 0.58 * o.fy;
    else if (lambda < 1.40) fbv = 0.48 * o.fy / lambda;
    else fbv = 0.67 * o.fy / (lambda * lambda);
    return (h / std::sin(Radians(o.geometry.webAngle))) * tv * fbv;
}

// kg/m2 covered at nominal thickness tN with its coating.
double Mass(const SectionOutline& o, double nominal) {
    double web = 2.0 * std::hypot(o.geometry.height, WebInPlan(o));
    if (Perforated(o)) {
        const double d = o.holeDiameter, a = o.holePitch;
        web *= 1.0 - (std::numbers::pi * d * d / 4.0) / (a * a * std::sqrt(3.0) / 2.0);
    }
    const double developed = (o.geometry.topFlange + BottomFlange(o) + web) / o.geometry.pitch;
    return developed * (kSteelDensity * (nominal - kZinc) / 1000.0 + kZincMass);
}

}  // namespace

double BottomFlange(const SectionOutline& outline) {
    return outline.geometry.pitch - outline.geometry.topFlange - 2.0 * WebInPlan(outline);
}

bool InWebCripplingScope(const SectionOutline& outline, double core) {
    return outline.geometry.height / core <= 200.0 * std::sin(Radians(outline.geometry.webAngle));
}

SectionValues CalculateSection(const SectionOutline& o, double nominal) {
    SectionValues v;
    // The core thickness as the tables give it, to the micrometre.
    const double t = std::round((nominal - kZinc) * 1000.0) / 1000.0;
    const double ribs = 1000.0 / o.geometry.pitch;
    const double webs = 2.0 * ribs;
    v.core = t;
    v.mass = Mass(o, nominal);
    v.iPos = EffectiveBending(o, t, true, kServiceStressShare * o.fy).i * ribs / 1e4;
    v.iNeg = EffectiveBending(o, t, false, kServiceStressShare * o.fy).i * ribs / 1e4;
    v.mPos = EffectiveBending(o, t, true, o.fy).w * ribs * o.fy / 1e6;
    v.mNeg = EffectiveBending(o, t, false, o.fy).w * ribs * o.fy / 1e6;
    v.rInt = WebCrippling(o, t, 0.15, kCalculatedBearing) * webs / 1e3;
    v.rEnd = WebCrippling(o, t, 0.075, 10.0) * webs / 1e3;
    v.shear = WebShear(o, t) * webs / 1e3;
    return v;
}

ProfileTable CalculatedProfileTable(const std::string& name, const SectionOutline& outline,
                                    const std::vector<double>& nominals, std::vector<std::string>& messages) {
    ProfileTable table;
    table.name = name;
    table.origin = kOriginCalculated;
    table.geometry = outline.geometry;
    table.geometry.bottomFlange = BottomFlange(outline);
    if (!(table.geometry.bottomFlange > 0.0)) {
        messages.push_back("outline: the top flange and the webs fill the rib pitch; no room for a bottom flange");
        return table;
    }
    for (double nominal : nominals) {
        const SectionValues v = CalculateSection(outline, nominal);
        if (!InWebCripplingScope(outline, v.core)) {
            messages.push_back("thickness " + std::to_string(nominal).substr(0, 4) +
                               " mm: the web is too slender for the web crippling rule (h / t > 200 sin(phi)); left out");
            continue;
        }
        ProfileRow row;
        row.nominal = nominal;
        row.core = v.core;
        row.fy = outline.fy;
        row.mass = v.mass;
        row.iPos = v.iPos;
        row.iNeg = v.iNeg;
        row.mPos = v.mPos;
        row.mNeg = v.mNeg;
        row.bearing = kCalculatedBearing;
        row.rInt = v.rInt;
        row.rEnd = v.rEnd;
        row.shear = v.shear;
        table.rows.push_back(row);
    }
    return table;
}

}  // namespace kirvos
