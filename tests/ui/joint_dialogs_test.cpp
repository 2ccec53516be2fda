// SPDX-License-Identifier: GPL-3.0-or-later
// The support piece and joint dialogs: what they show for the caller's pending edit, the ranges
// they accept with the message that names the bounds, and that nothing reaches the caller until OK
// succeeds.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "input_window_helpers.h"
#include "ui/joint_dialog.h"
#include "ui/support_piece_dialog.h"

namespace kirvos {

namespace {

// The values typed into a dialog's fields, in field order (P1, P2, P3 or the piece length).
struct Typed {
    // A null entry leaves that field as the dialog shows it, so a case lists only the fields it
    // types; an empty initialiser such as {} types nothing at all.
    const char* p1 = nullptr;
    const char* p2 = nullptr;
    const char* p3 = nullptr;
};

// Fields are found by object name from the parameter number, so 1 gives P1CB and 3 gives P3CB;
// findChild yields null when no such combo box exists, which TypeInto's own check then reports.
QComboBox* Field(QDialog& dialog, int parameter) {
    return dialog.findChild<QComboBox*>(QStringLiteral("P%1CB").arg(parameter));
}

// Chooses the joint type, types the values given (others keep what the dialog shows) and presses OK.
void Answer(TJatkosFRM& dialog, int type, const Typed& typed) {
    // The dialog is shown before any keys are sent, so the keyboard choice of type and the typing
    // act on visible widgets.
    dialog.show();
    test::ChooseRow(dialog.findChild<QListWidget*>("JointTypeLB"), type);
    // The array ties index i to field number i + 1; typed {"0.9", "0,02"} types into P1CB and P2CB
    // and leaves P3CB untouched.
    const char* values[3] = {typed.p1, typed.p2, typed.p3};
    for (int i = 0; i < 3; ++i) {
        if (values[i] != nullptr) test::TypeInto(Field(dialog, i + 1), values[i]);
    }
    test::PressOk(dialog);
}

// Every field is set explicitly, so a test can seed sentinel values such as -1 and tell whether OK
// wrote into the caller's edit.
SupportEdit Edit(int pieceType, double pieceLength, int jointType, double p1, double p2, double p3) {
    SupportEdit edit;
    edit.PieceType = pieceType;
    edit.PieceLength = pieceLength;
    edit.JointType = jointType;
    edit.P1 = p1;
    edit.P2 = p2;
    edit.P3 = p3;
    return edit;
}

}  // namespace

// Each private slot is one test run by QTest; each builds its own main window fixture, and the
// table-driven slots reuse one fixture for all their cases.
class JointDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test slot.
    void initTestCase() { test::Init(); }

    void SupportPieceLengthsAndTypes() {
        test::MainFormFixture f({});
        struct Case {
            int type;
            const char* length;
            const char* message;  // nullptr: accepted
            double pieceLength;   // stored on OK
        };
        // The length is read with a comma as the decimal separator: "6000,5" is 6000.5, above
        // 6000, so it gets the range message rather than "not a number"; an empty field is named
        // as "?". Types 0 and 1 never show the length and store 0.
        const Case cases[] = {
            {2, "399", "Length [mm] = 399 (allowed 400-6000 mm)", 0},
            {2, "400", nullptr, 400},
            {2, "6000", nullptr, 6000},
            {2, "6000,5", "Length [mm] = 6000,5 (allowed 400-6000 mm)", 0},
            {2, "", "Length [mm] = ?: not a number (allowed 400-6000 mm)", 0},
            {2, "1m", "Length [mm] = 1m: not a number (allowed 400-6000 mm)", 0},
            {1, "399", nullptr, 0},
            {0, "", nullptr, 0},
        };
        for (const Case& c : cases) {
            f.messages.clear();
            // Piece type 0 is the mark of a rejected OK; joint type 1 and P1 0.5 must come back
            // unchanged in every case.
            SupportEdit edit = Edit(0, 0, 1, 0.5, -1, -1);
            TTukipalaFRM dialog(f.document(), edit, f.form.get());
            dialog.show();
            test::ChooseRow(dialog.findChild<QListWidget*>("PieceTypeLB"), c.type);
            auto* length = dialog.findChild<QComboBox*>("LengthCB");
            // The length is asked for a long piece only.
            QCOMPARE(length->isVisible(), c.type == 2);
            if (c.type == 2) test::TypeInto(length, c.length);
            test::PressOk(dialog);
            // OK accepts exactly when no message was expected; a refused OK keeps the dialog open.
            QCOMPARE(dialog.result() == QDialog::Accepted, c.message == nullptr);
            if (c.message == nullptr) {
                QCOMPARE(edit.PieceType, c.type);
                QCOMPARE(edit.PieceLength, c.pieceLength);
                QVERIFY(f.messages.empty());
            } else {
                // A refusal reaches the caller as nothing but one Question-icon message naming the
                // typed text and the bounds.
                QVERIFY(dialog.isVisible());
                QCOMPARE(edit.PieceType, 0);  // nothing reached the caller
                QCOMPARE(int(f.messages.size()), 1);
                QCOMPARE(f.messages[0].text, QString(c.message));
                QCOMPARE(f.messages[0].icon, QMessageBox::Question);
            }
            // The joint is no business of this dialog.
            QCOMPARE(edit.JointType, 1);
            QCOMPARE(edit.P1, 0.5);
        }
    }

    void SupportPieceShowsTheCallersPieceAndCancels() {
        test::MainFormFixture f({});
        // The caller's long piece of 1250 mm is preselected and shown before any input, with its
        // picture loaded.
        SupportEdit edit = Edit(2, 1250, 0, 0, 0, 0);
        TTukipalaFRM dialog(f.document(), edit, f.form.get());
        dialog.show();
        QCOMPARE(dialog.findChild<QListWidget*>("PieceTypeLB")->currentRow(), 2);
        QCOMPARE(dialog.findChild<QComboBox*>("LengthCB")->currentText(), QString("1250"));
        QVERIFY(!dialog.findChild<QLabel*>("PictureIMG")->pixmap().isNull());
        // Choosing another type and then pressing Escape must leave the caller's piece as it was:
        // the dialog edits its own copy until OK.
        test::ChooseRow(dialog.findChild<QListWidget*>("PieceTypeLB"), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(edit.PieceType, 2);
        QCOMPARE(edit.PieceLength, 1250.0);
    }

    // The bounds of the fields, named in the message as they are checked, fractions with two decimals.
    void JointParameterRanges() {
        test::MainFormFixture f({});
        struct Case {
            const char* name;
            int mode;
            int type;
            Typed typed;
            const char* message;  // nullptr: accepted
            double p1, p2, p3;    // stored when accepted
        };
        // The mode chooses the list of joint types, 9 for supports and 4 for spans.
        const int support = TJatkosFRM::kSupportJoints;
        const int span = TJatkosFRM::kSpanJoints;
        // Some bounds depend on another field: for span joints the lowest distance is half the
        // joint length, so P2 = 400 gives 200 and P3 = 150 gives 75. Fields are checked in order
        // and the first failure alone is reported, as in support 5, where P2 = "1" is never named.
        // Type 6 stores a P2 of 10 that was never typed.
        const Case cases[] = {
            {"support 4 at its bounds", support, 4, {"0.9", "0,02"}, nullptr, 0.9, 0.02, 0},
            {"support 4 below", support, 4, {"0.9", "0.01"}, "P2 = 0.01 (allowed 0.02 - 0.90)", 0, 0, 0},
            {"support 2 above", support, 2, {"0.91"}, "P1 = 0.91 (allowed 0.02 - 0.90)", 0, 0, 0},
            {"support 1 overlap", support, 1, {"400"}, nullptr, 400, 0, 0},
            {"support 1 too long", support, 1, {"401"}, "P1 [mm] = 401 (allowed 50 - 400)", 0, 0, 0},
            {"support 5 first field first", support, 5, {"100", "1"}, "P1 [mm] = 100 (allowed 150 - 10000)", 0, 0, 0},
            {"support 6 plate", support, 6, {"295"}, nullptr, 295, 10, 0},
            {"support 6 plate too short", support, 6, {"294"}, "P1 [mm] = 294 (allowed 295 - 10000)", 0, 0, 0},
            {"support 8 overlap", support, 8, {"10000"}, nullptr, 10000, 0, 0},
            {"span 1 half the joint", span, 1, {"200", "400"}, nullptr, 200, 400, 0},
            {"span 1 within half the joint", span, 1, {"199", "400"}, "P1 [mm] = 199 (allowed 200 - 2400)", 0, 0, 0},
            {"span 2 joint too long", span, 2, {"600", "401"}, "P2 [mm] = 401 (allowed 50 - 400)", 0, 0, 0},
            {"span 3 two joints", span, 3, {"75", "2400", "150"}, nullptr, 75, 2400, 150},
            {"span 3 second distance", span, 3, {"600", "74", "150"}, "P2 [mm] = 74 (allowed 75 - 2400)", 0, 0, 0},
            {"span 2 letters", span, 2, {"6oo", "50"}, "P1 [mm] = 6oo: not a number (allowed 25 - 2400)", 0, 0, 0},
            {"no joint", support, 0, {}, nullptr, 0, 0, 0},
        };
        for (const Case& c : cases) {
            f.messages.clear();
            // All -1, so any value written by a refused OK would show.
            SupportEdit edit = Edit(-1, -1, -1, -1, -1, -1);
            TJatkosFRM dialog(f.document(), edit, c.mode, f.form.get());
            Answer(dialog, c.type, c.typed);
            if (c.message == nullptr) {
                QVERIFY2(f.messages.empty(), c.name);
                QVERIFY2(dialog.result() == QDialog::Accepted, c.name);
                QCOMPARE(edit.JointType, c.type);
                QCOMPARE(edit.P1, c.p1);
                QCOMPARE(edit.P2, c.p2);
                QCOMPARE(edit.P3, c.p3);
            } else {
                QVERIFY2(dialog.isVisible(), c.name);
                QCOMPARE(int(f.messages.size()), 1);
                QCOMPARE(f.messages[0].text, QString(c.message));
                QCOMPARE(edit.JointType, -1);
                QCOMPARE(edit.P1, -1.0);
            }
        }
    }

    // The caller's joint shows its own values; another type shows its usual ones, and going back
    // brings the caller's values again.
    void ShowsTheCallersJointAgainAfterAnotherType() {
        test::MainFormFixture f({});
        // Joint type 4 keeps its values as fractions of L, shown with two decimals, so 0.3 appears
        // as "0.30".
        SupportEdit edit = Edit(0, 0, 4, 0.25, 0.3, 0);
        TJatkosFRM dialog(f.document(), edit, TJatkosFRM::kSupportJoints, f.form.get());
        dialog.show();
        auto* types = dialog.findChild<QListWidget*>("JointTypeLB");
        QCOMPARE(types->currentRow(), 4);
        QCOMPARE(Field(dialog, 1)->currentText(), QString("0.25"));
        QCOMPARE(Field(dialog, 2)->currentText(), QString("0.30"));
        QCOMPARE(dialog.findChild<QLabel*>("P1UnitLBL")->text(), QString("* L"));
        // Type 6 brings its own default of 600 in P1, disables P2 and hides P3; choosing 4 again
        // must restore 0.25 and 0.30 rather than the defaults.
        test::ChooseRow(types, 6);
        QCOMPARE(Field(dialog, 1)->currentText(), QString("600"));
        QVERIFY(!Field(dialog, 2)->isEnabled());  // the plate's gap is fixed
        QVERIFY(!Field(dialog, 3)->isVisible());
        test::ChooseRow(types, 4);
        QCOMPARE(Field(dialog, 1)->currentText(), QString("0.25"));
        QCOMPARE(Field(dialog, 2)->currentText(), QString("0.30"));
        QVERIFY(Field(dialog, 2)->isEnabled());
        // Escape is sent to the list, not the dialog; the edit must still hold type 4 and 0.25.
        QTest::keyClick(types, Qt::Key_Escape);
        QCOMPARE(edit.JointType, 4);
        QCOMPARE(edit.P1, 0.25);
    }

    // Every type of both modes has its picture (types 7 and 8 share those of 2 and 3).
    void EveryJointTypeHasItsPicture() {
        test::MainFormFixture f({});
        // Rows are chosen with setCurrentRow on a dialog never shown, so each picture must load on
        // the selection change alone.
        for (const int mode : {int(TJatkosFRM::kSupportJoints), int(TJatkosFRM::kSpanJoints)}) {
            SupportEdit edit;
            TJatkosFRM dialog(f.document(), edit, mode, f.form.get());
            auto* types = dialog.findChild<QListWidget*>("JointTypeLB");
            QCOMPARE(types->count(), mode == TJatkosFRM::kSupportJoints ? 9 : 4);
            for (int type = 0; type < types->count(); ++type) {
                types->setCurrentRow(type);
                QVERIFY(!dialog.findChild<QLabel*>("PictureIMG")->pixmap().isNull());
            }
        }
    }

    // The keyboard-only path: Alt+T moves focus to the type list, Down goes from row 0 to type 1,
    // and Alt+2 jumps to P2 while P1 keeps its default of 600.
    void EnterIsOkAndTheDigitsReachTheFields() {
        test::MainFormFixture f({});
        SupportEdit edit = Edit(-1, -1, -1, -1, -1, -1);
        TJatkosFRM dialog(f.document(), edit, TJatkosFRM::kSpanJoints, f.form.get());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);  // Joint &type:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);  // P&2 [mm]:
        QVERIFY(Field(dialog, 2)->hasFocus());
        Field(dialog, 2)->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "300");
        // Return presses OK as the default button; QTRY_COMPARE polls because acceptance may
        // follow in later events. Type 1 has no third field, so P3 is stored as 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(edit.JointType, 1);
        QCOMPARE(edit.P1, 600.0);
        QCOMPARE(edit.P2, 300.0);
        QCOMPARE(edit.P3, 0.0);
    }
};

}  // namespace kirvos

// QTEST_MAIN supplies main() for the test class; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(kirvos::JointDialogsTest)
#include "joint_dialogs_test.moc"
