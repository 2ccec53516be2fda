// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing an HTML page (as the report layer writes it) to a PDF file: A4, selectable text, tables
// laid out by Qt's rich-text engine. Needs a QGuiApplication (fonts); the command line creates one
// with the offscreen platform.

#include <string>

namespace kirvos {

// Writes html to a PDF file at path (UTF-8), A4 landscape when landscape is true, with 10 mm
// margins; title becomes the document title. Returns false when the file could not be written.
bool WriteHtmlPdf(const std::string& html, const std::string& path, const std::string& title, bool landscape);

}  // namespace kirvos
