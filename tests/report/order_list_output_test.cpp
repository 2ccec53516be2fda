// SPDX-License-Identifier: GPL-3.0-or-later
// The order list of the fixture roof: every kind of part (a sheet with doubled ribs, a fully doubled
// sheet, a short and a long support piece), fasteners in every second rib, joints and side laps;
// the report section and the CSV written from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/order_list.h"
#include "report/order_list_csv.h"
#include "report/report_sections.h"
#include "report_fixture.h"

namespace kirvos {
namespace {

using report_test::MakeReportProject;

bool HasLine(const std::string& text, const std::string& line) {
    return ("\r\n" + text).find("\r\n" + line + "\r\n") != std::string::npos;
}

// Profile 45/900 of the fixture: 900 mm cover width, 150 mm rib pitch (6 ribs a sheet); 0.70 mm
// weighs 7.54 kg/m2 (6.786 kg per metre of sheet), 0.80 mm 8.63 kg/m2 (7.767 kg/m).
TEST(OrderList, EveryKindOfPartAndFastenerPlace) {
    auto p = MakeReportProject();
    p->CoveredWidth = 9000.0;  // 10 sheets side by side, 60 ribs
    const OrderList list = BuildOrderList(*p);
    ASSERT_EQ(list.SheetsSideBySide, 10);
    ASSERT_EQ(list.Items.size(), 5u);

    struct Expected {
        int part;
        bool piece;
        int support;
        std::string thickness;
        double length;
        double massPerSheet;
        int sheets;
        double mass;
    };
    const Expected expected[] = {
        {1, false, -1, "0.70 mm", 6625, 6.786 * 6.625, 10, 10 * 6.786 * 6.625},
        // Two doubled ribs of six: the self weight's factor 2 / (6 - 2) + 1 = 1.5.
        {2, false, -1, "0.80 mm", 5550, 7.767 * 5.55, 10, 1.5 * 10 * 7.767 * 5.55},
        // Fully doubled: two sheets one over the other.
        {3, false, -1, "0.70 mm", 1410, 6.786 * 1.41, 20, 2 * 10 * 6.786 * 1.41},
        // The short piece at B is cut from the 0.80 mm of part 2 that it lies on.
        {0, true, 1, "0.80 mm", 300, 7.767 * 0.3, 10, 10 * 7.767 * 0.3},
        {4, true, 2, "0.70 mm", 1500, 6.786 * 1.5, 10, 10 * 6.786 * 1.5},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const OrderItem& item = list.Items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(item.Part, e.part);
        EXPECT_EQ(item.SupportPiece, e.piece);
        EXPECT_EQ(item.Support, e.support);
        EXPECT_EQ(item.Thickness, e.thickness);
        EXPECT_DOUBLE_EQ(item.CutLength, e.length);
        EXPECT_NEAR(item.MassPerSheet, e.massPerSheet, 1e-9);
        EXPECT_EQ(item.Sheets, e.sheets);
        EXPECT_NEAR(item.Mass, e.mass, 1e-9);
    }
    ASSERT_EQ(list.Thicknesses.size(), 2u);
    EXPECT_EQ(list.Thicknesses[0].Thickness, "0.70 mm");
    EXPECT_EQ(list.Thicknesses[0].Sheets, 40);
    EXPECT_NEAR(list.Thicknesses[0].Mass, expected[0].mass + expected[2].mass + expected[4].mass, 1e-9);
    EXPECT_EQ(list.Thicknesses[1].Sheets, 20);
    EXPECT_NEAR(list.TotalMass, list.Thicknesses[0].Mass + list.Thicknesses[1].Mass, 1e-9);

    // Supports: a fastener in every second rib, 30 ribs of 60, times the fasteners per rib. Joints:
    // the two webs of all 60 ribs. Side laps (9 between 10 sheets): part 1 at 4 per metre, 250 mm
    // spacing, 6625 mm: 28 a lap; part 2 at 3 per metre, 330 mm, 5550 mm: 18; part 3 needs none.
    const struct {
        int type;
        double perRib;
        double spacing;
        int quantity;
    } places[] = {{1, 1, 0, 30}, {1, 2, 0, 60}, {1, 1, 0, 30}, {2, 1, 0, 120},
                  {2, 1, 0, 120}, {3, 4, 250, 9 * 28}, {3, 3, 330, 9 * 18}};
    ASSERT_EQ(list.Fasteners.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.Fasteners[i].Type, places[i].type);
        EXPECT_DOUBLE_EQ(list.Fasteners[i].PerRib, places[i].perRib);
        EXPECT_DOUBLE_EQ(list.Fasteners[i].Spacing, places[i].spacing);
        EXPECT_EQ(list.Fasteners[i].Quantity, places[i].quantity);
    }
    // The screw at the supports; the rivet in the joints and the side laps.
    ASSERT_EQ(list.FastenerTotals.size(), 2u);
    EXPECT_EQ(list.FastenerTotals[0].Fastener, 0);
    EXPECT_EQ(list.FastenerTotals[0].Quantity, 120);
    EXPECT_EQ(list.FastenerTotals[1].Fastener, 1);
    EXPECT_EQ(list.FastenerTotals[1].Quantity, 240 + 252 + 162);
}

TEST(OrderList, SectionAndCsvSayWhatIsCountedAndWhatIsNot) {
    auto p = MakeReportProject();
    p->CoveredWidth = 9000.0;
    std::string csv = OrderListCsv(*p, 2, 1);
    EXPECT_TRUE(HasLine(csv, "Sheets side by side,10")) << csv;
    EXPECT_TRUE(HasLine(csv, "1,0.70 mm,1,6625,45.0,10,449.6")) << csv;
    EXPECT_TRUE(HasLine(csv, "support piece B,0.80 mm,1,300,2.3,10,23.3")) << csv;
    EXPECT_TRUE(HasLine(csv, "3,0.70 mm,2,1410,9.6,20,191.4")) << csv;
    EXPECT_TRUE(HasLine(csv, "Side lap of part 1,BR 4.8,spacing 250 mm,252")) << csv;
    EXPECT_TRUE(HasLine(csv, "Total,BR 4.8,,654")) << csv;

    RichTextTarget section;
    ReportOptions options;
    options.TextSource = 2;
    WriteOrderList(p.get(), &section, options);
    const std::vector<std::string> lines = section.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "ORDER LIST");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Support B\tSD 5.5x25\t2 pcs/rib\t60"), lines.end());

    // Without the width: masses per sheet, no counts, and a line that says why.
    p->CoveredWidth = 0.0;
    csv = OrderListCsv(*p, 2, 1);
    EXPECT_TRUE(HasLine(csv, "1,0.70 mm,1,6625,45.0,,")) << csv;
    EXPECT_NE(csv.find("The width of the area to be covered is not given"), std::string::npos);
    EXPECT_EQ(csv.find("\r\nThickness,"), std::string::npos) << "no mass by thickness without counts";
    EXPECT_TRUE(HasLine(csv, "Support A,SD 5.5x25,1 pcs/rib,")) << csv;

    // Nothing to order before a design.
    p->ResultsValid = 0;
    EXPECT_EQ(OrderListCsv(*p, 2, 1), "");
    WriteOrderList(p.get(), &section, options);
    EXPECT_TRUE(section.Empty());
}

}  // namespace
}  // namespace kirvos
