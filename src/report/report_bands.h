// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed report as bands: what the print window's choices put into it, in the report's fixed
// order, whatever order the choices were made in. The text bands carry their section; the picture
// bands say what to draw and at what size, and the drawing layer draws them (or, for the RTF and
// HTML files, fills in their PNG and SVG forms). The window's preview, the PDF and the command line
// all print these bands.
//
//   PrintSelection selection = DefaultPrintSelection(model);
//   for (const ReportBand& band : ReportBands(model, selection)) ...

#include <string>
#include <vector>

#include "report/rich_text_target.h"

namespace kirvos {

class KAIKKI_data;

// Codes of the items of the print window's section list.
enum ReportSectionCode {
    kSectionMainData = 1,          // main data and the product picture
    kSectionStructure = 2,         // structure and its picture
    kSectionLoads = 3,             // loads and their picture
    kSectionDesign = 4,            // sheet design results
    kSectionSupportFasteners = 5,  // the three blocks of the fastener section
    kSectionJointFasteners = 6,
    kSectionLapFasteners = 7,
    kSectionMomentCurve = 11,  // envelope curves
    kSectionShearCurve = 12,
    kSectionDeflectionCurve = 13,
    kSectionOrderList = 14,  // what to order: sheets, masses, fasteners (starts unchecked)
    kSectionProductComparison = 15,  // every suitable product designed side by side (starts unchecked)
    kSectionDiaphragm = 21,  // diaphragm action (only while it is switched on)
};

// One item of the section list: its code, its text (462, TextNumber) and whether it starts checked
// (codes up to 10 and above 20, so the curves and the order list start unchecked).
struct ReportSectionItem {
    int Code = 0;
    int TextNumber = 0;
    bool Checked = false;
};

// The items in list order; the diaphragm item only while the project's diaphragm action is on.
std::vector<ReportSectionItem> ReportSectionItems(const KAIKKI_data& project);

// The print window's choices.
struct PrintSelection {
    std::vector<int> Sections;  // codes of the checked items
    int Colour = 1;             // 1 colour, 0 black and white
    int ShowFileName = 0;       // the main data prints the project file path
    std::string Date;           // the page header's date, as typed
    int Archive = 0;            // 1: a PDF is written for the archive (PDF/A-1b)

    bool Checked(int code) const;
};

// The choices the print window starts with: the items checked at start, colour, the file name
// when the project has one (longer than 3 characters), no date.
PrintSelection DefaultPrintSelection(const KAIKKI_data& project);

enum class ReportBandKind {
    MainData,
    ProductPicture,
    Structure,
    StructurePicture,
    Loads,
    LoadsPicture,
    MomentCurve,
    ShearCurve,
    DeflectionCurve,
    Diaphragm,
    Design,
    Fasteners,
    OrderList,
    ProductComparison,
};

struct ReportBand {
    ReportBandKind Kind = ReportBandKind::MainData;
    RichTextTarget Text;      // text bands: the section
    std::string Label;        // curve bands: the caption above the curve
    std::string PictureFile;  // product picture: its file beside the program (it exists)
    // Picture bands: the picture's size on the page in pixels of 96 per inch (the product picture
    // takes the size of its file: 0 here), and how far the drawing keeps from the band's left and
    // right edges (the loads picture, when there are load records).
    int Width = 0;
    int Height = 0;
    int Margin = 0;
    int Colour = 1;  // 0 draws without colour (the curves in black and grey)
    // The picture as files take it, filled in by the drawing layer: PNG bytes and SVG text.
    std::string Png;
    std::string Svg;

    bool IsPicture() const;
};

// The bands the selection prints, in report order: main data, product picture, structure and its
// picture, loads and their picture, the moment, shear and deflection curves, diaphragm action,
// sheet design, fasteners, order list, product comparison. Sections are written in the report texts loaded now; a section that
// comes out empty (design and fasteners without results) gives no band, and neither does a product
// picture whose file is missing.
std::vector<ReportBand> ReportBands(const KAIKKI_data& project, const PrintSelection& selection);

// The texts of the page header on every page.
struct ReportPageHeader {
    std::string Title;     // report text (11, 1)
    std::string Subject;   // (11, 2)
    std::string Site;      // the project's site line (project information 4), or " "
    std::string Date;      // as typed
    std::string PageWord;  // (11, 3)
    std::string OfWord;    // (11, 7): "Page 2 of 5"; empty when the language has no such text
    std::string FileName;  // the footer's project file name (without its folder), when printed
    std::string Language;  // code of the report language ("en", "fi"), "" when its texts name none
    // The logo at the header's right end as the files take it (PNG bytes, filled in by the
    // drawing layer) and its size on the page in pixels of 96 per inch.
    std::string LogoPng;
    int LogoWidth = 0;
    int LogoHeight = 0;
};
ReportPageHeader PageHeaderOf(const KAIKKI_data& project, const PrintSelection& selection);

// What a report file says about itself: the PDF's document information, the HTML's and the
// word processor's document properties.
struct ReportMetadata {
    std::string Title;     // the project file's name, or the report's title and subject
    std::string Author;    // the designer and the company of the designer information
    std::string Subject;   // the site, or the report's subject where no site is given
    std::string Keywords;  // the report's subject, the product and the standard
    std::string Language;  // code of the report language ("en", "fi"), "" when its texts name none
};
ReportMetadata ReportMetadataOf(const KAIKKI_data& project);

// "Page 2 of 5", or "Page 2" when the language has no word for "of".
std::string PageNumberText(const ReportPageHeader& header, int page, int pages);

}  // namespace kirvos
