// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report's pages: a heading never left alone at the foot of a page, every page painted
// with its header, the pages alike on devices of any resolution, black and white without colour.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QFontInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/design_project.h"
#include "graphics/printed_report.h"
#include "graphics/rich_text_document.h"
#include "project/project_model.h"
#include "report/report_bands.h"
#include "picture_fixture.h"

namespace kirvos {
namespace {

class PrintedExample : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        ASSERT_EQ(model_->OpenProjectFile(KIRVOS_SOURCE_DIR "/examples/roof_three_spans.ws1", message), 0) << message;
        ASSERT_EQ(DesignProject(*model_).Status, kDesignComplete);
    }
    std::unique_ptr<KAIKKI_data> model_ = std::make_unique<KAIKKI_data>(testing::kProgram);
};

// Page of a block's first line, in a document whose page height is the report body's (a block in a
// table cell lies where its cell does).
int PageOfBlock(const QTextDocument& document, const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    const double y = document.documentLayout()->blockBoundingRect(block).top() +
                     (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0.0);
    return static_cast<int>(std::floor((y + 0.5) / document.pageSize().height()));
}

bool IsHeading(const QTextBlock& block) {
    if (block.text().trimmed().isEmpty() || block.begin().atEnd()) return false;
    const QTextCharFormat format = block.begin().fragment().charFormat();
    return format.font().bold() || format.fontUnderline();
}

TEST_F(PrintedExample, HeadingsStayWithWhatTheyHead) {
    PrintSelection selection = DefaultPrintSelection(*model_);
    selection.Sections = {1, 2, 3, 11, 12, 13, 4, 5, 6, 7};
    const PrintedReport report(*model_, selection);
    ASSERT_GE(report.PageCount(), 3);
    const QTextDocument& document = report.Document();
    int headings = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (!IsHeading(b)) continue;
        ++headings;
        QTextBlock next = b.next();
        while (next.isValid() && (next.text().trimmed().isEmpty() || IsHeading(next))) next = next.next();
        if (!next.isValid()) continue;
        EXPECT_EQ(PageOfBlock(document, next), PageOfBlock(document, b)) << b.text().toStdString();
    }
    EXPECT_GT(headings, 20);
}

// Every page has the header with its number; a page painted at 300 dots per inch shows what the
// page at 96 shows, only finer (the layout does not follow the device).
TEST_F(PrintedExample, PagesCarryTheHeaderAndPaintAlikeOnEveryDevice) {
    PrintSelection selection = DefaultPrintSelection(*model_);
    selection.Date = "12.12.2026";
    const PrintedReport report(*model_, selection);
    const int pages = report.PageCount();
    for (int page = 0; page < pages; ++page) {
        const QString text = report.PageText(page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages))) << page;
        EXPECT_TRUE(text.startsWith(QStringLiteral("KIRVOS\nDesign of profiled steel sheeting"))) << page;
    }

    // The rows of the first page that carry ink, in pixels of 96 per inch, at both resolutions: every
    // inked row of one has ink within a pixel in the other. (Any grey counts as ink: a hairline is a
    // pale grey row on a coarse device. A glyph's antialiased edge may reach a fraction of a pixel
    // further on a fine one, hence the pixel of slack; a layout that followed the device would move
    // whole lines by more.)
    auto inkRows = [&](double dpi, bool shifted = false) {
        const double scale = dpi / 96.0;
        QImage image(static_cast<int>(std::lround(794 * scale)), static_cast<int>(std::lround(1123 * scale)),
                     QImage::Format_RGB32);
        const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (shifted) painter.translate(0.0, 3.0 * scale);
        report.PaintPage(painter, 0);
        painter.end();
        std::vector<bool> rows(1123, false);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qGray(line[x]) < 224) {
                    const std::size_t row = static_cast<std::size_t>(y / scale);
                    if (row < rows.size()) rows[row] = true;
                    break;
                }
        }
        return rows;
    };
    // Rows inked in one and not within a pixel in the other.
    auto unmatched = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const bool near = b[i] || (i > 0 && b[i - 1]) || (i + 1 < b.size() && b[i + 1]);
            count += a[i] && !near ? 1 : 0;
        }
        return count;
    };
    const std::vector<bool> screen = inkRows(96.0);
    const std::vector<bool> print = inkRows(300.0);
    EXPECT_GT(std::count(screen.begin(), screen.end(), true), 300);
    EXPECT_EQ(unmatched(screen, print), 0);
    EXPECT_EQ(unmatched(print, screen), 0);
    // The comparison sees a page moved by 3 pixels.
    EXPECT_GT(unmatched(inkRows(300.0, true), screen), 20);
}

// The pages are the same whatever font the machine's desktop offers: the report chooses its own
// font by name and lays out in it, however the application's font is set.
TEST_F(PrintedExample, PagesDoNotFollowTheMachinesFonts) {
    PrintSelection selection = DefaultPrintSelection(*model_);
    selection.Sections = {1, 2, 3, 4, 5, 6, 7};
    auto pages = [&] {
        const PrintedReport report(*model_, selection);
        QStringList texts;
        for (int page = 0; page < report.PageCount(); ++page) texts << report.PageText(page);
        return texts;
    };
    EXPECT_EQ(QFontInfo(ReportFont()).family(), QStringLiteral("DejaVu Sans"));
    const QStringList before = pages();
    const QFont original = QGuiApplication::font();
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    const QStringList after = pages();
    QGuiApplication::setFont(original);
    EXPECT_EQ(before.size(), after.size());
    EXPECT_EQ(before, after);
}

// A table split by the page's foot either moves whole to the next page or carries its header
// there; a heading never stays alone at a page's foot (above). Every table is laid out in cells
// whose text breaks only between words.
TEST_F(PrintedExample, TablesAreNotSplitFromTheirHeader) {
    PrintSelection selection = DefaultPrintSelection(*model_);
    selection.Sections = {1, 2, 3, 11, 12, 13, 4, 5, 6, 7};
    const PrintedReport report(*model_, selection);
    const QTextDocument& document = report.Document();
    EXPECT_EQ(document.defaultTextOption().wrapMode(), QTextOption::WordWrap);
    int tables = 0;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        auto* table = qobject_cast<QTextTable*>(it.currentFrame());
        if (table == nullptr) continue;
        ++tables;
        const QRectF box = document.documentLayout()->frameBoundingRect(table);
        const double page = document.pageSize().height();
        const bool split = std::floor((box.bottom() - 1.0) / page) != std::floor((box.top() + 0.5) / page);
        if (split) {
            EXPECT_TRUE(box.height() >= 0.5 * page || table->format().headerRowCount() > 0);
        }
    }
    EXPECT_GT(tables, 8);
}

// Black and white: no colour on any page, the header's logo and the pictures included.
TEST_F(PrintedExample, BlackAndWhitePagesHaveNoColour) {
    PrintSelection selection = DefaultPrintSelection(*model_);
    selection.Sections.push_back(kSectionMomentCurve);
    selection.Colour = 0;
    const PrintedReport report(*model_, selection);
    for (int page = 0; page < report.PageCount(); ++page) {
        QImage image(794, 1123, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.PaintPage(painter, page);
        painter.end();
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 24) ++coloured;
            }
        }
        EXPECT_EQ(coloured, 0) << "page " << page + 1;
    }
}

}  // namespace
}  // namespace kirvos
