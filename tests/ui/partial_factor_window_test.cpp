// SPDX-License-Identifier: GPL-3.0-or-later
// The partial factor window: its three grids per standard, the ranges and reading order of OK, the
// tab and cell of a refused value, and what OK and Cancel leave in the factor block.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "dialog_test_support.h"
#include "project/factor_ranges.h"
#include "ui/partial_factor_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// A block whose every factor is 2.0, so what OK writes as 1.0 is seen.
PartialFactors AllTwo() {
    PartialFactors f;
    for (int i = 0; i < PartialFactors::kCount; ++i) f.Factor(i) = 2.0;
    return f;
}

bool Same(const PartialFactors& a, const PartialFactors& b) {
    for (int i = 0; i < PartialFactors::kCount; ++i) {
        if (a.Factor(i) != b.Factor(i)) return false;
    }
    return true;
}

}  // namespace

class PartialFactorWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::MainFormFixture> f;

    struct Opened {
        std::unique_ptr<TVarmuusKerroinFRM> window;
        QTableWidget* grids[3];
        QTabWidget* pages;
    };
    Opened Open(int standard, int annex, PartialFactors& factors) {
        Opened o{std::make_unique<TVarmuusKerroinFRM>(f->document(), f->form.get(), standard, annex, factors), {}, nullptr};
        o.window->show();
        for (int g = 0; g < 3; ++g) o.grids[g] = o.window->findChild<QTableWidget*>(QStringLiteral("StringGrid%1").arg(g + 1));
        o.pages = o.window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        return o;
    }
    static void Click(Opened& o, const char* button) {
        QTest::mouseClick(o.window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    static bool Editable(QTableWidget* grid, int row, int column) {
        return grid->item(row, column)->flags().testFlag(Qt::ItemIsEditable);
    }

private slots:
    void initTestCase() {
        test::Init();
        f = std::make_unique<test::MainFormFixture>(std::vector<WindowEntry>{});
        QVERIFY(f->started);
    }
    void cleanupTestCase() { f.reset(); }
    void init() { f->messages.clear(); }

    // What each standard shows: grid sizes, headings, the cells that hold factors and their values.
    void FillPerStandard() {
        PartialFactors factors = f->document().Model().Standards;
        factors.SnowFactors[1] = 1.556;
        Opened o = Open(1, 1, factors);
        QCOMPARE(o.window->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("EN 1993-1-3, EN 1990, Finland"));
        QCOMPARE(o.grids[0]->rowCount(), 4);
        QCOMPARE(o.grids[0]->columnCount(), 4);
        QCOMPARE(o.grids[1]->rowCount(), 10);
        QCOMPARE(o.grids[1]->columnCount(), 2);
        QCOMPARE(o.grids[2]->rowCount(), 11);
        QCOMPARE(o.grids[2]->verticalHeaderItem(10)->text(), f->document().Text(627, 5) + QStringLiteral(" H:"));
        QCOMPARE(o.grids[0]->item(3, 2)->text(), QStringLiteral("%1").arg(factors.SingleFactor1, 0, 'f', 2));
        QVERIFY(!Editable(o.grids[0], 3, 0));
        QCOMPARE(o.grids[1]->item(2, 1)->text(), QStringLiteral("1.56"));  // snow, unfavourable
        QVERIFY(!Editable(o.grids[1], 0, 0));                               // limit state heading
        QVERIFY(Editable(o.grids[1], 6, 1));
        QVERIFY(!Editable(o.grids[2], 2, 0));                               // imposed: by category below
        QCOMPARE(o.grids[2]->item(3, 0)->text(), QStringLiteral("%1").arg(factors.ImposedPsi[0][0], 0, 'f', 2));
        QCOMPARE(o.pages->currentIndex(), 0);

        Opened n = Open(0, 3, factors);
        QCOMPARE(n.window->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("National code"));
        QCOMPARE(n.grids[1]->columnCount(), 4);
        QVERIFY(Editable(n.grids[1], 1, 3));
        QVERIFY(!Editable(n.grids[1], 6, 3));  // serviceability has no class-1 columns
        QCOMPARE(n.grids[2]->rowCount(), 3);
        QVERIFY(Editable(n.grids[2], 2, 2));
    }

    // The ranges of the shared table: 0 is refused among the materials and admitted among the
    // loads and combination factors. A refused value is named by its row and column with what was
    // typed and the range; its tab is shown, its cell focused, and the block left as it was.
    void Ranges_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // "" when accepted
        QTest::addColumn<int>("factor");  // the factor the cell holds
        const PartialFactors b;
        auto at = [&b](const double& member) { return PartialFactorIndex(b, &member); };
        QTest::newRow("material 0") << 0 << 1 << 2 << "0" << QString::fromUtf8("Cold-formed steel supports, γM2 = 0 (allowed 0.10 - 10.00)") << at(b.FactorGrid[1][2]);
        QTest::newRow("material 0.1") << 0 << 1 << 2 << "0.1" << "" << at(b.FactorGrid[1][2]);
        QTest::newRow("fastener 0.05") << 0 << 3 << 2 << "0,05" << QString::fromUtf8("Fasteners, γM2 = 0,05 (allowed 0.10 - 10.00)") << at(b.SingleFactor1);
        QTest::newRow("load 0") << 1 << 3 << 0 << "0" << "" << at(b.ImposedFactors[0]);
        QTest::newRow("load 10") << 1 << 9 << 1 << "10" << "" << at(b.WindFactors[5]);
        QTest::newRow("load 10.01") << 1 << 8 << 1 << "10.01" << "Imposed load, Unfavourable = 10.01 (allowed 0.00 - 10.00)" << at(b.ImposedFactors[5]);
        QTest::newRow("load not a number") << 1 << 2 << 1 << "1.5x" << "Snow load, Unfavourable = 1.5x: not a number (allowed 0.00 - 10.00)" << at(b.SnowFactors[1]);
        QTest::newRow("combination 0") << 2 << 5 << 2 << "0.00" << "" << at(b.ImposedPsi[2][2]);
        QTest::newRow("combination -0.1") << 2 << 1 << 0 << "-0.1" << QString::fromUtf8("Wind load, ψ0 = -0.1 (allowed 0.00 - 10.00)") << at(b.WindPsi[0]);
        QTest::newRow("combination empty") << 2 << 10 << 1 << "" << QString::fromUtf8("Imposed load, category H, ψ1 = ?: not a number (allowed 0.00 - 10.00)") << at(b.ImposedPsi[7][1]);
    }
    void Ranges() {
        QFETCH(int, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, factor);
        PartialFactors factors = f->document().Model().Standards;
        const PartialFactors before = factors;
        Opened o = Open(1, 1, factors);
        o.grids[grid]->item(row, column)->setText(typed);
        Click(o, "OkBTN");
        if (message.isEmpty()) {
            QVERIFY(f->messages.empty());
            QVERIFY(!o.window->isVisible());
            QCOMPARE(factors.Factor(factor), typed.toDouble());
            return;
        }
        QVERIFY(o.window->isVisible());
        QVERIFY(Same(factors, before));
        QCOMPARE(int(f->messages.size()), 1);
        QCOMPARE(f->messages[0].caption, f->document().Text(111, 1));
        QCOMPARE(f->messages[0].text, message);
        QCOMPARE(o.pages->currentIndex(), grid);
        QCOMPARE(o.grids[grid]->currentRow(), row);
        QCOMPARE(o.grids[grid]->currentColumn(), column);
        // The bad cell is open for editing.
        QVERIFY(o.grids[grid]->isAncestorOf(o.window->focusWidget()));
        QVERIFY(o.grids[grid]->viewport()->findChild<QLineEdit*>() != nullptr);
    }

    // Of two bad values the first in reading order is reported: the material grid before the
    // combination grid, and in the load grid column 1 before column 2.
    void FirstBadValueInReadingOrder() {
        PartialFactors factors = f->document().Model().Standards;
        Opened o = Open(0, 0, factors);
        o.grids[2]->item(0, 0)->setText(QStringLiteral("x"));
        o.grids[1]->item(9, 1)->setText(QStringLiteral("x"));  // wind, serviceability, unfavourable
        o.grids[1]->item(4, 0)->setText(QStringLiteral("x"));  // wind, ultimate, favourable
        Click(o, "OkBTN");
        QCOMPARE(o.pages->currentIndex(), 1);
        QCOMPARE(o.grids[1]->currentRow(), 4);
        o.grids[1]->item(4, 0)->setText(QStringLiteral("1"));
        Click(o, "OkBTN");
        QCOMPARE(o.grids[1]->currentRow(), 9);
        o.grids[1]->item(9, 1)->setText(QStringLiteral("1"));
        Click(o, "OkBTN");
        QCOMPARE(o.pages->currentIndex(), 2);
        QCOMPARE(int(f->messages.size()), 3);
    }

    // OK under the second standard: what is shown is written, the class-1 load factors and the
    // imposed-load categories beyond H become 1.0, the second single factor stays.
    void OkSecondStandard() {
        PartialFactors factors = AllTwo();
        Opened o = Open(1, 1, factors);
        // A value typed into a cell's editor and closed with Enter.
        QTableWidget* loads = o.grids[1];
        loads->setFocus();
        loads->setCurrentCell(2, 1);
        loads->editItem(loads->item(2, 1));
        auto* editor = loads->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1,35"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(loads->item(2, 1)->text(), QStringLiteral("1,35"));
        Click(o, "OkBTN");
        QVERIFY(!o.window->isVisible());
        QCOMPARE(factors.SnowFactors[1], 1.35);
        QCOMPARE(factors.SnowFactors[0], 2.0);
        for (double* loadFactors : {factors.PermanentFactors, factors.SnowFactors, factors.ImposedFactors, factors.WindFactors}) {
            QCOMPARE(loadFactors[2], 1.0);
            QCOMPARE(loadFactors[3], 1.0);
            QCOMPARE(loadFactors[4], 2.0);
            QCOMPARE(loadFactors[5], 2.0);
        }
        QCOMPARE(factors.ImposedPsi[7][2], 2.0);
        QCOMPARE(factors.ImposedPsi[8][0], 1.0);
        QCOMPARE(factors.ImposedPsi[9][2], 1.0);
        QCOMPARE(factors.FactorGrid[2][3], 2.0);
        QCOMPARE(factors.SingleFactor1, 2.0);
        QCOMPARE(factors.SingleFactor2, 2.0);
        QCOMPARE(FirstFactorOutOfRange(factors), -1);
    }

    // OK under the national code: the one imposed-load row it shows serves every category, so the
    // calculation takes it whichever category the project holds.
    void OkNationalCode() {
        PartialFactors factors = AllTwo();
        Opened o = Open(0, 0, factors);
        o.grids[2]->item(2, 0)->setText(QStringLiteral("0.7"));
        Click(o, "OkBTN");
        QVERIFY(!o.window->isVisible());
        for (int category = 0; category < 10; ++category) {
            QCOMPARE(factors.ImposedPsi[category][0], 0.7);
            QCOMPARE(factors.ImposedPsi[category][1], 2.0);
        }
        QCOMPARE(factors.WindFactors[3], 2.0);  // class 1 is shown under the national code
        QCOMPARE(factors.SingleFactor2, 2.0);
    }

    // Cancel and Escape after editing leave the block as it was.
    void CancelLeavesFactors() {
        PartialFactors factors = f->document().Model().Standards;
        const PartialFactors before = factors;
        Opened o = Open(1, 1, factors);
        o.grids[0]->item(0, 0)->setText(QStringLiteral("1.5"));
        Click(o, "CancelBTN");
        QVERIFY(!o.window->isVisible());
        QVERIFY(Same(factors, before));

        Opened e = Open(1, 1, factors);
        e.grids[1]->item(1, 1)->setText(QStringLiteral("1.5"));
        QTest::keyClick(e.window.get(), Qt::Key_Escape);
        QVERIFY(!e.window->isVisible());
        QVERIFY(Same(factors, before));
        QVERIFY(f->messages.empty());
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::PartialFactorWindowTest)
#include "partial_factor_window_test.moc"
