// SPDX-License-Identifier: GPL-3.0-or-later
// The supports window driven as a designer drives it: selecting supports, typing a width, choosing
// a support piece and a joint in their dialogs, storing; the supports table checked afterwards.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "input_window_helpers.h"
#include "ui/joint_dialog.h"
#include "ui/program_windows.h"
#include "ui/support_piece_dialog.h"
#include "ui/supports_window.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

// The example's supports A to D: 100 mm wide, C with an overlap of 300 mm over it.
struct SupportsWindow {
    // The fixture opens the example with only the supports window available. The tree and grid are
    // looked up by object name before the window is shown, so a renamed widget leaves that pointer
    // null.
    SupportsWindow() : f({SupportsWindowEntry()}) {
        // Child casts the main window's child with the given code to TTuetFRM and gives null when
        // it is absent or of another type.
        window = f.Child<TTuetFRM>(kSupportsWindow);
        // On a missing window, list and editor keep their null defaults. Only
        // ListsTheSupportsWithWhatLiesOnThem verifies the window before use.
        if (window == nullptr) return;
        list = window->findChild<QTreeWidget*>("SupportsLB");
        editor = window->findChild<ValueGrid*>("ValueListEditor1");
        test::ShowChild(f, kSupportsWindow);
    }

    // Selects the supports (0 = A) with the mouse.
    void Select(std::initializer_list<int> supports) { test::ClickRows(list, supports); }

    // Types the width into the editor's first row and confirms with Enter.
    void TypeWidth(const QString& text) {
        // The grid is placed on the width row so that OpenEditor returns the combo box that edits
        // it.
        EditGridRow(*editor, TTuetFRM::kWidthRow);
        // QVERIFY returns from this helper only, so a missing combo box fails the test while the
        // caller goes on.
        auto* combo = qobject_cast<QComboBox*>(test::OpenEditor(editor));
        QVERIFY(combo != nullptr);
        // Select all and Backspace empty the old text first. Typing " " then leaves a single space
        // rather than "100 ", which WidthsOutOfRangeAreRefused counts on.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    }

    // Presses the button of an editor row with the keyboard; the dialog it opens is answered by
    // choosing `row` in its list of types and typing the values given.
    void Choose(int editorRow, int row, const QStringList& values = {}) {
        // The answer is installed before F4 is pressed, because the dialog opens modally during
        // that key press and must already have a handler.
        test::AnswerDialogs(f, [&](QDialog& dialog) {
            // Any dialog that is not the support piece dialog is answered as the joint dialog.
            const bool piece = qobject_cast<TTukipalaFRM*>(&dialog) != nullptr;
            test::ChooseRow(dialog.findChild<QListWidget*>(piece ? "PieceTypeLB" : "JointTypeLB"), row);
            for (int i = 0; i < values.size(); ++i) {
                // The piece dialog has the single field LengthCB. The joint dialog numbers its
                // fields from 1, so {"600", "450"} fills P1CB with 600 and P2CB with 450.
                const QString name = piece ? QStringLiteral("LengthCB") : QStringLiteral("P%1CB").arg(i + 1);
                test::TypeInto(dialog.findChild<QComboBox*>(name), values[i]);
            }
            test::PressOk(dialog);
            // Pressing OK is expected to accept. A refused dialog fails here and leaves the grid
            // unchanged.
            QVERIFY(dialog.result() == QDialog::Accepted);
        });
        editor->setFocus();
        // Column 1 holds the values; F4 on it presses the button of editorRow.
        editor->setCurrentCell(editorRow, 1);
        QTest::keyClick(editor, Qt::Key_F4);
    }

    // Storing applies the edit to the model; any refusal comes back as an entry in f.messages.
    void Store() { QTest::mouseClick(window->findChild<QPushButton*>("StoreBTN"), Qt::LeftButton); }

    // The reference points into the live model, so it shows each store and undo while f lives.
    const TukiVektori& Supports() { return f.document().Model().Supports; }

    // f is declared before the pointers, so it is built in the initializer list before the
    // constructor body looks up its widgets.
    test::MainFormFixture f;
    TTuetFRM* window = nullptr;
    QTreeWidget* list = nullptr;
    ValueGrid* editor = nullptr;
};

}  // namespace

class SupportsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps the recent-projects list out of the user's settings.
    void initTestCase() { test::Init(); }

    void ListsTheSupportsWithWhatLiesOnThem() {
        SupportsWindow w;
        QVERIFY(w.window != nullptr);
        QCOMPARE(w.list->topLevelItemCount(), 4);
        QCOMPARE(w.list->topLevelItem(2)->text(0), QString("C"));
        QCOMPARE(w.list->topLevelItem(2)->text(1), QString("100"));
        QCOMPARE(w.list->topLevelItem(2)->text(2), QString("overlap over the support"));
        // Support A (row 0) carries neither a joint nor a piece.
        QCOMPARE(w.list->topLevelItem(0)->text(2), QString("no joint, no support piece"));
        // The first support is shown: its width, no piece, no joint.
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kWidthRow), QString("100"));
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kPieceRow), QString("--"));
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kJointRow), QString("no joint"));
        w.Select({2});
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kJointRow), QString("overlap over the support"));
        // Selecting a row sets the model's selected support but leaves the document unmodified.
        QCOMPARE(w.f.document().Model().Supports.SelectedSupport, 2);
        QVERIFY(!w.f.document().IsModified());
    }

    void OneWidthForSeveralSupports() {
        SupportsWindow w;
        w.Select({0, 1, 2});
        for (int row : {TTuetFRM::kWidthRow, TTuetFRM::kPieceRow, TTuetFRM::kJointRow}) {
            // With several supports selected, every row shows a single space, even the width,
            // which is 100 for all three.
            QCOMPARE(test::GridValue(w.editor, row), QString(" "));
        }
        // The spy is attached before typing, so it records only the refreshes caused by typing and
        // storing.
        QSignalSpy refreshed(&w.f.document(), &ProjectDocument::refreshRequested);
        w.TypeWidth("150");
        w.Store();
        // Field 6 is the width. A and B share one line, and C keeps its joint code 1 and its 300
        // while taking the new width.
        QCOMPARE(w.Supports().Line(0), std::string("Tuki;0;0;0;0;0;150.000;0.000;0.000;0.000;0.000"));
        QCOMPARE(w.Supports().Line(1), std::string("Tuki;0;0;0;0;0;150.000;0.000;0.000;0.000;0.000"));
        QCOMPARE(w.Supports().Line(2), std::string("Tuki;0;1;0;0;0;150.000;0.000;300.000;0.000;0.000"));
        // D was not selected and keeps 100.
        QCOMPARE(w.Supports().Line(3), std::string("Tuki;0;0;0;0;0;100.000;0.000;0.000;0.000;0.000"));
        // One store over three supports is one undo command.
        QCOMPARE(w.f.document().UndoStack().count(), 1);
        QList<int> codes;
        for (const QList<QVariant>& call : refreshed) codes << call.at(0).toInt();
        // The refresh codes are compared in the order they were emitted.
        QCOMPARE(codes, (QList<int>{1, 3, 6, 5}));
    }

    void WidthsOutOfRangeAreRefused() {
        struct Case {
            const char* typed;
            bool several;
            double stored;  // -1: refused
        };
        // The range 50 to 999 is inclusive: 49 and 1000 are refused, while 50 and 999 are stored.
        // "99,5" is read as 99.5. A blank width is refused for one support but keeps 100 for two,
        // and "x" is refused for two.
        const Case cases[] = {{"49", false, -1},     {"50", false, 50}, {"999", false, 999}, {"1000", false, -1},
                              {"99,5", false, 99.5}, {" ", false, -1},  {" ", true, 100},    {"x", true, -1}};
        for (const Case& c : cases) {
            // Each case gets a fresh fixture, so its messages and model start from the example.
            SupportsWindow w;
            if (c.several) {
                w.Select({1, 3});
            } else {
                w.Select({1});
            }
            const QString before = test::ProjectFileText(w.f.document());
            w.TypeWidth(c.typed);
            w.Store();
            if (c.stored < 0) {
                QCOMPARE(int(w.f.messages.size()), 1);
                // The message names what was typed and the range ("?" for nothing typed).
                const QString typed = QString(c.typed).trimmed().isEmpty() ? QString("?") : QString(c.typed);
                QVERIFY2(w.f.messages[0].text.startsWith(QString("Support width [mm] = ") + typed),
                         qPrintable(w.f.messages[0].text));
                QVERIFY2(w.f.messages[0].text.endsWith(QString("(allowed 50-999 mm)")), qPrintable(w.f.messages[0].text));
                // A width out of range is asked about, while the joint refusal further down uses a
                // critical box.
                QCOMPARE(w.f.messages[0].icon, QMessageBox::Question);
                QCOMPARE(test::ProjectFileText(w.f.document()), before);
            } else {
                QVERIFY(w.f.messages.empty());
                // Real(1, 0) is the width of support B.
                QCOMPARE(w.Supports().Real(1, 0), c.stored);
            }
        }
    }

    // Chosen for all four supports, the joint goes onto the inner ones B and C.
    void JointsGoOnInnerSupportsOnly() {
        SupportsWindow w;
        w.list->setFocus();
        // Ctrl+A in the list selects all four supports.
        QTest::keyClick(w.list, Qt::Key_A, Qt::ControlModifier);
        // Joint type 5 takes two values, a left and a right length.
        w.Choose(TTuetFRM::kJointRow, 5, {"600", "450"});
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kJointRow), QString("overlap, left - right, 600 mm - 450 mm"));
        w.Store();
        QVERIFY(w.f.messages.empty());
        // Only B and C take joint 5. C's earlier overlap, code 1 with 300, is replaced.
        const int joints[] = {0, 5, 5, 0};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(w.Supports().Int(k, 1), joints[k]);
            // Real(k, 2) and Real(k, 3) are the joint's first and second values, and they stay 0
            // on A and D.
            QCOMPARE(w.Supports().Real(k, 2), joints[k] ? 600.0 : 0.0);
            QCOMPARE(w.Supports().Real(k, 3), joints[k] ? 450.0 : 0.0);
        }
        QCOMPARE(w.list->topLevelItem(1)->text(2), QString("overlap, left - right, 600 mm - 450 mm"));
    }

    void AJointTakesThePlaceOfAPiece() {
        SupportsWindow w;
        w.Select({1});
        // Piece type 2 with length 1200 goes into field 1 and field 7 of the line.
        w.Choose(TTuetFRM::kPieceRow, 2, {"1200"});
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kPieceRow), QString("1200 mm"));
        w.Store();
        QCOMPARE(w.Supports().Line(1), std::string("Tuki;2;0;0;0;0;100.000;1200.000;0.000;0.000;0.000"));
        QCOMPARE(w.list->topLevelItem(1)->text(2), QString("long support piece = 1200 mm"));

        // Joint type 2 has one value, 0.25, shown as a fraction of L.
        w.Choose(TTuetFRM::kJointRow, 2, {"0.25"});
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kJointRow), QString("overlap into the left span 0.25*L"));
        w.Store();
        // Storing the joint clears the piece code and its 1200, and the joint's 0.25 lands in
        // field 8.
        QCOMPARE(w.Supports().Line(1), std::string("Tuki;0;2;0;0;0;100.000;0.000;0.250;0.000;0.000"));

        // Undo brings the piece back as it was.
        w.f.document().UndoStack().undo();
        // One undo takes back only the second store, so the piece and its length return.
        QCOMPARE(w.Supports().Line(1), std::string("Tuki;2;0;0;0;0;100.000;1200.000;0.000;0.000;0.000"));
    }

    // What cannot be stored is said, and nothing is stored.
    void RefusesAJointOnEndSupportsAndAPieceUnderAJoint() {
        SupportsWindow w;
        w.Select({0, 3});
        // Joint type 1 is chosen without typing any value.
        w.Choose(TTuetFRM::kJointRow, 1);
        QString before = test::ProjectFileText(w.f.document());
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QCOMPARE(w.f.messages[0].text,
                 QString("A joint is placed on an inner support only: the first and the last support carry no joint."));
        QCOMPARE(w.f.messages[0].icon, QMessageBox::Critical);
        // The refused store leaves the project text exactly as it was.
        QCOMPARE(test::ProjectFileText(w.f.document()), before);

        w.f.messages.clear();
        w.Select({2});  // C has its overlap
        // C still has its overlap from the example, so a piece on it conflicts.
        w.Choose(TTuetFRM::kPieceRow, 1);
        QCOMPARE(test::GridValue(w.editor, TTuetFRM::kPieceRow), QString("300 mm"));
        before = test::ProjectFileText(w.f.document());
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QVERIFY(w.f.messages[0].text.startsWith("Support C has a joint"));
        QCOMPARE(test::ProjectFileText(w.f.document()), before);

        // With the joint taken away in the same edit, the piece goes on.
        w.f.messages.clear();
        // Joint row 0 removes C's joint within the same pending edit, so the piece and the removal
        // are checked together.
        w.Choose(TTuetFRM::kJointRow, 0);
        w.Store();
        QVERIFY(w.f.messages.empty());
        // C now has piece 1, joint 0 and no 300.
        QCOMPARE(w.Supports().Line(2), std::string("Tuki;1;0;0;0;0;100.000;0.000;0.000;0.000;0.000"));
    }

    // Enter moves through the three rows and opens each one's editor; F4 and Alt+Down press the
    // buttons.
    void WorksWithoutAMouse() {
        SupportsWindow w;
        // The Alt+P mnemonic moves focus into the grid. QTRY waits, because focus may change only
        // after events are processed.
        QTest::keyClick(w.window, Qt::Key_P, Qt::AltModifier);  // Selected su&pports:
        QTRY_VERIFY(w.editor->hasFocus() || test::OpenEditor(w.editor) != nullptr);
        EditGridRow(*w.editor, TTuetFRM::kWidthRow);
        QVERIFY(test::OpenEditor(w.editor) != nullptr);
        // Enter in the open width editor confirms it and moves on to the piece row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(w.editor->currentRow(), int(TTuetFRM::kPieceRow));
        QTest::keyClick(w.editor, Qt::Key_Return);
        QCOMPARE(w.editor->currentRow(), int(TTuetFRM::kJointRow));
        QTest::keyClick(w.editor, Qt::Key_Return);
        // Enter from the joint row wraps to the width row and opens its editor.
        QCOMPARE(w.editor->currentRow(), int(TTuetFRM::kWidthRow));
        QVERIFY(test::OpenEditor(w.editor) != nullptr);

        QStringList opened;
        // Dialogs are recorded by object name instead of shown, so none of them blocks the keys
        // that follow.
        w.f.form->Prompts().modal = [&opened](QWidget& dialog) { opened << dialog.objectName(); };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to the piece row
        QTRY_COMPARE(w.editor->currentRow(), int(TTuetFRM::kPieceRow));
        QTest::keyClick(w.editor, Qt::Key_F4);
        QTest::keyClick(w.editor, Qt::Key_Return);
        QTest::keyClick(w.editor, Qt::Key_Down, Qt::AltModifier);
        // Only F4 and Alt+Down open a dialog, piece first, then joint; Enter on the piece row only
        // moves on.
        QCOMPARE(opened, (QStringList{"TTukipalaFRM", "TJatkosFRM"}));

        // Type a width, store with its mnemonic.
        EditGridRow(*w.editor, TTuetFRM::kWidthRow);
        auto* combo = qobject_cast<QComboBox*>(test::OpenEditor(w.editor));
        // The typed text replaces the selection, so Backspace is not needed here.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "120");
        // Alt+S stores while the editor is still open, so the typed 120 is taken first.
        QTest::keyClick(combo->lineEdit(), Qt::Key_S, Qt::AltModifier);  // &Store
        // Support A's width is expected to become 120 once the store has run.
        QTRY_COMPARE(w.Supports().Real(0, 0), 120.0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::SupportsWindowTest)
#include "supports_window_test.moc"
