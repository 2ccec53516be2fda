// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The partial factor window: the material partial factors, the partial factors of the loads and
// the combination factors of one standard, in three grids, checked against the ranges every reader
// of factors applies (project/factor_ranges.h).
//
// The project data window opens it on the factor block of its working copy, with the standard and
// annex selected there:
//
//   TVarmuusKerroinFRM window(document, this, standard, annex, input.Standards);
//   window.exec();   // OK writes the block; Cancel leaves it as it was
//
// OK reads every shown cell in a fixed order; the first value that does not parse or lies outside
// its range is named in a message box, its tab page is shown with the cell focused, and nothing is
// written. When all parse, every factor the window covers is written; factors the standard does not
// show become 1.0, except the imposed-load combination factors of standard 0, whose one row serves
// every category and is written to all ten. SingleFactor2 is never touched.

#include <QDialog>

#include <vector>

#include "project/standard_vector.h"
#include "ui/program_window.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kirvos {

class ProjectDocument;

class TVarmuusKerroinFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TVarmuusKerroinFRM(ProjectDocument& document, QWidget* parent, int standard, int annex, PartialFactors& factors);

    // Fills captions, notes and grids from the factor block.
    void FormShow();
    // Reads and checks every shown cell into a work block: 0 when all are good (the work block is
    // then what OK writes), otherwise the number of the grid (1 materials, 2 loads, 3 combination
    // factors) holding the first bad value, whose tab page and cell are shown.
    int ReadValues();
    void OkBTNClick();
    void CancelBTNClick();
    void OhjeBTNClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One shown factor: its grid (0 to 2), cell (table row and column; the row labels are the
    // vertical header, the column headings the horizontal one) and number in the factor block.
    struct Cell {
        int grid;
        int row;
        int column;
        int factor;
    };
    void BuildCells();
    void FillGrids();

    ProjectDocument& document_;
    const int standard_;
    const int annex_;
    PartialFactors& factors_;
    PartialFactors work_;
    std::vector<Cell> cells_;  // in reading order

    QLabel* standardLabel_ = nullptr;
    QLabel* standardName_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* memos_[3] = {};
    QTableWidget* grids_[3] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
