// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The span joints window: the inner spans with the joint of the sheets inside each (if any), and a
// one-row editor whose button (or a double click on a span) opens the joint dialog in span mode.
// Storing writes the chosen joint into the selected spans as one command when every one of them
// may take it (project/structure_edits.h); otherwise it says which span refused and why, and stores
// nothing.

#include <QWidget>

#include <vector>

#include "project/structure_edits.h"
#include "ui/program_window.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;
class ValueGrid;

class TAukkoJatkosFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    TAukkoJatkosFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // Rebuilds the list, selects the span shown last (alone) and rebuilds the editor.
    void Refresh() override;

    // Fills the editor from the selection and resets the pending edit.
    void BuildEditor();
    void JointButtonClick();
    void StoreBTNClick();
    void HelpBTNClick();

    const SupportEdit& PendingEdit() const { return edit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Window caption, labels, buttons and editor captions in the user-interface language.
    void SetCaptions();
    // Span record indices of the selected lines (line i is span i + 1), ascending.
    std::vector<int> SelectedSpans() const;
    QString Caption() const;
    // A joint described with the texts of group: 563 (list), 562 (editor) or 565 (chosen in the
    // dialog). Their texts name, in order: no joint, and the distances from the right and the left
    // support, starting at text `first`.
    QString JointText(int group, int first, int type, double p1, double p2) const;

    ProjectDocument& document_;
    TMainForm& mainForm_;
    QTreeWidget* spans_ = nullptr;
    QLabel* editorLabel_ = nullptr;
    ValueGrid* editor_ = nullptr;
    QPushButton* store_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
    SupportEdit edit_;
    bool jointChosen_ = false;  // a joint chosen in the dialog waits for Store
    bool refreshing_ = false;
};

}  // namespace kirvos
