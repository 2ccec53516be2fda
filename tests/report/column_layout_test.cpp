// SPDX-License-Identifier: GPL-3.0-or-later
// Fitted tab columns: a cell with text after it never reaches the next column, the columns of a
// section stay aligned, and the section's own stops stay where the text fits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/column_layout.h"

namespace kirvos {
namespace {

// One point per character, so that widths can be read off the texts.
double Characters(std::string_view text, const RichRun&) { return static_cast<double>(text.size()); }

RichTextTarget Section(std::vector<double> stops, std::initializer_list<const char*> lines) {
    RichTextTarget doc;
    doc.SetTabStops(std::move(stops));
    for (const char* line : lines) doc.AddLine(line);
    return doc;
}

TEST(ColumnLayout, ColumnsWidenOnlyWhereTheTextNeedsIt) {
    struct Case {
        const char* what;
        std::vector<double> stops;
        std::initializer_list<const char*> lines;
        std::vector<double> fitted;
    };
    const Case cases[] = {
        {"everything fits", {20, 30, 40}, {"label\tvalue", "a\tb\tc\td"}, {20, 30, 40}},
        // "a long label" is 12 wide: 12 + gap 2 = 14; the later stops keep their widths (10, 10).
        {"long label", {10, 20, 30}, {"a long label\tvalue\tx", "short\tv\ty"}, {14, 24, 34}},
        // The widest cell of a column decides; a later column that fits keeps its width.
        {"two columns", {5, 10, 30}, {"abcdef\tabcdefgh\tz", "ab\tabc\tz"}, {8, 18, 38}},
        // The last cell of a line may run on: it has no column to reach.
        {"long tail", {10, 20}, {"a\tb\ta very long description that runs on"}, {10, 20}},
        // More tabs than stops: the columns go on every 36 points and are fitted as well.
        {"past the last stop", {10}, {"a\tb\tc\t", "a\tthis is forty characters wide, and more!\tc"},
         {10, 52, 88}},
    };
    for (const Case& c : cases) {
        const RichTextTarget fitted = FitTabStops(Section(c.stops, c.lines), Characters, 2.0);
        ASSERT_EQ(fitted.LineCount(), c.lines.size()) << c.what;
        for (const RichParagraph& p : fitted.Paragraphs()) EXPECT_EQ(p.TabStops, c.fitted) << c.what;
    }
}

TEST(ColumnLayout, SectionsAreFittedApartAndKeepTheirText) {
    RichTextTarget doc = Section({10, 20}, {"Steel grade of the support\tS235", "Fastener\tSD 6.3"});
    doc.SetTabStops({});
    doc.AddLine(" ");  // a gap between sections, no stops
    doc.Append(Section({10, 20}, {"A\t1"}));
    doc.SetTabStops({50, 60});
    doc.SetBold(true);
    doc.AddLine("heading without tabs");

    const RichTextTarget fitted = FitTabStops(doc, Characters, 3.0);
    ASSERT_EQ(fitted.LineCount(), doc.LineCount());
    EXPECT_EQ(fitted.Paragraphs()[0].TabStops, (std::vector<double>{29, 39}));
    EXPECT_EQ(fitted.Paragraphs()[1].TabStops, (std::vector<double>{29, 39}));
    EXPECT_TRUE(fitted.Paragraphs()[2].TabStops.empty());
    EXPECT_EQ(fitted.Paragraphs()[3].TabStops, (std::vector<double>{10, 20}));
    EXPECT_EQ(fitted.Paragraphs()[4].TabStops, (std::vector<double>{50, 60}));
    for (std::size_t i = 0; i < doc.LineCount(); ++i) {
        EXPECT_EQ(fitted.Paragraphs()[i].Runs, doc.Paragraphs()[i].Runs) << i;
    }
}

TEST(ColumnLayout, CellsKeepTheStylesOfTheirRuns) {
    RichTextTarget doc;
    doc.AddLine("Span\tM = ");
    doc.SetColour(TextColour::Red);
    doc.AppendRun("5.2\tover");
    const std::vector<TabCell> cells = SplitAtTabs(doc.Paragraphs()[0]);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Text(), "Span");
    ASSERT_EQ(cells[1].Pieces.size(), 2u);
    EXPECT_EQ(cells[1].Pieces[0].Colour, TextColour::Black);
    EXPECT_EQ(cells[1].Pieces[1].Colour, TextColour::Red);
    EXPECT_EQ(cells[1].Text(), "M = 5.2");
    EXPECT_EQ(cells[2].Text(), "over");
}

TEST(ColumnLayout, SansWidthsFollowTheFontsMetrics) {
    // Helvetica's published widths: digits 0.556 em, "i" 0.222 em, "W" 0.944 em, space 0.278 em.
    EXPECT_DOUBLE_EQ(SansTextWidth("0123456789", 10.0, false), 55.6);
    EXPECT_DOUBLE_EQ(SansTextWidth("iW ", 9.0, false), (222 + 944 + 278) * 9.0 / 1000.0);
    // Finnish letters as their base letters; a UTF-8 character counts once.
    EXPECT_DOUBLE_EQ(SansTextWidth("äö", 9.0, false), SansTextWidth("ao", 9.0, false));
    EXPECT_GT(SansTextWidth("Support", 9.0, true), SansTextWidth("Support", 9.0, false));
}

}  // namespace
}  // namespace kirvos
