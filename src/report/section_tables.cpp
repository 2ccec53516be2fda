// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/section_tables.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kirvos {

namespace {

// The descriptions of a table keep at least this share of the line, unless they are shorter.
constexpr double kDescriptionRoom = 0.35;
// The last column never gets less than this, points, however wide the others are.
constexpr double kLastColumnLeast = 36.0;

bool IsBlank(const TabCell& cell) { return cell.Text().find_first_not_of(' ') == std::string::npos; }

bool IsUnderlined(const RichParagraph& paragraph) {
    if (paragraph.Runs.empty()) return false;
    for (const RichRun& run : paragraph.Runs)
        if (!run.Underline && run.Text.find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

double CellWidth(const TabCell& cell, const TextWidth& width) {
    double w = 0.0;
    for (const RichRun& piece : cell.Pieces) w += width(piece.Text, piece);
    return w;
}

struct Row {
    std::vector<TabCell> cells;
    std::vector<double> widths;  // of each cell, points
    bool header = false;
    int mergeFrom = -1;  // the first merged cell of a line laid out on its own; -1 none

    // Cells before this one keep to their columns.
    int Fixed() const { return mergeFrom >= 0 ? mergeFrom : static_cast<int>(cells.size()) - 1; }
};

struct Table {
    std::size_t run = 0;  // the run of lines with the same tab stops it belongs to
    std::vector<double> stops;
    std::vector<Row> rows;
    int columns = 0;
};

// Column widths of tables that share them: the section's where the text fits, else as the widest
// cell needs; when a description would then wrap, the columns as narrow as their cells allow.
std::vector<double> ColumnWidths(const std::vector<Table*>& tables, int columns, double lineWidth, double gap) {
    const std::vector<double> designedStops = StopsForTabs(tables.front()->stops, static_cast<std::size_t>(columns));
    std::vector<double> designed(static_cast<std::size_t>(columns), 0.0);
    for (int c = 0; c < columns; ++c)
        designed[c] = designedStops[c] - (c == 0 ? 0.0 : designedStops[c - 1]);

    std::vector<double> needed(static_cast<std::size_t>(columns), 0.0);
    for (const Table* table : tables)
        for (const Row& row : table->rows)
            for (int c = 0; c < row.Fixed(); ++c)
                if (row.widths[c] > 0.0) needed[c] = std::max(needed[c], row.widths[c] + gap);

    auto widthsOf = [&](bool compact) {
        std::vector<double> widths(static_cast<std::size_t>(columns), 0.0);
        for (int c = 0; c < columns; ++c)
            widths[c] = compact && needed[c] > 0.0 ? needed[c] : std::max(designed[c], needed[c]);
        return widths;
    };
    auto descriptionsFit = [&](const std::vector<double>& widths) {
        for (const Table* table : tables)
            for (const Row& row : table->rows) {
                if (row.mergeFrom >= 0) continue;  // laid out on its own, whatever the columns
                double start = 0.0;
                for (int c = 0; c < row.Fixed(); ++c) start += widths[c];
                if (start + row.widths.back() > lineWidth) return false;
            }
        return true;
    };
    std::vector<double> widths = widthsOf(false);
    if (!descriptionsFit(widths)) widths = widthsOf(true);
    return widths;
}

// Marks the line that leaves a description too little room as laid out on its own, from its cell
// that widens its column most beyond the section's stops. false when every description has room.
bool MergeOneOutlier(const std::vector<Table*>& tables, const std::vector<double>& widths, double lineWidth) {
    const std::vector<double> designedStops =
        StopsForTabs(tables.front()->stops, static_cast<std::size_t>(widths.size()));
    for (Table* table : tables) {
        for (Row& row : table->rows) {
            if (row.mergeFrom >= 0) continue;
            const int last = static_cast<int>(row.cells.size()) - 1;
            double start = 0.0;
            for (int c = 0; c < last; ++c) start += widths[c];
            const double room = lineWidth - start;
            if (room >= std::min(row.widths[last], kDescriptionRoom * lineWidth)) continue;
            // The column before this line's description that its cells widen most beyond the
            // section's stops.
            int worst = -1;
            double excess = 0.0;
            for (int c = 0; c < last; ++c) {
                const double designed = designedStops[c] - (c == 0 ? 0.0 : designedStops[c - 1]);
                if (widths[c] - designed > excess) {
                    excess = widths[c] - designed;
                    worst = c;
                }
            }
            if (worst < 0) continue;  // its columns are as the section sets them: nothing to gain
            // The line whose cell is widest in that column goes on its own.
            Row* widest = nullptr;
            for (Table* t : tables)
                for (Row& other : t->rows)
                    if (other.mergeFrom < 0 && worst < static_cast<int>(other.cells.size()) - 1 &&
                        (widest == nullptr || other.widths[worst] > widest->widths[worst]))
                        widest = &other;
            if (widest == nullptr) continue;
            widest->mergeFrom = worst;
            return true;
        }
    }
    return false;
}

TableCell MakeCell(const Row& row, int from, int to, int column, int span, const std::vector<double>& widths,
                   double lineWidth, double gap) {
    TableCell cell;
    cell.Column = column;
    cell.Span = span;
    double cellLeft = 0.0;
    for (int c = 0; c < column; ++c) cellLeft += widths[c];
    double cellWidth = 0.0;
    for (int c = column; c < column + span && c < static_cast<int>(widths.size()); ++c) cellWidth += widths[c];
    double x = 0.0;
    for (int i = from; i <= to; ++i) {
        if (i > from) {
            // The next text at its own column when the one before ends in time, else right after it;
            // on a new line of the cell when too little of the line would be left for it.
            double columnStart = 0.0;
            for (int c = 0; c < i && c < static_cast<int>(widths.size()); ++c) columnStart += widths[c];
            const double next = x + row.widths[i - 1] + gap;
            const double stop = i < static_cast<int>(widths.size()) ? std::max(next, columnStart - cellLeft) : next;
            RichRun separator = row.cells[i].Pieces.empty() ? RichRun{} : row.cells[i].Pieces.front();
            if (cellWidth - stop < std::min(row.widths[i], kDescriptionRoom * lineWidth)) {
                separator.Text = "\n";
                x = 0.0;
            } else {
                separator.Text = "\t";
                cell.TabStops.push_back(stop);
                x = stop;
            }
            cell.Runs.push_back(separator);
        }
        for (const RichRun& piece : row.cells[i].Pieces) cell.Runs.push_back(piece);
    }
    return cell;
}

}  // namespace

std::string TableCell::Text() const {
    std::string text;
    for (const RichRun& run : Runs) text += run.Text;
    return text;
}

std::vector<TabCell> TrimmedCells(const RichParagraph& paragraph) {
    std::vector<TabCell> cells = SplitAtTabs(paragraph);
    while (cells.size() > 1 && IsBlank(cells.back())) cells.pop_back();
    return cells;
}

std::vector<SectionBlock> LayOutSection(const RichTextTarget& section, const TextWidth& width, double lineWidth,
                                        double gap) {
    const std::vector<RichParagraph>& paragraphs = section.Paragraphs();

    // Lines and tables in order; tables[i] is the table of the block that holds one.
    std::vector<SectionBlock> blocks;
    std::vector<Table> tables;
    std::vector<int> tableOfBlock;
    std::size_t run = 0;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const RichParagraph& paragraph = paragraphs[p];
        if (p > 0 && paragraph.TabStops != paragraphs[p - 1].TabStops) ++run;
        std::vector<TabCell> cells = TrimmedCells(paragraph);
        if (cells.size() < 2) {
            SectionBlock line;
            line.Line = paragraph;
            line.Line.Runs = cells.front().Pieces;
            if (line.Line.Runs.empty() && !paragraph.Runs.empty()) {
                line.Line.Runs.push_back(paragraph.Runs.front());
                line.Line.Runs.back().Text = " ";
            }
            blocks.push_back(std::move(line));
            tableOfBlock.push_back(-1);
            continue;
        }
        const bool continues = !blocks.empty() && tableOfBlock.back() >= 0 &&
                               tables[static_cast<std::size_t>(tableOfBlock.back())].run == run;
        if (!continues) {
            Table table;
            table.run = run;
            table.stops = paragraph.TabStops;
            tables.push_back(std::move(table));
            SectionBlock block;
            block.IsTable = true;
            blocks.push_back(std::move(block));
            tableOfBlock.push_back(static_cast<int>(tables.size()) - 1);
        }
        Table& table = tables[static_cast<std::size_t>(tableOfBlock.back())];
        Row row;
        row.header = table.rows.empty() && IsUnderlined(paragraph);
        for (const TabCell& cell : cells) row.widths.push_back(CellWidth(cell, width));
        row.cells = std::move(cells);
        table.columns = std::max(table.columns, static_cast<int>(row.cells.size()));
        table.rows.push_back(std::move(row));
    }

    // Tables of one run with the same number of columns share their widths.
    std::map<std::pair<std::size_t, int>, std::vector<Table*>> groups;
    for (Table& table : tables) groups[{table.run, table.columns}].push_back(&table);
    std::map<const Table*, std::vector<double>> widthsOf;
    for (auto& [key, group] : groups) {
        std::vector<double> widths = ColumnWidths(group, key.second, lineWidth, gap);
        while (MergeOneOutlier(group, widths, lineWidth)) widths = ColumnWidths(group, key.second, lineWidth, gap);
        // The last column takes the rest of the line.
        double others = 0.0;
        for (std::size_t c = 0; c + 1 < widths.size(); ++c) others += widths[c];
        widths.back() = std::max(lineWidth - others, kLastColumnLeast);
        for (const Table* table : group) widthsOf[table] = widths;
    }

    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (tableOfBlock[b] < 0) continue;
        const Table& table = tables[static_cast<std::size_t>(tableOfBlock[b])];
        SectionTable& out = blocks[b].Table;
        out.Widths = widthsOf[&table];
        const int columns = static_cast<int>(out.Widths.size());
        for (const Row& row : table.rows) {
            TableRow cells;
            const int fixed = row.Fixed();
            for (int c = 0; c < fixed; ++c) cells.Cells.push_back(MakeCell(row, c, c, c, 1, out.Widths, lineWidth, gap));
            const int last = static_cast<int>(row.cells.size()) - 1;
            cells.Cells.push_back(MakeCell(row, fixed, last, fixed, columns - fixed, out.Widths, lineWidth, gap));
            if (row.header) ++out.HeaderRows;
            out.Rows.push_back(std::move(cells));
        }
    }
    return blocks;
}

}  // namespace kirvos
