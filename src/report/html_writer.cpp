#include <cstdio>
#include <utility>
#include <vector>

#include "report/column_layout.h"
#include "report/rich_text_writers.h"

namespace kirvos {

namespace {

const char* CssColour(TextColour colour) {
    switch (colour) {
    case TextColour::Black: return "#000000";
    case TextColour::Navy: return "#000080";
    case TextColour::Red: return "#ff0000";
    }
    return "#000000";
}

std::string StyledFragment(const RichRun& run, const std::string& text) {
    std::string out = "<span style=\"color:";
    out += CssColour(run.Colour);
    if (run.Bold) out += ";font-weight:bold";
    if (run.Underline) out += ";text-decoration:underline";
    out += "\">" + HtmlEscaped(text) + "</span>";
    return out;
}

constexpr double kHtmlPoints = 9.0;
// A browser may show the text in a wider font than the one named (DejaVu Sans where Arial is
// missing): the columns are fitted with that much room, and each keeps a gap of its own after it.
constexpr double kFallbackFontWidth = 1.12;
constexpr double kHtmlColumnGap = 6.0;
constexpr double kHtmlCellPadding = 3.0;  // the padding-right of class "c" below

// Width in points of tab column `index` (text before the first tab is column 0).
double ColumnWidth(const std::vector<double>& stops, std::size_t index) {
    const std::vector<double> all = StopsForTabs(stops, index + 1);
    return all[index] - (index == 0 ? 0.0 : all[index - 1]);
}

}  // namespace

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

std::string ToHtml(const RichTextTarget& document, const std::string& title) {
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(title) +
                      "</title>\n<style>\n"
                      "body { font-family: Arial, Helvetica, sans-serif; font-size: 9pt; }\n"
                      ".l { white-space: pre; margin: 0; min-height: 1.2em; }\n"
                      ".c { display: inline-block; vertical-align: top; padding-right: 3pt; }\n"
                      "</style>\n</head>\n<body>\n";
    out += HtmlParagraphs(document);
    out += "</body>\n</html>\n";
    return out;
}

std::string HtmlParagraphs(const RichTextTarget& document) {
    const RichTextTarget fitted = FitTabStops(
        document,
        [](std::string_view text, const RichRun& run) {
            return SansTextWidth(text, kHtmlPoints, run.Bold) * kFallbackFontWidth;
        },
        kHtmlColumnGap);
    std::string out;
    for (const RichParagraph& paragraph : fitted.Paragraphs()) {
        // A column may hold fragments of several runs.
        std::vector<std::string> columns;
        for (const TabCell& cell : SplitAtTabs(paragraph)) {
            std::string column;
            for (const RichRun& piece : cell.Pieces) column += StyledFragment(piece, piece.Text);
            columns.push_back(std::move(column));
        }
        out += "<div class=\"l\">";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i + 1 == columns.size()) {
                out += columns[i];
                break;
            }
            char width[64];
            std::snprintf(width, sizeof width, "<span class=\"c\" style=\"min-width:%.0fpt\">",
                          ColumnWidth(paragraph.TabStops, i) - kHtmlCellPadding);
            out += width + columns[i] + "</span>";
        }
        out += "</div>\n";
    }
    return out;
}

}  // namespace kirvos
