// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The joint dialog: the joint of the sheets at a support (support mode, types 0 to 8) or inside a
// span (span mode, types 0 to 3), with its parameters P1 to P3. It edits the caller's pending
// SupportEdit only: on OK its JointType and P1, P2, P3 (0 for the parameters the type does not
// have), on cancel nothing.
//
// Parameters by type (mm unless a fraction of the adjacent span length L):
//   support 1  P1 50..400, the overlap centred on the support
//   support 2, 3  P1 0.02..0.9 (* L of the left / right span)
//   support 4  P1, P2 0.02..0.9 (* L, into the left and the right span)
//   support 5  P1, P2 150..10000, to the left and to the right
//   support 6  P1 295..10000, the joint plate's length; P2 10..50, the gap between the sheets (fixed)
//   support 7, 8  P1 150..10000, into the left / right span
//   span 1, 2  P2 50..400, the joint's length; P1 P2/2..2400, its centre from the right / left support
//   span 3  P3 50..400, the length of both joints; P1, P2 P3/2..2400 from the left and right supports

#include <QDialog>

#include "project/structure_edits.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kirvos {

class ProjectDocument;

class TJatkosFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    enum Mode { kSupportJoints = 1, kSpanJoints = 2 };
    static constexpr int kParameters = 3;  // P1, P2, P3

    TJatkosFRM(ProjectDocument& document, SupportEdit& edit, int mode, QWidget* parent);

    // Reads the type's parameters in their order; at the first refused one shows its range and stays
    // open, otherwise writes the joint into the edit and closes.
    void OkBTNClick();
    void HelpBTNClick();

private:
    void ApplyLanguage() override;
    // Rebuilds the parameter fields (and the picture) for the type chosen in the list.
    void TypeChanged();

    ProjectDocument& document_;
    SupportEdit& edit_;
    const int mode_;
    QLabel* typeLabel_ = nullptr;
    QListWidget* types_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* labels_[kParameters] = {};
    QComboBox* fields_[kParameters] = {};
    QLabel* units_[kParameters] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
