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

// The report's text font: sans serif, 9 points.
QFont ReportFont();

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
