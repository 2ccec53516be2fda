// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts the structure input windows and their dialogs are built of alike: the list of supports
// or spans with a value-list editor and the Store, Close and Help buttons under it, and a dialog's
// picture (a dialog's OK, Cancel and Help buttons are input_dialog_support.h's).

#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace kirvos {

class ValueGrid;

// A child window of a multi-select list with columns (a header naming them), the label and the
// value grid (of `rows` rows, all shown) for the selected lines, and the Store, Close and Help
// buttons, laid out top to bottom in that order, which is also the order of the Tab key.
struct ListEditorParts {
    QTreeWidget* list = nullptr;    // "<listName>"
    QLabel* editorLabel = nullptr;  // "EditorLBL", the editor's buddy
    ValueGrid* editor = nullptr;    // "ValueListEditor1"
    QPushButton* store = nullptr;   // "StoreBTN"
    QPushButton* close = nullptr;   // "CloseBTN"
    QPushButton* help = nullptr;    // "OhjeBTN"
};
ListEditorParts BuildListEditorWindow(QWidget& window, const QString& listName, int columns, int rows);

// Makes row current in the grid, gives it the focus and opens the row's editor (a row that is not
// typed in only becomes current).
void EditGridRow(ValueGrid& grid, int row);

// Closes a child window: its frame in the main window's document area minimises it.
void CloseChildWindow(QWidget& window);

// Gives list (a QListWidget or a QTreeWidget) count lines, keeping those it has (the caller sets the
// texts of all).
void SetLineCount(QListWidget& list, int count);
void SetLineCount(QTreeWidget& list, int count);

// The framed picture of a dialog ("PictureIMG"), sized for the dialogs' pictures.
QLabel* MakePictureLabel(QWidget& parent);

}  // namespace kirvos
