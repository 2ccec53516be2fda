#include "ui/value_list_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "ui/input_fields.h"

namespace kirvos {

namespace {

constexpr int kKeyColumn = 0;
constexpr int kValueColumn = 1;

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

ValueListEditor::ValueListEditor(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows as high as a line of text with the editor's frame: the grid stays compact.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setSectionResizeMode(kKeyColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Stretch);
    // The current value has the focus frame; nothing is highlighted as selected.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new ValueListDelegate(*this));
    // The key column only names the rows: the current cell is always a value.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column == kKeyColumn) setCurrentCell(row, kValueColumn);
    });
}

void ValueListEditor::SetRows(const std::vector<RowStyle>& styles)
{
    styles_ = styles;
    choices_.assign(styles.size(), {});
    setRowCount(static_cast<int>(styles.size()));
    for (int row = 0; row < rowCount(); ++row) {
        auto* key = new QTableWidgetItem;
        key->setFlags(Qt::ItemIsEnabled);
        key->setBackground(palette().button());
        key->setForeground(palette().buttonText());
        setItem(row, kKeyColumn, key);
        auto* value = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (styles_[row] != RowStyle::Button) flags |= Qt::ItemIsEditable;
        value->setFlags(flags);
        setItem(row, kValueColumn, value);
    }
    // Every row shows, none scrolls away; the first value is current.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(RowsHeight());
    if (rowCount() > 0) setCurrentCell(0, kValueColumn);
}

ValueListEditor::RowStyle ValueListEditor::Style(int row) const
{
    return row >= 0 && row < static_cast<int>(styles_.size()) ? styles_[row] : RowStyle::Text;
}

void ValueListEditor::SetCaption(int row, const QString& caption)
{
    if (QTableWidgetItem* key = item(row, kKeyColumn)) key->setText(caption);
}

void ValueListEditor::SetHint(int row, const QString& hint)
{
    for (int column : {kKeyColumn, kValueColumn}) {
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setToolTip(hint);
            cell->setStatusTip(hint);
        }
    }
}

void ValueListEditor::SetChoices(int row, const QStringList& choices)
{
    if (row >= 0 && row < static_cast<int>(choices_.size())) choices_[row] = choices;
}

QStringList ValueListEditor::Choices(int row) const
{
    return row >= 0 && row < static_cast<int>(choices_.size()) ? choices_[row] : QStringList();
}

void ValueListEditor::SetValue(int row, const QString& text)
{
    QTableWidgetItem* value = item(row, kValueColumn);
    if (value == nullptr) return;
    // What is being typed there gives way to the value set.
    if (currentRow() == row) static_cast<ValueListDelegate*>(itemDelegate())->CloseOpenEditor(false);
    value->setText(text);
}

QString ValueListEditor::Value(int row)
{
    CommitEdit();
    const QTableWidgetItem* value = item(row, kValueColumn);
    return value != nullptr ? value->text() : QString();
}

QWidget* ValueListEditor::OpenEditor() const
{
    return static_cast<const ValueListDelegate*>(itemDelegate())->OpenEditor();
}

void ValueListEditor::CommitEdit() { static_cast<ValueListDelegate*>(itemDelegate())->CloseOpenEditor(true); }

void ValueListEditor::EditRow(int row)
{
    if (row < 0 || row >= rowCount()) return;
    CommitEdit();
    setCurrentCell(row, kValueColumn);
    setFocus(Qt::OtherFocusReason);
    if (Style(row) != RowStyle::Button) edit(currentIndex());
}

void ValueListEditor::MoveToNextRow()
{
    if (rowCount() == 0) return;
    EditRow((std::max(currentRow(), 0) + 1) % rowCount());
}

void ValueListEditor::PressButton(int row)
{
    if (Style(row) != RowStyle::Button) return;
    CommitEdit();
    setCurrentCell(row, kValueColumn);
    emit buttonClicked(row);
}

int ValueListEditor::RowsHeight() const
{
    int height = 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
    return height;
}

void ValueListEditor::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    if (state() == QAbstractItemView::EditingState || row < 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (Style(row) == RowStyle::Button) {
        const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_F2 ||
                           (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) ||
                           (IsEnter(*event) && control);
        if (press) {
            PressButton(row);
            return;
        }
        if (IsEnter(*event)) {
            MoveToNextRow();
            return;
        }
    } else if (IsEnter(*event)) {
        EditRow(row);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ValueListEditor::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    // One click on a value starts editing it.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == kValueColumn &&
        Style(index.row()) != RowStyle::Button && state() != QAbstractItemView::EditingState) {
        edit(index);
    }
}

void ValueListEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == kValueColumn && Style(index.row()) == RowStyle::Button) {
        PressButton(index.row());
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

// ---- ValueListDelegate ----

ValueListDelegate::ValueListDelegate(ValueListEditor& editor) : QStyledItemDelegate(&editor), grid_(editor)
{
    // However an editor closes (Enter, Tab, focus leaving it, Escape), it is no longer open.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* closed) {
        if (closed == openEditor_) openEditor_ = nullptr;
    });
}

QWidget* ValueListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = nullptr;
    switch (grid_.Style(index.row())) {
    case ValueListEditor::RowStyle::Button: return nullptr;
    case ValueListEditor::RowStyle::PickList: {
        auto* combo = new QComboBox(parent);
        SetUpNumberBox(*combo);
        combo->setFrame(false);
        combo->addItems(grid_.Choices(index.row()));
        editor = combo;
        break;
    }
    case ValueListEditor::RowStyle::Text: editor = QStyledItemDelegate::createEditor(parent, option, index); break;
    }
    if (editor != nullptr) {
        editor->setObjectName(QStringLiteral("ValueEditor%1").arg(index.row()));
        openEditor_ = editor;
        connect(editor, &QObject::destroyed, this, [this, editor] {
            if (openEditor_ == editor) openEditor_ = nullptr;
        });
    }
    return editor;
}

void ValueListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setEditText(text);
        combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void ValueListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

QRect ValueListDelegate::ButtonRect(const QRect& cell)
{
    const int width = std::min(cell.height() + 4, cell.width());
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

void ValueListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool button = index.column() == kValueColumn && grid_.Style(index.row()) == ValueListEditor::RowStyle::Button;
    if (!button) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text keeps clear of the button.
    QStyleOptionViewItem text = option;
    text.rect.setRight(ButtonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton ellipsis;
    ellipsis.rect = ButtonRect(option.rect).adjusted(1, 1, -1, -1);
    ellipsis.text = QStringLiteral("...");
    ellipsis.state = QStyle::State_Enabled | QStyle::State_Raised;
    ellipsis.palette = option.palette;
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &ellipsis, painter, widget);
}

bool ValueListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease && index.column() == kValueColumn &&
        grid_.Style(index.row()) == ValueListEditor::RowStyle::Button) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            grid_.PressButton(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void ValueListDelegate::CloseOpenEditor(bool commit)
{
    QWidget* editor = openEditor_;
    if (editor == nullptr) return;
    openEditor_ = nullptr;
    if (commit) emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool ValueListDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor == nullptr || event->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(object, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo != nullptr && combo->view()->isVisible()) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    if (IsEnter(*key)) {
        CloseOpenEditor(true);
        grid_.MoveToNextRow();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        CloseOpenEditor(true);
        grid_.focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace kirvos
