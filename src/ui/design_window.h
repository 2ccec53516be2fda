// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design window: the designer picks the sheet product, the thickness and doubling of each sheet
// part, presses Design and reads the verdict. The main window's Design command shows it modally.
//
// Design page: the perforation choice (products with plain or perforated webs), the products that
// suit the structure type, the product panel (picture, information link, description, thickness
// range), the sheet-part grid (one row per sheet part: thickness, doubling, length, the four
// utilisations with their status icons and the governing check), the thickness and doubling choices
// that apply to the grid rows selected in their column, the mean weight and the highest
// utilisations of the sheets and of the fasteners. Results page: the sheet and fastener results as
// the report writes them, in the user-interface language, per sheet part or per span and support;
// the order list with the covered width it counts with; the order list and every check saved as
// CSV (in the report language, as the command line writes them).
//
// Every choice is an input change through the document (one undo step each); the window keeps no
// data of its own and rebuilds everything from the project when shown. Design runs the calculation
// on a working copy of the project in the calculation window (TLaskentaFRM) and takes the results
// over when the run is complete; a run that fails or is cancelled changes nothing.

#include <QDialog>

#include <string>
#include <vector>

#include "design/design_project.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace kirvos {

class ProjectDocument;
class TLaskentaFRM;
class TMainForm;

class TMitoitusFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    // Columns of the sheet-part grid.
    enum GridColumn {
        kPartColumn = 0,
        kThicknessColumn = 1,
        kLayersColumn = 2,
        kLengthColumn = 3,
        kSpanColumn = 4,        // utilisations, %: span strength, support, deflection, diaphragm
        kDiaphragmColumn = 7,
        kCheckColumn = 8,
        kColumnCount = 9,
    };
    // Status of a utilisation (the picture beside it): no result, within the limits, exceeded. Grid
    // cells and the two overall labels carry it under kStatusRole.
    enum UseStatus { kNoResult = 0, kWithinLimits = 1, kExceeded = 2 };
    static constexpr int kStatusRole = Qt::UserRole + 1;

    TMitoitusFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;

    // ---- Handlers ----
    // Rebuilds everything from the project (shown): lays out the sheet parts when there are none and
    // settles the perforation choice first.
    void FormShow();
    // The perforation group chosen (0 plain webs, 1 perforated webs).
    void RadioButtonClick(int perforated);
    // The product in row `row` of the product list chosen.
    void ListBox1Click(int row);
    // A thickness (index of ComboBox1: 0 choose automatically, k the k-th thickness) or a doubling
    // (index of ComboBox2; the last entry is the fully doubled sheet) picked for the grid rows
    // selected in that column.
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void MitoitaBTNClick();
    // Every suitable product designed side by side (ProductComparisonDialog); a row chosen there
    // becomes the project's product and thicknesses (design_window_compare.cpp).
    void CompareProductsClick();
    void InfoBTNClick();
    void OhjeBTNClick();
    // The results page shown, the result view switched or the layout changed: rebuilds the view.
    void PageControl1Change(int page);
    void ResultViewChange();
    // Copies all text of the sheet view (1), the fastener view (2) or the order list (3) to the
    // clipboard.
    void CopyBTNClick(int view);
    // The covered width typed: checked against its range and taken over as one undo step (the
    // results stay: the design does not read it); a bad value is refused with a message.
    void CoveredWidthChange();
    // Asks for a file and writes the order list or every check as CSV; a failure is said.
    void SaveOrderListClick();
    void SaveChecksClick();

    // What the last Design left (status, passes, messages).
    const DesignOutcome& LastOutcome() const { return outcome_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDesignPage(QWidget* page);
    void BuildResultsPage(QWidget* page);
    void SettlePerforation();
    void FillProducts();
    void FillProductPanel();
    // The grid, the weight and the overall utilisations.
    void FillSheetParts();
    void FillGrid();
    void FillWeight();
    void FillUtilisations();
    // The plausibility warnings of the project as it stands (before and after a calculation).
    void FillWarnings();
    void FillResultView();
    void ApplyResultsLanguage();
    // Writes text to the file chosen in a save dialog titled by text (443, titleText) that starts at
    // `start`.
    void SaveCsv(int titleText, const QString& start, const std::string& text);
    // Grid rows (0-based, row r shows part r + 1) that have a selected cell in column.
    std::vector<int> SelectedRows(int column) const;
    // Sets a grid cell's text (and status picture for the utilisation columns), keeping its item so
    // the selection stays.
    void SetCell(int row, int column, const QString& text, int status = -1);
    // After a pick from a choice list opened in the grid, the focus goes back to the grid.
    void ReturnToGrid();
    // The program's calculation window, or one of this window's own.
    TLaskentaFRM& CalculationWindow();
    // The undo text of this window's input changes, and the windows they refresh.
    QString UndoText(int group, int n) const;

    ProjectDocument& document_;
    TMainForm& mainForm_;
    DesignOutcome outcome_;
    TLaskentaFRM* ownCalculationWindow_ = nullptr;
    bool filling_ = false;      // the controls are being filled: their signals are no picks
    bool pickFromGrid_ = false; // a choice list was opened from the grid: focus goes back there

    QTabWidget* pages_ = nullptr;
    QRadioButton* plainRadio_ = nullptr;
    QRadioButton* perforatedRadio_ = nullptr;
    QLabel* productsLabel_ = nullptr;
    QListWidget* products_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* infoButton_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QComboBox* thickness_ = nullptr;
    QLabel* layersLabel_ = nullptr;
    QComboBox* layers_ = nullptr;
    QLabel* legend_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* weightCaption_ = nullptr;
    QLabel* weight_ = nullptr;
    QLabel* warnings_ = nullptr;  // the plausibility warnings of the input and the results
    QLabel* sheetUseCaption_ = nullptr;
    QLabel* sheetUseIcon_ = nullptr;
    QLabel* sheetUse_ = nullptr;
    QLabel* fastenerUseCaption_ = nullptr;
    QLabel* fastenerUseIcon_ = nullptr;
    QLabel* fastenerUse_ = nullptr;
    QPushButton* designButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QTabWidget* views_ = nullptr;
    QTextEdit* sheetView_ = nullptr;
    QTextEdit* fastenerView_ = nullptr;
    QTextEdit* orderView_ = nullptr;
    QPushButton* copyButtons_[3] = {};
    QLabel* coveredWidthLabel_ = nullptr;
    QLineEdit* coveredWidth_ = nullptr;
    QPushButton* saveOrderButton_ = nullptr;
    QPushButton* saveChecksButton_ = nullptr;
    QLabel* layoutLabel_ = nullptr;
    QComboBox* layout_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
};

}  // namespace kirvos
