// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of labelled values, one row per value: the label on the left, the value on the right.
// A value row is typed in freely, offers a pick list beside the typing (a drop-down that still
// takes any text), offers only its pick list (read-only rows), or has an ellipsis button that asks
// the window for a value (beside typing, or as the only way to change it). Enter moves to the next row, after the last one to the first, and opens
// its editor; Tab leaves the grid; F4 or Alt+Down on an ellipsis row presses its button.
//
// A typed value is confirmed by Enter, Tab or leaving the cell: valueConfirmed(row) then tells the
// window, once the editor is closed, so that it stores the value at once (or refuses it and shows
// the stored value again). The signal comes only when the text of the cell changed.

#include <QStringList>
#include <QTableWidget>

namespace kirvos {

class ValueGrid : public QTableWidget {
    Q_OBJECT

public:
    enum class RowKind {
        Text,      // typed freely
        PickList,  // typed freely, or picked from the row's list
        Fixed,     // picked from the row's list only
        Ellipsis,  // typed freely; the button beside it asks the window (ellipsisClicked)
        Button,    // not typed in: the button beside it asks the window (ellipsisClicked)
    };

    explicit ValueGrid(QWidget* parent = nullptr);

    // Empties the grid (an open editor is dropped without storing its text).
    void ClearRows();
    // Height that shows the given number of rows without scrolling, pixels.
    int RowsHeight(int rows) const;
    // Appends a row and returns its number.
    int AddRow(const QString& label, const QString& value, RowKind kind = RowKind::Text,
               const QStringList& choices = {});
    // Removes the last count rows.
    void RemoveLastRows(int count);

    QString Label(int row) const;
    // The value text of a row; the text of an open editor counts once it is stored (see
    // CommitEditor).
    QString Value(int row) const;
    void SetValue(int row, const QString& value);
    // Tool tip and status-bar hint of the row's label and value.
    void SetRowHint(int row, const QString& hint);
    // Whether the ellipsis button of the row may be pressed.
    void SetEllipsisEnabled(int row, bool enabled);
    bool EllipsisEnabled(int row) const;
    // Presses the ellipsis button of the row (as a click or F4 does): stores and closes an open
    // editor, then emits ellipsisClicked when the row has an enabled button.
    void PressEllipsis(int row);

    // Stores the text of an open editor in its cell and closes the editor (valueConfirmed follows
    // when the text changed).
    void CommitEditor();
    // The same without valueConfirmed: for a window's own button that reads the grid itself.
    void CommitEditorQuietly();
    // Moves to the value of the next row (after the last row to the first) and opens its editor.
    void EditNextRow();

    using QTableWidget::edit;  // the public edit(index) beside the override below
    // Whether an editor is open.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

signals:
    void ellipsisClicked(int row);
    // The text of the row's value was changed by typing or picking and confirmed.
    void valueConfirmed(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    friend class ValueGridDelegate;
    RowKind Kind(int row) const;
    QStringList Choices(int row) const;
    // Emits valueConfirmed for a row whose text an editor changed (after the editor is closed: the
    // window may rebuild the grid in answer).
    void EmitConfirmed();
    // Stores an open editor's text in its cell and closes the editor.
    void CloseEditorStored();

    int confirmedRow_ = -1;        // row whose changed text waits for valueConfirmed
    QPersistentModelIndex editing_;  // the cell of the open editor
    int restoreRow_ = -1;          // current row before ClearRows, made current again when rebuilt
};

}  // namespace kirvos
