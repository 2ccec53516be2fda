// SPDX-License-Identifier: GPL-3.0-or-later
// The diaphragm window: the arrangement with its picture and the dimension that follows the spans,
// the fields and their ranges, and what OK and Cancel leave in the diaphragm data.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "dialog_test_support.h"
#include "ui/diaphragm_window.h"
#include "ui/program_windows.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace kirvos {

// One diaphragm window serves every slot. initTestCase makes the fixture and the window once, init
// reloads the example project before each slot so each starts from the same stored data, and
// cleanup hides the window so the next Open shows it and fills it again.
class DiaphragmWindowTest : public QObject {
    Q_OBJECT

private:
    // The fixture lives for the whole run; w points into its form and is not used after
    // cleanupTestCase resets it.
    std::unique_ptr<test::MainFormFixture> f;
    TLevyvaikutusFRM* w = nullptr;

    // Controls are found by their numbered object names: Edit(6) looks up "Edit6", which the
    // Ranges rows show to be the allowed lateral deflection.
    QLineEdit* Edit(int n) const { return w->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)); }
    QLabel* Label(int n) const { return w->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
    QComboBox* Arrangements() const { return w->findChild<QComboBox*>(QStringLiteral("ComboBox1")); }
    void Click(const char* button) { QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton); }
    // Read from the document's current model each time, so after OK it returns what the window
    // stored.
    const DOFlukuparivektori& Parameters() { return f->document().Model().DiaphragmParameters; }
    // Formatted with no decimals, as the disabled dimension field shows it; an inner length of
    // 24000.0 becomes "24000".
    QString InnerLength() { return QString::number(f->document().Model().Spans.InnerLength(), 'f', 0); }

    // The change is applied as one document edit before showing, so the window fills from the
    // changed data. Messages are cleared after showing, so a slot sees only the messages its own
    // clicks cause.
    void Open(const std::function<void(KAIKKI_data&)>& change = {}) {
        if (change) f->document().Edit(QStringLiteral("set-up"), change, {});
        w->show();
        f->messages.clear();
    }

private slots:
    void initTestCase() {
        test::Init();
        f = std::make_unique<test::MainFormFixture>(std::vector<WindowEntry>{DiaphragmWindowEntry()});
        QVERIFY(f->started);
        // Before any slot loads the example, the window shows arrangement 1.
        w = f->Dialog<TLevyvaikutusFRM>(MainCommand::Diaphragm);
        QVERIFY(w != nullptr);
        QCOMPARE(w->Arrangement(), 1);
    }
    void cleanupTestCase() { f.reset(); }
    void init() {
        QString message;
        // Every slot relies on OpenProject returning 0 here; a failed load stops the slot before
        // it runs.
        QCOMPARE(f->document().OpenProject(test::ExamplePath(), message), 0);
    }
    void cleanup() { w->hide(); }

    // Arrangement 2 opens with its entry and picture, the width disabled and holding the inner
    // length of the spans; choosing arrangement 1 frees the width again with its own value.
    void OpensOnArrangementTwo() {
        // Key 1 is the arrangement: 2.0 selects the second entry, combo index 1. Key 11 is the
        // width of arrangement 1 and key 12 the dimension of arrangement 2. The checks below bear
        // this out: Edit2 shows 30000 while Edit1 shows the inner length, and after switching
        // Edit1 shows 15000.
        Open([](KAIKKI_data& m) {
            m.DiaphragmParameters.Set(1, 2.0);
            m.DiaphragmParameters.Set(11, 15000.0);
            m.DiaphragmParameters.Set(12, 30000.0);
        });
        QCOMPARE(Arrangements()->count(), 2);
        QCOMPARE(Arrangements()->currentIndex(), 1);
        QCOMPARE(w->Arrangement(), 2);
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
        QVERIFY(!Edit(1)->isEnabled());
        QVERIFY(!Label(2)->isEnabled());
        QCOMPARE(Edit(1)->text(), InnerLength());
        QVERIFY(Edit(2)->isEnabled());
        QCOMPARE(Edit(2)->text(), QStringLiteral("30000"));
        QCOMPARE(Edit(5)->text(), QStringLiteral("1.50"));
        QCOMPARE(Edit(6)->text(), QStringLiteral("20.0"));
        const QImage second = w->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage();

        // Key_Up moves the combo box from index 1 to 0, arrangement 1, as a user choosing would.
        QTest::keyClick(Arrangements(), Qt::Key_Up);
        QCOMPARE(w->Arrangement(), 1);
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().toImage() != second);
        QVERIFY(Edit(1)->isEnabled());
        QCOMPARE(Edit(1)->text(), QStringLiteral("15000"));
        QVERIFY(!Edit(2)->isEnabled());
        QCOMPARE(Edit(2)->text(), InnerLength());
    }

    // Cancel after choosing another arrangement keeps the stored one, and the next opening shows it.
    void CancelKeepsTheArrangement() {
        Open([](KAIKKI_data& m) { m.DiaphragmParameters.Set(1, 2.0); });
        // The file text is taken before any typing, so an equal text after Cancel proves nothing
        // was written.
        const QString before = test::ProjectFileText(f->document());
        QTest::keyClick(Arrangements(), Qt::Key_Up);
        test::TypeInto(Edit(3), QStringLiteral("2.5"));
        Click("CancelBTN");
        QVERIFY(!w->isVisible());
        QCOMPARE(Parameters().RoundedValue(1), 2);
        QCOMPARE(test::ProjectFileText(f->document()), before);
        w->show();
        QCOMPARE(w->Arrangement(), 2);
        QCOMPARE(Arrangements()->currentIndex(), 1);
    }

    // OK stores every key, the disabled dimension as the inner length; one command.
    void OkStoresEveryKey() {
        Open();
        // The typed "1,5" with a decimal comma must come back as 1.5 under key 21. Key 12, the
        // disabled dimension for arrangement 1, must come back as the spans' inner length.
        w->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(false);
        test::TypeInto(Edit(1), QStringLiteral("18000"));
        test::TypeInto(Edit(3), QStringLiteral("1,5"));
        test::TypeInto(Edit(4), QStringLiteral("0.75"));
        test::TypeInto(Edit(5), QStringLiteral("1.35"));
        test::TypeInto(Edit(6), QStringLiteral("30"));
        Click("OkBTN");
        QVERIFY(f->messages.empty());
        QVERIFY(!w->isVisible());
        const DOFlukuparivektori& p = Parameters();
        QCOMPARE(p.Value(1), 1.0);
        QCOMPARE(p.Value(2), 0.0);
        QCOMPARE(p.Value(3), 1.0);
        QCOMPARE(p.Value(11), 18000.0);
        QCOMPARE(p.Value(12), f->document().Model().Spans.InnerLength());
        QCOMPARE(p.Value(21), 1.5);
        QCOMPARE(p.Value(22), 0.75);
        QCOMPARE(p.Value(23), 1.35);
        QCOMPARE(p.Value(31), 30.0);
        // Several keys change, yet the undo stack holds exactly one entry.
        QCOMPARE(f->document().UndoStack().count(), 1);
    }

    // Each field's range; a refused field is named with what was typed and its range, keeps the
    // window open and stores nothing.
    void Ranges_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // "" when accepted
        // Each limit is tried on both sides: 200000 is accepted and 200001 refused, and the same
        // holds for 100 and 100.5 on W1.
        QTest::newRow("width 200000") << 1 << "200000" << "";
        QTest::newRow("width 200001") << 1 << "200001" << "Building width B [mm] = 200001 (allowed 0-200000)";
        QTest::newRow("width 0") << 1 << "0" << "";
        QTest::newRow("W1 100") << 3 << "100" << "";
        QTest::newRow("W1 100.5") << 3 << "100.5" << "Horizontal load W1 [kN/m] = 100.5 (allowed 0.00 - 100.00)";
        QTest::newRow("W2 negative") << 4 << "-0.5" << "Horizontal load W2 [kN/m] = -0.5 (allowed 0.00 - 100.00)";
        QTest::newRow("factor 10.01") << 5 << "10.01"
                                      << "Partial factor of the horizontal load = 10.01 (allowed 0.00 - 10.00)";
        QTest::newRow("deflection 10000") << 6 << "10000" << "";
        QTest::newRow("deflection not a number")
            << 6 << "20 mm" << "Allowed lateral deflection [mm] = 20 mm: not a number (allowed 0.0 - 10000.0)";
    }
    // A refused row also checks the caption, document text 111,1, and that the project file is
    // unchanged. An accepted row only checks that there is no message and the window has closed.
    void Ranges() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Open();
        const QString before = test::ProjectFileText(f->document());
        test::TypeInto(Edit(field), typed);
        Click("OkBTN");
        if (message.isEmpty()) {
            QVERIFY(f->messages.empty());
            QVERIFY(!w->isVisible());
            return;
        }
        QVERIFY(w->isVisible());
        QCOMPARE(int(f->messages.size()), 1);
        QCOMPARE(f->messages[0].caption, f->document().Text(111, 1));
        QCOMPARE(f->messages[0].text, message);
        QCOMPARE(test::ProjectFileText(f->document()), before);
    }

    // A project file without a key: the value typed for it is stored, not dropped.
    void MissingKeyIsStored() {
        // The parameters are rebuilt without key 31, like a project file that lacks the deflection
        // key; the field then shows 0.0.
        Open([](KAIKKI_data& m) {
            const DOFlukuparivektori old = m.DiaphragmParameters;
            m.DiaphragmParameters.Clear();
            for (int i = 0; i < old.Count(); ++i) {
                if (old.KeyAt(i) != 31) m.DiaphragmParameters.Add(old.KeyAt(i), old.ValueAt(i));
            }
        });
        QCOMPARE(Edit(6)->text(), QStringLiteral("0.0"));
        test::TypeInto(Edit(6), QStringLiteral("25"));
        Click("OkBTN");
        double value = 0.0;
        // Find fails when the key is absent, so this shows that OK added key 31 rather than only
        // updating keys that already existed.
        QVERIFY(Parameters().Find(31, value));
        QCOMPARE(value, 25.0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::DiaphragmWindowTest)
#include "diaphragm_window_test.moc"
