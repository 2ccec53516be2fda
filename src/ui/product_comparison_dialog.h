// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Compare products" of the design window: every product that suits the structure type designed
// with the thickness search on a working copy of the project (CompareProducts, on worker threads),
// shown as a ranked table with progress while it runs. Choosing a row (Use this product, or a
// double click) takes that product and its thicknesses over into the project as one undoable
// change; Cancel stops a comparison that is running. The project is never touched otherwise.

#include <QDialog>

#include <QFutureWatcher>

#include <atomic>
#include <cstdint>
#include <memory>

#include "design/product_comparison.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kirvos {

class ProjectDocument;

class ProductComparisonDialog : public QDialog {
    Q_OBJECT

public:
    // Columns of the table.
    enum Column {
        kProductColumn = 0,
        kPassesColumn,
        kThicknessColumn,
        kWeightColumn,
        kMassColumn,
        kSheetColumn,
        kFastenerColumn,
        kGoverningColumn,
        kColumnCount,
    };

    ProductComparisonDialog(ProjectDocument& document, QWidget* parent = nullptr);
    // Stops a comparison that is running and waits for its workers.
    ~ProductComparisonDialog() override;

    // Starts the comparison of the project as it stands (shown: started by itself).
    void Start();
    bool Running() const { return running_; }
    // The rows shown, best first (empty while running or after a cancel).
    const ProductComparison& Table() const { return table_; }
    // Takes row r of the table over into the project as one command and closes the dialog
    // (accepted). false, with nothing changed, when the row has no design or the input changed
    // since the comparison started.
    bool TakeRow(int r);
    // Cancel: stops a comparison that runs (the dialog stays, showing that it stopped); closes the
    // dialog once none runs.
    void reject() override;

signals:
    // The comparison finished (or was stopped) and the table shows its outcome.
    void comparisonFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Finished();
    void Fill();
    void Progress(int done, int total);

    ProjectDocument& document_;
    QLabel* intro_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QFutureWatcher<ProductComparison> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    ProductComparison table_;
    std::uint64_t revision_ = 0;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace kirvos
