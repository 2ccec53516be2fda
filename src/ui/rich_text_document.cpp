/*
 * Turns a report section's paragraphs and runs into a Qt text document for on-screen display. Each
 * paragraph becomes one block carrying its tab stops, scaled from points to layout units, and each
 * run is inserted with its own weight, underline and colour. ScreenColour maps the report's three
 * colours to screen colours, with black as the fallback.
 */
#include "ui/rich_text_document.h"

#include <QColor>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "report/rich_text_target.h"

namespace kirvos {

namespace {

// The report's three colours, as its HTML and RTF output writes them.
QColor ScreenColour(TextColour colour)
{
    switch (colour) {
    case TextColour::Navy:
        return QColor(0x00, 0x00, 0x80);
    case TextColour::Red:
        return QColor(0xff, 0x00, 0x00);
    case TextColour::Black:
        break;
    }
    // Black, and any value the switch does not list, gives black.
    return QColor(Qt::black);
}

}  // namespace

void FillTextDocument(const RichTextTarget& section, QTextDocument& document, double pixelsPerPoint)
{
    document.clear();
    QTextCursor cursor(&document);
    // The whole fill is one edit block, so it forms a single undo step rather than one per run.
    cursor.beginEditBlock();
    bool first = true;
    for (const RichParagraph& paragraph : section.Paragraphs()) {
        QTextBlockFormat block;
        QList<QTextOption::Tab> tabs;
        // Points times pixelsPerPoint: at 96 logical DPI (96/72 ≈ 1.333), a stop at 72 points lies
        // at 96 pixels.
        for (double stop : paragraph.TabStops) tabs.append(QTextOption::Tab(stop * pixelsPerPoint, QTextOption::LeftTab));
        block.setTabPositions(tabs);
        // A cleared document still holds one empty block, so the first paragraph takes that block
        // over instead of inserting another; otherwise the text would open with a blank line.
        if (first) {
            cursor.setBlockFormat(block);
            first = false;
        } else {
            cursor.insertBlock(block, QTextCharFormat());
        }
        for (const RichRun& run : paragraph.Runs) {
            QTextCharFormat format;
            format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
            format.setFontUnderline(run.Underline);
            format.setForeground(ScreenColour(run.Colour));
            // Runs hold UTF-8 bytes, and their length is passed explicitly.
            cursor.insertText(QString::fromUtf8(run.Text.data(), static_cast<qsizetype>(run.Text.size())), format);
        }
    }
    cursor.endEditBlock();
}

}  // namespace kirvos
