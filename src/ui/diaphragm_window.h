// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diaphragm window: the data of the sheeting acting as a shear diaphragm (DiaphragmParameters):
// the arrangement of the sheeting with its picture, the building's width B and length L in mm, the
// horizontal line loads W1 and W2 in kN/m with their partial factor, the allowed lateral deflection
// in mm and the two options. The building dimension that runs along the sheeting is the inner length
// of the spans and is shown disabled (L in arrangement 1, B in arrangement 2).
//
// It edits a working copy of the project input taken when it is shown and commits it as one command
// on OK, after the range checks of Apply; Cancel and Escape drop the copy.

#include <QDialog>
#include <QString>

#include "project/project_input.h"
#include "ui/program_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kirvos {

class ProjectDocument;
class TMainForm;

class TLevyvaikutusFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TLevyvaikutusFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // The arrangement the window shows (1 on main girders, 2 on purlins); 1 until first shown, then
    // the stored one at every opening, and the one chosen while open.
    int Arrangement() const { return arrangement_; }

    void FormShow();
    void ComboBox1Change(int index);
    // The picture of the arrangement and which of B and L is the inner length of the spans.
    void ShowArrangement();
    // Checks the fields and stores them in the working copy: 1 when stored, 0 when a field was
    // refused (named in a message box; nothing stored).
    int Apply();
    void OkBTNClick();
    void CancelBTNClick();
    void OhjeBTNClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectDocument& document_;
    ProjectInput input_;
    int arrangement_ = 1;
    // What the width and length fields held when they were last free to edit: a field that shows
    // the inner length gets its own value back when the arrangement frees it again.
    QString heldText_[2];

    QLabel* labels_[7] = {};     // Label1 ... Label7
    QLineEdit* edits_[6] = {};   // Edit1 ... Edit6
    QComboBox* arrangementBox_ = nullptr;
    QLabel* picture_ = nullptr;
    QCheckBox* flangeSupported_ = nullptr;
    QCheckBox* maximumLoad_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
