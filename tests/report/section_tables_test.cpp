// SPDX-License-Identifier: GPL-3.0-or-later
// Report sections laid out as lines and tables: the number columns keep their width, the last cell
// of a line takes the rest, a line too long for its table's columns is laid out on its own, the
// tables of one section line up, and the underlined header heads its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/section_tables.h"
#include "report/zip_archive.h"

namespace kirvos {
namespace {

// One point per character, so that widths can be read off the texts.
double Characters(std::string_view text, const RichRun&) { return static_cast<double>(text.size()); }

constexpr double kLine = 100.0;
constexpr double kGap = 2.0;

std::vector<SectionBlock> Layout(const RichTextTarget& section) {
    return LayOutSection(section, Characters, kLine, kGap);
}

TEST(SectionTables, ColumnsAndTheLinesThatLeaveThem) {
    RichTextTarget section;
    section.SetTabStops({12, 32, 52});
    section.SetHeadingLevel(1);
    section.SetBold(true);
    section.AddLine("RESULTS");
    section.SetBold(false);
    section.SetHeadingLevel(0);
    section.AddLine("Support A\tM = 1.00\tU = 50 %\tsupport moment, a description of 40 chars");
    section.AddLine("Span 1\tw = 3.0\tU = 9 %\tdeflection");
    // Its first cell (54) would leave the descriptions less than a third of the line.
    section.AddLine("Lateral deflection of the diaphragm = 2.00 mm and more\tU = 3 %\t(allowed = 20 mm)");
    section.AddLine("----------");
    section.AddLine("Support B\tM = 2.00\tU = 60 %\tsupport moment");

    const std::vector<SectionBlock> blocks = Layout(section);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_FALSE(blocks[0].IsTable);
    EXPECT_EQ(blocks[0].Line.HeadingLevel, 1);
    ASSERT_TRUE(blocks[1].IsTable);
    EXPECT_FALSE(blocks[2].IsTable);  // the separator
    ASSERT_TRUE(blocks[3].IsTable);

    // "Support A" (9) + gap fits 12; "M = 1.00" fits 20; "U = 50 %" (8) fits 20: the section's
    // columns stand, and the last takes the rest of the line.
    const SectionTable& table = blocks[1].Table;
    EXPECT_EQ(table.Widths, (std::vector<double>{12, 20, 20, 48}));
    EXPECT_EQ(blocks[3].Table.Widths, table.Widths) << "the tables of a section line up";
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(table.Rows[0].Cells.size(), 4u);
    EXPECT_EQ(table.Rows[0].Cells[3].Text(), "support moment, a description of 40 chars");

    // The long line: one cell over all columns, its texts at the columns where they fit.
    const TableRow& own = table.Rows[2];
    ASSERT_EQ(own.Cells.size(), 1u);
    EXPECT_EQ(own.Cells[0].Column, 0);
    EXPECT_EQ(own.Cells[0].Span, 4);
    EXPECT_EQ(own.Cells[0].Text(), "Lateral deflection of the diaphragm = 2.00 mm and more\tU = 3 %\t(allowed = 20 mm)");
    // Each text starts at its column, or right after the text before it where that runs past it:
    // 54 characters + gap run past 12 and 32.
    EXPECT_EQ(own.Cells[0].TabStops, (std::vector<double>{56, 65}));
}

TEST(SectionTables, MergesFromTheCellThatWidensItsColumn) {
    RichTextTarget section;
    section.SetTabStops({20, 40, 60});
    section.AddLine("Support A\t1 pcs\tU = 22.7 %\tbearing resistance of the sheet");
    section.AddLine(
        "Support B\t1 pcs\tRatio of bearing resistance to shear resistance = 105.7 %\tbearing resistance too high");
    const std::vector<SectionBlock> blocks = Layout(section);
    ASSERT_EQ(blocks.size(), 1u);
    const SectionTable& table = blocks[0].Table;
    EXPECT_EQ(table.Widths, (std::vector<double>{20, 20, 20, 40}));
    ASSERT_EQ(table.Rows[1].Cells.size(), 3u);
    EXPECT_EQ(table.Rows[1].Cells[2].Column, 2);
    EXPECT_EQ(table.Rows[1].Cells[2].Span, 2);
    EXPECT_EQ(table.Rows[1].Cells[0].Text(), "Support B");
}

TEST(SectionTables, WideLabelsWidenTheirColumnAndHeadersHeadTheTable) {
    RichTextTarget section;
    section.SetTabStops({10, 20});
    section.SetUnderline(true);
    section.AddLine("Part\tThickness\tDoubling");
    section.SetUnderline(false);
    section.AddLine("1\t0.70 mm\tsingle sheet");
    section.AddLine("2\t0.90 mm\tdoubled");
    section.SetTabStops({10});
    section.AddLine("Thickness of the support\t3.0 mm");
    const std::vector<SectionBlock> blocks = Layout(section);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Table.HeaderRows, 1);
    // "Thickness" (9) + gap widens the second column to 11; the others keep theirs.
    EXPECT_EQ(blocks[0].Table.Widths, (std::vector<double>{10, 11, 79}));
    // Another run of stops: another table, its label column as wide as its label.
    EXPECT_EQ(blocks[1].Table.HeaderRows, 0);
    EXPECT_EQ(blocks[1].Table.Widths, (std::vector<double>{26, 74}));
}

TEST(ZipArchive, StoredEntriesWithTheirChecksums) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
    const std::string zip = StoredZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"a/b.xml", "<x/>"}});
    // The first entry's name and bytes right after its header, as an OpenDocument reader expects.
    EXPECT_EQ(zip.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(zip.substr(30, 8), "mimetype");
    EXPECT_EQ(zip.substr(38, 39), "application/vnd.oasis.opendocument.text");
    EXPECT_NE(zip.find(std::string("PK\x05\x06", 4)), std::string::npos);
}

}  // namespace
}  // namespace kirvos
