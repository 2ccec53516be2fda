// SPDX-License-Identifier: GPL-3.0-or-later
// Report sections as Qt documents: one block per line with its styles, and columns that line up in
// the font the document is shown in, with a gap after the longest label.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>

#include "graphics/rich_text_document.h"

namespace kirvos {
namespace {

// x of the text after the n-th tab of a laid-out block (the start of column n).
double ColumnX(const QTextBlock& block, int n) {
    const QString text = block.text();
    int position = -1;
    for (int i = 0; i < n; ++i) position = text.indexOf(QLatin1Char('\t'), position + 1);
    const QTextLine line = block.layout()->lineForTextPosition(position + 1);
    return line.cursorToX(position + 1);
}

// Right end of the text before the first tab.
double LabelEnd(const QTextBlock& block) {
    const int tab = block.text().indexOf(QLatin1Char('\t'));
    return block.layout()->lineForTextPosition(tab).cursorToX(tab);
}

TEST(RichTextDocument, LinesKeepTheirStyles) {
    RichTextTarget doc;
    doc.SetBold(true);
    doc.AddLine("FASTENER DESIGN");
    doc.SetBold(false);
    doc.SetUnderline(true);
    doc.AddLine("Support\tUtilisation");
    doc.SetUnderline(false);
    doc.SetColour(TextColour::Red);
    doc.AddLine("Support B\t112.0 %");
    doc.SetColour(TextColour::Navy);
    doc.AppendRun(" (sheet part 2)");

    const auto document = ToTextDocument(doc);
    ASSERT_EQ(document->blockCount(), 3);  // the last run joins the third line
    QTextBlock block = document->begin();
    EXPECT_EQ(block.text(), QStringLiteral("FASTENER DESIGN"));
    EXPECT_TRUE(block.begin().fragment().charFormat().font().bold());
    block = block.next();
    EXPECT_TRUE(block.begin().fragment().charFormat().fontUnderline());
    EXPECT_FALSE(block.begin().fragment().charFormat().font().bold());
    block = block.next();
    EXPECT_EQ(block.text(), QStringLiteral("Support B\t112.0 % (sheet part 2)"));
    auto fragment = block.begin();
    EXPECT_EQ(fragment.fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    ++fragment;
    EXPECT_EQ(fragment.fragment().charFormat().foreground().color(), QColor(0, 0, 128));
    // A line without stops of its own gets one for its tab (36 pt on, or past its label).
    EXPECT_EQ(block.blockFormat().tabPositions().size(), 1);
}

TEST(RichTextDocument, ColumnsLineUpWithAGapAfterTheLongestLabel) {
    // The fastener section's stops (100 and 200 pt): its longest label is wider than 100 pt.
    RichTextTarget doc;
    doc.SetTabStops({100, 200, 300, 400, 450, 500, 550});
    doc.AddLine("Steel grade of the support\tS235");
    doc.AddLine("Thickness of the supporting member\t3.0 mm");
    doc.AddLine("Fastener\tSD 6.3x32");
    doc.AddLine("Support A\t1 pcs/rib\tUtilisation = 0.0 %\tno resistance exceeded");

    const auto document = ToTextDocument(doc);
    document->setTextWidth(2000);
    document->documentLayout()->documentSize();  // lays every block out
    std::vector<QTextBlock> blocks;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) blocks.push_back(b);
    ASSERT_EQ(blocks.size(), 4u);

    const double valueX = ColumnX(blocks[0], 1);
    for (const QTextBlock& b : blocks) {
        EXPECT_DOUBLE_EQ(ColumnX(b, 1), valueX) << b.text().toStdString();
        // At least a few points of white between the label and the value.
        EXPECT_GT(ColumnX(b, 1) - LabelEnd(b), 5.0) << b.text().toStdString();
    }
    // The columns after the first keep their designed widths (100 pt), wherever their text fits.
    const QList<QTextOption::Tab> tabs = blocks[3].blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 7);
    EXPECT_NEAR(tabs[2].position - tabs[1].position, tabs[1].position - tabs[0].position, 1e-9);
    EXPECT_GT(ColumnX(blocks[3], 2) - ColumnX(blocks[3], 1), 0.0);
}

TEST(RichTextDocument, AppendsAfterWhatTheDocumentHolds) {
    RichTextTarget first;
    first.AddLine("one");
    RichTextTarget second;
    second.AddLine("two");
    second.AddLine("three");
    QTextDocument document;
    QTextCursor cursor(&document);
    InsertRichText(cursor, first, ReportFont());
    InsertRichText(cursor, second, ReportFont());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("one\ntwo\nthree"));
}

}  // namespace
}  // namespace kirvos
