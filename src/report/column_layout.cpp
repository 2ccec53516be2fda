// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/column_layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "report/utf8_codepoints.h"

namespace kirvos {

namespace {

constexpr double kDefaultTabPoints = 36.0;

// Advance widths of the printable ASCII characters 32 to 126 in Helvetica (Arial has the same),
// thousandths of the font size.
constexpr short kAsciiWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,        // p to ~
};

// Widths of the Latin-1 letters by their base letter; other characters as a digit.
int CharacterWidth(char32_t c) {
    // The table's first entry is character 32, hence the offset. Widths are thousandths of the
    // font size.
    if (c >= 32 && c <= 126) return kAsciiWidths[c - 32];
    if (c >= 0xC0 && c <= 0xC5) return 667;  // A with accents
    if (c == 0xC7) return 722;
    if (c >= 0xC8 && c <= 0xCB) return 667;
    if (c >= 0xCC && c <= 0xCF) return 278;
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) return 778;
    if (c >= 0xD9 && c <= 0xDC) return 722;
    if (c >= 0xEC && c <= 0xEF) return 278;
    if (c == 0xE7 || c == 0xFD || c == 0xFF) return 500;
    if (c == 0xB0) return 400;
    if (c == 0xB2 || c == 0xB3) return 333;
    if (c == 0xA0) return 278;
    return 556;
}

// An exact comparison: any differing stop starts a new section.
bool SameStops(const std::vector<double>& a, const std::vector<double>& b) { return a == b; }

}  // namespace

// The text of all pieces is joined, with their styles dropped.
std::string TabCell::Text() const {
    std::string text;
    for (const RichRun& piece : Pieces) text += piece.Text;
    return text;
}

std::vector<TabCell> SplitAtTabs(const RichParagraph& paragraph) {
    // Starts with one cell, so a paragraph with n tabs gives n + 1 cells and one without tabs
    // gives a single cell. A trailing tab leaves an empty last cell. Empty pieces are skipped, so
    // a cell may hold no pieces. A run without tabs continues the cell the previous run left open.
    std::vector<TabCell> cells(1);
    for (const RichRun& run : paragraph.Runs) {
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = run.Text.find('\t', from);
            const std::size_t end = tab == std::string::npos ? run.Text.size() : tab;
            if (end > from) {
                RichRun piece = run;
                piece.Text = run.Text.substr(from, end - from);
                cells.back().Pieces.push_back(std::move(piece));
            }
            if (tab == std::string::npos) break;
            cells.emplace_back();
            from = tab + 1;
        }
    }
    return cells;
}

std::vector<double> StopsForTabs(const std::vector<double>& stops, std::size_t tabs) {
    std::vector<double> result = stops;
    while (result.size() < tabs) result.push_back((result.empty() ? 0.0 : result.back()) + kDefaultTabPoints);
    return result;
}

RichTextTarget FitTabStops(const RichTextTarget& document, const TextWidth& width, double gap) {
    const std::vector<RichParagraph>& paragraphs = document.Paragraphs();
    std::vector<RichParagraph> fitted = paragraphs;
    std::size_t first = 0;
    while (first < paragraphs.size()) {
        std::size_t last = first + 1;
        while (last < paragraphs.size() && SameStops(paragraphs[last].TabStops, paragraphs[first].TabStops)) ++last;

        // Widest cell of every column among the cells that have text after them.
        std::vector<double> needed;
        std::size_t tabs = 0;
        for (std::size_t p = first; p < last; ++p) {
            const std::vector<TabCell> cells = SplitAtTabs(paragraphs[p]);
            // SplitAtTabs always returns at least one cell, so cells.size() - 1 cannot wrap.
            tabs = std::max(tabs, cells.size() - 1);
            if (needed.size() < cells.size()) needed.resize(cells.size(), 0.0);
            // The last cell has no text after it, so it never widens a column.
            for (std::size_t c = 0; c + 1 < cells.size(); ++c) {
                double w = 0.0;
                for (const RichRun& piece : cells[c].Pieces) w += width(piece.Text, piece);
                // An empty cell measures 0 and adds no gap, so it keeps its column's width.
                if (w > 0.0) needed[c] = std::max(needed[c], w + gap);
            }
        }
        if (tabs > 0) {
            const std::vector<double> designed = StopsForTabs(paragraphs[first].TabStops, tabs);
            std::vector<double> stops(designed.size());
            double previousDesigned = 0.0;
            double previous = 0.0;
            for (std::size_t c = 0; c < designed.size(); ++c) {
                // Each column takes its designed width or its need, whichever is larger. Stops
                // accumulate, so widening one column moves every later stop. Example: designed
                // {100, 200} and needed {130, 50} give column widths 130 and 100, hence stops
                // {130, 230}.
                const double column = std::max(designed[c] - previousDesigned, c < needed.size() ? needed[c] : 0.0);
                stops[c] = previous + column;
                previousDesigned = designed[c];
                previous = stops[c];
            }
            // Every paragraph of the section gets the same stops, so its columns stay aligned. A
            // section without tabs keeps its copied stops.
            for (std::size_t p = first; p < last; ++p) fitted[p].TabStops = stops;
        }
        first = last;
    }

    RichTextTarget result;
    for (RichParagraph& paragraph : fitted) result.AddParagraph(std::move(paragraph));
    return result;
}

double SansTextWidth(std::string_view text, double points, bool bold) {
    double thousandths = 0.0;
    for (char32_t c : DecodeUtf8(text)) thousandths += CharacterWidth(c);
    // Thousandths are scaled by the size. For example, a character outside the table (556) at 10
    // points gives 5.56 points, or about 6.00 points in bold.
    return thousandths * points / 1000.0 * (bold ? 1.08 : 1.0);
}

}  // namespace kirvos
