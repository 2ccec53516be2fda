// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document information of a PDF the report writes: title, author, subject, keywords, the
// creating program and the date, both as the PDF's information dictionary (what readers show as
// the document's properties) and as its XMP metadata, which an archive file (PDF/A-1b) must carry
// and which must say the same.
//
//   QPdfWriter writer(path);  writer.setDocumentXmpMetadata(PdfXmpMetadata(info, true));
//   ... paint, end ...
//   AppendPdfDocumentInfo(path, info);

#include <QByteArray>
#include <QDateTime>
#include <string>

namespace kirvos {

struct PdfDocumentInfo {
    std::string Title;
    std::string Author;
    std::string Subject;
    std::string Keywords;
    std::string Creator;   // the program that made the document, with its version
    std::string Producer;  // the library that wrote the PDF
    QDateTime Created;     // UTC
};

// The XMP metadata packet of info; archive adds the PDF/A-1b identification.
QByteArray PdfXmpMetadata(const PdfDocumentInfo& info, bool archive);

// Appends to the PDF at path an incremental update whose information dictionary holds info (the
// file's own objects stay as written). false when the file is no PDF this can update or cannot be
// written; the file is then left as it was.
bool AppendPdfDocumentInfo(const std::string& path, const PdfDocumentInfo& info);

}  // namespace kirvos
