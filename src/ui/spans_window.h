// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spans window: the list of spans, the length editor, the two cantilevers and the summary of
// the sheeting's length. Changing a length, adding a span at the right end, deleting spans and
// changing the cantilevers are each one command of the project document; the structure itself is
// changed by the core (project/structure_edits.h), which keeps the supports and loads consistent.

#include <QMessageBox>
#include <QWidget>

#include <vector>

#include "project/geometry_ranges.h"
#include "project/structure_edits.h"
#include "ui/program_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kirvos {

class ProjectDocument;
class TMainForm;
class ValueGrid;

class TJanneIkkunaFRM : public QWidget, public ProgramWindow {
    Q_OBJECT

public:
    // Lengths a span or cantilever may be given, mm: the ranges the calculation checks them against.
    static constexpr double kMaxLength = kInnerSpanRange.max;
    // An inner span (not the first or last) is at least this long, mm.
    static constexpr double kMinInnerSpan = kInnerSpanRange.min;
    // A cantilever is none (0) or at least this long, mm.
    static constexpr double kMinCantilever = kCantileverRange.min;

    TJanneIkkunaFRM(ProjectDocument& document, TMainForm& mainForm);

    void ApplyLanguage() override;
    // Rebuilds the list, the selection, the cantilevers and the summary from the project.
    void Refresh() override;

    // Shows the length of the one selected span in the editor (blank for several).
    void ShowSelected();
    void AddBTNClick();
    void ChangeBTNClick();
    void DeleteBTNClick();
    void CantileversBTNClick();
    // Stores what is typed in the length cell and the cantilever boxes, as Change and Change
    // cantilevers do (the document's CommitPendingEdits, hiding the window).
    void CommitTypedValues();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Window caption, labels, buttons and editor captions in the user-interface language.
    void SetCaptions();
    // Span record indices (1-based lines) of the selected list lines, ascending.
    std::vector<int> SelectedSpans() const;
    void Message(QMessageBox::Icon icon, const QString& text);
    // A typed value was refused: the window shows the stored values, then the message.
    void Refuse(const QString& text);
    // Names the loads a change removed (nothing when none).
    void TellRemovedLoads(const RemovedLoads& removed);
    // The cantilever boxes differ from the stored lengths.
    bool CantileversTyped() const;
    QString Caption() const;

    ProjectDocument& document_;
    TMainForm& mainForm_;
    QLabel* spansLabel_ = nullptr;
    QListWidget* spans_ = nullptr;
    QLabel* editorLabel_ = nullptr;
    ValueGrid* editor_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* leftLabel_ = nullptr;
    QComboBox* left_ = nullptr;
    QLabel* rightLabel_ = nullptr;
    QComboBox* right_ = nullptr;
    QPushButton* cantilevers_ = nullptr;
    QLabel* summary_ = nullptr;
    bool refreshing_ = false;
    QString shownLength_;  // the length cell as shown for the one selected span (empty for several)
};

}  // namespace kirvos
