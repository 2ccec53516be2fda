// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banded report as the files others open: rich text (RTF) with the page header and footer on
// every page and the pictures embedded, HTML with the header on top and the pictures inline, and
// the text bands alone as one rich-text document (for the plain text). A picture band whose PNG
// (RTF) or SVG/PNG (HTML) the drawing layer did not fill in is left out.

#include <string>
#include <string_view>
#include <vector>

#include "report/report_bands.h"
#include "report/rich_text_target.h"

namespace kirvos {

// The text bands joined, a blank line between bands.
RichTextTarget JoinTextBands(const std::vector<ReportBand>& bands);

// RTF: A4 portrait, margins 10 mm (20 mm at the bottom), a page header of two lines with the page
// number ("Page 2 of 5" through the reader's page fields) above a rule, a footer rule with the
// project file name, the bands in order, pictures as PNG at their report size.
std::string ReportRtf(const std::vector<ReportBand>& bands, const ReportPageHeader& header);

// HTML5 in UTF-8: the page header's texts on top, the bands in order, pictures inline as data
// (SVG where there is one, else PNG) at their report size.
std::string ReportHtml(const std::vector<ReportBand>& bands, const ReportPageHeader& header);

// OpenDocument text: A4 with the page header (page number and count as the word processor's fields)
// and footer, headings as heading paragraphs of their level, the sections' columns as tables with
// their header rows repeated, pictures as PNG at their report size; metadata as the document's
// properties.
std::string ReportOdt(const std::vector<ReportBand>& bands, const ReportPageHeader& header,
                      const ReportMetadata& metadata);

// Base64 of bytes (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

// Width and height in pixels of a PNG image from its header; false when bytes is no PNG.
bool PngSize(std::string_view bytes, int& width, int& height);

}  // namespace kirvos
