// SPDX-License-Identifier: GPL-3.0-or-later
// The snow load window: the place list of the project's standard and annex with its filter, the
// typed value and its range, and what OK and Cancel hand back to the caller.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_test_support.h"
#include "ui/input_dialog_support.h"
#include "ui/snow_load_window.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace kirvos {

class SnowLoadWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::MainFormFixture> f;

    // The example with the place list of the given annex of the second standard (1 has one place,
    // 2 the long list).
    void SelectAnnex(int annex) {
        f->document().Edit(QStringLiteral("annex"), [annex](KAIKKI_data& m) { m.AnnexIndex = annex; }, {});
    }

    struct Opened {
        std::unique_ptr<TLumikuormaFRM> window;
        QLineEdit* filter;
        QComboBox* places;
        QLineEdit* edit;
    };
    Opened Open(double* value) {
        Opened o{std::make_unique<TLumikuormaFRM>(f->document(), f->form.get(), value), nullptr, nullptr, nullptr};
        o.window->show();
        o.filter = o.window->findChild<QLineEdit*>(QStringLiteral("FilterEdit"));
        o.places = o.window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        o.edit = o.window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        return o;
    }
    void ClickOk(Opened& o) { QTest::mouseClick(o.window->findChild<QPushButton*>(QStringLiteral("OkBTN")), Qt::LeftButton); }

private slots:
    void initTestCase() {
        test::Init();
        f = std::make_unique<test::MainFormFixture>(std::vector<WindowEntry>{});
        QVERIFY(f->started);
    }
    void cleanupTestCase() { f.reset(); }
    void init() { f->messages.clear(); }

    // The list of the annex's file in file order; the incoming value stays until a place is chosen;
    // letters typed narrow the list and choose its first place; Up and Down walk it.
    void PlaceListAndFilter() {
        SelectAnnex(2);
        double value = 1.234;
        Opened o = Open(&value);
        QCOMPARE(o.window->Places().Count(), 74);
        QCOMPARE(o.places->count(), 74);
        QCOMPARE(o.places->itemText(0), QStringLiteral("Ale"));
        QCOMPARE(o.edit->text(), QStringLiteral("1.23"));

        test::TypeInto(o.filter, QStringLiteral("BOR"));
        QStringList shown;
        for (int i = 0; i < o.places->count(); ++i) shown << o.places->itemText(i);
        QCOMPARE(shown, (QStringList{"Borgholm", "Borlänge", "Borås (2.0-2.5)", "Göteborg", "Helsingborg"}));
        QCOMPARE(o.edit->text(), QStringLiteral("2.00"));
        QTest::keyClick(o.filter, Qt::Key_Down);
        QCOMPARE(o.places->currentText(), QStringLiteral("Borlänge"));
        QCOMPARE(o.edit->text(), QStringLiteral("3.00"));

        test::TypeInto(o.filter, QStringLiteral("qz"));
        QCOMPARE(o.places->count(), 0);
        QCOMPARE(o.edit->text(), QStringLiteral("3.00"));

        // A place chosen, then another value typed: the typed value is returned.
        test::TypeInto(o.filter, QString());
        QCOMPARE(o.places->count(), 74);
        o.places->setCurrentIndex(5);
        QCOMPARE(o.edit->text(), QStringLiteral("4.50"));
        test::TypeInto(o.edit, QStringLiteral("2,75"));
        ClickOk(o);
        QCOMPARE(o.window->result(), int(QDialog::Accepted));
        QCOMPARE(value, 2.75);
        QVERIFY(f->messages.empty());
    }

    // The first place, shown from the start, is chosen by picking it with the mouse.
    void FirstPlacePickedWithTheMouse() {
        SelectAnnex(2);
        double value = 1.234;
        Opened o = Open(&value);
        QCOMPARE(o.places->currentIndex(), 0);
        QCOMPARE(o.edit->text(), QStringLiteral("1.23"));
        o.places->showPopup();
        QAbstractItemView* view = o.places->view();
        QTRY_VERIFY(view->isVisible());
        const QRect first = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        QTRY_VERIFY(!view->isVisible());
        const int record = o.places->itemData(0).toInt();
        QCOMPARE(o.edit->text(), FormatNumber(o.window->Places().Real(record, 0), 2));
        QVERIFY(o.edit->text() != QStringLiteral("1.23"));
    }

    // A standard without a place file: an empty list, and a value can still be typed.
    void NoPlaceFile() {
        SelectAnnex(0);
        double value = 0.0;
        Opened o = Open(&value);
        QCOMPARE(o.places->count(), 0);
        QVERIFY(!o.places->isEnabled());
        QVERIFY(!o.filter->isEnabled());
        test::TypeInto(o.edit, QStringLiteral("1.8"));
        ClickOk(o);
        QCOMPARE(value, 1.8);
    }

    // 0 ... 50 kN/m2: a refused value leaves the window open and the caller's value untouched,
    // with a message naming the snow load, what was typed and the range.
    void Range_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // "" when accepted
        QTest::addColumn<double>("value");
        QTest::newRow("50") << "50" << "" << 50.0;
        QTest::newRow("0") << "0" << "" << 0.0;
        QTest::newRow("decimal comma") << "2,5 " << "" << 2.5;
        QTest::newRow("50.01") << "50.01" << QString::fromUtf8("Snow load [kN/m²] = 50.01 (allowed 0-50)") << 0.0;
        QTest::newRow("negative") << "-0.1" << QString::fromUtf8("Snow load [kN/m²] = -0.1 (allowed 0-50)") << 0.0;
        QTest::newRow("not a number") << "2.5 kN"
                                      << QString::fromUtf8("Snow load [kN/m²] = 2.5 kN: not a number (allowed 0-50)")
                                      << 0.0;
        QTest::newRow("empty") << "" << QString::fromUtf8("Snow load [kN/m²] = ?: not a number (allowed 0-50)") << 0.0;
    }
    void Range() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(double, value);
        SelectAnnex(1);
        double result = 9.0;
        Opened o = Open(&result);
        test::TypeInto(o.edit, typed);
        ClickOk(o);
        if (message.isEmpty()) {
            QVERIFY(f->messages.empty());
            QVERIFY(!o.window->isVisible());
            QCOMPARE(result, value);
            return;
        }
        QVERIFY(o.window->isVisible());
        QCOMPARE(result, 9.0);
        QCOMPARE(int(f->messages.size()), 1);
        QCOMPARE(f->messages[0].icon, QMessageBox::Question);
        QCOMPARE(f->messages[0].caption, f->document().Text(111, 1));
        QCOMPARE(f->messages[0].text, message);
        QCOMPARE(o.window->focusWidget(), static_cast<QWidget*>(o.edit));
    }

    // Choose: OK returns 0 with the value; Cancel after choosing a place, and Escape, return -1
    // with -1.0.
    void ChooseOkAndCancel() {
        SelectAnnex(1);
        const QString project = test::ProjectFileText(f->document());
        double value = 2.0;
        test::WhenModal<TLumikuormaFRM>([](TLumikuormaFRM& w) {
            auto* places = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            QCOMPARE(places->count(), 1);
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("2.00"));
            QTest::keyClick(w.findChild<QLineEdit*>(QStringLiteral("FilterEdit")), Qt::Key_Down);
            w.findChild<QPushButton*>(QStringLiteral("OkBTN"))->click();
        });
        QCOMPARE(TLumikuormaFRM::Choose(f->document(), f->form.get(), value), 0);
        QCOMPARE(value, 2.75);  // the one place of the first annex's list

        value = 1.5;
        test::WhenModal<TLumikuormaFRM>([](TLumikuormaFRM& w) {
            w.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
            w.findChild<QPushButton*>(QStringLiteral("CancelBTN"))->click();
        });
        QCOMPARE(TLumikuormaFRM::Choose(f->document(), f->form.get(), value), -1);
        QCOMPARE(value, -1.0);

        value = 1.5;
        test::WhenModal<TLumikuormaFRM>([](TLumikuormaFRM& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        QCOMPARE(TLumikuormaFRM::Choose(f->document(), f->form.get(), value), -1);
        QCOMPARE(value, -1.0);
        QCOMPARE(test::ProjectFileText(f->document()), project);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::SnowLoadWindowTest)
#include "snow_load_window_test.moc"
