// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_window_parts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialog_pictures.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

// Only the object name is set here. The button's text is left empty for the window to fill in.
QPushButton* MakeButton(QWidget& parent, const char* name) {
    auto* button = new QPushButton(&parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

// Every widget is parented to the window and the layout is installed on it, so the window owns all
// the parts. The returned struct only points to them.
ListEditorParts BuildListEditorWindow(QWidget& window, const QString& listName, int columns, int rows) {
    ListEditorParts parts;
    QTreeWidget* list = parts.list = new QTreeWidget(&window);
    list->setObjectName(listName);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    list->header()->setHighlightSections(false);
    // Every column but the last sizes to its contents, and the last one stretches to the list's
    // width. With 3 columns, columns 0 and 1 are sized to contents.
    for (int column = 0; column + 1 < columns; ++column) {
        list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Three lines at least, so that the editor and the buttons keep their room in a low window.
    list->setMinimumHeight(4 * list->fontMetrics().height() + 12);
    // The header only names the columns: a click on it goes to the list.
    QObject::connect(list->header(), &QHeaderView::sectionClicked, list, [list] { list->setFocus(); });

    parts.editorLabel = new QLabel(&window);
    parts.editorLabel->setObjectName(QStringLiteral("EditorLBL"));
    parts.editorLabel->setWordWrap(true);
    parts.editor = new ValueGrid(&window);
    parts.editor->setObjectName(QStringLiteral("ValueListEditor1"));
    // The height is fixed at exactly `rows` rows and the scroll bar is hidden, so every row is
    // visible and none can scroll out of view.
    parts.editor->setFixedHeight(parts.editor->RowsHeight(rows));
    parts.editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    parts.editorLabel->setBuddy(parts.editor);

    parts.store = MakeButton(window, "StoreBTN");
    parts.close = MakeButton(window, "CloseBTN");
    parts.help = MakeButton(window, "OhjeBTN");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {parts.store, parts.close, parts.help}) {
        // With autoDefault off, none of these buttons becomes the default that Enter presses while
        // the list or the editor has the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list, 1);
    layout->addWidget(parts.editorLabel);
    layout->addWidget(parts.editor);
    layout->addLayout(buttons);
    QWidget::setTabOrder(list, parts.editor);
    QWidget::setTabOrder(parts.editor, parts.store);
    QWidget::setTabOrder(parts.store, parts.close);
    QWidget::setTabOrder(parts.close, parts.help);
    // The window is captured by reference. The connection's context is the window itself, so the
    // connection is removed when the window is destroyed.
    QObject::connect(parts.close, &QPushButton::clicked, &window, [&window] { CloseChildWindow(window); });
    return parts;
}

void EditGridRow(ValueGrid& grid, int row) {
    // An out-of-range row, including -1 when nothing is selected, leaves the grid untouched.
    if (row < 0 || row >= grid.rowCount()) return;
    // Any edit still open is committed first, so a value typed in another row is not lost when the
    // current cell moves.
    grid.CommitEditor();
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentCell(row, 1);
    if (grid.currentIndex().flags() & Qt::ItemIsEditable) grid.edit(grid.currentIndex());
}

void CloseChildWindow(QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->close();
    } else {
        window.close();
    }
}

// takeItem hands the item over to the caller, so it is deleted here. New lines are added empty at
// the end.
void SetLineCount(QListWidget& list, int count) {
    while (list.count() > count) delete list.takeItem(list.count() - 1);
    while (list.count() < count) list.addItem(QString());
}

void SetLineCount(QTreeWidget& list, int count) {
    while (list.topLevelItemCount() > count) delete list.takeTopLevelItem(count);
    while (list.topLevelItemCount() < count) list.addTopLevelItem(new QTreeWidgetItem);
}

QLabel* MakePictureLabel(QWidget& parent) {
    auto* picture = new QLabel(&parent);
    picture->setObjectName(QStringLiteral("PictureIMG"));
    // The label is 4 px larger each way than the picture, which leaves room for the styled frame
    // around it.
    picture->setFixedSize(kDialogPictureSize + QSize(4, 4));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    return picture;
}

}  // namespace kirvos
