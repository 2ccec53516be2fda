// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/product_comparison_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "project/project_model.h"
#include "report/comparison_texts.h"
#include "ui/input_dialog_support.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// User-interface texts of the comparison.
constexpr int kTexts = 451;
// Passed as the source argument to ComparisonGoverning when Fill builds the governing column of a
// designed row.
constexpr int kUiSource = 1;
// The structure picture and the curves show the sheet parts, which a product change lays out anew.
const RefreshCodes kSheetPartWindows = {kStructurePictureWindow, kCurvesWindow};

}  // namespace

// All texts come from group kTexts, and nothing is computed here: the comparison starts only when
// the dialog is first shown, or when Start is called.
ProductComparisonDialog::ProductComparisonDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("ProductComparisonDialog"));
    setWindowTitle(document_.Text(kTexts, 1));
    resize(1000, 420);

    intro_ = new QLabel(document_.Text(kTexts, 2), this);
    intro_->setWordWrap(true);
    grid_ = new QTableWidget(0, kColumnCount, this);
    grid_->setObjectName(QStringLiteral("ComparisonGrid"));
    QStringList headers;
    // Texts 3 to 10 give eight headers, one for each Column before kColumnCount, so adding a
    // column needs another text here.
    for (int n = 3; n <= 10; ++n) headers << document_.Text(kTexts, n);
    grid_->setHorizontalHeaderLabels(headers);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setVisible(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ComparisonProgress"));
    status_ = new QLabel(this);
    useButton_ = new QPushButton(document_.Text(kTexts, 11), this);
    useButton_->setObjectName(QStringLiteral("UseProductBTN"));
    // The Use button stays disabled until a row with a completed design becomes current (see the
    // currentCellChanged handler).
    useButton_->setEnabled(false);
    closeButton_ = new QPushButton(document_.Text(kTexts, 13), this);
    closeButton_->setObjectName(QStringLiteral("CloseBTN"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(status_, 1);
    buttons->addWidget(useButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // The watcher signals on the interface thread, so Finished can touch the widgets and table_
    // directly.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &ProductComparisonDialog::Finished);
    connect(closeButton_, &QPushButton::clicked, this, &ProductComparisonDialog::reject);
    // currentRow is -1 when no row is selected; TakeRow turns that down.
    connect(useButton_, &QPushButton::clicked, this, [this] { TakeRow(grid_->currentRow()); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { TakeRow(row); });
    // Use is enabled only when no comparison runs and the current row exists in table_ with status
    // kDesignComplete; rows that failed to design cannot be taken.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        useButton_->setEnabled(!running_ && row >= 0 && row < static_cast<int>(table_.Rows.size()) &&
                               table_.Rows[row].Status == kDesignComplete);
    });
}

// Disconnecting first keeps Finished from running on a dialog being destroyed; the cancel flag
// lets CompareProducts stop early, and the wait keeps the worker from outliving the dialog.
ProductComparisonDialog::~ProductComparisonDialog() {
    watcher_.disconnect(this);
    if (running_) cancel_->store(true);
    watcher_.waitForFinished();
}

// started_ keeps the comparison from running again each time the dialog is shown once more.
void ProductComparisonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) Start();
}

// A second call while a comparison runs does nothing. Each run clears the previous table and
// remembers the input revision, so TakeRow can refuse rows computed from input that has changed
// since.
void ProductComparisonDialog::Start() {
    if (running_) return;
    started_ = true;
    running_ = true;
    table_ = ProductComparison();
    grid_->setRowCount(0);
    useButton_->setEnabled(false);
    closeButton_->setText(document_.Text(kTexts, 13));
    // A 0..0 range shows a busy bar until the first Progress call gives a real total.
    progress_->setRange(0, 0);
    progress_->setVisible(true);
    status_->clear();
    revision_ = document_.InputRevision();
    // A fresh flag for each run keeps a cancel from an earlier run from stopping this one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The worker reads only this copy, held alive by the lambda's shared pointer, so the project
    // is not touched while the comparison runs.
    std::shared_ptr<KAIKKI_data> work(document_.MakeWorkingCopy());
    // The QPointer becomes null when the dialog is destroyed, so progress queued after that is
    // dropped.
    QPointer<ProductComparisonDialog> self(this);
    watcher_.setFuture(QtConcurrent::run([work, cancel = cancel_, self] {
        // Progress arrives from the workers; the bar is set on the interface thread.
        auto progress = [self](int done, int total) {
            // Queued with the dialog as the context object, the call runs on the interface thread
            // rather than on the worker that reports.
            QMetaObject::invokeMethod(
                self.data(), [self, done, total] { if (self) self->Progress(done, total); }, Qt::QueuedConnection);
        };
        return CompareProducts(*work, progress, cancel.get());
    }));
}

// Late progress that arrives after Finished is ignored because running_ is already false. Example:
// done 3, total 12 sets the bar to 3 of 12 and fills text 16 with 3 and 12.
void ProductComparisonDialog::Progress(int done, int total) {
    if (!running_) return;
    progress_->setRange(0, total);
    progress_->setValue(done);
    status_->setText(document_.Text(kTexts, 16).arg(done).arg(total));
}

// The status shows text 18 after a cancel and text 17 when no product gave a row; otherwise it is
// cleared. The signal is emitted after Fill, so listeners see the filled grid.
void ProductComparisonDialog::Finished() {
    running_ = false;
    table_ = watcher_.result();
    progress_->setVisible(false);
    closeButton_->setText(document_.Text(kTexts, 12));
    if (table_.Status == kComparisonCancelled) {
        status_->setText(document_.Text(kTexts, 18));
    } else if (table_.Rows.empty()) {
        status_->setText(document_.Text(kTexts, 17));
    } else {
        status_->clear();
    }
    Fill();
    emit comparisonFinished();
}

// Rows keep the order of table_. For a row without a completed design, Passes shows "-", the
// number columns stay empty and the last column shows the row's Reason instead of the governing
// check.
void ProductComparisonDialog::Fill() {
    const KAIKKI_data& model = document_.Model();
    grid_->setRowCount(static_cast<int>(table_.Rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const ProductComparisonRow& row = table_.Rows[r];
        const bool designed = row.Status == kDesignComplete;
        auto set = [&](int column, const QString& text, bool number = false) {
            auto* item = new QTableWidgetItem(text);
            if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, column, item);
        };
        set(kProductColumn, FromUtf8(row.Product.c_str()));
        set(kPassesColumn, designed ? document_.Text(kTexts, row.Passes ? 14 : 15) : QStringLiteral("-"));
        set(kThicknessColumn, FromUtf8(ComparisonThicknesses(row).c_str()));
        set(kWeightColumn, designed ? FormatNumber(row.MeanWeight, 2) : QString(), true);
        set(kMassColumn, designed ? FormatNumber(row.TotalMass, 1) : QString(), true);
        set(kSheetColumn, designed ? FormatNumber(row.SheetUtilisation, 1) : QString(), true);
        set(kFastenerColumn, designed ? FormatNumber(row.FastenerUtilisation, 1) : QString(), true);
        set(kGoverningColumn, FromUtf8((designed ? ComparisonGoverning(model, kUiSource, row) : row.Reason).c_str()));
        // Designed rows that fail are tinted red in every column, which relies on each column
        // having been given an item above.
        if (designed && !row.Passes) {
            for (int c = 0; c < kColumnCount; ++c) grid_->item(r, c)->setForeground(QColor(0xb0, 0x20, 0x20));
        }
    }
    // Selecting the first cell fires currentCellChanged, which enables Use when that row has a
    // completed design.
    grid_->resizeColumnsToContents();
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 0);
}

// The product is taken over inside one Edit command that refreshes the structure picture and
// curves. TakeOverProduct must return 0 for the dialog to close; any other result returns false
// and leaves the dialog open.
bool ProductComparisonDialog::TakeRow(int r) {
    if (running_ || r < 0 || r >= static_cast<int>(table_.Rows.size())) return false;
    const ProductComparisonRow& row = table_.Rows[r];
    if (row.Status != kDesignComplete || document_.InputRevision() != revision_) return false;
    // Starts at -1, so if Edit never runs the lambda the take counts as failed.
    int taken = -1;
    document_.Edit(document_.Text(kTexts, 1), [&](KAIKKI_data& m) { taken = TakeOverProduct(m, row); },
                   kSheetPartWindows);
    if (taken != 0) return false;
    accept();
    return true;
}

void ProductComparisonDialog::reject() {
    // The first Cancel stops a comparison that runs; once it has stopped the dialog closes.
    if (running_) {
        // The dialog stays open; Finished then reports the stop and changes the button text, and
        // the next Cancel closes the dialog.
        cancel_->store(true);
        return;
    }
    QDialog::reject();
}

}  // namespace kirvos
