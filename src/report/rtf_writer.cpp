// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "report/column_layout.h"
#include "report/section_tables.h"
#include "report/rich_text_writers.h"
#include "report/utf8_codepoints.h"

namespace kirvos {

namespace {

// Colour table entries (index 0 is the reader's automatic colour).
int ColourIndex(TextColour colour) {
    switch (colour) {
    case TextColour::Black: return 1;
    case TextColour::Navy: return 2;
    case TextColour::Red: return 3;
    }
    return 1;
}

constexpr double kRtfPoints = 9.0;
constexpr double kRtfColumnGap = 8.0;
// The text's width on the A4 page with 10 mm side margins, points.
constexpr double kRtfLineWidth = (11906.0 - 2.0 * 567.0) / 20.0;
// DejaVu Sans, the report's font, runs this much wider than the published widths measured.
constexpr double kReaderFontWidth = 1.12;

void AppendNumber(std::string& out, const char* format, long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char32_t c : DecodeUtf8(text)) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\r' || c == '\n') {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // Other control characters have no place in a report line.
        } else {
            // \uN takes a signed 16-bit value; characters beyond the BMP go as a surrogate pair.
            auto emit = [&out](char32_t unit, char32_t original) {
                AppendNumber(out, "\\u%ld", static_cast<long>(static_cast<std::int16_t>(unit)));
                if (original >= 0xA0 && original <= 0xFF)
                    AppendNumber(out, "\\'%02lx", static_cast<long>(original));
                else
                    out += '?';
            };
            if (c > 0xFFFF) {
                const char32_t v = c - 0x10000;
                emit(0xD800 + (v >> 10), c);
                emit(0xDC00 + (v & 0x3FF), c);
            } else {
                emit(c, c);
            }
        }
    }
}

}  // namespace

// 9 pt sans serif on A4 with 10 mm side margins, as the printed report.
const char* const kRtfA4Page = "\\paperw11906\\paperh16838\\margl567\\margr567\\margt567\\margb1134\n";

std::string ToRtf(const RichTextTarget& document) {
    return RtfDocumentBegin(kRtfA4Page) + RtfParagraphs(document) + "}\n";
}

std::string RtfDocumentBegin(std::string_view pageSetup) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 DejaVu Sans;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\n"
        "{\\stylesheet{\\s0\\f0\\fs18 Normal;}"
        "{\\s1\\outlinelevel0\\keepn\\b\\f0\\fs18\\sbasedon0\\snext0 heading 1;}"
        "{\\s2\\outlinelevel1\\keepn\\b\\f0\\fs18\\sbasedon0\\snext0 heading 2;}"
        "{\\s3\\outlinelevel2\\keepn\\b\\f0\\fs18\\sbasedon0\\snext0 heading 3;}}\n";
    out += pageSetup;
    return out;
}

std::string RtfEscaped(std::string_view text) {
    std::string out;
    AppendEscaped(out, text);
    return out;
}

namespace {

void AppendRuns(std::string& out, const std::vector<RichRun>& runs) {
    for (const RichRun& run : runs) {
        out += '{';
        AppendNumber(out, "\\cf%ld", ColourIndex(run.Colour));
        if (run.Bold) out += "\\b";
        if (run.Underline) out += "\\ul";
        out += ' ';
        AppendEscaped(out, run.Text);
        out += '}';
    }
}

long Twips(double points) { return std::lround(points * 20.0); }

}  // namespace

std::string RtfParagraphs(const RichTextTarget& document) {
    // The reader lays the text out in its own copy of the font: the columns are fitted to the
    // font's published widths with room to spare.
    const std::vector<SectionBlock> blocks = LayOutSection(
        document,
        [](std::string_view text, const RichRun& run) {
            return SansTextWidth(text, kRtfPoints, run.Bold) * kReaderFontWidth;
        },
        kRtfLineWidth, kRtfColumnGap);
    std::string out;
    for (const SectionBlock& block : blocks) {
        if (!block.IsTable) {
            out += "\\pard";
            // Headings as the word processor's heading styles, kept with what follows them.
            if (const int level = block.Line.HeadingLevel; level > 0) {
                AppendNumber(out, "\\s%ld", level);
                AppendNumber(out, "\\outlinelevel%ld", level - 1);
                out += "\\keepn";
            }
            out += "\\plain\\f0\\fs18 ";
            AppendRuns(out, block.Line.Runs);
            out += "\\par\n";
            continue;
        }
        // A table of real rows: the cells' right edges in twips, header rows repeated on every page.
        const SectionTable& table = block.Table;
        std::vector<double> edges;
        double x = 0.0;
        for (double width : table.Widths) edges.push_back(x += width);
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            out += "\\trowd\\trgaph0\\trleft0";
            if (static_cast<int>(r) < table.HeaderRows) out += "\\trhdr";
            out += "\\trkeep";
            for (const TableCell& cell : table.Rows[r].Cells)
                AppendNumber(out, "\\cellx%ld", Twips(edges[static_cast<std::size_t>(cell.Column + cell.Span - 1)]));
            out += '\n';
            for (const TableCell& cell : table.Rows[r].Cells) {
                out += "\\pard\\intbl";
                for (double stop : cell.TabStops) AppendNumber(out, "\\tx%ld", Twips(stop));
                if (!cell.TabStops.empty()) {
                    AppendNumber(out, "\\li%ld", Twips(cell.TabStops.back()));
                    AppendNumber(out, "\\fi-%ld", Twips(cell.TabStops.back()));
                }
                if (static_cast<int>(r) < table.HeaderRows) out += "\\keepn";
                out += "\\plain\\f0\\fs18 ";
                AppendRuns(out, cell.Runs);
                out += "\\cell\n";
            }
            out += "\\row\n";
        }
        out += "\\pard\\plain\\f0\\fs18\n";
    }
    return out;
}

}  // namespace kirvos
