// SPDX-License-Identifier: GPL-3.0-or-later
// What the input windows show is what is stored: a value confirmed in a grid cell or number box
// (Enter, Tab, leaving it) is one undoable command at once; a refused value is named with what was
// typed and its range, and the cell shows the stored value again; Design, Save and closing a window
// take a value still being typed first. Changes of the spans keep the loads on their spans.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include "input_window_helpers.h"
#include "ui/input_dialog_support.h"
#include "ui/input_window_parts.h"
#include "ui/loads_window.h"
#include "ui/program_windows.h"
#include "ui/spans_window.h"
#include "ui/value_grid.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

constexpr int kDeadRow = 0;
constexpr int kSnowRow = 1;

struct Windows {
    Windows() : f({LoadsWindowEntry(), SpansWindowEntry(), DesignWindowEntry()}) {
        loads = f.Child<TKuormaFRM>(kLoadsWindow);
        spans = f.Child<TJanneIkkunaFRM>(kSpansWindow);
        basic = loads->findChild<ValueGrid*>("ValueListEditor1");
        left = spans->findChild<QComboBox*>("LeftCantileverCB");
        test::ShowChild(f, kLoadsWindow);
    }

    ProjectDocument& document() { return f.document(); }
    const KuormaVektori& Loads() { return document().Model().Loads; }
    int Commands() { return document().UndoStack().count(); }

    // Opens the row's editor and types over its text, without confirming it.
    QLineEdit* TypeOnly(ValueGrid* grid, int row, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, 1);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = test::OpenEditor(grid);
        if (editor == nullptr) return nullptr;
        auto* combo = qobject_cast<QComboBox*>(editor);
        QLineEdit* line = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
        if (line == nullptr) return nullptr;
        line->selectAll();
        QTest::keyClicks(line, text);
        return line;
    }
    // Types into the row and confirms with the key (Enter or Tab).
    void Type(ValueGrid* grid, int row, const QString& text, Qt::Key key = Qt::Key_Return) {
        QLineEdit* line = TypeOnly(grid, row, text);
        QVERIFY(line != nullptr);
        QTest::keyClick(line, key);
        QCoreApplication::processEvents();
    }

    test::MainFormFixture f;
    TKuormaFRM* loads = nullptr;
    TJanneIkkunaFRM* spans = nullptr;
    ValueGrid* basic = nullptr;
    QComboBox* left = nullptr;
};

}  // namespace

class TypedValuesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    // Enter or Tab stores the value as one command, which Undo takes back.
    void ConfirmedValueIsStoredAndUndoable_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void ConfirmedValueIsStoredAndUndoable() {
        QFETCH(int, key);
        Windows w;
        const double before = w.Loads().SnowLoad;
        const int commands = w.Commands();
        w.Type(w.basic, kSnowRow, "4.0", static_cast<Qt::Key>(key));
        QCOMPARE(w.Loads().SnowLoad, 4.0);
        QCOMPARE(w.Commands(), commands + 1);
        QCOMPARE(w.basic->Value(kSnowRow), QString("4.00"));
        QVERIFY(w.f.messages.empty());
        w.document().UndoStack().undo();
        QCOMPARE(w.Loads().SnowLoad, before);
        QCOMPARE(w.basic->Value(kSnowRow), FormatNumber(before, 2));
    }

    // Storing one row keeps the other rows' values exactly, though the grid shows them rounded.
    void OtherRowsKeepTheirStoredValues() {
        Windows w;
        w.document().Edit("loads", [](KAIKKI_data& m) {
            m.Loads.SnowLoad = 2.755;
            m.Loads.WindCoefficients[0] = -0.7375;
        }, {kLoadsWindow});
        QCOMPARE(w.basic->Value(kSnowRow), FormatNumber(2.755, 2));  // two decimals only
        w.Type(w.basic, kDeadRow, "0.5");
        QCOMPARE(w.Loads().DeadLoad, 0.5);
        QCOMPARE(w.Loads().SnowLoad, 2.755);
        QCOMPARE(w.Loads().WindCoefficients[0], -0.7375);
    }

    // A refused value is not stored and not shown; the message names the field, the value and the
    // range, or says it is not a number.
    void RefusedValueIsNotStoredNorShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");  // part of the message
        QTest::newRow("negative") << "-0.5" << "= -0.5 (";
        QTest::newRow("letters") << "abc" << "= abc: ";
    }
    void RefusedValueIsNotStoredNorShown() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Windows w;
        const QString before = test::ProjectFileText(w.document());
        const int commands = w.Commands();
        w.Type(w.basic, kDeadRow, typed);
        QCOMPARE(w.f.messages.size(), size_t(1));
        const QString message = w.f.messages.back().text;
        QVERIFY2(message.contains(expected), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("0-50")), qPrintable(message));
        if (typed == "abc") QVERIFY2(message.contains(w.document().Text(651, 1)), qPrintable(message));
        QCOMPARE(test::ProjectFileText(w.document()), before);
        QCOMPARE(w.Commands(), commands);
        QCOMPARE(w.basic->Value(kDeadRow), FormatNumber(w.Loads().DeadLoad, 2));
    }

    // Design, Save and the other commands never act on a value still being typed: it is stored
    // first. A refused one stops the command.
    void DesignTakesTheTypedValue() {
        Windows w;
        QVERIFY(w.TypeOnly(w.basic, kSnowRow, "4.0") != nullptr);
        QCOMPARE(w.Loads().SnowLoad, 2.5);
        w.f.form->OpenCommand(MainCommand::Design);
        QCOMPARE(w.Loads().SnowLoad, 4.0);
        QCOMPARE(w.f.modals.size(), 1);

        QVERIFY(w.TypeOnly(w.basic, kDeadRow, "-0.5") != nullptr);
        w.f.form->OpenCommand(MainCommand::Design);
        QCOMPARE(w.f.modals.size(), 1);  // refused: the window did not open
        QCOMPARE(w.f.messages.size(), size_t(1));
        QCOMPARE(w.basic->Value(kDeadRow), FormatNumber(w.Loads().DeadLoad, 2));

        // A cantilever typed without "Change cantilevers" is designed as typed.
        test::TypeInto(w.left, "800");
        w.f.form->OpenCommand(MainCommand::Design);
        QCOMPARE(w.document().Model().Spans.Real(0, 0), 800.0);
        QCOMPARE(w.f.modals.size(), 2);
    }

    // A window closed with a value typed stores it.
    void ClosingTheWindowStoresTheTypedValue() {
        Windows w;
        QVERIFY(w.TypeOnly(w.basic, kSnowRow, "3.3") != nullptr);
        QTest::mouseClick(w.loads->findChild<QPushButton*>("SuljeBTN"), Qt::LeftButton);
        QCOMPARE(w.Loads().SnowLoad, 3.3);
    }

    // The point load 3000 mm from support B in span 2 keeps its span and distance when span 1 is
    // deleted; a load on span 1 goes, and the window names it. Undo brings both back.
    void LoadsStayOnTheirSpans() {
        Windows w;
        QVERIFY(w.document().Model().Spans.Count() >= 4);
        const QString start = test::ProjectFileText(w.document());
        w.document().Edit("loads", [](KAIKKI_data& m) {
            m.Loads.Clear();
            m.Loads.Add({" "}, {3000.0, 0.0, 2.0, 0.0, 50.0}, {0, 1, 1, 0, 0});  // span 2, from B
            m.Loads.Add({" "}, {-1000.0, 0.0, 1.0, 0.0, 50.0}, {0, 1, 1, 0, 0}); // span 1, from B
        }, {kLoadsWindow});
        const double span2 = w.document().Model().Spans.Real(2, 0);
        const int commands = w.Commands();
        test::ShowChild(w.f, kSpansWindow);
        auto* list = w.spans->findChild<QListWidget*>("SpansLB");
        test::ClickRows(list, {0});
        QTest::mouseClick(w.spans->findChild<QPushButton*>("DeleteBTN"), Qt::LeftButton);
        QCOMPARE(w.Commands(), commands + 1);
        const KuormaVektori& loads = w.Loads();
        QCOMPARE(loads.Count(), 1);
        QCOMPARE(loads.Int(0, KuormaVektori::kSupport), 0);
        QCOMPARE(loads.Real(0, KuormaVektori::kX1), 3000.0);
        QCOMPARE(w.document().Model().Spans.Real(1, 0), span2);
        QCOMPARE(w.f.messages.size(), size_t(1));
        const QString message = w.f.messages.back().text;
        QVERIFY2(message.startsWith(w.document().Text(651, 3)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral(" B -1000 mm")), qPrintable(message));
        w.document().UndoStack().undo();
        QCOMPARE(w.Loads().Count(), 2);
        w.document().UndoStack().undo();
        QCOMPARE(test::ProjectFileText(w.document()), start);
    }

    // Letters in the span length are "not a number", with the range.
    void SpanLengthMessage() {
        Windows w;
        test::ShowChild(w.f, kSpansWindow);
        auto* list = w.spans->findChild<QListWidget*>("SpansLB");
        test::ClickRows(list, {1});
        auto* editor = w.spans->findChild<ValueGrid*>("ValueListEditor1");
        const QString before = test::ProjectFileText(w.document());
        w.Type(editor, 0, "abc");
        QCOMPARE(w.f.messages.size(), size_t(1));
        const QString message = w.f.messages.back().text;
        QVERIFY2(message.contains(QStringLiteral("= abc: ") + w.document().Text(651, 1)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("50-50000 mm")), qPrintable(message));
        QCOMPARE(test::ProjectFileText(w.document()), before);
        QCOMPARE(editor->Value(0), QString::number(w.document().Model().Spans.Real(2, 0), 'f', 0));

        // A length confirmed is stored at once.
        w.Type(editor, 0, "4500");
        QCOMPARE(w.document().Model().Spans.Real(2, 0), 4500.0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::TypedValuesTest)
#include "typed_values_test.moc"
