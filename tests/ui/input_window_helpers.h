// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the input window tests: a child window brought up with the keyboard focus in it, the
// project tables read back as numbers, the modal dialogs driven from the main window's prompt.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

#include "ui/input_window_parts.h"
#include "ui/value_grid.h"
#include "ui_fixture.h"

namespace kirvos::test {

// Brings child window `code` up as the designer does (Input menu) and waits for the main window to
// be active, so that the keyboard reaches it.
inline void ShowChild(MainFormFixture& f, int code) {
    f.form->activateWindow();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->ShowChildWindow(code);
    QApplication::processEvents();
}

inline std::vector<double> SpanLengths(const ProjectDocument& document) {
    std::vector<double> lengths;
    const JanneVektori& spans = document.Model().Spans;
    for (int i = 0; i < spans.Count(); ++i) lengths.push_back(spans.Real(i, 0));
    return lengths;
}

// Selects lines of a list (rows from 0) with the mouse, as the designer does: a click on the first,
// then Ctrl+clicks.
inline void ClickRows(QAbstractItemView* view, const std::vector<int>& rows) {
    bool first = true;
    for (int row : rows) {
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, r.center());
        first = false;
    }
}

// The editor open on the grid's current value, or null.
inline QWidget* OpenEditor(ValueGrid* grid) { return grid->indexWidget(grid->currentIndex()); }

// What a row of the grid holds, with the text of an open editor stored first.
inline QString GridValue(ValueGrid* grid, int row) {
    grid->CommitEditor();
    return grid->Value(row);
}

// Replaces what an editable combo box shows by typing, as the designer does.
inline void TypeInto(QComboBox* box, const QString& text) {
    QVERIFY(box != nullptr);
    QLineEdit* line = box->lineEdit();
    QVERIFY(line != nullptr);
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// Answers the next modal dialog with `drive`, which gets the dialog shown; a dialog the main window
// opens afterwards is recorded in f.modals as before.
inline void AnswerDialogs(MainFormFixture& f, std::function<void(QDialog&)> drive) {
    f.form->Prompts().modal = [drive](QWidget& window) {
        auto* dialog = qobject_cast<QDialog*>(&window);
        QVERIFY(dialog != nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        drive(*dialog);
        dialog->hide();
    };
}

// Chooses row `row` of the dialog's list of types with the keyboard.
inline void ChooseRow(QListWidget* list, int row) {
    QVERIFY(list != nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), row);
}

// Presses the dialog's OK button and waits until it has closed or stayed open with a message.
inline void PressOk(QDialog& dialog) {
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkBTN"));
    QVERIFY(ok != nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace kirvos::test
