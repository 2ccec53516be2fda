// SPDX-License-Identifier: GPL-3.0-or-later
// What the print window's choices put into the report: the section list and its starting checks,
// the bands in their fixed order, the fastener blocks, black and white, the product picture and
// the page header's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "report/report_bands.h"
#include "report/report_documents.h"
#include "report/rich_text_writers.h"
#include "document_checks.h"
#include "report_fixture.h"

namespace kirvos {
namespace {

using namespace report_test;
using Kind = ReportBandKind;

std::vector<Kind> Kinds(const std::vector<ReportBand>& bands) {
    std::vector<Kind> kinds;
    for (const ReportBand& band : bands) kinds.push_back(band.Kind);
    return kinds;
}

const ReportBand* Find(const std::vector<ReportBand>& bands, Kind kind) {
    for (const ReportBand& band : bands)
        if (band.Kind == kind) return &band;
    return nullptr;
}

bool Holds(const RichTextTarget& text, const std::string& line) {
    const std::vector<std::string> lines = text.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

PrintSelection Select(std::vector<int> codes) {
    PrintSelection selection;
    selection.Sections = std::move(codes);
    return selection;
}

TEST(ReportBands, SectionListFollowsTheDiaphragmSwitch) {
    auto p = MakeReportProject();
    p->DiaphragmOn = 0;
    std::vector<ReportSectionItem> items = ReportSectionItems(*p);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](auto& i) { return i.Code == kSectionDiaphragm; }));
    EXPECT_EQ(items[items.size() - 2].Code, kSectionOrderList);
    EXPECT_EQ(items[items.size() - 2].TextNumber, 12);
    EXPECT_EQ(items.back().Code, kSectionProductComparison);
    EXPECT_EQ(items.back().TextNumber, 13);
    // The curves, the order list and the product comparison start unchecked, everything else checked.
    for (const ReportSectionItem& item : items)
        EXPECT_EQ(item.Checked, item.Code <= 10 || item.Code > 20) << item.Code;
    // Even when asked for, no diaphragm band while the diaphragm action is off.
    EXPECT_EQ(Find(ReportBands(*p, Select({kSectionDiaphragm, kSectionDesign})), Kind::Diaphragm), nullptr);

    p->DiaphragmOn = 1;
    items = ReportSectionItems(*p);
    ASSERT_EQ(items.size(), 13u);
    const ReportSectionItem& diaphragm = items[items.size() - 3];
    EXPECT_EQ(diaphragm.Code, kSectionDiaphragm);
    EXPECT_EQ(diaphragm.TextNumber, 11);
    EXPECT_TRUE(diaphragm.Checked);
    EXPECT_NE(Find(ReportBands(*p, DefaultPrintSelection(*p)), Kind::Diaphragm), nullptr);
}

TEST(ReportBands, BandsKeepTheReportOrderWhateverTheChoiceOrder) {
    auto p = MakeReportProject();
    struct Case {
        std::vector<int> codes;
        std::vector<Kind> bands;
    };
    const Case cases[] = {
        // The start: no curves; the fixture's profile has no picture file, so no product picture.
        {{1, 2, 3, 4, 5, 6, 7, 21},
         {Kind::MainData, Kind::Structure, Kind::StructurePicture, Kind::Loads, Kind::LoadsPicture, Kind::Diaphragm,
          Kind::Design, Kind::Fasteners}},
        // Curves chosen last come right after the loads picture, in moment, shear, deflection order.
        {{4, 13, 3, 11},
         {Kind::Loads, Kind::LoadsPicture, Kind::MomentCurve, Kind::DeflectionCurve, Kind::Design}},
        {{12}, {Kind::ShearCurve}},
        // No fastener block chosen: no fastener band.
        {{21, 4, 1}, {Kind::MainData, Kind::Diaphragm, Kind::Design}},
        // The order list closes the report.
        {{14, 7, 4}, {Kind::Design, Kind::Fasteners, Kind::OrderList}},
    };
    for (const Case& c : cases) EXPECT_EQ(Kinds(ReportBands(*p, Select(c.codes))), c.bands);

    // A curve is as tall as the loads picture and carries its caption.
    const std::vector<ReportBand> bands = ReportBands(*p, Select({3, 11, 12, 13}));
    const ReportBand* loads = Find(bands, Kind::LoadsPicture);
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads->Margin, 30);  // the project has load records
    for (Kind kind : {Kind::MomentCurve, Kind::ShearCurve, Kind::DeflectionCurve}) {
        const ReportBand* curve = Find(bands, kind);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->Height, loads->Height);
        EXPECT_EQ(curve->Width, loads->Width);
    }
    EXPECT_EQ(Find(bands, Kind::MomentCurve)->Label, "Bending moment envelope [kNm/m]");
    EXPECT_EQ(Find(bands, Kind::DeflectionCurve)->Label, "Deflection envelope [mm]");

    // Without load records the loads picture uses the band's full width.
    p->Loads.Clear();
    EXPECT_EQ(Find(ReportBands(*p, Select({3})), Kind::LoadsPicture)->Margin, 0);
}

TEST(ReportBands, OnlyTheChosenFastenerBlocksArePrinted) {
    auto p = MakeReportProject();
    struct Case {
        std::vector<int> codes;
        bool support;
        bool joints;
        bool laps;
    };
    const Case cases[] = {
        {{5, 6, 7}, true, true, true},
        {{6}, false, true, false},
        {{5, 7}, true, false, true},
    };
    for (const Case& c : cases) {
        const std::vector<ReportBand> bands = ReportBands(*p, Select(c.codes));
        const ReportBand* band = Find(bands, Kind::Fasteners);
        ASSERT_NE(band, nullptr);
        EXPECT_TRUE(Holds(band->Text, "FASTENER DESIGN"));
        EXPECT_EQ(Holds(band->Text, "FASTENERS TO THE SUPPORTING STRUCTURE"), c.support);
        EXPECT_EQ(Holds(band->Text, "FASTENERS IN THE JOINTS OF THE SHEETS"), c.joints);
        EXPECT_EQ(Holds(band->Text, "FASTENERS IN THE SIDE LAPS"), c.laps);
    }
}

TEST(ReportBands, BlackAndWhiteHasNoColourAnywhere) {
    auto p = MakeReportProject();
    PrintSelection selection = Select({1, 2, 3, 4, 5, 6, 7, 11, 21});
    auto colours = [](const std::vector<ReportBand>& bands) {
        std::vector<TextColour> found;
        for (const ReportBand& band : bands)
            for (const RichParagraph& paragraph : band.Text.Paragraphs())
                for (const RichRun& run : paragraph.Runs)
                    if (run.Colour != TextColour::Black) found.push_back(run.Colour);
        return found;
    };
    // In colour the fixture prints navy headings and red over-utilised lines.
    const std::vector<ReportBand> coloured = ReportBands(*p, selection);
    EXPECT_FALSE(colours(coloured).empty());
    for (const ReportBand& band : coloured) EXPECT_EQ(band.Colour, 1);

    selection.Colour = 0;
    const std::vector<ReportBand> plain = ReportBands(*p, selection);
    EXPECT_TRUE(colours(plain).empty());
    for (const ReportBand& band : plain) EXPECT_EQ(band.Colour, 0) << static_cast<int>(band.Kind);
}

TEST(ReportBands, ProductPictureOnlyFromTheSelectedProfilesOwnFile) {
    // The program's data folder has the picture files of its catalogue.
    KAIKKI_data p(std::string(KIRVOS_DATA_DIR) + "/kirvos");
    ASSERT_GT(p.Profiles.Count(), 1);
    const std::vector<ReportBand> bands = ReportBands(p, Select({1}));
    const ReportBand* product = Find(bands, Kind::ProductPicture);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->PictureFile, p.DataFilePath(p.Profiles.Text(p.Profiles.SelectedProfile, 2)));

    // A profile whose picture file is missing prints none (never the picture of another profile),
    // and neither does a selection outside the catalogue.
    auto fixture = MakeReportProject();
    for (int selected : {0, 1, 5, -1}) {
        fixture->Profiles.SelectedProfile = selected;
        EXPECT_EQ(Find(ReportBands(*fixture, Select({1})), Kind::ProductPicture), nullptr) << selected;
    }
}

TEST(ReportBands, PageHeaderTexts) {
    auto p = MakeReportProject();
    PrintSelection selection = Select({1});
    selection.Date = "14.5.2024";
    selection.ShowFileName = 1;
    ReportPageHeader header = PageHeaderOf(*p, selection);
    EXPECT_EQ(header.Title, "KIRVOS");
    EXPECT_EQ(header.Subject, "Design of profiled steel sheeting");
    EXPECT_EQ(header.Site, "Hall 3, Example Street 1");
    EXPECT_EQ(header.Date, "14.5.2024");
    EXPECT_EQ(PageNumberText(header, 2, 5), "Page 2 of 5");
    header.OfWord.clear();
    EXPECT_EQ(PageNumberText(header, 2, 5), "Page 2");

    // A site that is unfilled ("?"), empty or missing prints as one blank.
    for (const char* site : std::initializer_list<const char*>{"?", "", nullptr}) {
        std::vector<std::string> lines = {"[ ==== 12 ==== ]", "Customer", "?", "?"};
        if (site != nullptr) lines.push_back(site);
        p->UserData.Assign(lines);
        EXPECT_EQ(PageHeaderOf(*p, selection).Site, " ") << (site ? site : "missing");
    }
}

// The layout faults the report showed: a label run into its value, a stray underline after the last
// heading, "Q2 =1.50" and design lines whose utilisation left its column in the plain text.
TEST(ReportBands, LabelsKeepAGapAndColumnsStayAligned) {
    auto p = MakeReportProject();
    const std::vector<ReportBand> bands = ReportBands(*p, DefaultPrintSelection(*p));
    const std::string text = ToPlainText(JoinTextBands(bands), true);
    std::vector<std::string> lines;
    for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    auto line = [&](const std::string& start) {
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };

    // The fastener block's labels and values, each value in one column and apart from its label.
    const std::string grade = line("Steel grade of the support");
    const std::string thickness = line("Thickness of the supporting member");
    ASSERT_FALSE(grade.empty());
    ASSERT_FALSE(thickness.empty());
    const std::size_t valueColumn = grade.find("S350GD");
    EXPECT_EQ(thickness.find("1.5 mm"), valueColumn);
    EXPECT_GE(valueColumn, std::string("Thickness of the supporting member").size() + 2);
    EXPECT_EQ(line("Fastener type").find("self-drilling screw"), valueColumn);

    EXPECT_NE(text.find("Q1 = 0.97 kN/m2, Q2 = 0.00 kN/m2"), std::string::npos);

    // Every design result line has its utilisation in the same column, long interaction values
    // included; each column keeps two blanks from the text before it.
    std::size_t utilisation = std::string::npos;
    int results = 0;
    for (const std::string& l : lines) {
        const std::size_t at = l.find("Utilisation = ");
        if (at == std::string::npos || (l.rfind("Support", 0) != 0 && l.rfind("Span", 0) != 0 &&
                                        l.rfind("Cantilever", 0) != 0))
            continue;
        if (l.find("pcs/rib") != std::string::npos) continue;  // the fastener table is another section
        ++results;
        if (utilisation == std::string::npos) utilisation = at;
        EXPECT_EQ(at, utilisation) << l;
        EXPECT_EQ(l.substr(at - 2, 2), "  ") << l;
    }
    EXPECT_GT(results, 10);
    // The long interaction lines were the ones that broke out of the column: they are among them.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("M/Mr + R/Rr") != std::string::npos && l.find("Utilisation = ") != std::string::npos;
    }));

    // Header rows end with their last heading, underlined or not.
    for (const ReportBand& band : bands)
        for (const RichParagraph& paragraph : band.Text.Paragraphs())
            for (const RichRun& run : paragraph.Runs)
                if (run.Underline) {
                    EXPECT_NE(run.Text.back(), ' ') << run.Text;
                    EXPECT_NE(run.Text.back(), '\t') << run.Text;
                }
}

TEST(ReportBands, RtfAndHtmlCarryTheHeaderAndThePicturesGiven) {
    auto p = MakeReportProject();
    PrintSelection selection = Select({2, 11});
    selection.Date = "14.5.2024";
    std::vector<ReportBand> bands = ReportBands(*p, selection);
    const ReportPageHeader header = PageHeaderOf(*p, selection);

    // Without picture data the pictures are left out.
    std::string rtf = ReportRtf(bands, header);
    EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
    EXPECT_NE(rtf.find("{\\header"), std::string::npos);
    EXPECT_NE(rtf.find("Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of {\\field{\\*\\fldinst NUMPAGES}"),
              std::string::npos);
    EXPECT_NE(rtf.find("Hall 3, Example Street 1\\tab"), std::string::npos);
    EXPECT_NE(rtf.find("14.5.2024"), std::string::npos);

    // A 2 x 1 PNG stands for the drawn pictures.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0", 29);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(PngSize(png, width, height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    for (ReportBand& band : bands) {
        band.Png = png;
        band.Svg = "<svg/>";
    }
    rtf = ReportRtf(bands, header);
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw2\\pich1\\picwgoal10575\\pichgoal1815\n89504e47"), std::string::npos);
    EXPECT_NE(rtf.find("{\\b Bending moment envelope [kNm/m]}\\par"), std::string::npos);
    const std::string html = ReportHtml(bands, header);
    EXPECT_NE(html.find("<img src=\"data:image/svg+xml;base64,PHN2Zy8+\" width=\"705\" height=\"205\""),
              std::string::npos);
    EXPECT_TRUE(TagsBalanced(html.substr(html.find("<html"))));
    EXPECT_NE(html.find("<html lang=\"en\">"), std::string::npos);

    EXPECT_EQ(Base64("Ma"), "TWE=");
    EXPECT_EQ(Base64("Man"), "TWFu");
    EXPECT_EQ(Base64("M"), "TQ==");
    EXPECT_FALSE(PngSize("GIF89a", width, height));
}

}  // namespace
}  // namespace kirvos
