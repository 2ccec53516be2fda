#include "graphics/rich_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QList>
#include <QPaintDevice>
#include <QScreen>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

#include "report/column_layout.h"

namespace kirvos {

namespace {

constexpr double kReportPoints = 9.0;
// Room between a column's widest text and the next column, points.
constexpr double kColumnGap = 6.0;

QColor RunColour(TextColour colour) {
    switch (colour) {
    case TextColour::Black: return QColor(0, 0, 0);
    case TextColour::Navy: return QColor(0, 0, 128);
    case TextColour::Red: return QColor(255, 0, 0);
    }
    return QColor(0, 0, 0);
}

QFont RunFont(const QFont& font, const RichRun& run) {
    QFont f = font;
    f.setBold(run.Bold);
    return f;
}

// Dots per inch the document lays its text out at: its layout device's, else the screen's (as a
// document without a device does).
double LayoutDpi(const QTextDocument& document) {
    if (const QPaintDevice* device = document.documentLayout()->paintDevice(); device != nullptr)
        return device->logicalDpiY();
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr)
        return std::round(screen->logicalDotsPerInchY());
    return 96.0;
}

}  // namespace

QFont ReportFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kReportPoints);
    // No ligatures: text copied or searched in a PDF reads "fi", not one ligature character.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void InsertRichText(QTextCursor& cursor, const RichTextTarget& text, const QFont& font) {
    QTextDocument* document = cursor.document();
    if (document == nullptr) return;
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const double unitsPerPoint = LayoutDpi(*document) / 72.0;
    const RichTextTarget fitted = FitTabStops(
        text,
        [&](std::string_view piece, const RichRun& run) {
            const QFontMetricsF metrics = device != nullptr ? QFontMetricsF(RunFont(font, run), device)
                                                            : QFontMetricsF(RunFont(font, run));
            return metrics.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()))) /
                   unitsPerPoint;
        },
        kColumnGap);

    bool first = cursor.block().length() <= 1;
    for (const RichParagraph& paragraph : fitted.Paragraphs()) {
        QTextBlockFormat block;
        QList<QTextOption::Tab> tabs;
        for (double stop : paragraph.TabStops) tabs.append(QTextOption::Tab(stop * unitsPerPoint, QTextOption::LeftTab));
        block.setTabPositions(tabs);
        // A line too long for the page goes on under its last column (a hanging indent; the tab
        // stops count from the block's left edge, so the first line keeps its columns).
        const std::size_t cells = SplitAtTabs(paragraph).size();
        if (cells > 1 && cells - 2 < paragraph.TabStops.size()) {
            const double hanging = paragraph.TabStops[cells - 2] * unitsPerPoint;
            block.setLeftMargin(hanging);
            block.setTextIndent(-hanging);
        }
        if (first) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block);
        }
        first = false;
        for (const RichRun& run : paragraph.Runs) {
            QTextCharFormat format;
            format.setFont(RunFont(font, run));
            format.setFontUnderline(run.Underline);
            format.setForeground(RunColour(run.Colour));
            cursor.insertText(QString::fromStdString(run.Text), format);
        }
    }
}

void FillTextDocument(const RichTextTarget& section, QTextDocument& document) {
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    InsertRichText(cursor, section, document.defaultFont());
    cursor.endEditBlock();
}

std::unique_ptr<QTextDocument> ToTextDocument(const RichTextTarget& text, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0.0);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    InsertRichText(cursor, text, font);
    return document;
}

}  // namespace kirvos
