// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/sheet_properties.h"

#include <algorithm>
#include <cstdlib>

#include "project/project_model.h"

namespace kirvos {

namespace {

// Profile value groups read here (line m = thickness line).
constexpr int kGeneralGroup = 2;       // line 2 covering width, line 3 rib pitch (mm)
// Value group of the core thickness, read per thickness line by Thickness and so summed by
// TotalThickness.
constexpr int kCoreThicknessGroup = 12;
constexpr int kMassGroup = 21;         // kg/m2
// Second moments of area for positive and negative bending, read per thickness line;
// SectionStiffness scales both by the doubling multiplier and blends or picks them by the
// standard.
constexpr int kInertiaPositive = 31;   // cm4/m
constexpr int kInertiaNegative = 32;   // cm4/m

}  // namespace

const ProfiiliArvot* SelectedProfileData(const KAIKKI_data& model) {
    return model.Profiles.ProfileData(model.Profiles.SelectedProfile);
}

// Returns the first row whose kNumber matches; part numbers of 0 or below never match and give -1,
// like a number not found.
int SheetPartIndex(const PiirtoOsatVektori& parts, int partNumber) {
    if (partNumber <= 0) return -1;
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.Int(i, PiirtoOsatVektori::kNumber) == partNumber) return i;
    }
    return -1;
}

int ThicknessLine(const PiirtoOsatVektori& parts, int index) {
    const int m = std::abs(parts.Int(index, PiirtoOsatVektori::kThickness));
    return m == 0 ? 1 : m;
}

void NameSheetThicknesses(KAIKKI_data& model) {
    const ProfiiliArvot* data = SelectedProfileData(model);
    if (data == nullptr) return;
    constexpr int kThicknessGroup = 11;  // the profile's thickness names, one line per thickness
    PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        const int line = parts.Int(i, PiirtoOsatVektori::kThickness);
        // Only lines inside the name group are written; a row with a zero, negative or too large
        // thickness line keeps its old label.
        if (line >= 1 && line <= data->LineCount(kThicknessGroup)) {
            parts.SetText(i, PiirtoOsatVektori::kLabel, data->Line(kThicknessGroup, line));
        }
    }
}

// Multiplier for w doubled ribs out of coveringWidth / ribPitch ribs: none doubled gives 1, a
// negative w or all doubled gives 1.98. Example: width 1000 mm and pitch 200 mm give 5 ribs; w = 2
// leaves 3 single, and 2/3 + 1 - 0.02*3/2 = 1.637.
double DoublingMultiplier(int w, double coveringWidth, double ribPitch) {
    if (w == 0 || coveringWidth <= 0.0) return 1.0;
    if (w < 0 || ribPitch <= 0.0) return 1.98;
    const double ribs = coveringWidth / ribPitch;
    const double single = ribs - w;  // ribs left single
    if (single <= 0.0) return 1.98;
    return w / single + 1.0 - 0.02 * single / w;
}

// Like DoublingMultiplier without the 0.02 term, so 5 ribs with w = 2 give 2/3 + 1 = 1.667 and
// full doubling gives 2. SheetWeight calls it only with ribPitch > 0.
double LayerFactor(int w, double coveringWidth, double ribPitch) {
    if (w < 0) return 2.0;
    if (w == 0) return 1.0;
    const double single = coveringWidth / ribPitch - w;
    return single > 0.0 ? w / single + 1.0 : 2.0;
}

// Returns 0 for an unknown part number, for a standard other than 0 or 1 (inertia stays 0), or
// when the grid factor is 0.
double SectionStiffness(const KAIKKI_data& model, int partNumber) {
    const int i = SheetPartIndex(model.SheetParts, partNumber);
    if (i < 0) return 0.0;
    const ProfiiliArvot* data = SelectedProfileData(model);
    const int m = ThicknessLine(model.SheetParts, i);
    const double s = DoublingMultiplier(model.SheetParts.Int(i, PiirtoOsatVektori::kLayers),
                                        ProfileValue(data, kGeneralGroup, 2), ProfileValue(data, kGeneralGroup, 3));
    // cm4 -> mm4
    const double positive = s * 1.0e4 * ProfileValue(data, kInertiaPositive, m);
    const double negative = s * 1.0e4 * ProfileValue(data, kInertiaNegative, m);
    double inertia = 0.0;
    // Under standard 1 the smaller of the two inertias governs.
    if (model.StandardIndex == 1) {
        inertia = positive < negative ? positive : negative;
    } else if (model.StandardIndex == 0) {
        // Weighted towards the positive (span) moment, which governs most of a continuous sheet.
        inertia = (2.0 * positive + negative) / 3.0;
    }
    const double factor = model.Standards.FactorGrid[0][3];
    return factor != 0.0 ? inertia / factor : 0.0;
}

// mode 3 gives g times covering width in metres with no layer factor; mode 2 turns kg/m2 into
// kN/m2 with 9.81e-3, so g = 10 and k = 2 give 0.196; any other mode gives k*g. Missing width or
// pitch gives 0.
double SheetWeight(const KAIKKI_data& model, int partNumber, int mode) {
    const int i = SheetPartIndex(model.SheetParts, partNumber);
    if (i < 0) return 0.0;
    const ProfiiliArvot* data = SelectedProfileData(model);
    const double c = ProfileValue(data, kGeneralGroup, 2);
    const double b = ProfileValue(data, kGeneralGroup, 3);
    if (b <= 0.0 || c <= 0.0) return 0.0;
    const double g = ProfileValue(data, kMassGroup, ThicknessLine(model.SheetParts, i));
    const double k = LayerFactor(model.SheetParts.Int(i, PiirtoOsatVektori::kLayers), c, b);
    if (mode == 3) return g * c * 0.001;
    if (mode == 2) return k * g * 9.81 * 0.001;
    return k * g;
}

SheetingWeight MeanSheetWeight(const KAIKKI_data& model) {
    const PiirtoOsatVektori& parts = model.SheetParts;
    SheetingWeight result;
    double first = 0.0;
    double last = 0.0;
    bool thicknessMissing = false;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        // first starts at 0, so the length runs from 0 or from an earlier start to the furthest
        // end.
        first = std::min(first, parts.Real(i, PiirtoOsatVektori::kStart));
        last = std::max(last, parts.Real(i, PiirtoOsatVektori::kEnd));
        // Any part with no thickness line leaves Known false, though Length is still set.
        if (parts.Int(i, PiirtoOsatVektori::kThickness) == 0) thicknessMissing = true;
    }
    result.Length = last - first;
    // A sheeting of no length has no mean weight (the division would give no number).
    if (thicknessMissing || !(result.Length > 0.0)) return result;
    double weightTimesLength = 0.0;  // kg/m2 x m
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const double weight = SheetWeight(model, parts.Int(i, PiirtoOsatVektori::kNumber), 1);
        // A part of no weight adds nothing but still counts in Length, lowering the mean.
        if (weight <= 0.0) continue;
        const double partLength = parts.Real(i, PiirtoOsatVektori::kEnd) - parts.Real(i, PiirtoOsatVektori::kStart);
        weightTimesLength += weight * partLength * 0.001;
    }
    // Length-weighted mean: parts 0-3000 mm at 10 kg/m2 and 3000-6000 mm at 20 give (30 + 60) / 6
    // = 15 kg/m2.
    result.Weight = weightTimesLength / (result.Length * 0.001);
    result.Known = true;
    return result;
}

double DeflectionLimit(const KAIKKI_data& model, double L, bool cantilever) {
    // A divisor of 0 or less would give an infinite or negative limit: no check then.
    auto over = [L](double divisor) { return divisor > 0.0 ? L / divisor : 0.0; };
    // Mode 1 uses the user's divisors for both kinds of span, under any standard.
    if (model.DeflectionLimitMode == 1) {
        return over(cantilever ? model.CantileverDeflectionLimit : model.OwnDeflectionLimit);
    }
    if (model.StandardIndex != 0 && model.StandardIndex != 1) return 0.0;
    if (cantilever) return over(model.CantileverDeflectionLimit);
    // The program's deflection limits by structure type, the same under both standards.
    switch (model.StructureType) {
        case 0:  // insulated roof
            // The steps meet: 4500/150 = 30 mm, held at 30 up to 6000, where 6000/200 = 30 again.
            if (L <= 4500.0) return L / 150.0;
            if (L <= 6000.0) return 30.0;
            return L / 200.0;
        case 1:  // roof whose sheet is the waterproofing
        case 2:  // wall
            return L / 100.0;
        case 3:  // intermediate floor
            return L / 300.0;
        default:  // own structure: no check
            return 0.0;
    }
}

double TotalThickness(const KAIKKI_data& model, double x) {
    double sum = 0.0;
    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        // Strict bounds: at a part's end, or where two parts meet, that part adds nothing;
        // overlapping parts at x add up.
        if (parts.Real(i, PiirtoOsatVektori::kStart) < x && x < parts.Real(i, PiirtoOsatVektori::kEnd)) {
            sum += Thickness(model, i);
        }
    }
    return sum;
}

double Thickness(const KAIKKI_data& model, int partIndex) {
    // Rows out of range or not parts count as thickness 0.
    if (partIndex < 0 || partIndex >= model.SheetParts.Count() || !model.SheetParts.IsPart(partIndex)) return 0.0;
    return ProfileValue(SelectedProfileData(model), kCoreThicknessGroup, ThicknessLine(model.SheetParts, partIndex));
}

}  // namespace kirvos
