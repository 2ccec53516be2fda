// SPDX-License-Identifier: GPL-3.0-or-later
// The loads window: its controls, captions, pages and size. The basic loads page is in
// loads_basic_page.cpp, the additional loads page in loads_additional_page.cpp.

#include "ui/loads_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/input_dialog_support.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

// Size limits of the window, pixels.
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 300;
constexpr int kMinHeightAdditional = 350;  // while the additional loads page is shown

// The help document of the loads window: the program's main help page.

template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

WindowEntry LoadsWindowEntry() { return MakeWindowEntry<TKuormaFRM>(kLoadsWindow); }

TKuormaFRM::TKuormaFRM(ProjectDocument& document, TMainForm& mainForm) : QWidget(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TKuormaFRM"));
    SetHelpDocument(kHelpLoads);

    pages_ = Named(new QTabWidget(this), "PageControl1");

    // Basic loads: the grid, the wind case selector and Store.
    auto* basic = Named(new QWidget, "TabSheet1");
    basicGrid_ = Named(new ValueGrid(basic), "ValueListEditor1");
    windLabel_ = Named(new QLabel(basic), "Label1");
    windCases_ = Named(new QSpinBox(basic), "SpinEdit1");
    windCases_->setRange(1, 4);
    windLabel_->setBuddy(windCases_);
    store_ = Named(new QPushButton(basic), "TallennaBTN");
    auto* basicButtons = new QHBoxLayout;
    basicButtons->addWidget(windLabel_);
    basicButtons->addWidget(windCases_);
    basicButtons->addStretch(1);
    basicButtons->addWidget(store_);
    auto* basicLayout = new QVBoxLayout(basic);
    basicGrid_->setMinimumHeight(basicGrid_->RowsHeight(4));
    basicLayout->addWidget(basicGrid_, 1);
    basicLayout->addLayout(basicButtons);
    pages_->addTab(basic, QString());

    // Additional loads: kind and type, the load list, the input grid with its picture, and the
    // three buttons.
    auto* additional = Named(new QWidget, "TabSheet2");
    kindLabel_ = Named(new QLabel(additional), "Label2");
    kinds_ = Named(new QComboBox(additional), "ComboBox1");
    kindLabel_->setBuddy(kinds_);
    typeLabel_ = Named(new QLabel(additional), "Label3");
    types_ = Named(new QComboBox(additional), "ComboBox2");
    typeLabel_->setBuddy(types_);
    for (QComboBox* list : {kinds_, types_}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
    }
    loads_ = Named(new QListWidget(additional), "ListBox1");
    loads_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    loads_->setMinimumHeight(2 * loads_->fontMetrics().height() + 2 * loads_->frameWidth() + 4);
    inputLabel_ = Named(new QLabel(additional), "Label4");
    inputGrid_ = Named(new ValueGrid(additional), "ValueListEditor2");
    inputLabel_->setBuddy(inputGrid_);
    picture_ = Named(new QLabel(additional), "Image1");
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFixedSize(140, 110);
    add_ = Named(new QPushButton(additional), "LisaaBTN");
    change_ = Named(new QPushButton(additional), "MuutaBTN");
    remove_ = Named(new QPushButton(additional), "PoistaBTN");

    auto* choices = new QGridLayout;
    choices->addWidget(kindLabel_, 0, 0);
    choices->addWidget(kinds_, 0, 1);
    choices->addWidget(typeLabel_, 0, 2);
    choices->addWidget(types_, 0, 3);
    choices->setColumnStretch(1, 3);
    choices->setColumnStretch(3, 2);
    auto* input = new QHBoxLayout;
    input->addWidget(inputGrid_, 1);
    input->addWidget(picture_, 0, Qt::AlignTop);
    auto* loadButtons = new QHBoxLayout;
    loadButtons->addWidget(add_);
    loadButtons->addWidget(change_);
    loadButtons->addWidget(remove_);
    loadButtons->addStretch(1);
    auto* additionalLayout = new QVBoxLayout(additional);
    additionalLayout->addLayout(choices);
    additionalLayout->addWidget(loads_, 1);
    additionalLayout->addWidget(inputLabel_);
    additionalLayout->addLayout(input);
    additionalLayout->addLayout(loadButtons);
    pages_->addTab(additional, QString());

    // Close and Help serve both pages: they sit beside the page tabs, where they take no height.
    auto* corner = new QWidget(pages_);
    close_ = Named(new QPushButton(corner), "SuljeBTN");
    help_ = Named(new QPushButton(corner), "OhjeBTN");
    auto* windowButtons = new QHBoxLayout(corner);
    windowButtons->setContentsMargins(0, 0, 0, 2);
    windowButtons->addWidget(close_);
    windowButtons->addWidget(help_);
    pages_->setCornerWidget(corner, Qt::TopRightCorner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_, 1);

    setTabOrder(basicGrid_, windCases_);
    setTabOrder(windCases_, store_);
    setTabOrder(kinds_, types_);
    setTabOrder(types_, loads_);
    setTabOrder(loads_, inputGrid_);
    setTabOrder(inputGrid_, add_);
    setTabOrder(add_, change_);
    setTabOrder(change_, remove_);

    connect(pages_, &QTabWidget::currentChanged, this, &TKuormaFRM::PageChanged);
    connect(windCases_, &QSpinBox::valueChanged, this, &TKuormaFRM::SpinEdit1Change);
    connect(store_, &QPushButton::clicked, this, &TKuormaFRM::TallennaBTNClick);
    connect(basicGrid_, &ValueGrid::ellipsisClicked, this, [this](int row) {
        if (row == snowRow_) SnowEllipsisClick();
    });
    // A confirmed value is stored at once.
    connect(basicGrid_, &ValueGrid::valueConfirmed, this, [this] {
        if (!refilling_) StoreBasicLoads();
    });
    connect(inputGrid_, &ValueGrid::valueConfirmed, this, [this] {
        if (!refilling_) InputValueConfirmed();
    });
    connect(&document_, &ProjectDocument::pendingEditsRequested, this, &TKuormaFRM::CommitTypedValues);
    connect(kinds_, &QComboBox::currentIndexChanged, this, &TKuormaFRM::ComboBox1Change);
    connect(types_, &QComboBox::currentIndexChanged, this, &TKuormaFRM::ComboBox2Change);
    connect(loads_, &QListWidget::itemSelectionChanged, this, &TKuormaFRM::ListBox1Click);
    connect(add_, &QPushButton::clicked, this, &TKuormaFRM::LisaaBTNClick);
    connect(change_, &QPushButton::clicked, this, &TKuormaFRM::MuutaBTNClick);
    connect(remove_, &QPushButton::clicked, this, &TKuormaFRM::PoistaBTNClick);
    connect(close_, &QPushButton::clicked, this, &TKuormaFRM::SuljeBTNClick);
    connect(help_, &QPushButton::clicked, this, &TKuormaFRM::OhjeBTNClick);

    ApplyLanguage();
}

void TKuormaFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(381, 1));
    pages_->setTabText(0, document_.Text(381, 2));
    pages_->setTabText(1, document_.Text(381, 3));
    windLabel_->setText(document_.Text(381, 4));
    store_->setText(document_.Text(381, 5));
    close_->setText(document_.Text(381, 6));
    help_->setText(document_.Text(381, 7));
    kindLabel_->setText(document_.Text(381, 8));
    typeLabel_->setText(document_.Text(381, 9));
    inputLabel_->setText(document_.Text(381, 10));
    add_->setText(document_.Text(381, 11));
    change_->setText(document_.Text(381, 12));
    remove_->setText(document_.Text(381, 13));
    // The grids' labels and the lists are language texts as well.
    Refresh();
}

void TKuormaFRM::Refresh() {
    FillBasicLoads();
    FillAdditionalLoads();
}

void TKuormaFRM::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PageChanged(pages_->currentIndex());
}

void TKuormaFRM::hideEvent(QHideEvent* event) {
    // Closing (minimising) the window keeps what was typed: it is confirmed as leaving the cell does.
    CommitTypedValues();
    QWidget::hideEvent(event);
}

void TKuormaFRM::CommitTypedValues() {
    basicGrid_->CommitEditor();
    inputGrid_->CommitEditor();
}

void TKuormaFRM::PageChanged(int page) {
    if (page < 0) return;
    page_ = page;
    if (page == 0) {
        FillBasicLoads();
    } else {
        FillAdditionalLoads();
    }
    ApplyPageSize();
}

void TKuormaFRM::ApplyPageSize() {
    // The limits are those of the window as it stands in the document area, frame included. A
    // window lower than the additional loads page needs grows when that page is shown, and moves
    // up as far as it must to stay inside the document area.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame == nullptr || frame->isMinimized()) return;
    const int minHeight = page_ == 1 ? kMinHeightAdditional : kMinHeight;
    frame->setMinimumSize(kMinWidth, minHeight);
    if (frame->isMaximized() || frame->height() >= minHeight) return;
    QRect geometry = frame->geometry();
    geometry.setHeight(minHeight);
    if (const QWidget* area = frame->parentWidget()) {
        const int overflow = geometry.bottom() + 1 - area->height();
        if (overflow > 0) geometry.moveTop(std::max(0, geometry.top() - overflow));
    }
    frame->setGeometry(geometry);
}

void TKuormaFRM::SuljeBTNClick() {
    CommitTypedValues();
    // The main window keeps its child windows: closing the frame minimises it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
}

void TKuormaFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

void TKuormaFRM::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    ShowInputMessage(this, icon, document_.Text(111, 1), text);
}

}  // namespace kirvos
