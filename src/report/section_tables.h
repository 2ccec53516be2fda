// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report section laid out as lines and tables for a page of a given width, the way every
// printed and editable form of the report shows it.
//
// A section writes its columns as tab-separated lines under the section's tab stops. Consecutive
// lines with tabs form a table; a line without tabs (a heading, a blank line, a separator, a note)
// stands on its own. The tables of one section that have the same number of columns share their
// column widths, so that the values of its tables line up. Every cell but the last of a line is a
// label or a number and keeps to one line: its column is as wide as the section's tab stops make
// it, or as its widest cell needs. The last cell of a line (a description, or a value at the end of
// a line) takes the rest of the line and wraps there at word boundaries.
//
// A cell so wide that its column would leave the descriptions of its table too little room (a
// long result line such as the lateral deflection of a diaphragm, or a fastener's ratio of
// resistances) does not widen its column: its line is laid out on its own, that cell and the ones
// after it merged into one cell in which the texts follow each other at the table's columns where
// they fit.
//
//   std::vector<SectionBlock> blocks = LayOutSection(section, width, 538.0, 6.0);

#include <vector>

#include "report/column_layout.h"
#include "report/rich_text_target.h"

namespace kirvos {

struct TableCell {
    int Column = 0;  // first column it covers
    int Span = 1;    // columns it covers
    // The cell's text; in a merged cell the texts of the cells it stands for, separated by tabs,
    // or by a line break ("\n") before a text that would have too little room left on the line.
    std::vector<RichRun> Runs;
    // Merged cells: where each text after a tab starts, points from the cell's left edge.
    std::vector<double> TabStops;

    std::string Text() const;
};

struct TableRow {
    std::vector<TableCell> Cells;
};

struct SectionTable {
    // Column widths in points; the last column takes the rest of the line.
    std::vector<double> Widths;
    std::vector<TableRow> Rows;
    // Rows at the top that head the columns (an underlined line): repeated when the table goes on
    // on a new page.
    int HeaderRows = 0;
};

// One part of a laid-out section: a line of its own, or a table.
struct SectionBlock {
    bool IsTable = false;
    RichParagraph Line;  // a line of its own: its runs and heading level (tab stops unused)
    SectionTable Table;
};

// Lays out section for lines lineWidth points wide, measuring text with width; a cell keeps gap
// points from the next column.
std::vector<SectionBlock> LayOutSection(const RichTextTarget& section, const TextWidth& width, double lineWidth,
                                        double gap);

// Cells of the paragraph (text before the first tab is cell 0) without the blank cells at its end.
std::vector<TabCell> TrimmedCells(const RichParagraph& paragraph);

}  // namespace kirvos
