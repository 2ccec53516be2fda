// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project data window: the design basis (standard, national annex, structure type and class,
// deflection limits, roof slope, diaphragm action) and the project information (designer details,
// project identification lines), with the partial factor window and the command that stores the
// designer details as defaults in user.dat.
//
// It edits a working copy of the project input taken when it is shown (the factor window edits that
// copy's factors) and commits it as one command on OK, after the range checks of Apply; Cancel and
// Escape drop the copy.

#include <QDialog>

#include "project/project_input.h"
#include "project/standard_vector.h"
#include "ui/program_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;

class TPaatiedotFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    // Rows of the two information grids (UserData groups 11 and 12).
    static constexpr int kDesignerRows = 6;
    static constexpr int kProjectRows = 8;

    TPaatiedotFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // The working copy as it stands (committed on OK).
    const ProjectInput& Input() const { return input_; }

    // Takes a new working copy from the project and fills every control from it; the design basis
    // page first, the snow coefficient box cleared.
    void FormShow();
    // Rebuilds the lists and shows or hides the controls that depend on the standard, structure type,
    // class and deflection limit mode: taken from the working copy (fromModel, which also fills the
    // number boxes and the diaphragm box) or from the controls.
    void Refill(bool fromModel);
    // Checks the entries and stores them in the working copy: 0, or the negative parse status of the
    // first entry refused (reported in a message box; the design basis values stay as they were).
    int Apply();

    void OkBTNClick();
    void CancelBTNClick();
    void OhjeBTNClick();
    void FactorsBTNClick();
    void DefaultsBTNClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildDesignBasisPage(QWidget* page);
    void BuildInformationPage(QWidget* page);
    void StandardOrAnnexChange();
    void ListChange();
    // Rows of grid as UserData lines, an empty cell as a blank.
    std::vector<std::string> GridLines(const QTableWidget* grid) const;
    void FillGrid(QTableWidget* grid, int group);
    // Refuses what is typed into field: the message names the field by its label, the text typed,
    // "not a number" (status -1) and the allowed range; the field gets the focus.
    void Refuse(const QLabel* label, QComboBox* field, int status, const QString& range);

    ProjectDocument& document_;
    ProjectInput input_;
    NormiVektori standards_;  // the standards file, to select factors into the working copy
    int factorsStandard_ = 0;  // the standard and annex whose factors the working copy holds
    int factorsAnnex_ = 0;
    bool busy_ = false;       // the controls are being refilled: change handlers do nothing

    QTabWidget* pages_ = nullptr;
    QLabel* standardLabel_ = nullptr;
    QComboBox* standard_ = nullptr;
    QLabel* annexLabel_ = nullptr;
    QComboBox* annex_ = nullptr;
    QLabel* typeLabel_ = nullptr;
    QComboBox* type_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QComboBox* class_ = nullptr;
    QLabel* limitModeLabel_ = nullptr;
    QComboBox* limitMode_ = nullptr;
    QLabel* limitLabel_ = nullptr;
    QComboBox* ownLimit_ = nullptr;
    QLabel* slopeLabel_ = nullptr;
    QComboBox* slope_ = nullptr;
    QLabel* thresholdLabel_ = nullptr;
    QComboBox* threshold_ = nullptr;
    QLabel* cantileverLimitLabel_ = nullptr;
    QComboBox* cantileverLimit_ = nullptr;
    QCheckBox* diaphragm_ = nullptr;
    QCheckBox* snowFactor_ = nullptr;
    QPushButton* factors_ = nullptr;
    QTableWidget* designer_ = nullptr;
    QTableWidget* project_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
