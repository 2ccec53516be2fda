// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "report/rich_text_target.h"

namespace kirvos {

// A complete RTF 1.x document (font table, colour table, A4 page, tab stops in twips fitted to the
// text as column_layout.h says, one \par per paragraph). Non-ASCII characters are written as \uN
// escapes with a Windows-1252 fallback byte.
std::string ToRtf(const RichTextTarget& document);
// The pieces of ToRtf, for documents that put more around and between the paragraphs (a page
// header, pictures): everything before the first paragraph with the page set-up given (the caller
// closes the document with "}"), the paragraphs, and text escaped for RTF.
extern const char* const kRtfA4Page;  // A4, margins 10 mm and 20 mm at the bottom
std::string RtfDocumentBegin(std::string_view pageSetup);
std::string RtfParagraphs(const RichTextTarget& document);
std::string RtfEscaped(std::string_view text);

// A complete, well-formed HTML5 document in UTF-8: the lines as paragraphs and headings, the
// columns as tables laid out as in print (report/section_tables.h), a style sheet for printing.
std::string ToHtml(const RichTextTarget& document, const std::string& title);
// The document's start up to <body>: title, language (lang, when given), the style sheet with
// extraStyle after it.
std::string HtmlHead(const std::string& title, const std::string& language, const std::string& extraStyle);
// The paragraphs of ToHtml alone (the body's lines).
std::string HtmlParagraphs(const RichTextTarget& document);
// Text for HTML content or a quoted attribute: & < > " escaped, line breaks as blanks; UTF-8 kept.
std::string HtmlEscaped(std::string_view text);

// Plain text, one line per paragraph, LF line ends. With expandTabs each tab is replaced by spaces up to
// the paragraph's next tab stop, counting pointsPerCharacter points per character; otherwise tabs stay.
std::string ToPlainText(const RichTextTarget& document, bool expandTabs = false, double pointsPerCharacter = 6.0);

}  // namespace kirvos
