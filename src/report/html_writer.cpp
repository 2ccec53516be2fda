// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "report/column_layout.h"
#include "report/section_tables.h"
#include "report/rich_text_writers.h"

namespace kirvos {

namespace {

// Maps the three TextColour values to CSS hex colours. A value outside the switch falls through to
// black.
const char* CssColour(TextColour colour) {
    switch (colour) {
    case TextColour::Black: return "#000000";
    case TextColour::Navy: return "#000080";
    case TextColour::Red: return "#ff0000";
    }
    return "#000000";
}

// Always sets the colour and adds bold or underline only when the run asks for them. The text is
// escaped here, so callers pass it raw, and its colour, weight and decoration all come from the
// run.
std::string StyledFragment(const RichRun& run, const std::string& text) {
    std::string out = "<span style=\"color:";
    out += CssColour(run.Colour);
    if (run.Bold) out += ";font-weight:bold";
    if (run.Underline) out += ";text-decoration:underline";
    out += "\">" + HtmlEscaped(text) + "</span>";
    return out;
}

// Font size used only to measure text widths for the layout. It matches the 9pt body size in
// kHtmlStyle, so the measured widths fit the rendered text.
constexpr double kHtmlPoints = 9.0;
// A browser may show the text in a wider font than the one named (DejaVu Sans where Arial is
// missing): the columns are fitted with that much room, and each keeps a gap of its own after it.
constexpr double kFallbackFontWidth = 1.12;
// Points left after each column.
constexpr double kHtmlColumnGap = 6.0;
// The page's text width (190 mm), points.
constexpr double kHtmlLineWidth = 190.0 * 72.0 / 25.4;

}  // namespace

// Replaces the four markup characters with entities and turns each CR or LF into a space, so
// "a\r\nb" becomes "a  b" and a line break inside a run never splits a paragraph. The single quote
// passes unchanged, which is harmless inside the double-quoted attributes written here. reserve()
// only sizes for the input; entities grow the string past it.
std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r':
        case '\n': out += ' '; break;
        default: out += c;
        }
    }
    return out;
}

// pre-wrap keeps the spaces of the runs, and min-height keeps an empty line as tall as a filled
// one. The print rules repeat thead on each page and keep a row from splitting.
const char* const kHtmlStyle =
    "body { font-family: 'DejaVu Sans', Verdana, sans-serif; font-size: 9pt; }\n"
    "p.l { white-space: pre-wrap; margin: 0; min-height: 1.2em; }\n"
    "h1, h2, h3 { font-size: 9pt; font-weight: bold; margin: 0; min-height: 1.2em; }\n"
    "table.t { border-collapse: collapse; table-layout: fixed; width: 100%; }\n"
    "table.t td, table.t th { padding: 0; vertical-align: top; text-align: left; font-weight: normal; }\n"
    "table.t th { text-decoration: underline; }\n"
    "span.c { display: inline-block; vertical-align: top; }\n"
    "@media print {\n"
    "  @page { size: A4; margin: 10mm 10mm 20mm 10mm; }\n"
    "  body { max-width: none; }\n"
    "  thead { display: table-header-group; }\n"
    "  tr, img { page-break-inside: avoid; }\n"
    "  h1, h2, h3 { page-break-after: avoid; }\n"
    "}\n";

// Leaves out the lang attribute when language is empty. extraStyle follows the base rules, so a
// rule of equal specificity in it wins. The body is left open: the caller must close body and
// html.
std::string HtmlHead(const std::string& title, const std::string& language, const std::string& extraStyle) {
    std::string out = "<!DOCTYPE html>\n<html";
    if (!language.empty()) out += " lang=\"" + HtmlEscaped(language) + "\"";
    out += ">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(title) + "</title>\n<style>\n" +
           kHtmlStyle + extraStyle + "</style>\n</head>\n<body>\n";
    return out;
}

// A whole page with no language and no extra style.
std::string ToHtml(const RichTextTarget& document, const std::string& title) {
    std::string out = HtmlHead(title, "", "");
    out += HtmlParagraphs(document);
    out += "</body>\n</html>\n";
    return out;
}

namespace {

// Only a run whose entire text is "\n" becomes a line break. A newline inside a longer run is
// turned into a space by HtmlEscaped.
std::string Runs(const std::vector<RichRun>& runs) {
    std::string out;
    for (const RichRun& run : runs) out += run.Text == "\n" ? "<br>" : StyledFragment(run, run.Text);
    return out;
}

// A merged cell's texts at their stops.
std::string CellContent(const TableCell& cell) {
    // With stops, the runs are split into pieces at each run that is exactly "\t". Each piece that
    // has a following piece and a stop becomes an inline-block whose minimum width is the distance
    // from the previous stop. With stops 100 and 250 and three pieces, the widths are 100pt and
    // 150pt and the last piece runs free. Pieces beyond the stops are simply appended.
    if (cell.TabStops.empty()) return Runs(cell.Runs);
    std::vector<std::vector<RichRun>> pieces(1);
    for (const RichRun& run : cell.Runs) {
        if (run.Text == "\t") {
            pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(run);
    }
    std::string out;
    double left = 0.0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i + 1 < pieces.size() && i < cell.TabStops.size()) {
            char width[64];
            std::snprintf(width, sizeof width, "<span class=\"c\" style=\"min-width:%.0fpt\">", cell.TabStops[i] - left);
            out += width + Runs(pieces[i]) + "</span>";
            left = cell.TabStops[i];
        } else {
            out += Runs(pieces[i]);
        }
    }
    return out;
}

}  // namespace

// LayOutSection splits the document into single lines and tables, measuring text 12 % wider than
// SansTextWidth against the 538.6 pt (190 mm) line. Heading levels above 3 are written as h3.
std::string HtmlParagraphs(const RichTextTarget& document) {
    const std::vector<SectionBlock> blocks = LayOutSection(
        document,
        [](std::string_view text, const RichRun& run) {
            return SansTextWidth(text, kHtmlPoints, run.Bold) * kFallbackFontWidth;
        },
        kHtmlLineWidth, kHtmlColumnGap);
    std::string out;
    for (const SectionBlock& block : blocks) {
        if (!block.IsTable) {
            const int level = block.Line.HeadingLevel;
            if (level > 0) {
                const std::string tag = "h" + std::to_string(std::min(level, 3));
                out += "<" + tag + ">" + Runs(block.Line.Runs) + "</" + tag + ">\n";
            } else {
                out += "<p class=\"l\">" + Runs(block.Line.Runs) + "</p>\n";
            }
            continue;
        }
        const SectionTable& table = block.Table;
        out += "<table class=\"t\"><colgroup>";
        for (double width : table.Widths) {
            char col[64];
            std::snprintf(col, sizeof col, "<col style=\"width:%.0fpt\">", width);
            out += col;
        }
        out += "</colgroup>\n";
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            // Rows with an index below HeaderRows are header rows written with th. thead opens at
            // row 0 and closes after the last header row, and tbody opens at row HeaderRows.
            const bool header = static_cast<int>(r) < table.HeaderRows;
            if (r == 0 && header) out += "<thead>\n";
            if (static_cast<int>(r) == table.HeaderRows) out += "<tbody>\n";
            out += "<tr>";
            for (const TableCell& cell : table.Rows[r].Cells) {
                out += header ? "<th" : "<td";
                if (cell.Span > 1) out += " colspan=\"" + std::to_string(cell.Span) + "\"";
                out += ">" + CellContent(cell) + (header ? "</th>" : "</td>");
            }
            out += "</tr>\n";
            if (header && static_cast<int>(r) + 1 == table.HeaderRows) out += "</thead>\n";
        }
        // With no body rows the loop never reaches row HeaderRows, so tbody is opened here to pair
        // with the closing tag. For example, 2 rows with HeaderRows 2.
        if (static_cast<int>(table.Rows.size()) <= table.HeaderRows) out += "<tbody>";
        out += "</tbody></table>\n";
    }
    return out;
}

}  // namespace kirvos
