// SPDX-License-Identifier: GPL-3.0-or-later
// The spans window driven as a designer drives it: selecting spans, typing lengths with the
// keyboard, adding, deleting, changing the cantilevers; the project tables checked afterwards.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include "input_window_helpers.h"
#include "ui/program_windows.h"
#include "ui/spans_window.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

struct SpansWindow {
    explicit SpansWindow(const char* example = "roof_three_spans.ws1") : f({SpansWindowEntry()}, example) {
        window = f.Child<TJanneIkkunaFRM>(kSpansWindow);
        if (window == nullptr) return;
        list = window->findChild<QListWidget*>("SpansLB");
        editor = window->findChild<ValueGrid*>("ValueListEditor1");
        test::ShowChild(f, kSpansWindow);
    }

    // Selects the spans given (from 1) with the mouse.
    void Select(std::initializer_list<int> lines) {
        std::vector<int> rows;
        for (int line : lines) rows.push_back(line - 1);
        test::ClickRows(list, rows);
    }

    // Types into the length editor (open after a click on a span, else opened as Enter in the grid
    // opens it) and confirms with Enter.
    void TypeLength(const QString& text) {
        if (test::OpenEditor(editor) == nullptr) EditGridRow(*editor, 0);
        QTRY_VERIFY(test::OpenEditor(editor) != nullptr);
        auto* combo = qobject_cast<QComboBox*>(test::OpenEditor(editor));
        QVERIFY(combo != nullptr);
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // The grid takes the text once the key has been handled, as in the program's event loop.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void Press(const char* button) { QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton); }

    ProjectDocument& document() { return f.document(); }

    test::MainFormFixture f;
    TJanneIkkunaFRM* window = nullptr;
    QListWidget* list = nullptr;
    ValueGrid* editor = nullptr;
};

QList<int> Refreshed(const QSignalSpy& spy) {
    QList<int> codes;
    for (const QList<QVariant>& call : spy) codes << call.at(0).toInt();
    return codes;
}

}  // namespace

class SpansWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void ShowsTheSpansTheirTotalAndTheSelection() {
        SpansWindow w;
        QVERIFY(w.window != nullptr);
        QCOMPARE(w.list->count(), 3);
        QCOMPARE(w.list->item(1)->text(), QString("Span 2 = 4500 mm"));
        QCOMPARE(w.window->findChild<QLabel*>("SummaryLBL")->text().replace(QChar::Nbsp, ' '),
                 QString("Total length (3 spans) + cantilever = 13100 mm"));
        QCOMPARE(w.window->findChild<QComboBox*>("LeftCantileverCB")->currentText(), QString("600"));
        // No span shown last: the first is selected and its length is in the editor.
        QCOMPARE(w.document().Model().Spans.SelectedSpan, 1);
        QCOMPARE(test::GridValue(w.editor, 0), QString("4000"));
        QVERIFY(!w.document().IsModified());
    }

    void ChangesTheSelectedSpansAsOneCommand() {
        SpansWindow w;
        QSignalSpy refreshed(&w.document(), &ProjectDocument::refreshRequested);
        w.Select({1, 3});
        QCOMPARE(test::GridValue(w.editor, 0), QString());  // several spans: no length shown
        w.TypeLength("3750,5");  // the decimal comma is a designer's right; Enter stores it
        QCOMPARE(test::SpanLengths(w.document()), (std::vector<double>{600, 3750.5, 4500, 3750.5, 0}));
        QCOMPARE(w.document().UndoStack().count(), 1);
        QCOMPARE(w.document().UndoStack().undoText(), QString("Spans"));
        QCOMPARE(w.document().Model().SheetParts.Count(), 0);
        QCOMPARE(Refreshed(refreshed), (QList<int>{1, 2, 3, 6, 4, 5}));
        QCOMPARE(w.list->item(2)->text(), QString("Span 3 = 3751 mm"));

        w.document().UndoStack().undo();
        QCOMPARE(test::SpanLengths(w.document()), (std::vector<double>{600, 4000, 4500, 4000, 0}));
    }

    // Only an inner span needs 50 mm; the first and the last span of the sheeting may be short.
    void ThirtyMillimetresForAnEndSpanOnly() {
        struct Case {
            const char* name;
            const char* example;
            int line;
            bool accepted;
        };
        const Case cases[] = {
            {"the only span", "roof_one_span.ws1", 1, true},
            {"the first of three", "roof_three_spans.ws1", 1, true},
            {"the middle of three", "roof_three_spans.ws1", 2, false},
        };
        for (const Case& c : cases) {
            SpansWindow w(c.example);
            w.Select({c.line});
            const QString before = test::ProjectFileText(w.document());
            w.TypeLength("30");
            w.Press("ChangeBTN");
            QVERIFY2((w.document().Model().Spans.Real(c.line, 0) == 30.0) == c.accepted, c.name);
            if (c.accepted) {
                QVERIFY2(w.f.messages.empty(), c.name);
            } else {
                QCOMPARE(int(w.f.messages.size()), 1);
                QCOMPARE(w.f.messages[0].text, QString("Span length [mm] = 30 (allowed 50-50000 mm)"));
                QCOMPARE(w.f.messages[0].icon, QMessageBox::Question);
                QCOMPARE(w.f.messages[0].caption, QString("Kirvos"));
                QCOMPARE(test::ProjectFileText(w.document()), before);
            }
        }
    }

    // A span of no length would put two supports on one point.
    void RefusesWhatIsNoLength() {
        SpansWindow w("roof_one_span.ws1");
        const struct {
            const char* typed;
            const char* message;
        } cases[] = {{"0", "Span length [mm] = 0 (allowed 1-50000 mm)"},
                     {"", "Span length [mm] = ?: not a number (allowed 1-50000 mm)"},
                     {"abc", "Span length [mm] = abc: not a number (allowed 1-50000 mm)"},
                     {"50001", "Span length [mm] = 50001 (allowed 1-50000 mm)"}};
        for (const auto& c : cases) {
            w.f.messages.clear();
            w.Select({1});
            w.TypeLength(c.typed);
            w.Press("ChangeBTN");
            QCOMPARE(int(w.f.messages.size()), 1);
            QCOMPARE(w.f.messages[0].text, QString(c.message));
            QCOMPARE(test::GridValue(w.editor, 0), QString::number(w.document().Model().Spans.Real(1, 0), 'f', 0));
        }
        QVERIFY(!w.document().IsModified());
    }

    void DropsTheJointThatNoLongerFitsItsShortenedSpan() {
        SpansWindow w;
        // Two joints 1500 mm long, 1000 mm from either support, in span 2; one joint in span 3.
        w.document().Edit("setup",
                          [](KAIKKI_data& m) {
                              m.Spans.Change(2, nullptr, std::vector<double>{4500, 0, 1000, 1000, 1500}.data(),
                                             std::vector<int>{0, 3, 0, 0, 0}.data());
                              m.Spans.Change(3, nullptr, std::vector<double>{4000, 0, 600, 150, 0}.data(),
                                             std::vector<int>{0, 1, 0, 0, 0}.data());
                          },
                          {});
        w.Select({2});
        w.TypeLength("3501");
        QCOMPARE(w.document().Model().Spans.Int(2, 1), 3);
        w.TypeLength("3500");  // P1 + P2 + P3 = 3500: the two joints would meet
        QCOMPARE(w.document().Model().Spans.Line(2), std::string("Aukko;0;0;0;0;0;3500.000;0.000;0.000;0.000;0.000"));
        QCOMPARE(w.document().Model().Spans.Int(3, 1), 1);
    }

    void AddsSpansUpToTwenty() {
        SpansWindow w;
        w.Select({3});
        w.TypeLength("3000");
        for (int spans = 4; spans <= 20; ++spans) {
            w.Press("AddBTN");
            QCOMPARE(w.list->count(), spans);
            // The new span is selected and shown.
            QCOMPARE(w.list->currentRow(), spans - 1);
            QCOMPARE(test::GridValue(w.editor, 0), QString("3000"));
        }
        const JanneVektori& spans = w.document().Model().Spans;
        const TukiVektori& supports = w.document().Model().Supports;
        QCOMPARE(spans.Count(), 22);
        QCOMPARE(supports.Count(), 21);
        QCOMPARE(w.f.messages.size(), std::size_t(0));

        const QString before = test::ProjectFileText(w.document());
        w.Press("AddBTN");
        QCOMPARE(int(w.f.messages.size()), 1);
        QCOMPARE(w.f.messages[0].text, QString("The sheeting can have at most 20 spans."));
        QCOMPARE(w.f.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(test::ProjectFileText(w.document()), before);
    }

    void DeletesSpansButNeverTheLast() {
        SpansWindow w;
        w.list->setFocus();
        QTest::keyClick(w.list, Qt::Key_A, Qt::ControlModifier);
        const QString before = test::ProjectFileText(w.document());
        w.Press("DeleteBTN");
        QCOMPARE(int(w.f.messages.size()), 1);
        QCOMPARE(w.f.messages[0].text, QString("All spans cannot be deleted: at least one span must remain."));
        QCOMPARE(test::ProjectFileText(w.document()), before);

        w.Select({1, 2});
        w.Press("DeleteBTN");
        QCOMPARE(test::SpanLengths(w.document()), (std::vector<double>{600, 4000, 0}));
        QCOMPARE(w.document().Model().Supports.Count(), 2);
        QCOMPARE(w.list->count(), 1);
    }

    void CantileversAreNoneOrAtLeast25Millimetres() {
        struct Case {
            const char* left;
            const char* right;
            double leftLength;  // mm, or -1 when refused
            double rightLength;
        };
        // Each box is stored as it is left; a refused one keeps the stored length.
        const Case cases[] = {{"10", "0", 600, 0},
                              {"0", "24,9", 0, 0},
                              {"0", "25", 0, 25},
                              {"25", "1200", 25, 1200},
                              {"", "0", 600, 0}};
        for (const Case& c : cases) {
            SpansWindow w;
            auto* left = w.window->findChild<QComboBox*>("LeftCantileverCB");
            auto* right = w.window->findChild<QComboBox*>("RightCantileverCB");
            test::TypeInto(left, c.left);
            test::TypeInto(right, c.right);
            w.Press("CantileversBTN");
            const bool refused = QString(c.left) == "10" || QString(c.left).isEmpty() || QString(c.right) == "24,9";
            QCOMPARE(w.f.messages.size(), size_t(refused ? 1 : 0));
            QCOMPARE(test::SpanLengths(w.document()), (std::vector<double>{c.leftLength, 4000, 4500, 4000, c.rightLength}));
            if (refused) {
                const QString& text = w.f.messages[0].text;
                QVERIFY2(text.contains("cantilever [mm] = ") && text.endsWith("(allowed 0, 25-50000 mm)"), qPrintable(text));
                QCOMPARE(left->currentText(), QString::number(c.leftLength, 'f', 0));
                QCOMPARE(right->currentText(), QString::number(c.rightLength, 'f', 0));
            }
        }
    }

    // Everything with the keyboard: mnemonics reach the controls and the buttons, Enter in the
    // list goes to the editor, Enter in the editor confirms.
    void WorksWithoutAMouse() {
        SpansWindow w;
        QTest::keyClick(w.window, Qt::Key_P, Qt::AltModifier);  // S&pans:
        QTRY_VERIFY(w.list->hasFocus());
        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(test::GridValue(w.editor, 0), QString("4500"));
        QTest::keyClick(w.list, Qt::Key_Return);
        w.TypeLength("4200");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);  // &Change
        QTRY_COMPARE(w.document().Model().Spans.Real(2, 0), 4200.0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);  // Left cantile&ver
        auto* left = w.window->findChild<QComboBox*>("LeftCantileverCB");
        QTRY_VERIFY(left->hasFocus());
        left->lineEdit()->selectAll();
        QTest::keyClicks(left, "800");
        QTest::keyClick(left, Qt::Key_S, Qt::AltModifier);  // Change cantilever&s
        QTRY_COMPARE(w.document().Model().Spans.Real(0, 0), 800.0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(w.list->hasFocus());
        QTest::keyClick(w.list, Qt::Key_End, Qt::ShiftModifier);  // spans 2 and 3
        QTest::keyClick(w.list, Qt::Key_L, Qt::AltModifier);      // De&lete
        QTRY_COMPARE(w.list->count(), 1);
        // The only message names the loads that stood on the deleted spans.
        for (const test::ShownMessage& message : w.f.messages) {
            QVERIFY2(message.text.startsWith(w.document().Text(651, 3)), qPrintable(message.text));
        }
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::SpansWindowTest)
#include "spans_window_test.moc"
