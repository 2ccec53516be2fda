// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/rich_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontDatabase>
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
#include <QTextTable>
#include <cmath>

#include "report/column_layout.h"
#include "report/section_tables.h"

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

// Width in points of a run's text as the document lays it out in font.
TextWidth MeasureIn(const QTextDocument& document, const QFont& font) {
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    const double unitsPerPoint = LayoutDpi(document) / 72.0;
    return [device, unitsPerPoint, font](std::string_view piece, const RichRun& run) {
        const QFontMetricsF metrics =
            device != nullptr ? QFontMetricsF(RunFont(font, run), device) : QFontMetricsF(RunFont(font, run));
        return metrics.horizontalAdvance(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()))) /
               unitsPerPoint;
    };
}

}  // namespace

QString ReportFontFamily() {
    static const QString family = [] {
        // Both faces from their files; where they are missing, the family as the font
        // configuration finds it.
        for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QStringLiteral(KIRVOS_REPORT_FONT_DIR "/") + QLatin1String(face));
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

QFont ReportFont() {
    QFont font(ReportFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kReportPoints);
    // No ligatures: text copied or searched in a PDF reads "fi", not one ligature character. No
    // hinting: the glyphs' advances are the font's own on every device and screen.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void InsertRichText(QTextCursor& cursor, const RichTextTarget& text, const QFont& font) {
    QTextDocument* document = cursor.document();
    if (document == nullptr) return;
    const double unitsPerPoint = LayoutDpi(*document) / 72.0;
    const RichTextTarget fitted = FitTabStops(text, MeasureIn(*document, font), kColumnGap);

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

namespace {

void InsertRuns(QTextCursor& cursor, const std::vector<RichRun>& runs, const QFont& font) {
    for (const RichRun& run : runs) {
        QTextCharFormat format;
        format.setFont(RunFont(font, run));
        format.setFontUnderline(run.Underline);
        format.setForeground(RunColour(run.Colour));
        // A line break inside a cell stays in the cell's paragraph.
        cursor.insertText(QString::fromStdString(run.Text).replace(QLatin1Char('\n'), QChar::LineSeparator), format);
    }
}

void InsertTable(QTextCursor& cursor, const SectionTable& table, const QFont& font, double unitsPerPoint,
                 double lineWidth) {
    const int columns = static_cast<int>(table.Widths.size());
    QTextTableFormat format;
    format.setBorder(0.0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(0.0);
    format.setCellSpacing(0.0);
    format.setMargin(0.0);
    format.setWidth(QTextLength(QTextLength::FixedLength, lineWidth * unitsPerPoint));
    QList<QTextLength> widths;
    for (double w : table.Widths) widths.append(QTextLength(QTextLength::FixedLength, w * unitsPerPoint));
    format.setColumnWidthConstraints(widths);
    format.setHeaderRowCount(table.HeaderRows);
    QTextTable* t = cursor.insertTable(static_cast<int>(table.Rows.size()), columns, format);
    for (int r = 0; r < static_cast<int>(table.Rows.size()); ++r) {
        for (const TableCell& cell : table.Rows[static_cast<std::size_t>(r)].Cells) {
            if (cell.Span > 1) t->mergeCells(r, cell.Column, 1, cell.Span);
            QTextCursor at = t->cellAt(r, cell.Column).firstCursorPosition();
            QTextBlockFormat block;
            if (!cell.TabStops.empty()) {
                // A line laid out on its own: its texts at their stops, and a text too long for the
                // line goes on under its own start.
                QList<QTextOption::Tab> tabs;
                for (double stop : cell.TabStops) tabs.append(QTextOption::Tab(stop * unitsPerPoint, QTextOption::LeftTab));
                block.setTabPositions(tabs);
                const double hanging = cell.TabStops.back() * unitsPerPoint;
                block.setLeftMargin(hanging);
                block.setTextIndent(-hanging);
            }
            at.setBlockFormat(block);
            InsertRuns(at, cell.Runs, font);
        }
    }
    cursor.setPosition(t->lastPosition() + 1);
}

}  // namespace

void InsertReportSection(QTextCursor& cursor, const RichTextTarget& text, const QFont& font, double lineWidth) {
    QTextDocument* document = cursor.document();
    if (document == nullptr) return;
    const double unitsPerPoint = LayoutDpi(*document) / 72.0;
    const std::vector<SectionBlock> blocks = LayOutSection(text, MeasureIn(*document, font), lineWidth, kColumnGap);

    for (const SectionBlock& item : blocks) {
        if (item.IsTable) {
            // A table follows a line of its own; in an empty document it starts it.
            if (cursor.block().length() > 1) cursor.insertBlock(QTextBlockFormat());
            InsertTable(cursor, item.Table, font, unitsPerPoint, lineWidth);
            continue;
        }
        QTextBlockFormat block;
        if (item.Line.HeadingLevel > 0) block.setHeadingLevel(item.Line.HeadingLevel);
        if (cursor.block().length() <= 1 && !cursor.currentTable()) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block);
        }
        InsertRuns(cursor, item.Line.Runs, font);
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
