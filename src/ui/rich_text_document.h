#pragma once
// A report section (the report's rich-text model) as a Qt text document, for the windows that show
// report text on screen: one block per paragraph with the section's tab stops, the runs with their
// bold, underline and colour.

class QTextDocument;

namespace kirvos {

class RichTextTarget;

// Replaces the document's contents with section. Tab stops are given in points by the report;
// pixelsPerPoint turns them into the document's layout units (logical DPI / 72 for a widget).
void FillTextDocument(const RichTextTarget& section, QTextDocument& document, double pixelsPerPoint);

}  // namespace kirvos
