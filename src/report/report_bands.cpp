// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_bands.h"

#include <algorithm>

#include "project/data_path.h"
#include "project/project_model.h"
#include "report/report_format.h"
#include "report/report_options.h"
#include "report/report_sections.h"

namespace kirvos {

namespace {

// Sizes of the report's pictures in pixels of 96 per inch: the width of the page's text less the
// band's indents, and the heights the report gives them. A curve is drawn as tall as the loads.
constexpr int kPictureWidth = 705;
constexpr int kStructureHeight = 121;
// Also the height of each moment, shear and deflection curve band.
constexpr int kLoadsHeight = 205;
// Side margin of the loads picture, used only when the project has at least one load record;
// otherwise the band gets 0.
constexpr int kLoadsMargin = 30;

// The section list: (462, n) text number, code.
constexpr ReportSectionItem kItems[] = {
    {kSectionMainData, 1, true},          {kSectionStructure, 2, true},         {kSectionLoads, 3, true},
    {kSectionMomentCurve, 4, false},      {kSectionShearCurve, 5, false},       {kSectionDeflectionCurve, 6, false},
    {kSectionDesign, 7, true},            {kSectionSupportFasteners, 8, true},  {kSectionJointFasteners, 9, true},
    {kSectionLapFasteners, 10, true},     {kSectionDiaphragm, 11, true},        {kSectionOrderList, 12, false},
    {kSectionProductComparison, 13, false},
};

// Appends a text band of the given kind, moving the section out of text. An empty section adds
// nothing, which is how design and fasteners without results drop out of the report. The caller
// then hands the same target to the next section's writer.
void AddText(std::vector<ReportBand>& bands, ReportBandKind kind, RichTextTarget&& text) {
    if (text.Empty()) return;
    ReportBand band;
    band.Kind = kind;
    band.Text = std::move(text);
    bands.push_back(std::move(band));
}

// Builds a picture band with only its kind, size and colour set; Label, PictureFile and Margin
// stay at their defaults for the caller to fill in.
ReportBand Picture(ReportBandKind kind, int width, int height, int colour) {
    ReportBand band;
    band.Kind = kind;
    band.Width = width;
    band.Height = height;
    band.Colour = colour;
    return band;
}

// The product picture of the selected profile, named by its catalogue record; "" when no profile
// is selected or its file is missing (another profile's picture must never stand in for it).
std::string ProductPictureFile(const KAIKKI_data& project) {
    // A negative index or one past the last profile means no selection, so an empty name comes
    // back.
    const int selected = project.Profiles.SelectedProfile;
    if (selected < 0 || selected >= project.Profiles.Count()) return {};
    const char* name = project.Profiles.Text(selected, 2);
    // Column 2 of the profile record names the picture; a missing entry, an empty one or "?" gives
    // no picture.
    if (name == nullptr || std::string(name).size() < 1 || std::string(name) == "?") return {};
    const std::string path = project.DataFilePath(name);
    // The path is returned only when the file exists, so a picture band never names a missing
    // file.
    return DataFileExists(path) ? path : std::string();
}

}  // namespace

// Six kinds are pictures; every text kind falls to the default and gives false, and the document
// writers branch on this.
bool ReportBand::IsPicture() const {
    switch (Kind) {
    case ReportBandKind::ProductPicture:
    case ReportBandKind::StructurePicture:
    case ReportBandKind::LoadsPicture:
    case ReportBandKind::MomentCurve:
    case ReportBandKind::ShearCurve:
    case ReportBandKind::DeflectionCurve: return true;
    default: return false;
    }
}

bool PrintSelection::Checked(int code) const {
    // Linear search of the checked codes; a code listed twice still counts as checked once.
    return std::find(Sections.begin(), Sections.end(), code) != Sections.end();
}

std::vector<ReportSectionItem> ReportSectionItems(const KAIKKI_data& project) {
    std::vector<ReportSectionItem> items;
    for (const ReportSectionItem& item : kItems) {
        // The diaphragm item appears only while DiaphragmOn is exactly 1; any other value drops
        // it, leaving 12 items.
        if (item.Code == kSectionDiaphragm && project.DiaphragmOn != 1) continue;
        items.push_back(item);
    }
    return items;
}

// Takes each item marked to start checked, in list order: main data, structure, loads, design, the
// three fastener blocks and, when switched on, the diaphragm.
PrintSelection DefaultPrintSelection(const KAIKKI_data& project) {
    PrintSelection selection;
    for (const ReportSectionItem& item : ReportSectionItems(project))
        if (item.Checked) selection.Sections.push_back(item.Code);
    // A path of 3 characters or fewer counts as no file, e.g. "" gives 0.
    selection.ShowFileName = project.CurrentFileName().size() > 3 ? 1 : 0;
    return selection;
}

std::vector<ReportBand> ReportBands(const KAIKKI_data& project, const PrintSelection& selection) {
    // Every number of the report with the report language's decimal mark.
    const DecimalMarkScope mark(ReportDecimalMark(project.Texts));
    // Any nonzero choice counts as colour, e.g. 2 gives 1, so the bands only ever see 0 or 1.
    const int colour = selection.Colour != 0 ? 1 : 0;
    ReportOptions options;
    options.Layout = 1;
    options.ColourMode = colour;
    options.ShowFileName = selection.ShowFileName;
    std::vector<ReportBand> bands;
    RichTextTarget text;

    // Sections are visited in this fixed sequence, so the report order does not depend on the
    // order of selection.Sections.
    if (selection.Checked(kSectionMainData)) {
        // The main data gets the options as set above, with ColourMode still 0 or 1.
        WriteMainData(&project, &text, options);
        AddText(bands, ReportBandKind::MainData, std::move(text));
        if (std::string file = ProductPictureFile(project); !file.empty()) {
            // A size of 0 by 0 means the product picture takes the size of its file.
            ReportBand product = Picture(ReportBandKind::ProductPicture, 0, 0, colour);
            product.PictureFile = std::move(file);
            bands.push_back(std::move(product));
        }
    }
    if (selection.Checked(kSectionStructure)) {
        // Structure and loads are written without options.
        WriteStructure(&project, &text);
        AddText(bands, ReportBandKind::Structure, std::move(text));
        bands.push_back(Picture(ReportBandKind::StructurePicture, kPictureWidth, kStructureHeight, colour));
    }
    if (selection.Checked(kSectionLoads)) {
        WriteLoads(&project, &text);
        AddText(bands, ReportBandKind::Loads, std::move(text));
        ReportBand loads = Picture(ReportBandKind::LoadsPicture, kPictureWidth, kLoadsHeight, colour);
        // With no load records the margin is 0; with one record or more it is 30.
        loads.Margin = project.Loads.Count() > 0 ? kLoadsMargin : 0;
        bands.push_back(std::move(loads));
    }
    const struct {
        int code;
        ReportBandKind kind;
        int label;
    } curves[] = {{kSectionMomentCurve, ReportBandKind::MomentCurve, 4},
                  {kSectionShearCurve, ReportBandKind::ShearCurve, 5},
                  {kSectionDeflectionCurve, ReportBandKind::DeflectionCurve, 6}};
    // Each checked curve becomes a picture band as tall as the loads picture, captioned with
    // report text (11, 4), (11, 5) or (11, 6). Curves carry no text band.
    for (const auto& curve : curves) {
        if (!selection.Checked(curve.code)) continue;
        ReportBand band = Picture(curve.kind, kPictureWidth, kLoadsHeight, colour);
        band.Label = project.Texts.ReportText(11, curve.label);
        bands.push_back(std::move(band));
    }
    // Both checks are needed: a selection may hold the diaphragm code while the project has
    // diaphragm action switched off, as BuildReport's full list does, and then no band is written.
    if (project.DiaphragmOn == 1 && selection.Checked(kSectionDiaphragm)) {
        WriteDiaphragm(&project, &text);
        AddText(bands, ReportBandKind::Diaphragm, std::move(text));
    }
    // From here on the sections get ColourMode 0 or 2 instead of 0 or 1, the report language and
    // text source 2.
    options.ColourMode = 2 * colour;
    options.LanguageNumber = project.ReportLanguage;
    options.TextSource = 2;
    if (selection.Checked(kSectionDesign)) {
        WriteDesign(&project, &text, options);
        AddText(bands, ReportBandKind::Design, std::move(text));
    }
    // The three fastener items share one section: any checked block writes one Fasteners band, and
    // WriteFasteners reads the three flags to choose its blocks.
    options.ShowSupportFasteners = selection.Checked(kSectionSupportFasteners) ? 1 : 0;
    options.ShowJointFasteners = selection.Checked(kSectionJointFasteners) ? 1 : 0;
    options.ShowLapFasteners = selection.Checked(kSectionLapFasteners) ? 1 : 0;
    if (options.ShowSupportFasteners || options.ShowJointFasteners || options.ShowLapFasteners) {
        WriteFasteners(&project, &text, options);
        AddText(bands, ReportBandKind::Fasteners, std::move(text));
    }
    // The order list and the product comparison receive the options with the fastener flags
    // already set.
    if (selection.Checked(kSectionOrderList)) {
        WriteOrderList(&project, &text, options);
        AddText(bands, ReportBandKind::OrderList, std::move(text));
    }
    if (selection.Checked(kSectionProductComparison)) {
        WriteProductComparison(&project, &text, options);
        AddText(bands, ReportBandKind::ProductComparison, std::move(text));
    }
    // Text bands as well as pictures say whether they print in colour.
    for (ReportBand& band : bands) band.Colour = colour;
    return bands;
}

// Group 11 report texts supply the title (1), the subject (2) and the word for page (3). Texts 7
// and 9 are read only when the group holds that many, so a shorter language leaves OfWord and
// Language empty.
ReportPageHeader PageHeaderOf(const KAIKKI_data& project, const PrintSelection& selection) {
    ReportPageHeader header;
    header.Title = project.Texts.ReportText(11, 1);
    header.Subject = project.Texts.ReportText(11, 2);
    // A single space stands in the site column when there is no usable site line.
    header.Site = " ";
    if (project.UserData.LineCount(12) >= 4) {
        const std::string site = project.UserData.Line(12, 4);
        // Site lines shorter than 2 characters are ignored, e.g. "x" leaves " ".
        if (site.size() >= 2) header.Site = site;
    }
    header.Date = selection.Date;
    header.PageWord = project.Texts.ReportText(11, 3);
    if (project.Texts.ReportTextCount(11) >= 7) header.OfWord = project.Texts.ReportText(11, 7);
    const std::string& path = project.CurrentFileName();
    // The folder is cut at the last slash or backslash. With neither, npos + 1 wraps to 0 and the
    // whole name is kept; "dir/roof.k" gives "roof.k".
    if (selection.ShowFileName && path.size() > 3) header.FileName = path.substr(path.find_last_of("/\\") + 1);
    if (project.Texts.ReportTextCount(11) >= 9) header.Language = project.Texts.ReportText(11, 9);
    return header;
}

ReportMetadata ReportMetadataOf(const KAIKKI_data& project) {
    ReportMetadata data;
    // Returns a line of a user data group, or "" when the group has fewer lines than that or the
    // line holds "?".
    auto userLine = [&](int group, int line) {
        if (project.UserData.LineCount(group) < line) return std::string();
        std::string value = project.UserData.Line(group, line);
        return value == "?" ? std::string() : value;
    };
    // Joins the non-empty parts, with the separator only between them, e.g. {"", "B", "C"} with ",
    // " gives "B, C".
    auto join = [](std::initializer_list<std::string> parts, const char* separator) {
        std::string text;
        for (const std::string& part : parts)
            if (!part.empty()) text += (text.empty() ? "" : separator) + part;
        return text;
    };
    const std::string subject = project.Texts.ReportText(11, 2);
    const std::string& path = project.CurrentFileName();
    // Without a project file (a path of 3 characters or fewer), the title falls back to the report
    // title and subject, e.g. "T - S", or to just one of them when the other is empty.
    data.Title = path.size() > 3 ? path.substr(path.find_last_of("/\\") + 1)
                                 : join({project.Texts.ReportText(11, 1), subject}, " - ");
    data.Author = join({userLine(11, 2), userLine(11, 1)}, ", ");  // designer, company
    // This uses the same 2-character rule as the page header's site.
    data.Subject = userLine(12, 4).size() >= 2 ? userLine(12, 4) : subject;
    std::string product;
    // The product name is used only for a selected profile in range, in the report language;
    // otherwise it drops out of the keywords.
    if (project.Profiles.SelectedProfile >= 0 && project.Profiles.SelectedProfile < project.Profiles.Count())
        product = project.Profiles.DisplayName(project.Profiles.SelectedProfile, project.ReportLanguage);
    std::string standard;
    // StandardName receives the standard index plus one and fills in standard.
    project.Standards.StandardName(project.StandardIndex + 1, standard);
    data.Keywords = join({subject, product, standard}, "; ");
    if (project.Texts.ReportTextCount(11) >= 9) data.Language = project.Texts.ReportText(11, 9);
    return data;
}

std::string PageNumberText(const ReportPageHeader& header, int page, int pages) {
    // Without a word for "of" the page count is not shown, e.g. page 2 of 5 prints "Page 2".
    if (header.OfWord.empty()) return FormatText("%s %d", {header.PageWord, static_cast<long long>(page)});
    return FormatText("%s %d %s %d", {header.PageWord, static_cast<long long>(page), header.OfWord,
                                      static_cast<long long>(pages)});
}

}  // namespace kirvos
