// SPDX-License-Identifier: GPL-3.0-or-later
// The loads window driven as a designer would: the basic loads grid filled, stored and refused,
// the wind cases, the additional loads with their checks, and several loads selected at once.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "dialog_test_support.h"
#include "mnemonic_check.h"
#include "ui/loads_window.h"
#include "ui/program_windows.h"
#include "ui/snow_load_window.h"
#include "ui/ui_text.h"
#include "ui/value_grid.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// The loads window of a started main window with the example open.
struct LoadsFixture {
    explicit LoadsFixture(const char* example = "roof_three_spans.ws1") : f({LoadsWindowEntry()}, example) {
        window = f.Child<TKuormaFRM>(kLoadsWindow);
        f.form->ShowChildWindow(kLoadsWindow);
        basic = window->findChild<ValueGrid*>("ValueListEditor1");
        input = window->findChild<ValueGrid*>("ValueListEditor2");
        pages = window->findChild<QTabWidget*>("PageControl1");
        windCases = window->findChild<QSpinBox*>("SpinEdit1");
        kinds = window->findChild<QComboBox*>("ComboBox1");
        types = window->findChild<QComboBox*>("ComboBox2");
        list = window->findChild<QListWidget*>("ListBox1");
        add = window->findChild<QPushButton*>("LisaaBTN");
        change = window->findChild<QPushButton*>("MuutaBTN");
        remove = window->findChild<QPushButton*>("PoistaBTN");
    }

    const KuormaVektori& Loads() { return f.document().Model().Loads; }
    QString Text(int group, int n) { return f.document().Text(group, n); }

    // Opens the row's editor with F2, types over its text and presses Enter.
    void Type(ValueGrid* grid, int row, const QString& text) {
        grid->setCurrentCell(row, 1);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QVERIFY2(editor != nullptr, "no editor opened");
        QWidget* target = editor;
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo != nullptr && combo->isEditable()) target = combo->lineEdit();
        // A list that takes no typing is searched by the letters typed.
        if (combo == nullptr || combo->isEditable()) QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void ShowAdditional() { pages->setCurrentIndex(1); }
    void Choose(int kind, int type = 0) {
        kinds->setCurrentIndex(kind);
        types->setCurrentIndex(type);
    }
    // Fills the input grid: support letter and the values of rows 1 onward.
    void Input(const QString& support, const QStringList& values) {
        input->SetValue(0, support);
        for (int i = 0; i < values.size(); ++i) input->SetValue(i + 1, values[i]);
    }
    // The last message shown, and how many.
    const test::ShownMessage& Message() { return f.messages.back(); }

    test::MainFormFixture f;
    TKuormaFRM* window = nullptr;
    ValueGrid* basic = nullptr;
    ValueGrid* input = nullptr;
    QTabWidget* pages = nullptr;
    QSpinBox* windCases = nullptr;
    QComboBox* kinds = nullptr;
    QComboBox* types = nullptr;
    QListWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* change = nullptr;
    QPushButton* remove = nullptr;
};

}  // namespace

class LoadsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    // The basic grid shows the stored loads with the labels of the selected standard; the category
    // letter has its row only under the second standard, and storing without it keeps the category.
    void BasicGridFollowsTheStandard() {
        LoadsFixture t;
        QVERIFY(t.f.started);
        ValueGrid* grid = t.basic;
        QCOMPARE(grid->rowCount(), 9);  // six load rows, category, wind pressure, one wind case
        QCOMPARE(grid->Label(0), t.Text(382, 1));
        QCOMPARE(grid->Value(0), QString("0.40"));
        QCOMPARE(grid->Label(1), t.Text(382, 4));  // ground snow load of the second standard
        QCOMPARE(grid->Value(1), QString("2.50"));
        QCOMPARE(grid->Label(6), t.Text(382, 9));
        QCOMPARE(grid->Value(6), QString("C"));
        QCOMPARE(grid->Label(8), t.Text(382, 11) + " 1: " + t.Text(382, 12));
        QCOMPARE(grid->Value(8), QString("-0.75"));
        QCOMPARE(t.windCases->value(), 1);
        // The standard names a list of snow-load places: the snow row has an ellipsis button.
        QVERIFY(grid->EllipsisEnabled(1));

        // Close minimises the window; what was confirmed is stored, and shown again.
        t.Type(grid, 0, "0.9");
        QCOMPARE(t.Loads().DeadLoad, 0.9);
        QTest::mouseClick(t.window->findChild<QPushButton*>("SuljeBTN"), Qt::LeftButton);
        QVERIFY(t.f.form->ChildFrame(kLoadsWindow)->isMinimized());
        t.f.form->ShowChildWindow(kLoadsWindow);
        QVERIFY(t.window->isVisible());
        QCOMPARE(grid->Value(0), QString("0.90"));

        QVERIFY(t.f.document().Edit("standard", [](KAIKKI_data& m) { m.StandardIndex = 0; }, {kLoadsWindow}));
        QCOMPARE(grid->rowCount(), 8);
        QCOMPARE(grid->Label(1), t.Text(382, 3));
        QCOMPARE(grid->Label(6), t.Text(382, 10));
        t.Type(grid, 4, "1,25");
        QTest::mouseClick(t.window->findChild<QPushButton*>("TallennaBTN"), Qt::LeftButton);
        QCOMPARE(t.Loads().ImposedLoad, 1.25);
        QCOMPARE(t.Loads().ImposedCategory, 3);
        QVERIFY(t.f.messages.empty());
    }

    // A value confirmed in a row is stored at once, or refused with a message naming the row, what
    // was typed and the range; a refused value is not stored and the row shows the stored one. Each
    // stored value is one command that undo takes back; Store stores the grid as it stands.
    void ConfirmedRowsAreStoredOrRefused() {
        LoadsFixture t;
        const QString before = test::ProjectFileText(t.f.document());
        auto* store = t.window->findChild<QPushButton*>("TallennaBTN");

        const struct {
            int row;
            const char* text;
            const char* range;
        } refused[] = {{0, "50.01", "0-50"},  {1, "x", "0-50"},  {2, "-10.5", "-10.00 - 10.00"},
                       {3, "101", "0-100"}, {7, "-1", "0-50"}, {8, "11", "-10.00 - 10.00"}};
        for (const auto& c : refused) {
            t.f.messages.clear();
            const QString stored = t.basic->Value(c.row);
            t.Type(t.basic, c.row, c.text);
            QCOMPARE(t.f.messages.size(), size_t(1));
            QCOMPARE(t.Message().icon, QMessageBox::Question);
            QCOMPARE(t.Message().caption, t.Text(111, 1));
            QVERIFY2(t.Message().text.contains(QStringLiteral(" = %1").arg(c.text)), qPrintable(t.Message().text));
            QVERIFY2(t.Message().text.endsWith(QStringLiteral("%1 %2)").arg(t.Text(651, 2), c.range)),
                     qPrintable(t.Message().text));
            QCOMPARE(t.basic->Value(c.row), stored);
            QCOMPARE(test::ProjectFileText(t.f.document()), before);
        }

        // A category outside A to H (from a file) shows no letter, and Store names the row.
        QVERIFY(t.f.document().Edit("category", [](KAIKKI_data& m) { m.Loads.ImposedCategory = 9; }, {kLoadsWindow}));
        QCOMPARE(t.basic->Value(6), QString());
        t.f.messages.clear();
        QTest::mouseClick(store, Qt::LeftButton);
        QCOMPARE(t.f.messages.size(), size_t(1));
        QVERIFY(t.Message().text.startsWith(WithoutAccelerator(t.Text(382, 9)).remove(QLatin1Char(':')).trimmed()));
        QCOMPARE(t.Loads().ImposedCategory, 9);
        t.f.document().UndoStack().undo();

        const int commands = t.f.document().UndoStack().index();
        t.f.messages.clear();
        t.Type(t.basic, 0, "0,55");
        t.Type(t.basic, 6, "E");
        QVERIFY(t.f.messages.empty());
        QCOMPARE(t.Loads().DeadLoad, 0.55);
        QCOMPARE(t.Loads().ImposedCategory, 5);
        QCOMPARE(t.basic->Value(0), QString("0.55"));
        QCOMPARE(t.f.document().UndoStack().index(), commands + 2);
        QTest::mouseClick(store, Qt::LeftButton);
        QCOMPARE(t.f.document().UndoStack().index(), commands + 2);
        t.f.document().UndoStack().undo();
        t.f.document().UndoStack().undo();
        QCOMPARE(test::ProjectFileText(t.f.document()), before);
        QCOMPARE(t.basic->Value(0), QString("0.40"));
    }

    // The snow row's button opens the snow-load window with the stored value; OK stores the value
    // chosen there as one command, Cancel leaves the row as it was.
    void SnowButtonStoresTheChosenLoad() {
        LoadsFixture t;
        double shown = -2.0;
        test::WhenModal<TLumikuormaFRM>([&](TLumikuormaFRM& w) {
            shown = w.findChild<QLineEdit*>("Edit1")->text().toDouble();
            test::TypeInto(w.findChild<QLineEdit*>("Edit1"), "3,1");
            w.findChild<QPushButton*>("OkBTN")->click();
        });
        const int commands = t.f.document().UndoStack().count();
        t.basic->setCurrentCell(1, 1);
        QTest::keyClick(t.basic, Qt::Key_F4);
        QCOMPARE(shown, 2.5);
        QCOMPARE(t.basic->Value(1), QString("3.10"));
        QCOMPARE(t.Loads().SnowLoad, 3.1);
        QCOMPARE(t.f.document().UndoStack().count(), commands + 1);

        test::WhenModal<TLumikuormaFRM>([&](TLumikuormaFRM& w) {
            shown = w.findChild<QLineEdit*>("Edit1")->text().toDouble();
            w.findChild<QPushButton*>("CancelBTN")->click();
        });
        t.basic->PressEllipsis(1);
        QCOMPARE(shown, 3.1);
        QCOMPARE(t.basic->Value(1), QString("3.10"));
        QCOMPARE(t.f.document().UndoStack().count(), commands + 1);
    }

    // Every Alt letter of a page is used once, the main window's menus included, in both languages.
    void MnemonicsAreUnique() {
        LoadsFixture t;
        for (const int language : {1, 2}) {
            t.f.document().SetLanguages(language, language);
            for (int page = 0; page < 2; ++page) {
                t.pages->setCurrentIndex(page);
                const QStringList mnemonics = test::VisibleMnemonics(*t.window, t.f.form->menuBar());
                QVERIFY(mnemonics.size() > 10);
                QCOMPARE(test::RepeatedMnemonics(mnemonics).join(" | "), QString());
            }
        }
    }

    // Enter moves to the next row and opens its editor; after the last row it goes to the first.
    void EnterMovesThroughTheRows() {
        LoadsFixture t;
        ValueGrid* grid = t.basic;
        const int last = grid->rowCount() - 1;
        grid->setCurrentCell(last - 1, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->currentRow(), last);
        QVERIFY(grid->indexWidget(grid->currentIndex()) != nullptr);
        QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(grid->currentRow(), 0);
        QVERIFY(grid->indexWidget(grid->currentIndex()) != nullptr);
    }

    // The selector adds and removes wind rows without losing what was typed; storing writes 0 into
    // the coefficients of the cases beyond the count, and a wind case no longer there stops being
    // the kind shown.
    void WindCases() {
        LoadsFixture t;
        t.windCases->setValue(3);
        QCOMPARE(t.basic->rowCount(), 11);
        t.Type(t.basic, 8, "-1.00");
        t.Type(t.basic, 9, "0.70");
        t.Type(t.basic, 10, "0,5");
        t.windCases->setValue(4);
        QCOMPARE(t.basic->Value(9), QString("0.70"));
        t.Type(t.basic, 11, "1");
        QTest::mouseClick(t.window->findChild<QPushButton*>("TallennaBTN"), Qt::LeftButton);
        QCOMPARE(t.Loads().WindCaseCount, 4);
        QCOMPARE(t.Loads().WindCoefficients[2], 0.5);
        QCOMPARE(t.Loads().WindCoefficients[3], 1.0);

        // Wind case 3 shown on the additional loads page.
        t.ShowAdditional();
        QCOMPARE(t.kinds->count(), 7);
        t.Choose(5);
        QCOMPARE(t.Loads().ActiveKind, 5);

        t.pages->setCurrentIndex(0);
        t.windCases->setValue(2);
        QCOMPARE(t.basic->rowCount(), 10);
        QTest::mouseClick(t.window->findChild<QPushButton*>("TallennaBTN"), Qt::LeftButton);
        QCOMPARE(t.Loads().WindCaseCount, 2);
        const double expected[4] = {-1.0, 0.7, 0.0, 0.0};
        for (int n = 0; n < 4; ++n) QCOMPARE(t.Loads().WindCoefficients[n], expected[n]);
        QCOMPARE(t.kinds->count(), 5);
        QCOMPARE(t.kinds->currentIndex(), 0);
        QCOMPARE(t.Loads().ActiveKind, 0);

        t.windCases->setValue(1);
        QTest::mouseClick(t.window->findChild<QPushButton*>("TallennaBTN"), Qt::LeftButton);
        QCOMPARE(t.kinds->count(), 4);
    }

    // The input grid starts at the left end of the sheeting seen from support A.
    void DefaultStartIsTheLeftEnd_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("length");
        QTest::newRow("no cantilever") << "roof_one_span.ws1"
                                       << "0"
                                       << "5000";
        QTest::newRow("cantilever 600 mm") << "roof_three_spans.ws1"
                                           << "-600"
                                           << "13100";
    }
    void DefaultStartIsTheLeftEnd() {
        QFETCH(QString, example);
        QFETCH(QString, start);
        QFETCH(QString, length);
        const QByteArray name = example.toLatin1();
        LoadsFixture t(name.constData());
        t.ShowAdditional();
        t.Choose(0);
        QCOMPARE(t.list->count(), 0);
        QCOMPARE(t.input->Value(0), QString("A"));
        QCOMPARE(t.input->Value(1), start);
        QCOMPARE(t.input->Value(2), length);
        QCOMPARE(t.input->Value(3), QString("0.00"));
    }

    // Point loads are entered for dead and imposed loads only.
    void PointLoadsForDeadAndImposedLoadsOnly() {
        LoadsFixture t;
        t.ShowAdditional();
        const int types[] = {2, 1, 2, 1};  // dead, snow, imposed, wind case 1
        for (int kind = 0; kind < 4; ++kind) {
            t.Choose(kind);
            QCOMPARE(t.types->count(), types[kind]);
        }
    }

    // The shown kind, type and load are no input: choosing them leaves the project unchanged.
    void ChoosingWhatIsShownIsNoCommand() {
        LoadsFixture t;
        t.ShowAdditional();
        t.Choose(2, 1);
        QCOMPARE(t.Loads().ActiveKind, 2);
        QCOMPARE(t.Loads().ActiveType, 1);
        QVERIFY(!t.f.document().IsModified());
        QCOMPARE(t.f.document().UndoStack().count(), 0);
    }

    // A surface load must start before the right end of the sheeting and end on it; a point load
    // may stand on the right end. Positions are seen from the chosen support.
    void PositionsAtTheEnds() {
        LoadsFixture t("roof_one_span.ws1");  // one 5000 mm span, no cantilevers
        t.ShowAdditional();
        t.Choose(0, 0);
        t.Input("A", {"5000", "100", "1", "1"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Message().icon, QMessageBox::Critical);
        QCOMPARE(t.Message().text, t.Text(384, 1) + " 0 - 5000 mm");
        // From support B the sheeting lies at -5000 ... 0.
        t.Input("B", {"-1000", "1500", "1", "1"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Message().text, t.Text(384, 2) + " 20 - 1000 mm");
        QCOMPARE(t.Loads().Count(), 0);

        t.Choose(0, 1);
        t.Input("A", {"5000", "2", "100"});
        t.f.messages.clear();
        QTest::mouseClick(t.add, Qt::LeftButton);
        QVERIFY(t.f.messages.empty());
        QCOMPARE(t.Loads().Count(), 1);
        QCOMPARE(t.Loads().Int(0, KuormaVektori::kType), 1);
        QCOMPARE(t.Loads().Real(0, KuormaVektori::kX1), 5000.0);
        QCOMPARE(t.Loads().Real(0, KuormaVektori::kWidth), 100.0);
        QCOMPARE(t.list->item(0)->text(), t.Text(383, 7) + " A 5000 mm, F=2.00 kN");

        t.Input("A", {"5001", "2", "100"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Message().text, t.Text(384, 4) + " 0 - 5000 mm");
        QCOMPARE(t.Loads().Count(), 1);
    }

    // Every refusal of the input grid, with its icon and text; nothing is stored.
    void InputRefusals_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");  // support letter, then rows 1 onward
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");  // a row's message: the field, what was typed, the range
        QTest::newRow("support C of two")
            << 0 << QStringList{"C", "0", "100", "1", "1"} << int(QMessageBox::Question) << "Support = C (allowed A-B)";
        QTest::newRow("X1 not a number") << 0 << QStringList{"A", "x", "100", "1", "1"} << int(QMessageBox::Question)
                                         << "X1 [mm] = x: not a number (allowed -50000-50000 mm)";
        QTest::newRow("length below 10") << 0 << QStringList{"A", "0", "9", "1", "1"} << int(QMessageBox::Question)
                                         << "X2 [mm] = 9 (allowed 10-50000 mm)";
        QTest::newRow("Q2 above 50") << 0 << QStringList{"A", "0", "100", "1", "50.5"} << int(QMessageBox::Question)
                                     << "Q2 [kN/m2] = 50.5 (allowed -50-50)";
        QTest::newRow("start left of the sheeting")
            << 0 << QStringList{"A", "-1", "100", "1", "1"} << int(QMessageBox::Critical) << "384 1";
        QTest::newRow("no value") << 0 << QStringList{"A", "0", "100", "0", "0"} << int(QMessageBox::Critical)
                                  << "no value";
        QTest::newRow("force above 500") << 1 << QStringList{"A", "0", "501", "100"} << int(QMessageBox::Question)
                                         << "F [kN] = 501 (allowed -500-500)";
        QTest::newRow("bearing width 40") << 1 << QStringList{"A", "0", "1", "40"} << int(QMessageBox::Question)
                                          << "Bearing width [mm] = 40 (allowed 50-200 mm)";
        QTest::newRow("point force 0") << 1 << QStringList{"A", "0", "0", "100"} << int(QMessageBox::Critical)
                                       << "384 5";
    }
    void InputRefusals() {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(int, icon);
        QFETCH(QString, text);
        LoadsFixture t("roof_one_span.ws1");
        t.ShowAdditional();
        t.Choose(0, type);
        const QString before = test::ProjectFileText(t.f.document());
        t.Input(values.first(), values.mid(1));
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.f.messages.size(), size_t(1));
        QCOMPARE(int(t.Message().icon), icon);
        QCOMPARE(t.Message().caption, t.Text(111, 1));
        QString expected = text;
        if (text == "384 1") {
            expected = t.Text(384, 1) + " 0 - 5000 mm";
        } else if (text == "384 5") {
            expected = t.Text(384, 5) + " (F1=0)";
        } else if (text == "no value") {
            expected = t.Text(384, 3) + " (Q1=0 and Q2=0)";
        }
        QCOMPARE(t.Message().text, expected);
        QCOMPARE(test::ProjectFileText(t.f.document()), before);
    }

    // The two messages of the grid that carry fixed words read in the user's language.
    void MessagesInFinnish() {
        LoadsFixture t("roof_one_span.ws1");
        t.f.document().SetLanguages(2, 2);
        t.ShowAdditional();
        t.Choose(0, 0);
        t.Input("A", {"0", "100", "0", "0"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Message().text, QString("Kuormalla ei ole arvoa (Q1=0 ja Q2=0)"));
        t.Choose(0, 1);
        t.Input("A", {"0", "1", "250"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Message().text, QString("Kuormitusleveys [mm] = 250 (sallittu 50-200 mm)"));
    }

    // A load with Q1 = 0 and Q2 not 0 is stored and listed with both values; Change rewrites the
    // shown load in place; undo takes an addition back and the list follows.
    void AddChangeAndUndo() {
        LoadsFixture t("roof_one_span.ws1");
        t.ShowAdditional();
        t.Choose(2, 0);
        t.Input("A", {"500", "2000", "0", "2"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QVERIFY(t.f.messages.empty());
        QCOMPARE(t.list->count(), 1);
        QCOMPARE(t.list->item(0)->text(), t.Text(383, 7) + " A 500 mm, L=2000 mm, Q1=0.00 kN/m2, Q2=2.00 kN/m2");
        QCOMPARE(t.Loads().ActiveLoad, 0);
        QCOMPARE(t.Loads().Int(0, KuormaVektori::kKind), 2);
        QCOMPARE(t.f.document().Model().ResultsValid, 0);

        t.Input("B", {"-3000", "1000", "1.5", "1.5"});
        QTest::mouseClick(t.change, Qt::LeftButton);
        QCOMPARE(t.Loads().Count(), 1);
        QCOMPARE(t.Loads().Int(0, KuormaVektori::kSupport), 1);
        QCOMPARE(t.list->item(0)->text(), t.Text(383, 7) + " B -3000 mm, L=1000 mm, Q=1.50 kN/m2");
        QCOMPARE(t.input->Value(1), QString("-3000"));

        t.f.document().UndoStack().undo();
        QCOMPARE(t.list->item(0)->text(), t.Text(383, 7) + " A 500 mm, L=2000 mm, Q1=0.00 kN/m2, Q2=2.00 kN/m2");
        t.f.document().UndoStack().undo();
        QCOMPARE(t.list->count(), 0);
        QCOMPARE(t.Loads().Count(), 0);
    }

    // Two selected lines: add and change disabled, the grid disabled and blank; Remove deletes both
    // and only them.
    void TwoSelectedLinesAreRemovedTogether() {
        LoadsFixture t("roof_one_span.ws1");
        t.ShowAdditional();
        t.Choose(0, 0);
        for (const char* start : {"0", "1000", "2000"}) {
            t.Input("A", {start, "500", "1", "1"});
            QTest::mouseClick(t.add, Qt::LeftButton);
        }
        t.Choose(2, 0);
        t.Input("A", {"0", "500", "3", "3"});
        QTest::mouseClick(t.add, Qt::LeftButton);
        QCOMPARE(t.Loads().Count(), 4);

        t.Choose(0, 0);
        QCOMPARE(t.list->count(), 3);
        t.list->item(0)->setSelected(true);
        t.list->item(2)->setSelected(true);
        QCOMPARE(t.list->selectedItems().size(), 2);
        QVERIFY(!t.add->isEnabled());
        QVERIFY(!t.change->isEnabled());
        QVERIFY(t.remove->isEnabled());
        QVERIFY(!t.input->isEnabled());
        QCOMPARE(t.Loads().ActiveLoad, -2);
        for (int row = 0; row < t.input->rowCount(); ++row) QCOMPARE(t.input->Value(row), QString(" "));

        QTest::mouseClick(t.remove, Qt::LeftButton);
        QCOMPARE(t.Loads().Count(), 2);
        QCOMPARE(t.Loads().Real(0, KuormaVektori::kX1), 1000.0);
        QCOMPARE(t.Loads().Int(1, KuormaVektori::kKind), 2);
        QCOMPARE(t.list->count(), 1);
        QVERIFY(t.add->isEnabled() && t.change->isEnabled() && t.input->isEnabled());
        QCOMPARE(t.Loads().ActiveLoad, 0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::LoadsWindowTest)
#include "loads_window_test.moc"
