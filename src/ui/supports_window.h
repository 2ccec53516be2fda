// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supports window: the supports with their widths and what lies on them (a support piece or a
// joint of the sheets), and an editor of three rows (width, support piece, joint) for one or several
// selected supports. The support piece and joint dialogs fill the pending edit; storing writes it
// into the supports as one command (project/structure_edits.h: joints on inner supports only, a
// joint takes the place of a piece).

#include <QWidget>

#include <vector>

#include "project/geometry_ranges.h"
#include "project/structure_edits.h"
#include "ui/program_window.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;
class ValueGrid;

class TTuetFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    // Editor rows.
    enum Row { kWidthRow = 0, kPieceRow = 1, kJointRow = 2 };
    // Range of a support width, mm.
    static constexpr double kMinWidth = kSupportWidthRange.min;
    static constexpr double kMaxWidth = kSupportWidthRange.max;

    TTuetFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // Rebuilds the list, selects the support shown last (alone) and rebuilds the editor.
    void Refresh() override;

    // Fills the editor from the selection and resets the pending edit.
    void BuildEditor();
    // The editor's button rows: the support piece and joint dialogs, modally.
    void PieceButtonClick();
    void JointButtonClick();
    void StoreBTNClick();
    void HelpBTNClick();

    // The pending edit (what the dialogs chose since the editor was last built).
    const SupportEdit& PendingEdit() const { return edit_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Window caption, labels, buttons and editor captions in the user-interface language.
    void SetCaptions();
    std::vector<int> SelectedSupports() const;
    QString Caption() const;
    // The editor's text of the piece and of the joint in the pending edit.
    QString PieceText(int type, double length) const;
    QString JointText(int group, int type, double p1, double p2) const;

    ProjectDocument& document_;
    TMainForm& mainForm_;
    QTreeWidget* supports_ = nullptr;
    QLabel* editorLabel_ = nullptr;
    ValueGrid* editor_ = nullptr;
    QPushButton* store_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
    SupportEdit edit_;
    QString shownWidth_;  // the width cell as built from the support, "" for several
    // Whether the piece and the joint of the pending edit were chosen in the dialogs.
    bool pieceChosen_ = false;
    bool jointChosen_ = false;
    bool refreshing_ = false;
};

}  // namespace kirvos
