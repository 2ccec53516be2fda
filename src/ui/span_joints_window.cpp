// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/span_joints_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/input_window_parts.h"
#include "ui/joint_dialog.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"
#include "ui/value_grid.h"

namespace kirvos {

// The entry through which the main window creates this window under kSpanJointsWindow.
WindowEntry SpanJointsWindowEntry() { return MakeWindowEntry<TAukkoJatkosFRM>(kSpanJointsWindow); }

namespace {

// A stored span joint redraws these windows, in this order.
const RefreshCodes kSpanJointRefresh{kStructurePictureWindow, kSupportsWindow, kSpanJointsWindow, kCurvesWindow};

// The help document of the joints.

enum Column { kSpanColumn, kJointColumn, kColumns };

// The editor row's value while no joint is shown. StoreBTNClick compares against it to find an
// untouched row when several spans are selected.
const QString kBlank = QStringLiteral(" ");

// Whole millimetres: 1234.6 gives "1235".
QString Whole(double value) { return QString::number(value, 'f', 0); }

// The message of a refused joint, by reason: text (566, n), naming the span where it has "%s".
int RefusalText(SpanJointRefusal refusal) {
    // Maps each refusal to a line of text group 566; None maps to 0.
    switch (refusal) {
    case SpanJointRefusal::ClosedOnBothSides: return 1;
    case SpanJointRefusal::TooFewSpans: return 2;
    case SpanJointRefusal::DoesNotFit: return 3;
    case SpanJointRefusal::None: break;
    }
    return 0;
}

}  // namespace

TAukkoJatkosFRM::TAukkoJatkosFRM(ProjectDocument& document, TMainForm& mainForm)
    : QWidget(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TAukkoJatkosFRM"));
    SetHelpDocument(kHelpSpanJoints);
    // 200 to 300 wide; with its title bar at least 300 high.
    setMinimumSize(200, 270);
    setMaximumWidth(300);

    // A two-column list (span and joint) above a one-row value editor, with Store, Close and Help
    // buttons.
    const ListEditorParts parts = BuildListEditorWindow(*this, QStringLiteral("SpanJointsLB"), kColumns, 1);
    spans_ = parts.list;
    editorLabel_ = parts.editorLabel;
    editor_ = parts.editor;
    store_ = parts.store;
    close_ = parts.close;
    help_ = parts.help;

    connect(spans_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // During Refresh, selection changes are ignored, and the editor is built once at its end.
        if (!refreshing_) BuildEditor();
    });
    // A double click or Enter on a span opens the joint dialog (a single click only selects, even
    // where the desktop activates items with one click).
    connect(spans_, &QTreeWidget::itemDoubleClicked, this, [this] { JointButtonClick(); });
    spans_->installEventFilter(this);
    connect(editor_, &ValueGrid::ellipsisClicked, this, [this] { JointButtonClick(); });
    connect(store_, &QPushButton::clicked, this, &TAukkoJatkosFRM::StoreBTNClick);
    // Design and the other commands store a joint chosen and not yet stored first.
    connect(&document_, &ProjectDocument::pendingEditsRequested, this, [this] {
        // Only a joint accepted in the dialog counts as chosen; without one, nothing is stored
        // here.
        if (jointChosen_) StoreBTNClick();
    });
    connect(help_, &QPushButton::clicked, this, &TAukkoJatkosFRM::HelpBTNClick);

    // The contents come with the first refresh, once the main window has registered the window.
    SetCaptions();
}

// Also passed as the first argument of every Edit and SetViewState call made from this window.
QString TAukkoJatkosFRM::Caption() const { return WithoutAccelerator(document_.Text(561, 1)); }

void TAukkoJatkosFRM::ApplyLanguage() {
    SetCaptions();
    Refresh();
}

void TAukkoJatkosFRM::SetCaptions() {
    setWindowTitle(Caption());
    spans_->setHeaderLabels({document_.Text(561, 2), document_.Text(561, 3)});
    editorLabel_->setText(document_.Text(561, 4));
    store_->setText(document_.Text(561, 6));
    close_->setText(document_.Text(561, 7));
    help_->setText(document_.Text(561, 8));
    // The editor's row caption and hint are language texts too, so the editor is rebuilt with the
    // captions.
    BuildEditor();
}

bool TAukkoJatkosFRM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spans_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && spans_->currentItem() != nullptr) {
            JointButtonClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TAukkoJatkosFRM::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

// The joint type selects the text. 0: text (group, first). 1: the "from right" text with p1. 2:
// the "from left" text with p1. 3: both. For example, type 3 with p1 1200 and p2 800 gives
// "<first+2> 1200 mm, <first+1> 800 mm". Any other type gives "?".
QString TAukkoJatkosFRM::JointText(int group, int first, int type, double p1, double p2) const {
    const QString fromRight = document_.Text(group, first + 1);
    const QString fromLeft = document_.Text(group, first + 2);
    switch (type) {
    case 0: return document_.Text(group, first);
    case 1: return QStringLiteral("%1 %2 mm").arg(fromRight, Whole(p1));
    case 2: return QStringLiteral("%1 %2 mm").arg(fromLeft, Whole(p1));
    case 3: return QStringLiteral("%1 %2 mm, %3 %4 mm").arg(fromLeft, Whole(p1), fromRight, Whole(p2));
    default: return QStringLiteral("?");
    }
}

void TAukkoJatkosFRM::Refresh() {
    const JanneVektori& table = document_.Model().Spans;
    // The listed spans are records 1 to Count-2 of the span table. A table with 5 records lists 3
    // spans, and one with fewer than 2 records lists none.
    const int count = std::max(table.Count() - 2, 0);
    refreshing_ = true;
    {
        // The blocker silences the list's signals while its rows and selection are rewritten.
        const QSignalBlocker blocker(spans_);
        SetLineCount(*spans_, count);
        for (int k = 1; k <= count; ++k) {
            QTreeWidgetItem* item = spans_->topLevelItem(k - 1);
            item->setText(kSpanColumn, QString::number(k));
            item->setText(kJointColumn, JointText(563, 1, table.Int(k, 1), table.Real(k, 2), table.Real(k, 3)));
        }
        spans_->clearSelection();
        if (count > 0) {
            int selected = table.SelectedSpanJoint;
            // A stored selection outside 1 to count, for example after spans were removed, falls
            // back to span 1, and the model's view state is set to match.
            if (selected < 1 || selected > count) {
                selected = 1;
                document_.SetViewState(Caption(), [](KAIKKI_data& m) { m.Spans.SelectedSpanJoint = 1; }, {});
            }
            spans_->setCurrentItem(spans_->topLevelItem(selected - 1), 0,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    refreshing_ = false;
    // Built after refreshing_ is cleared, so that this call does the work.
    BuildEditor();
}

std::vector<int> TAukkoJatkosFRM::SelectedSpans() const {
    std::vector<int> selected;
    for (int i = 0; i < spans_->topLevelItemCount(); ++i) {
        // Span numbers are 1-based, matching the table's records.
        if (spans_->topLevelItem(i)->isSelected()) selected.push_back(i + 1);
    }
    return selected;
}

void TAukkoJatkosFRM::BuildEditor() {
    // Reset first, so a joint chosen for an earlier selection can never be stored for a new one.
    edit_ = SupportEdit{};
    jointChosen_ = false;
    const std::vector<int> selected = SelectedSpans();
    editor_->ClearRows();
    editor_->AddRow(document_.Text(562, 1), kBlank, ValueGrid::RowKind::Button);
    editor_->SetRowHint(0, document_.Text(564, 1));
    // With no span or several spans selected, the row stays blank until a joint is chosen in the
    // dialog.
    if (selected.size() != 1) return;
    const int k = selected.front();
    const JanneVektori& table = document_.Model().Spans;
    edit_.JointType = table.Int(k, 1);
    edit_.P1 = table.Real(k, 2);
    edit_.P2 = table.Real(k, 3);
    edit_.P3 = table.Real(k, 4);
    editor_->SetValue(0, JointText(562, 3, edit_.JointType, edit_.P1, edit_.P2));
    // The view state is written only when the selected span differs from the stored one.
    if (table.SelectedSpanJoint != k) {
        document_.SetViewState(Caption(), [k](KAIKKI_data& m) { m.Spans.SelectedSpanJoint = k; }, {});
    }
}

void TAukkoJatkosFRM::JointButtonClick() {
    TJatkosFRM dialog(document_, edit_, TJatkosFRM::kSpanJoints, this);
    mainForm_.Prompts().modal(dialog);
    // Only an accepted dialog marks the joint for storing by pendingEditsRequested.
    if (dialog.result() == QDialog::Accepted) jointChosen_ = true;
    // The dialog's choice is shown using texts of group 565.
    if (edit_.JointType >= 0) editor_->SetValue(0, JointText(565, 1, edit_.JointType, edit_.P1, edit_.P2));
}

void TAukkoJatkosFRM::StoreBTNClick() {
    // A value still being typed in the editor is committed first, so Value(0) reflects it.
    editor_->CommitEditorQuietly();
    const std::vector<int> selected = SelectedSpans();
    if (selected.empty()) return;
    SupportEdit edit = edit_;
    // When several spans are selected and no joint was chosen, the row is still blank, and nothing
    // is stored.
    if (editor_->Value(0) == kBlank && selected.size() > 1) edit.JointType = -1;
    if (edit.JointType < 0) return;

    // All or nothing: a joint refused in any selected span leaves every span as it was.
    SpanJointOutcome outcome;
    // One edit stores the joint into every selected span; the outcome is captured by reference,
    // and the windows in kSpanJointRefresh are redrawn.
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { outcome = StoreSpanJoints(m, selected, edit); }, kSpanJointRefresh);
    if (outcome.refusal == SpanJointRefusal::None) return;
    // Refused: the editor shows the span's stored joint again.
    document_.RefuseTypedValue();
    BuildEditor();
    QString text = document_.Text(566, RefusalText(outcome.refusal));
    // A "%s" in the message is replaced by the number of the span that refused the joint.
    if (text.contains(QLatin1String("%s"))) text = FormatText(text, QString::number(outcome.span));
    ShowInputMessage(this, QMessageBox::Critical, document_.Text(111, 1), text);
}

// Help goes through the main window rather than opening from this window.
void TAukkoJatkosFRM::HelpBTNClick() { mainForm_.ShowHelp(HelpDocument()); }

}  // namespace kirvos
