// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_documents.h"

#include <cstdio>

#include "report/rich_text_writers.h"

namespace kirvos {

namespace {

// Twips (1/1440 inch) of a length in pixels of 96 per inch.
long Twips(int pixels) { return static_cast<long>(pixels) * 15; }

// Formats one long into at most 47 characters; format must take exactly one %ld.
std::string Number(const char* format, long value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Declared ahead of its definition so RtfPageSetup can embed the logo.
std::string Hex(std::string_view bytes);

// The page header: title and site line (with the page number at the right), then the subject
// and the date above a rule; the site and the date start 256 pixels in (192 pt), the page number
// ends at 605 pixels. The footer: a rule and the project file name.
std::string RtfPageSetup(const ReportPageHeader& header) {
    // The header's pixel positions converted at 15 twips per pixel: 256 px is 3840 and 605 px is
    // 9075.
    const std::string columns = "\\tx3840\\tqr\\tx9075";
    // A4 in twips is 11906 by 16838, and 567 twips is 10 mm. That gives 10 mm margins at the
    // sides, 20 mm at the bottom and 30 mm at the top, which leaves room for the header.
    std::string page = "\\paperw11906\\paperh16838\\margl567\\margr567\\margt1701\\margb1134\\headery567\\footery567\n";
    // The PAGE and NUMPAGES fields carry 1 as a placeholder result, and the reader fills in the
    // real numbers. NUMPAGES is added only when the language has a word for "of".
    std::string pageNumber = RtfEscaped(header.PageWord) + " {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
    if (!header.OfWord.empty())
        pageNumber += " " + RtfEscaped(header.OfWord) + " {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}";
    // The logo at the right end of the first line.
    std::string logo;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    // The logo is embedded only with a positive page size and a PNG whose header can be read. picw
    // and pich are the image's own pixels and the goals are its page size, e.g. 120 px wide gives
    // picwgoal 1800.
    if (header.LogoWidth > 0 && header.LogoHeight > 0 && PngSize(header.LogoPng, pixelsWide, pixelsHigh))
        logo = "\\tab {\\pict\\pngblip" + Number("\\picw%ld", pixelsWide) + Number("\\pich%ld", pixelsHigh) +
               Number("\\picwgoal%ld", Twips(header.LogoWidth)) + Number("\\pichgoal%ld", Twips(header.LogoHeight)) +
               "\n" + Hex(header.LogoPng) + "}";
    // On the first header line, the extra right tab at 10772 twips (the page width 11906 less two
    // 567 margins) puts the logo at the right edge of the text.
    page += "{\\header\\pard" + columns + "\\tqr\\tx10772\\plain\\f0\\fs18 {\\b " + RtfEscaped(header.Title) +
            "}\\tab " + RtfEscaped(header.Site) + "\\tab " + pageNumber + logo + "\\par\n";
    page += "\\pard\\brdrb\\brdrs\\brdrw10\\brsp40" + columns + "\\plain\\f0\\fs18 " + RtfEscaped(header.Subject) +
            "\\tab " + RtfEscaped(header.Date) + "\\par}\n";
    // fs14 is 7 pt, since RTF font sizes count half-points; the footer's rule sits above the file
    // name.
    page += "{\\footer\\pard\\brdrt\\brdrs\\brdrw10\\brsp40\\plain\\f0\\fs14 " + RtfEscaped(header.FileName) +
            "\\par}\n";
    return page;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, plus a line break every 64 bytes, so 128 bytes become 256 digits
    // and two breaks.
    out.reserve(bytes.size() * 2 + bytes.size() / 64 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
        // RTF readers skip line breaks inside hex picture data, so the breaks only limit line
        // length.
        if (i % 64 == 63) out += '\n';
    }
    return out;
}

// A picture band's size on the page in pixels of 96 per inch.
bool PictureSize(const ReportBand& band, int& width, int& height) {
    // Both writers leave out a picture band whose width or height is 0.
    width = band.Width;
    height = band.Height;
    return width > 0 && height > 0;
}

}  // namespace

RichTextTarget JoinTextBands(const std::vector<ReportBand>& bands) {
    RichTextTarget report;
    for (const ReportBand& band : bands) {
        // Picture bands have no text and are skipped, so only sections are joined.
        if (band.Text.Empty()) continue;
        // The gap goes between bands only, never before the first band or after the last.
        if (!report.Empty()) {
            // The bands of the printed report stand apart; a blank paragraph does that in one document.
            RichTextTarget gap;
            gap.AddLine(" ");
            report.Append(gap);
        }
        report.Append(band.Text);
    }
    return report;
}

std::string ReportRtf(const std::vector<ReportBand>& bands, const ReportPageHeader& header) {
    std::string out = RtfDocumentBegin(RtfPageSetup(header));
    // first turns false after the first band that is actually written; a skipped picture leaves it
    // unchanged.
    bool first = true;
    for (const ReportBand& band : bands) {
        int width = 0;
        int height = 0;
        if (band.IsPicture()) {
            int pixelsWide = 0;
            int pixelsHigh = 0;
            // A picture needs a positive band size and readable PNG bytes; otherwise it is left
            // out without a trace.
            if (!PictureSize(band, width, height) || !PngSize(band.Png, pixelsWide, pixelsHigh)) continue;
            // A blank line above the band, as between the text bands.
            out += "\\pard\\plain\\f0\\fs18 \\par\n";
            // keepn keeps the caption on the same page as its picture.
            if (!band.Label.empty()) out += "\\pard\\keepn\\plain\\f0\\fs18 {\\b " + RtfEscaped(band.Label) + "}\\par\n";
            // li120 indents the picture by 120 twips (8 px). It is shown at the band's size, e.g.
            // 705 by 205 px becomes 10575 by 3075 twips.
            out += "\\pard\\li120\\plain\\f0\\fs18 {\\pict\\pngblip" + Number("\\picw%ld", pixelsWide) +
                   Number("\\pich%ld", pixelsHigh) + Number("\\picwgoal%ld", Twips(width)) +
                   Number("\\pichgoal%ld", Twips(height)) + "\n" + Hex(band.Png) + "}\\par\n";
        } else if (!band.Text.Empty()) {
            // A blank paragraph separates text bands but is not written ahead of the first one.
            if (!first) out += "\\pard\\plain\\f0\\fs18 \\par\n";
            out += RtfParagraphs(band.Text);
        } else {
            continue;
        }
        first = false;
    }
    // Closes the document's outermost RTF group.
    out += "}\n";
    return out;
}

std::string ReportHtml(const std::vector<ReportBand>& bands, const ReportPageHeader& header) {
    // The page title is the report title and subject joined by " - ". The style limits the body to
    // 190 mm, the A4 width less two 10 mm margins, and sets the header's columns 192 pt wide.
    std::string out = HtmlHead(header.Title + " - " + header.Subject, header.Language,
                               "body { max-width: 190mm; }\n"
                               ".header { display: flex; border-bottom: 1px solid #000; padding-bottom: 4pt; "
                               "margin-bottom: 8pt; }\n"
                               ".header div { width: 192pt; }\n"
                               ".picture { margin: 8pt 0 0 6pt; }\n"
                               ".footer { border-top: 1px solid #000; margin-top: 12pt; font-size: 7pt; }\n");
    out += "<div class=\"header\"><div><b>" + HtmlEscaped(header.Title) + "</b><br>" + HtmlEscaped(header.Subject) +
           "</div><div>" + HtmlEscaped(header.Site) + "<br>" + HtmlEscaped(header.Date) + "</div></div>\n";
    bool first = true;
    for (const ReportBand& band : bands) {
        if (band.IsPicture()) {
            int width = 0;
            int height = 0;
            // SVG is preferred and PNG is the fallback; a band with neither, or with a zero size,
            // is skipped.
            if (!PictureSize(band, width, height) || (band.Svg.empty() && band.Png.empty())) continue;
            const std::string data = band.Svg.empty() ? "data:image/png;base64," + Base64(band.Png)
                                                      : "data:image/svg+xml;base64," + Base64(band.Svg);
            out += "<div class=\"picture\">";
            if (!band.Label.empty()) out += "<h2>" + HtmlEscaped(band.Label) + "</h2>";
            // The width and height are the band's report size. CSS pixels are 96 per inch, so the
            // picture matches the printed report.
            out += "<img src=\"" + data + "\"" + Number(" width=\"%ld\"", width) + Number(" height=\"%ld\"", height) +
                   " alt=\"" + HtmlEscaped(band.Label) + "\"></div>\n";
        } else if (!band.Text.Empty()) {
            // A blank paragraph goes between text bands, never before the first one.
            if (!first) out += "<p class=\"l\"> </p>\n";
            out += HtmlParagraphs(band.Text);
        } else {
            continue;
        }
        first = false;
    }
    out += "<div class=\"footer\">" + HtmlEscaped(header.FileName) + "</div>\n</body>\n</html>\n";
    return out;
}

// Each 3 bytes make 4 characters of 6 bits each. The loop runs while at least 3 bytes remain, and
// writing i + 2 < size avoids the unsigned underflow that size - 2 would give for short input.
std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left gives 2 characters and "==", e.g. "M" gives "TQ=="; two bytes left give 3
    // characters and "=", e.g. "Ma" gives "TWE=".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned v =
            static_cast<unsigned char>(bytes[i]) << 16 | (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += two ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool PngSize(std::string_view bytes, int& width, int& height) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // A PNG starts with its 8-byte signature and then the IHDR chunk: a 4-byte length, the type at
    // 12, the width at 16 and the height at 20. So at least 24 bytes are needed.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return false;
    // Reads 4 bytes as a big-endian number, the byte order PNG uses.
    auto big = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) << 24 |
                                static_cast<unsigned char>(bytes[at + 1]) << 16 |
                                static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
    };
    width = big(16);
    height = big(20);
    // A zero width or height counts as no PNG.
    return width > 0 && height > 0;
}

}  // namespace kirvos
