// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kirvos {

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kChoicesRole = Qt::UserRole + 1;
constexpr int kEllipsisOffRole = Qt::UserRole + 2;  // true: the button may not be pressed

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;

// The three dots of the ellipsis button, drawn in the text colour so they follow the style and
// stay sharp at any scale.
QIcon EllipsisIcon(const QPalette& palette) {
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        QPixmap pixmap(QSize(16, 16) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText));
        for (const qreal x : {3.5, 8.0, 12.5}) painter.drawEllipse(QPointF(x, 11.0), 1.4, 1.4);
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

bool HasEllipsis(ValueGrid::RowKind kind) {
    return kind == ValueGrid::RowKind::Ellipsis || kind == ValueGrid::RowKind::Button;
}

bool IsEllipsisKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
}

}  // namespace

// Editors by row kind, and the ellipsis button painted in its cell while no editor is open.
class ValueGridDelegate : public QStyledItemDelegate {
public:
    explicit ValueGridDelegate(ValueGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const int row = index.row();
        switch (grid_->Kind(row)) {
        case ValueGrid::RowKind::PickList:
        case ValueGrid::RowKind::Fixed: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(grid_->Kind(row) == ValueGrid::RowKind::PickList);
            // Typing is taken as typed: a completion would make the first Enter accept it instead
            // of moving on.
            if (combo->isEditable()) combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(grid_->Choices(row));
            combo->setFrame(false);
            return combo;
        }
        case ValueGrid::RowKind::Ellipsis: {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            QAction* button = edit->addAction(EllipsisIcon(grid_->palette()), QLineEdit::TrailingPosition);
            button->setObjectName(QStringLiteral("EllipsisButton"));
            button->setEnabled(grid_->EllipsisEnabled(row));
            QObject::connect(button, &QAction::triggered, grid_, [grid = grid_, row] { grid->PressEllipsis(row); });
            return edit;
        }
        case ValueGrid::RowKind::Text:
        case ValueGrid::RowKind::Button: break;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString value = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->isEditable()) {
                combo->setEditText(value);
            } else {
                combo->setCurrentIndex(combo->findText(value));
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(value);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->isEditable() || combo->currentIndex() >= 0) model->setData(index, combo->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, edit->text());
        }
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() != kValueColumn || !HasEllipsis(grid_->Kind(index.row()))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem text = option;
        text.rect.setRight(ButtonRect(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOptionButton button;
        button.rect = ButtonRect(option.rect);
        button.state = QStyle::State_Raised;
        if (grid_->EllipsisEnabled(index.row()) && grid_->isEnabled()) button.state |= QStyle::State_Enabled;
        button.icon = EllipsisIcon(option.palette);
        button.iconSize = QSize(16, 16);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (event->type() == QEvent::MouseButtonRelease && index.column() == kValueColumn &&
            HasEllipsis(grid_->Kind(index.row()))) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
                grid_->PressEllipsis(index.row());
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QLineEdit*>(object);
            const int row = grid_->currentRow();
            if (editor != nullptr && IsEllipsisKey(static_cast<QKeyEvent*>(event)) &&
                grid_->Kind(row) == ValueGrid::RowKind::Ellipsis) {
                grid_->PressEllipsis(row);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static QRect ButtonRect(const QRect& cell) {
        const int side = cell.height();
        return QRect(cell.right() - side + 1, cell.top(), side, side);
    }

    ValueGrid* grid_;
};

ValueGrid::ValueGrid(QWidget* parent) : QTableWidget(0, 2, parent) {
    setItemDelegate(new ValueGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(kLabelColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the grid; the arrows and Enter move between its rows.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Hints follow the mouse over the rows.
    setMouseTracking(true);
}

void ValueGrid::ClearRows() {
    // A window rebuilds its grid after storing a value: the cursor stays on its row, so that Enter
    // still moves on to the next one.
    restoreRow_ = currentRow();
    setRowCount(0);
}

int ValueGrid::RowsHeight(int rows) const { return rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth(); }

int ValueGrid::AddRow(const QString& label, const QString& value, RowKind kind, const QStringList& choices) {
    const int row = rowCount();
    insertRow(row);
    auto* labelItem = new QTableWidgetItem(label);
    labelItem->setFlags(Qt::ItemIsEnabled);
    labelItem->setBackground(palette().brush(QPalette::Button));
    labelItem->setForeground(palette().brush(QPalette::ButtonText));
    setItem(row, kLabelColumn, labelItem);
    auto* valueItem = new QTableWidgetItem(value);
    valueItem->setData(kKindRole, static_cast<int>(kind));
    valueItem->setData(kChoicesRole, choices);
    valueItem->setFlags(kind == RowKind::Button ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(row, kValueColumn, valueItem);
    if (row == restoreRow_) {
        restoreRow_ = -1;
        setCurrentCell(row, kValueColumn);
    }
    return row;
}

void ValueGrid::RemoveLastRows(int count) { setRowCount(std::max(0, rowCount() - count)); }

QString ValueGrid::Label(int row) const {
    const QTableWidgetItem* cell = item(row, kLabelColumn);
    return cell ? cell->text() : QString();
}

QString ValueGrid::Value(int row) const {
    const QTableWidgetItem* cell = item(row, kValueColumn);
    return cell ? cell->text() : QString();
}

void ValueGrid::SetValue(int row, const QString& value) {
    if (QTableWidgetItem* cell = item(row, kValueColumn)) cell->setText(value);
}

void ValueGrid::SetRowHint(int row, const QString& hint) {
    for (int column : {kLabelColumn, kValueColumn}) {
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setToolTip(hint.trimmed().isEmpty() ? QString() : hint);
            cell->setStatusTip(hint);
        }
    }
}

void ValueGrid::SetEllipsisEnabled(int row, bool enabled) {
    if (QTableWidgetItem* cell = item(row, kValueColumn)) cell->setData(kEllipsisOffRole, !enabled);
}

bool ValueGrid::EllipsisEnabled(int row) const {
    const QTableWidgetItem* cell = item(row, kValueColumn);
    return cell != nullptr && HasEllipsis(Kind(row)) && !cell->data(kEllipsisOffRole).toBool();
}

void ValueGrid::PressEllipsis(int row) {
    if (!EllipsisEnabled(row) || !isEnabled()) return;
    CommitEditor();
    emit ellipsisClicked(row);
}

void ValueGrid::CommitEditor() {
    CloseEditorStored();
    EmitConfirmed();
}

void ValueGrid::CloseEditorStored() {
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool ValueGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableWidget::edit(index, trigger, event);
    if (opened) editing_ = index;
    return opened;
}

void ValueGrid::CommitEditorQuietly() {
    CloseEditorStored();
    confirmedRow_ = -1;
}

void ValueGrid::commitData(QWidget* editor) {
    // The editor's own cell: when another cell is clicked, the current cell has moved already.
    const QModelIndex index = editing_.isValid() ? QModelIndex(editing_) : currentIndex();
    const QString before = index.data(Qt::EditRole).toString();
    QTableWidget::commitData(editor);
    if (index.isValid() && index.column() == kValueColumn && index.data(Qt::EditRole).toString() != before) {
        confirmedRow_ = index.row();
    }
}

void ValueGrid::EmitConfirmed() {
    const int row = confirmedRow_;
    confirmedRow_ = -1;
    if (row >= 0 && row < rowCount()) emit valueConfirmed(row);
}

void ValueGrid::EditNextRow() {
    if (rowCount() == 0) return;
    CommitEditor();
    const int row = currentRow() < 0 ? 0 : (currentRow() + 1) % rowCount();
    setCurrentCell(row, kValueColumn);
    // A button row is only made current: it is changed through its button.
    if (currentIndex().flags() & Qt::ItemIsEditable) edit(currentIndex());
}

ValueGrid::RowKind ValueGrid::Kind(int row) const {
    const QTableWidgetItem* cell = item(row, kValueColumn);
    return cell ? static_cast<RowKind>(cell->data(kKindRole).toInt()) : RowKind::Text;
}

QStringList ValueGrid::Choices(int row) const {
    const QTableWidgetItem* cell = item(row, kValueColumn);
    return cell ? cell->data(kChoicesRole).toStringList() : QStringList();
}

void ValueGrid::keyPressEvent(QKeyEvent* event) {
    if (state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            EditNextRow();
            return;
        }
        if (IsEllipsisKey(event) && HasEllipsis(Kind(currentRow()))) {
            PressEllipsis(currentRow());
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void ValueGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    switch (hint) {
    case QAbstractItemDelegate::SubmitModelCache:
        // Enter in the editor: the text is stored; the next row's editor opens once this one is gone.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        EmitConfirmed();
        QMetaObject::invokeMethod(this, &ValueGrid::EditNextRow, Qt::QueuedConnection);
        return;
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
        // Tab in the editor leaves the grid, as it does without an editor.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        EmitConfirmed();
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    default:
        QTableWidget::closeEditor(editor, hint);
        // Leaving the cell (focus elsewhere) confirms as well; Escape reverts (nothing committed).
        EmitConfirmed();
        return;
    }
}

QModelIndex ValueGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // The cursor stays on the values: the labels are not edited.
    const QModelIndex index = QTableWidget::moveCursor(cursorAction, modifiers);
    if (index.isValid() && index.column() != kValueColumn) return model()->index(index.row(), kValueColumn);
    return index;
}

}  // namespace kirvos
