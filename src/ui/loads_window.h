// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loads window (child window 4): the basic loads that act on the whole sheeting (dead load,
// snow, imposed load, wind and their factors) on one page, and the additional surface and point
// loads placed along the sheeting on the other. Surface loads in kN/m2, point loads in kN,
// positions and lengths in mm measured from a chosen support (negative to its left).
//
// The window changes the project only through the document: Store, Add, Change and Remove are one
// command each; the kind, type and load shown are view state. A value confirmed in a grid (Enter,
// Tab, leaving the cell) is stored at once as one command: a basic load as Store does, a value of
// the load shown as Change does; a refused value is named in a message and the grid shows the
// stored value again. Only the input grid of a load not yet added (no load selected) waits for Add.

#include <QMessageBox>
#include <QWidget>

#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;
class ValueGrid;

// One load record as the input grid gives it (see KuormaVektori for the fields).
struct LoadInput {
    int Support = 0;      // support index the position is measured from
    double X1 = 0.0;      // start of a surface load, position of a point load, mm
    double Length = 0.0;  // loaded length, mm (0 for a point load)
    double Value1 = 0.0;  // Q1 kN/m2 at the start, or F kN
    double Value2 = 0.0;  // Q2 kN/m2 at the end (0 for a point load)
    double Width = 0.0;   // bearing width of a point load, mm (0 for a surface load)
};

class TKuormaFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    TKuormaFRM(ProjectDocument& document, TMainForm& mainForm);

    // Captions of the window, its pages, labels and buttons.
    void ApplyLanguage() override;
    // Rebuilds both pages from the project (refresh code 4).
    void Refresh() override;

    // ---- Basic loads page ----
    void FillBasicLoads();
    // The wind case selector changed: wind rows are removed or appended, typed values kept.
    void SpinEdit1Change();
    // Store: reads every row; the first row that fails is named in a message and nothing is stored.
    void TallennaBTNClick();
    // What Store does, for the grid as it stands; false when a row was refused.
    bool StoreBasicLoads();
    // Stores what is typed in either grid (the document's CommitPendingEdits, closing the window).
    void CommitTypedValues();
    // The snow row's ellipsis button: the snow-load window, starting from the cell's value; the
    // value chosen there goes into the cell (the project takes it on Store).
    void SnowEllipsisClick();

    // ---- Additional loads page ----
    void FillAdditionalLoads();
    void ShowActiveLoad();
    void ComboBox1Change();  // kind
    void ComboBox2Change();  // type
    void ListBox1Click();    // selection of the load list
    // Reads the input grid for the shown type; false, with the message shown, when refused.
    bool ReadLoadInput(LoadInput& load);
    // A value of the input grid was confirmed: the load shown takes it (as Change does).
    void InputValueConfirmed();
    void LisaaBTNClick();   // Add
    void MuutaBTNClick();   // Change
    void PoistaBTNClick();  // Remove

    void SuljeBTNClick();  // Close: the window is minimised
    void OhjeBTNClick();   // Help

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Rows of the basic grid before the wind rows: 7, or 8 with the category row.
    int FixedBasicRows() const;
    void AppendWindRow(int windCase, double coefficient, bool withDefault);
    void PageChanged(int page);
    void ApplyPageSize();
    // Kinds: 0 dead, 1 snow, 2 imposed, 3 + n wind case n + 1. Types: 0 surface, 1 point load.
    int ShownKind() const;
    int ShownType() const;
    QString LoadLine(int record) const;
    // The record indices of the selected lines of the load list, ascending.
    QList<int> SelectedLoads() const;
    // Changes the loads window's view state (kind, type, active load) without a command.
    void SetView(int kind, int type, int activeLoad);
    void ShowMessage(QMessageBox::Icon icon, const QString& text);

    ProjectDocument& document_;
    int page_ = 0;            // the page shown last: 0 basic loads, 1 additional loads
    bool refilling_ = false;  // set while a page is rebuilt: the change handlers do nothing
    int snowRow_ = -1;        // row of the snow load in the basic grid
    int categoryRow_ = -1;    // row of the imposed-load category, -1 when not shown

    QTabWidget* pages_ = nullptr;
    ValueGrid* basicGrid_ = nullptr;
    QLabel* windLabel_ = nullptr;
    QSpinBox* windCases_ = nullptr;
    QPushButton* store_ = nullptr;
    QLabel* kindLabel_ = nullptr;
    QComboBox* kinds_ = nullptr;
    QLabel* typeLabel_ = nullptr;
    QComboBox* types_ = nullptr;
    QListWidget* loads_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    ValueGrid* inputGrid_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
