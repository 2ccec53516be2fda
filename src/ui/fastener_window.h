// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fastener window (Input, Fasteners): the fasteners of the three places the sheeting is fastened
// (1 to the supporting structure, 2 in joints, 3 in side laps), chosen from the catalogue filtered
// by kind and material, with the steel grade and thickness (mm) of the supporting member and the
// fastening pattern. OK stores the choices as one command; Cancel stores nothing, and the next
// showing starts again from the project.

#include <QDialog>
#include <QMessageBox>

#include "ui/program_window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;

class TKiinnikeFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TKiinnikeFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // Fills the window from the project and stores its selection once, so that the project holds
    // fasteners the window can show.
    void MainWindowShown() override;

    // Fills every list from the project.
    void Fill();
    // Lists the catalogue's fasteners of the place (1, 2, 3) for the chosen kind and material and
    // selects the stored one, or else the first.
    void FillProducts(int place);
    // Shows the data, picture and product link of the place's chosen fastener.
    void ShowProduct(int place);
    // Checks and stores the window's choices: 0 stored (or nothing to store), negative when refused
    // with its message shown (the ParseNumber status for the thickness, -1 for a product).
    int Apply();

    void OkBTNClick();
    void CancelBTNClick();
    void OhjeBTNClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls of one place's tab.
    struct PlaceTab {
        QGroupBox* group = nullptr;
        QLabel* kindLabel = nullptr;
        QComboBox* kind = nullptr;
        QLabel* materialLabel = nullptr;
        QComboBox* material = nullptr;
        QLabel* productLabel = nullptr;
        QComboBox* products = nullptr;
        QLabel* picture = nullptr;
        QPlainTextEdit* info = nullptr;
        QPushButton* link = nullptr;
    };

    enum class StoreMode { Command, StartUp };
    int Store(StoreMode mode);
    // The tab of a place; the supports tab also holds the support data and the pattern.
    QWidget* BuildPlaceTab(int place);
    // Fills the joint or side-lap material list for the kind chosen (screws or rivets).
    void FillSeamMaterials(int place, int selected);
    void KindChange(int place);
    void OpenLink(int place);
    // The catalogue index of the place's chosen product, -1 when none is chosen.
    int ChosenProduct(int place) const;
    void ShowMessage(QMessageBox::Icon icon, const QString& text);

    ProjectDocument& document_;
    TMainForm& mainForm_;
    bool filling_ = false;  // set while the lists are filled: the change handlers do nothing

    QTabWidget* pages_ = nullptr;
    QGroupBox* supportGroup_ = nullptr;
    QLabel* gradeLabel_ = nullptr;
    QComboBox* grades_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QComboBox* thickness_ = nullptr;
    QLabel* patternLabel_ = nullptr;
    QComboBox* pattern_ = nullptr;
    PlaceTab tabs_[4];  // by place 1 to 3; 0 unused
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
