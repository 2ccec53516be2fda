// SPDX-License-Identifier: GPL-3.0-or-later
// Main data of the report: designer and project information, the standard, the structure's design
// basis (type, class, deflection limits, slope), the sheet length and mean weight, and the highest
// utilisation of sheets and fasteners with the check that governs.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/governing_check.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "report/check_names.h"
#include "report/plausibility_text.h"
#include "report/report_sections.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

constexpr int kReportTexts = 2;

// Lines "label<TAB>value" for the lines of a UserData group; a value "?" is an unfilled
// placeholder and is left out. A blank line follows when anything was written.
void WriteInformation(SectionWriter& w, const CSVTiedosto& userData, int group, int labelGroup) {
    bool any = false;
    const int count = userData.LineCount(group);
    for (int i = 1; i <= count; ++i) {
        const std::string value = userData.Line(group, i);
        if (value == "?") continue;
        w.Line(FormatText("%s\t", {w.T(labelGroup, i)}) + value);
        any = true;
    }
    if (any) w.Blank();
}

// The chosen thickness of every sheet part, parts of one thickness together:
// "0.70 mm (1, 3), 0.90 mm (2)"; a part without a chosen thickness as "not chosen".
std::string ThicknessList(const KAIKKI_data& p, const SectionWriter& w) {
    std::vector<std::pair<std::string, std::string>> groups;  // thickness, part numbers
    const PiirtoOsatVektori& parts = p.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const char* label = parts.Text(i, PiirtoOsatVektori::kLabel);
        const bool chosen = parts.Int(i, PiirtoOsatVektori::kThickness) > 0 && label != nullptr && label[0] != '\0';
        const std::string thickness = chosen ? WithDecimalMark(label) : w.T(161, 6);
        const std::string number = FormatText("%d", {parts.Int(i, PiirtoOsatVektori::kNumber)});
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == thickness; });
        if (group == groups.end())
            groups.emplace_back(thickness, number);
        else
            group->second += ", " + number;
    }
    std::string text;
    for (const auto& [thickness, numbers] : groups) text += (text.empty() ? "" : ", ") + thickness + " (" + numbers + ")";
    return text;
}

// The governing check in words: "Sheet part 2: support moment, Support B" or "Fasteners: pull-out
// from the supporting member, Support B"; "" when nothing governs.
std::string GoverningText(const KAIKKI_data& p, const SectionWriter& w, const GoverningCheck& governing) {
    std::string what, check, place;
    switch (governing.Source) {
    case GoverningCheck::From::SheetPart: {
        if (governing.Record < 0) return {};
        what = FormatText("%s %d", {w.T(161, 4), p.SheetParts.Int(governing.Part, PiirtoOsatVektori::kNumber)});
        check = DesignCheckText(p, kReportTexts, p.DesignResults.Int(governing.Record, MitoitusTulosVektori::kKind));
        place = PlaceText(p, kReportTexts, DesignCheckPlace(p, governing.Record));
        break;
    }
    case GoverningCheck::From::Fastener: {
        const LiitosTulosVektori& r = p.ConnectionResults;
        what = w.T(252, 16);
        check = ConnectionCheckText(p, kReportTexts, r.Int(governing.Record, LiitosTulosVektori::kType),
                                    r.Int(governing.Record, LiitosTulosVektori::kCheck));
        place = PlaceText(p, kReportTexts, ConnectionCheckPlace(p, governing.Record));
        break;
    }
    case GoverningCheck::From::Nothing: return {};
    }
    std::string text = what + ":";
    if (!check.empty()) text += " " + check;
    if (!place.empty()) text += (check.empty() ? " " : ", ") + place;
    return text;
}

}  // namespace

void WriteMainData(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options) {
    if (!project || !target) return;
    const KAIKKI_data& p = *project;
    SectionWriter w(*target, p.Texts, kReportTexts, {150, 200, 250, 350, 450, 500, 550});

    if (p.Texts.HasReportGroup(109)) {
        const int count = p.Texts.ReportTextCount(109);
        for (int i = 1; i <= count; ++i) w.Line(w.T(109, i));
        w.Blank();
    }
    // The project file by its name: the folder it was opened from says nothing to the reader and
    // may tell more than the designer meant to print.
    const std::string& path = p.ProjectText.FileName();
    if (options.ShowFileName && path.size() > 3) {
        w.Line(FormatText("(%s)", {path.substr(path.find_last_of("/\\") + 1)}));
        w.Blank();
    }
    w.Heading(w.T(103, 1), 1);
    w.Blank();
    WriteInformation(w, p.UserData, 11, 101);
    WriteInformation(w, p.UserData, 12, 102);

    std::string name;
    p.Standards.StandardName(p.StandardIndex + 1, name);
    w.Line(FormatText("%s\t", {w.T(103, 2)}) + name);
    if (p.StandardIndex == 1) {
        std::string annex;
        p.Standards.AnnexName(p.StandardIndex, p.AnnexIndex + 1, annex);
        w.Line(FormatText("%s\t", {w.T(103, 3)}) + annex);
    }
    w.Blank();

    w.Line(FormatText("%s\t", {w.T(103, 4)}) + w.T(104, p.StructureType + 1));
    if (p.StandardIndex == 0) w.Line(FormatText("%s\t", {w.T(103, 5)}) + w.T(105, p.StructureClass + 1));
    std::string limit = w.T(106, p.StructureType + 1);
    if (p.DeflectionLimitMode == 1)
        limit = FormatText("%s%.0f", {w.T(p.StandardIndex == 1 ? 107 : 106, 5), p.OwnDeflectionLimit});
    w.Line(FormatText("%s\t", {w.T(103, 6)}) + limit);
    w.Line(FormatText("%s\t", {w.T(103, 11)}) + FormatText("%s%.0f", {w.T(107, 5), p.CantileverDeflectionLimit}));
    std::string slope = FormatText("%s\t", {w.T(103, 7)}) + FormatText("%.1f %s", {p.RoofSlope, w.T(103, 8)});
    if (p.RoofSlope > 0.0 && p.RoofSlope < 90.0)
        slope += FormatText(" (1:%.1f)", {1.0 / std::tan(p.RoofSlope * 3.141592653589793 / 180.0)});
    w.Line(slope);
    w.Blank();

    // The product and the thicknesses designed, on the first page, with where the profile's values
    // come from: tested values of the shipped catalogue or of a supplier's table, or values
    // calculated from the cross-section.
    const int selected = p.Profiles.SelectedProfile;
    if (selected >= 0 && selected < p.Profiles.Count()) {
        w.Line(FormatText("%s\t", {w.T(103, 12)}) + p.Profiles.DisplayName(selected, p.ReportLanguage));
        std::string origin = w.T(112, p.Profiles.Origin(selected) + 1);
        if (p.Profiles.Place(selected) == kPlaceCarried) origin += ", " + w.T(112, 4);
        w.Line(FormatText("%s\t", {w.T(103, 15)}) + origin);
    }
    if (const std::string thicknesses = ThicknessList(p, w); !thicknesses.empty())
        w.Line(FormatText("%s\t", {w.T(103, 13)}) + thicknesses);
    const ProfiiliArvot* profile = p.Profiles.ProfileData(p.Profiles.SelectedProfile);
    if (profile && profile->HasGroup(4))
        w.Line(FormatText("%s\t", {w.T(103, 9)}) + w.T(108, ProfileInt(profile, 4, 1)));

    const SheetingWeight sheeting = MeanSheetWeight(p);
    w.Line(FormatText("%s\t%.0f mm", {w.T(110, 1), sheeting.Length}));
    if (sheeting.Known) w.Line(FormatText("%s\t%.2f kg/m2", {w.T(110, 2), sheeting.Weight}));

    // Input that is allowed but hardly meant is named where the reader starts.
    const std::vector<PlausibilityWarning> warnings = PlausibilityWarnings(p);
    for (const PlausibilityWarning& warning : warnings) {
        const std::string line = FormatText("%s\t", {w.T(652, 1)}) + PlausibilityText(p, kReportTexts, warning);
        if (options.ColourMode == 1)
            w.Coloured(line, TextColour::Red);
        else
            w.Line(line);
    }

    // Utilisations kept from a calculation of other input are no results: shown as the design window
    // shows them then, "?".
    if (p.ResultsValid != 1) {
        w.Line(FormatText("%s\t? %%", {w.T(103, 10)}));
        return;
    }
    // The figure the design window and the live verdict show: sheets and fasteners, whichever is
    // higher, with what governs it.
    const GoverningCheck governing = FindGoverningCheck(p);
    const TextColour colour = governing.Fails() ? TextColour::Red : TextColour::Navy;
    auto line = [&](const std::string& text) {
        if (options.ColourMode == 1)
            w.Coloured(text, colour);
        else
            w.Line(text);
    };
    line(FormatText("%s\t%.1f %%", {w.T(103, 10), governing.Utilisation}));
    if (const std::string what = GoverningText(p, w, governing); !what.empty())
        line(FormatText("%s\t", {w.T(103, 14)}) + what);
}

}  // namespace kirvos
