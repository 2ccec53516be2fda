// SPDX-License-Identifier: GPL-3.0-or-later
// The report as an OpenDocument text (.odt) for a word processor: A4 pages with the report's page
// header and footer, the sections' headings as heading paragraphs of their level, their columns as
// tables (header rows repeated on every page), and the pictures embedded as PNG.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "report/report_documents.h"
#include "report/rich_text_writers.h"
#include "report/section_tables.h"
#include "report/zip_archive.h"

namespace kirvos {

namespace {

// Packs the report into an OpenDocument text as a ZIP of entries. ReportOdt walks the bands in
// order: text bands become heading, paragraph and table XML through WriteSection, and picture
// bands become frames that point at PNG entries. All sections share one Styles object, which names
// and appends automatic styles as the body first asks for them, so its Xml() is read into
// content.xml only after the whole body is written. styles.xml holds the fixed page layout, the
// heading styles and the page header and footer; meta.xml holds the document properties; the
// manifest lists every part, each picture included. kOdtPoints is the text size used to measure
// widths, the same 9pt the default paragraph style sets.
constexpr double kOdtPoints = 9.0;
// Space in points that LayOutSection keeps between columns when it fits a section's tab columns
// into the line width.
constexpr double kOdtColumnGap = 8.0;
// The text's width on A4 with 10 mm side margins, points.
constexpr double kOdtLineWidth = 190.0 * 72.0 / 25.4;
// DejaVu Sans, the report's font, runs this much wider than the published widths measured.
constexpr double kReaderFontWidth = 1.12;

// Shared by the root elements of content.xml, styles.xml and meta.xml; the manifest declares its
// own namespace instead.
const char* const kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.2\"";

// A length as ODF wants it, two decimals with the unit, e.g. 7.5 gives "7.50pt"; 32 characters
// hold any width a page can have.
std::string Points(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fpt", points);
    return text;
}

// Text for an element's content: XML escaped, tabs as tab elements and runs of blanks kept.
std::string OdfText(const std::string& text) {
    std::string out;
    // Spaces seen but not yet written, because a run of them has to be written as one unit.
    int blanks = 0;
    // ODF collapses consecutive spaces, so the first space is written as is and the rest as one
    // text:s with a count; e.g. three spaces give " " followed by text:s with text:c="2".
    auto flushBlanks = [&] {
        if (blanks == 0) return;
        out += ' ';
        if (blanks > 1) out += "<text:s text:c=\"" + std::to_string(blanks - 1) + "\"/>";
        blanks = 0;
    };
    for (const char c : text) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        flushBlanks();
        // Only a space is held back; every other character first flushes the pending blanks, so a
        // tab or line break after spaces keeps them.
        switch (c) {
        case '\t': out += "<text:tab/>"; break;
        case '\n':
        case '\r': out += "<text:line-break/>"; break;
        default: out += HtmlEscaped(std::string(1, c));
        }
    }
    // Spaces at the end of the text are still pending after the loop and would be lost without
    // this flush.
    flushBlanks();
    return out;
}

// The fallback after the switch covers a value outside the three enumerators.
const char* Colour(TextColour colour) {
    switch (colour) {
    case TextColour::Black: return "#000000";
    case TextColour::Navy: return "#000080";
    case TextColour::Red: return "#ff0000";
    }
    return "#000000";
}

// The automatic styles the body needs, named as they are first used.
class Styles {
public:
    // One text style per distinct bold, underline and colour combination, reused on later runs.
    // Names come from the map's size, so they run T1, T2, ... in order of first use; no entry is
    // ever removed, so no name repeats.
    std::string Text(const RichRun& run) {
        const auto key = std::make_tuple(run.Bold, run.Underline, static_cast<int>(run.Colour));
        auto found = text_.find(key);
        if (found != text_.end()) return found->second;
        const std::string name = "T" + std::to_string(text_.size() + 1);
        text_[key] = name;
        xml_ += "<style:style style:name=\"" + name + "\" style:family=\"text\"><style:text-properties fo:color=\"" +
                Colour(run.Colour) + "\"";
        // Only the properties that differ from the default paragraph style are written; colour is
        // always written, black included.
        if (run.Bold) xml_ += " fo:font-weight=\"bold\"";
        if (run.Underline)
            xml_ += " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\""
                    " style:text-underline-color=\"font-color\"";
        xml_ += "/></style:style>\n";
        return name;
    }
    // A new table style on every call, never shared. Its width is the sum of the column widths,
    // e.g. columns 100 and 150 give "250.00pt". Columns are named name.C1, name.C2, ..., the names
    // WriteSection uses for its table-column elements.
    std::string Table(const std::vector<double>& widths) {
        const std::string name = "Table" + std::to_string(++tables_);
        double total = 0.0;
        for (double w : widths) total += w;
        xml_ += "<style:style style:name=\"" + name +
                "\" style:family=\"table\"><style:table-properties style:width=\"" + Points(total) +
                "\" table:align=\"left\"/></style:style>\n";
        for (std::size_t c = 0; c < widths.size(); ++c)
            xml_ += "<style:style style:name=\"" + name + ".C" + std::to_string(c + 1) +
                    "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                    Points(widths[c]) + "\"/></style:style>\n";
        return name;
    }
    // A new paragraph style P1, P2, ... for each cell with tab stops, built on Standard; equal
    // stop lists still get separate styles.
    std::string Tabs(const std::vector<double>& stops) {
        const std::string name = "P" + std::to_string(++paragraphs_);
        xml_ += "<style:style style:name=\"" + name +
                "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\"><style:paragraph-properties>"
                "<style:tab-stops>";
        for (double stop : stops) xml_ += "<style:tab-stop style:position=\"" + Points(stop) + "\"/>";
        xml_ += "</style:tab-stops></style:paragraph-properties></style:style>\n";
        return name;
    }
    // Complete only once the last section and band have asked for their styles.
    const std::string& Xml() const { return xml_; }

private:
    // Keyed in the same order as Text's make_tuple: bold, underline, colour as int.
    std::map<std::tuple<bool, bool, int>, std::string> text_;
    int tables_ = 0;
    int paragraphs_ = 0;
    // Cell and Picture are written up front because the body names them directly without going
    // through a method here.
    std::string xml_ =
        "<style:style style:name=\"Cell\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:padding=\"0pt\" fo:border=\"none\"/></style:style>\n"
        "<style:style style:name=\"Picture\" style:family=\"graphic\"><style:graphic-properties "
        "style:wrap=\"none\" style:vertical-pos=\"top\" style:vertical-rel=\"baseline\"/></style:style>\n";
};

// Each run gets its own span and style, even when neighbouring runs look the same.
std::string Runs(const std::vector<RichRun>& runs, Styles& styles) {
    std::string out;
    for (const RichRun& run : runs)
        out += "<text:span text:style-name=\"" + styles.Text(run) + "\">" + OdfText(run.Text) + "</text:span>";
    return out;
}

// Appends one section to body, reusing styles across calls. The width measure scales the published
// glyph widths by kReaderFontWidth, so columns are laid out for the text as a word processor
// renders it.
void WriteSection(const RichTextTarget& section, Styles& styles, std::string& body) {
    const std::vector<SectionBlock> blocks = LayOutSection(
        section,
        [](std::string_view text, const RichRun& run) {
            return SansTextWidth(text, kOdtPoints, run.Bold) * kReaderFontWidth;
        },
        kOdtLineWidth, kOdtColumnGap);
    for (const SectionBlock& block : blocks) {
        if (!block.IsTable) {
            // Levels above 3 are written as level 3, because StylesXml defines only Heading 1 to
            // 3.
            if (const int level = block.Line.HeadingLevel; level > 0) {
                const std::string n = std::to_string(std::min(level, 3));
                body += "<text:h text:style-name=\"Heading_20_" + n + "\" text:outline-level=\"" + n + "\">" +
                        Runs(block.Line.Runs, styles) + "</text:h>\n";
            } else {
                body += "<text:p text:style-name=\"Standard\">" + Runs(block.Line.Runs, styles) + "</text:p>\n";
            }
            continue;
        }
        const SectionTable& table = block.Table;
        const std::string name = styles.Table(table.Widths);
        body += "<table:table table:name=\"" + name + "\" table:style-name=\"" + name + "\">\n";
        for (std::size_t c = 0; c < table.Widths.size(); ++c)
            body += "<table:table-column table:style-name=\"" + name + ".C" + std::to_string(c + 1) + "\"/>\n";
        // The first HeaderRows rows sit inside table-header-rows, which a word processor repeats
        // on every page; e.g. with HeaderRows 2 the element opens before row 0 and closes after
        // row 1.
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            if (r == 0 && table.HeaderRows > 0) body += "<table:table-header-rows>\n";
            body += "<table:table-row>";
            for (const TableCell& cell : table.Rows[r].Cells) {
                body += "<table:table-cell table:style-name=\"Cell\" office:value-type=\"string\"";
                if (cell.Span > 1) body += " table:number-columns-spanned=\"" + std::to_string(cell.Span) + "\"";
                // Cells without tab stops use Standard, so a tab style is created only when a cell
                // needs one.
                const std::string paragraph = cell.TabStops.empty() ? "Standard" : styles.Tabs(cell.TabStops);
                body += "><text:p text:style-name=\"" + paragraph + "\">" + Runs(cell.Runs, styles) +
                        "</text:p></table:table-cell>";
                // A cell spanning n columns is followed by n - 1 covered cells, so every row keeps
                // the full column count; e.g. Span 3 adds two.
                for (int covered = 1; covered < cell.Span; ++covered) body += "<table:covered-table-cell/>";
            }
            body += "</table:table-row>\n";
            if (table.HeaderRows > 0 && static_cast<int>(r) + 1 == table.HeaderRows)
                body += "</table:table-header-rows>\n";
        }
        body += "</table:table>\n";
    }
}

// The styles part: fonts, the named styles the body refers to, the A4 page and the header and
// footer on every page. The language is set on the default paragraph style only when one is given.
std::string StylesXml(const ReportPageHeader& header, const std::string& language) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles";
    out += kNamespaces;
    out += ">\n<office:font-face-decls><style:font-face style:name=\"DejaVu Sans\" svg:font-family=\"'DejaVu Sans'\" "
           "style:font-family-generic=\"swiss\"/></office:font-face-decls>\n<office:styles>\n"
           "<style:default-style style:family=\"paragraph\"><style:text-properties style:font-name=\"DejaVu Sans\" "
           "fo:font-size=\"9pt\"";
    if (!language.empty()) out += " fo:language=\"" + HtmlEscaped(language) + "\" fo:country=\"none\"";
    out += "/></style:default-style>\n"
           "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\"/>\n"
           "<style:style style:name=\"Heading\" style:family=\"paragraph\" style:parent-style-name=\"Standard\" "
           "style:next-style-name=\"Standard\" style:class=\"text\"><style:paragraph-properties "
           "fo:keep-with-next=\"always\"/><style:text-properties fo:font-weight=\"bold\"/></style:style>\n";
    for (int level = 1; level <= 3; ++level) {
        const std::string n = std::to_string(level);
        out += "<style:style style:name=\"Heading_20_" + n + "\" style:display-name=\"Heading " + n +
               "\" style:family=\"paragraph\" style:parent-style-name=\"Heading\" style:default-outline-level=\"" + n +
               "\" style:class=\"text\"/>\n";
    }
    // A4 with 10 mm margins on each side, the 190 mm that kOdtLineWidth is computed from.
    out += "</office:styles>\n<office:automatic-styles>\n"
           "<style:page-layout style:name=\"Page\"><style:page-layout-properties fo:page-width=\"210mm\" "
           "fo:page-height=\"297mm\" style:print-orientation=\"portrait\" fo:margin-top=\"10mm\" "
           "fo:margin-bottom=\"10mm\" fo:margin-left=\"10mm\" fo:margin-right=\"10mm\"/>"
           "<style:header-style><style:header-footer-properties fo:min-height=\"0mm\" fo:margin-bottom=\"5mm\"/>"
           "</style:header-style><style:footer-style><style:header-footer-properties fo:min-height=\"0mm\" "
           "fo:margin-top=\"5mm\"/></style:footer-style></style:page-layout>\n"
           "<style:style style:name=\"HeaderLine\" style:family=\"paragraph\"><style:paragraph-properties>"
           "<style:tab-stops><style:tab-stop style:position=\"192pt\"/><style:tab-stop style:position=\"454pt\" "
           "style:type=\"right\"/></style:tab-stops></style:paragraph-properties></style:style>\n"
           "<style:style style:name=\"HeaderRule\" style:family=\"paragraph\" style:parent-style-name=\"HeaderLine\">"
           "<style:paragraph-properties fo:border-bottom=\"0.5pt solid #000000\" fo:padding-bottom=\"2pt\"/>"
           "</style:style>\n"
           "<style:style style:name=\"FooterLine\" style:family=\"paragraph\"><style:paragraph-properties "
           "fo:border-top=\"0.5pt solid #000000\" fo:padding-top=\"2pt\"/><style:text-properties "
           "fo:font-size=\"7pt\"/></style:style>\n"
           "<style:style style:name=\"Bold\" style:family=\"text\"><style:text-properties fo:font-weight=\"bold\"/>"
           "</style:style>\n"
           "</office:automatic-styles>\n<office:master-styles>\n"
           "<style:master-page style:name=\"Standard\" style:page-layout-name=\"Page\"><style:header>"
           "<text:p text:style-name=\"HeaderLine\"><text:span text:style-name=\"Bold\">" +
           OdfText(header.Title) + "</text:span><text:tab/>" + OdfText(header.Site) + "<text:tab/>" +
           OdfText(header.PageWord) + " <text:page-number text:select-page=\"current\">1</text:page-number>";
    // The page count follows only when there is a word for "of"; otherwise the header shows only
    // the page number.
    if (!header.OfWord.empty()) out += " " + OdfText(header.OfWord) + " <text:page-count>1</text:page-count>";
    out += "</text:p><text:p text:style-name=\"HeaderRule\">" + OdfText(header.Subject) + "<text:tab/>" +
           OdfText(header.Date) + "</text:p></style:header><style:footer><text:p text:style-name=\"FooterLine\">" +
           OdfText(header.FileName) + "</text:p></style:footer></style:master-page>\n"
                                      "</office:master-styles>\n</office:document-styles>\n";
    return out;
}

// Document properties; the author fills both the initial creator and the creator.
std::string MetaXml(const ReportMetadata& metadata) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta";
    out += kNamespaces;
    out += "><office:meta><meta:generator>Kirvos</meta:generator><dc:title>" + HtmlEscaped(metadata.Title) +
           "</dc:title><dc:subject>" + HtmlEscaped(metadata.Subject) + "</dc:subject><meta:keyword>" +
           HtmlEscaped(metadata.Keywords) + "</meta:keyword><meta:initial-creator>" + HtmlEscaped(metadata.Author) +
           "</meta:initial-creator><dc:creator>" + HtmlEscaped(metadata.Author) + "</dc:creator>";
    if (!metadata.Language.empty()) out += "<dc:language>" + HtmlEscaped(metadata.Language) + "</dc:language>";
    out += "</office:meta></office:document-meta>\n";
    return out;
}

}  // namespace

std::string ReportOdt(const std::vector<ReportBand>& bands, const ReportPageHeader& header,
                      const ReportMetadata& metadata) {
    Styles styles;
    std::string body;
    std::vector<std::pair<std::string, std::string>> pictures;
    // Whether anything has been written yet, so a blank separating paragraph goes only between
    // text bands and never before the first one.
    bool first = true;
    for (const ReportBand& band : bands) {
        if (band.IsPicture()) {
            int pixelsWide = 0;
            int pixelsHigh = 0;
            // A picture without a positive size or whose PNG size cannot be read is left out
            // entirely, with no entry and no effect on first.
            if (band.Width <= 0 || band.Height <= 0 || !PngSize(band.Png, pixelsWide, pixelsHigh)) continue;
            // Numbered from the count of pictures already kept, so names are unique and match the
            // draw:name given below after the push.
            const std::string file = "Pictures/picture" + std::to_string(pictures.size() + 1) + ".png";
            pictures.emplace_back(file, band.Png);
            // Every picture, the first included, is set apart by a blank paragraph.
            body += "<text:p text:style-name=\"Standard\"/>\n";
            if (!band.Label.empty())
                body += "<text:h text:style-name=\"Heading_20_2\" text:outline-level=\"2\">" + OdfText(band.Label) +
                        "</text:h>\n";
            // Pixels of 96 per inch on the page: three quarters of a point each.
            body += "<text:p text:style-name=\"Standard\"><draw:frame draw:style-name=\"Picture\" draw:name=\"Picture" +
                    std::to_string(pictures.size()) + "\" text:anchor-type=\"as-char\" svg:width=\"" +
                    Points(band.Width * 0.75) + "\" svg:height=\"" + Points(band.Height * 0.75) +
                    "\" draw:z-index=\"0\"><draw:image xlink:href=\"" + file +
                    "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame></text:p>\n";
        } else if (!band.Text.Empty()) {
            if (!first) body += "<text:p text:style-name=\"Standard\"/>\n";
            WriteSection(band.Text, styles, body);
        } else {
            // An empty text band writes nothing and leaves first unchanged, so it adds no blank
            // paragraph either.
            continue;
        }
        first = false;
    }

    // Built after all bands so that styles.Xml() already holds every style the body refers to.
    std::string content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content";
    content += kNamespaces;
    content += ">\n<office:automatic-styles>\n" + styles.Xml() + "</office:automatic-styles>\n<office:body><office:text>\n" +
               body + "</office:text></office:body></office:document-content>\n";

    std::string manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
        "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>\n";
    // Every embedded picture has to be listed with its media type, under the same path used for
    // its ZIP entry.
    for (const auto& picture : pictures)
        manifest += "<manifest:file-entry manifest:full-path=\"" + picture.first + "\" manifest:media-type=\"image/png\"/>\n";
    manifest += "</manifest:manifest>\n";

    // mimetype is the first entry, as the ODF package format requires; the other parts follow in
    // fixed order.
    std::vector<std::pair<std::string, std::string>> entries = {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"META-INF/manifest.xml", manifest},
        {"content.xml", content},
        {"styles.xml", StylesXml(header, metadata.Language)},
        {"meta.xml", MetaXml(metadata)},
    };
    // Pictures go after the XML parts, each stored under the Pictures path its frame and manifest
    // entry name.
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    return StoredZip(entries);
}

}  // namespace kirvos
