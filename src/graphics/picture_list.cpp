// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/picture_list.h"

#include <algorithm>

#include "design/governing_check.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "report/report_format.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

using Lines = std::vector<std::string>;

// A text field, "" when the record has none.
std::string Field(const DOFvektori& table, int record, int field) {
    const char* text = table.Text(record, field);
    return text != nullptr ? text : "";
}

// Lines of one sheet part as the views 0 and 1 show it; group 324 or 325 supplies the texts.
class PartLines {
public:
    PartLines(const KAIKKI_data& model, int group) : m_(model), group_(group) {}

    std::string T(int n) const { return m_.Texts.Text(group_, n); }

    // The layer setting: fully doubled, single sheet, one or more doubled ribs.
    std::string LayerText(int layers) const {
        if (layers < 0) return T(3);
        if (layers == 0) return T(4);
        if (layers == 1) return T(5);
        return FormatText("%s %d %s", {T(6), static_cast<long long>(layers), T(7)});
    }

    // Mass of the part in kg: kg per metre of one sheet times its length.
    double Mass(int number, double length) const { return SheetWeight(m_, number, 3) * length * 0.001; }

    // Support pieces lying on the part (records numbered minus its number).
    int PieceCount(int number) const {
        int count = 0;
        for (int i = 0; i < m_.SheetParts.Count(); ++i)
            count += m_.SheetParts.Int(i, PiirtoOsatVektori::kNumber) == -number;
        return count;
    }

    // "n: [description]layers, L=... mm[, m = ... kg]" and the support-piece line when it has pieces.
    void Add(Lines& lines, int index, bool withDescription, bool alwaysMass, bool pieceMass) const {
        const PiirtoOsatVektori& parts = m_.SheetParts;
        const int number = parts.Int(index, PiirtoOsatVektori::kNumber);
        const double length = parts.Real(index, PiirtoOsatVektori::kEnd) - parts.Real(index, PiirtoOsatVektori::kStart);
        std::string line = FormatText("%d: ", {static_cast<long long>(number)});
        double mass = 0.0;
        if (withDescription) {
            const std::string description = Field(parts, index, PiirtoOsatVektori::kLabel);
            if (description.size() > 1) {
                line += description;
                mass = Mass(number, length);
            } else {
                line += T(2);
            }
        }
        if (alwaysMass) mass = Mass(number, length);
        line += LayerText(parts.Int(index, PiirtoOsatVektori::kLayers));
        line += FormatText(", L=%.0f mm", {length});
        if (mass > 0.0) line += FormatText(", m = %.1f kg", {mass});
        lines.push_back(line);

        const int pieces = PieceCount(number);
        if (pieces > 0) {
            std::string piece =
                FormatText("%s (%.0f mm) %d %s", {T(8), m_.ShortPieceLength, static_cast<long long>(pieces), T(9)});
            if (pieceMass && mass > 0.0 && length > 0.0)
                piece += FormatText(", m = %.1f kg", {mass * m_.ShortPieceLength / length});
            lines.push_back(piece);
        }
    }

private:
    const KAIKKI_data& m_;
    int group_;
};

void SheetParts(const KAIKKI_data& model, Lines& lines) {
    const PartLines part(model, 324);
    for (int i = 0; i < model.SheetParts.Count(); ++i) {
        if (model.SheetParts.IsPart(i)) part.Add(lines, i, true, false, true);
    }
}

void PartsByThickness(const KAIKKI_data& model, Lines& lines) {
    const PiirtoOsatVektori& parts = model.SheetParts;
    const PartLines part(model, 325);
    const ProfiiliArvot* data = SelectedProfileData(model);
    const int options = data != nullptr ? data->LineCount(11) : 0;
    for (int option = 0; option <= options; ++option) {
        int last = -1;
        for (int i = 0; i < parts.Count(); ++i) {
            if (parts.IsPart(i) && parts.Int(i, PiirtoOsatVektori::kThickness) == option) last = i;
        }
        if (last < 0) continue;
        const std::string name = option == 0 ? part.T(1) : Field(parts, last, PiirtoOsatVektori::kLabel);
        lines.push_back(FormatText("%s = %s:", {part.T(2), name}));
        for (int i = 0; i < parts.Count(); ++i) {
            if (parts.IsPart(i) && parts.Int(i, PiirtoOsatVektori::kThickness) == option)
                part.Add(lines, i, false, true, false);
        }
    }
}

void Totals(const KAIKKI_data& model, Lines& lines) {
    const PiirtoOsatVektori& parts = model.SheetParts;
    bool any = false;
    bool unchosen = false;
    double start = 0.0;
    double end = 0.0;
    double weight = 0.0;  // kg per metre of the sheeting's width
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const double a = parts.Real(i, PiirtoOsatVektori::kStart);
        const double b = parts.Real(i, PiirtoOsatVektori::kEnd);
        start = any ? std::min(start, a) : a;
        end = any ? std::max(end, b) : b;
        any = true;
        if (parts.Int(i, PiirtoOsatVektori::kThickness) == 0) unchosen = true;
        weight += SheetWeight(model, parts.Int(i, PiirtoOsatVektori::kNumber), 1) * (b - a) / 1000.0;
    }
    // Without sheet parts there is nothing to sum.
    if (!any) return;
    const double covered = end - start;
    lines.push_back(FormatText("%s = %.0f mm", {model.Texts.Text(326, 1), covered}));
    if (!unchosen && covered > 0.0)
        lines.push_back(FormatText("%s = %.2f kg/m2", {model.Texts.Text(326, 2), weight / (covered / 1000.0)}));
    // The design's figure, sheets and fasteners, as the design window and the report give it.
    const double utilisation = FindGoverningCheck(model).Utilisation;
    if (utilisation > 0.0 && model.ResultsValid == 1)
        lines.push_back(FormatText("%s = %.1f %%", {model.Texts.Text(326, 3), utilisation}));
}

void Overlaps(const KAIKKI_data& model, Lines& lines) {
    const JanneVektori& spans = model.Spans;
    const TukiVektori& supports = model.Supports;
    double sum = 0.0;
    for (int i = 0; i < supports.Count(); ++i) {
        const double left = spans.Real(i, 0);
        const double right = spans.Real(i + 1, 0);
        const double m = supports.Real(i, 2);
        const double n = supports.Real(i, 3);
        double overlap = 0.0;
        switch (supports.Int(i, 1)) {
        case 1: overlap = m; break;
        case 2: overlap = left * m + 25.0; break;
        case 3: overlap = right * m + 25.0; break;
        case 4: overlap = right * n + left * m; break;
        case 5: overlap = m + n; break;
        case 6:
        case 7:
        case 8: overlap = m; break;
        default: continue;  // no joint (or none this program knows)
        }
        sum += overlap;
        lines.push_back(FormatText("%s %.1s", {model.Texts.Text(327, 1), SupportLetter(i)}) +
                        FormatText(", %s = %.1f mm", {model.Texts.Text(327, 2), overlap}));
    }
    for (int j = 0; j < spans.Count(); ++j) {
        double overlap = 0.0;
        switch (spans.Int(j, 1)) {
        case 1:
        case 2: overlap = spans.Real(j, 3); break;
        case 3: overlap = 2.0 * spans.Real(j, 4); break;
        default: continue;
        }
        sum += overlap;
        lines.push_back(FormatText("%s %d", {model.Texts.Text(327, 3), static_cast<long long>(j)}) +
                        FormatText(", %s = %.1f mm", {model.Texts.Text(327, 4), overlap}));
    }
    lines.push_back(FormatText("%s = %.1f mm", {model.Texts.Text(327, 5), sum}));
}

}  // namespace

std::vector<std::string> PictureListLines(const KAIKKI_data& model, int view) {
    Lines lines;
    if (view < 0 || view > 3) return lines;
    const int chosen = model.Profiles.SelectedProfile;
    if (model.ResultsValid == 1 && chosen >= 0 && chosen < model.Profiles.Count()) {
        const ProfiiliArvot* data = model.Profiles.ProfileData(chosen);
        const std::string name = data != nullptr && model.UiLanguage >= 1 && data->LineCount(1) >= model.UiLanguage
                                     ? data->Line(1, model.UiLanguage)
                                     : Field(model.Profiles, chosen, 0);
        lines.push_back(FormatText("%s: %s", {model.Texts.Text(324, 1), name}));
        lines.push_back(" ");
    }
    switch (view) {
    case 0: SheetParts(model, lines); break;
    case 1: PartsByThickness(model, lines); break;
    case 2: Totals(model, lines); break;
    default: Overlaps(model, lines); break;
    }
    return lines;
}

}  // namespace kirvos
