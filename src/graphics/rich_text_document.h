// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Report sections (RichTextTarget, report/rich_text_target.h) as Qt rich text: one block per line
// with the line's bold, underline and colour, the columns at tab stops fitted to the font the
// document shows them in (report/column_layout.h), so that a long label never runs into its value
// and the columns of a section stay aligned. The design window shows its result pages this way and
// the printed report assembles its pages from the same blocks.
//
//   QTextEdit edit;  edit.setDocument(...)  or:
//   QTextCursor cursor(edit.document());
//   InsertRichText(cursor, section, ReportFont());

#include <QFont>
#include <QTextCursor>
#include <memory>

#include "report/rich_text_target.h"

class QTextDocument;

namespace kirvos {

// The report's text font: DejaVu Sans, 9 points, loaded from the font's own files (the package
// fonts-dejavu-core) and chosen by name, so that every machine measures and breaks the report's
// lines alike whatever its font configuration would put in its place. Needs a QGuiApplication.
QFont ReportFont();
// The family of ReportFont, for the texts of pictures drawn into the report.
QString ReportFontFamily();

// Appends a report section at the cursor laid out as lines and tables (report/section_tables.h)
// for lines lineWidth points wide, in font: headings as blocks of their heading level, columns as
// table cells whose last one wraps at word boundaries, a table's header row repeated on the next
// page when the table goes on there.
void InsertReportSection(QTextCursor& cursor, const RichTextTarget& text, const QFont& font, double lineWidth);

// Appends every paragraph of text at the cursor as its own block in font (bold and underline as the
// runs say; black, navy #000080 or red #ff0000). The first paragraph fills the cursor's block when
// that block is empty. Tab stops and the font are measured for the document's layout device (the
// screen when the document has none), so the columns line up wherever the document is shown.
void InsertRichText(QTextCursor& cursor, const RichTextTarget& text, const QFont& font);

// Replaces the document's contents with section, in the document's default font (the design
// window's result views).
void FillTextDocument(const RichTextTarget& section, QTextDocument& document);

// A new document holding text in font, without a margin of its own.
std::unique_ptr<QTextDocument> ToTextDocument(const RichTextTarget& text, const QFont& font = ReportFont());

}  // namespace kirvos
