// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/supports_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

#include "report/section_writer.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/input_window_parts.h"
#include "ui/joint_dialog.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/support_piece_dialog.h"
#include "ui/ui_text.h"
#include "ui/value_grid.h"

namespace kirvos {

WindowEntry SupportsWindowEntry() { return MakeWindowEntry<TTuetFRM>(kSupportsWindow); }

namespace {

// A stored support edit redraws these windows, in this order.
const RefreshCodes kSupportRefresh{kStructurePictureWindow, kSupportsWindow, kSpanJointsWindow, kCurvesWindow};

// The help document of the supports and their joints.

// Columns of the list.
enum Column { kLetterColumn, kWidthColumn, kWhatColumn, kColumns };

// The value a button row shows while several supports are selected and nothing was chosen.
const QString kBlank = QStringLiteral(" ");

QString Whole(double value) { return QString::number(value, 'f', 0); }
QString Fraction(double value) { return QString::number(value, 'f', 2); }

QString Letter(int k) {
    return QString::fromLatin1(SupportLetter(k).data(), static_cast<int>(SupportLetter(k).size()));
}

// The number of a joint type's text in the editor's group 363; the list's texts are one further on
// in group 364. Types 7 and 8 are the overlaps of types 2 and 3, measured in millimetres.
int JointTextNumber(int type) {
    static constexpr int kNumbers[] = {1, 2, 3, 4, 5, 6, 7, 3, 4};
    return type >= 0 && type <= 8 ? kNumbers[type] : 0;
}

}  // namespace

TTuetFRM::TTuetFRM(ProjectDocument& document, TMainForm& mainForm)
    : QWidget(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TTuetFRM"));
    SetHelpDocument(kHelpSupports);
    // 250 to 450 wide; with its title bar at least 300 high.
    setMinimumSize(250, 270);
    setMaximumWidth(450);

    const ListEditorParts parts = BuildListEditorWindow(*this, QStringLiteral("SupportsLB"), kColumns, 3);
    supports_ = parts.list;
    editorLabel_ = parts.editorLabel;
    editor_ = parts.editor;
    store_ = parts.store;
    close_ = parts.close;
    help_ = parts.help;

    connect(supports_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!refreshing_) BuildEditor();
    });
    connect(supports_, &QTreeWidget::itemActivated, this, [this] { EditGridRow(*editor_, kWidthRow); });
    connect(editor_, &ValueGrid::ellipsisClicked, this, [this](int row) {
        if (row == kPieceRow) PieceButtonClick();
        if (row == kJointRow) JointButtonClick();
    });
    connect(store_, &QPushButton::clicked, this, &TTuetFRM::StoreBTNClick);
    // A width confirmed is stored at once, as Store does; Design and the other commands store a
    // piece or joint chosen and not yet stored first.
    connect(editor_, &ValueGrid::valueConfirmed, this, [this](int row) {
        if (row == kWidthRow) StoreBTNClick();
    });
    connect(&document_, &ProjectDocument::pendingEditsRequested, this, [this] {
        editor_->CommitEditor();
        if (pieceChosen_ || jointChosen_) StoreBTNClick();
    });
    connect(help_, &QPushButton::clicked, this, &TTuetFRM::HelpBTNClick);

    // The contents come with the first refresh, once the main window has registered the window.
    SetCaptions();
}

QString TTuetFRM::Caption() const { return WithoutAccelerator(document_.Text(361, 1)); }

void TTuetFRM::ApplyLanguage() {
    SetCaptions();
    Refresh();
}

void TTuetFRM::SetCaptions() {
    setWindowTitle(Caption());
    editorLabel_->setText(document_.Text(361, 2));
    store_->setText(document_.Text(361, 3));
    close_->setText(document_.Text(361, 4));
    help_->setText(document_.Text(361, 5));
    supports_->setHeaderLabels({document_.Text(366, 1), document_.Text(366, 2), document_.Text(366, 3)});
    BuildEditor();
}

void TTuetFRM::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

QString TTuetFRM::PieceText(int type, double length) const {
    switch (type) {
    case 1: return Whole(document_.Model().ShortPieceLength) + QStringLiteral(" mm");
    case 2: return Whole(length) + QStringLiteral(" mm");
    default: return QStringLiteral("--");
    }
}

QString TTuetFRM::JointText(int group, int type, double p1, double p2) const {
    const int n = JointTextNumber(type);
    if (n == 0) return QStringLiteral("?");
    // The list's texts of group 364 are one further on than the editor's of 363.
    const QString name = document_.Text(group, group == 364 ? n + 1 : n);
    switch (type) {
    case 2:
    case 3: return QStringLiteral("%1 %2*L").arg(name, Fraction(p1));
    case 4: return QStringLiteral("%1, %2*L - %3*L").arg(name, Fraction(p1), Fraction(p2));
    case 5: return QStringLiteral("%1, %2 mm - %3 mm").arg(name, Whole(p1), Whole(p2));
    case 6:
    case 7:
    case 8: return QStringLiteral("%1 %2 mm").arg(name, Whole(p1));
    default: return name;
    }
}

void TTuetFRM::Refresh() {
    const KAIKKI_data& model = document_.Model();
    const TukiVektori& table = model.Supports;
    const int count = table.Count();
    refreshing_ = true;
    {
        const QSignalBlocker blocker(supports_);
        SetLineCount(*supports_, count);
        for (int k = 0; k < count; ++k) {
            QTreeWidgetItem* item = supports_->topLevelItem(k);
            const int joint = table.Int(k, 1);
            const int piece = table.Int(k, 0);
            QString what;
            if (joint != 0) {
                what = JointText(364, joint, table.Real(k, 2), table.Real(k, 3));
            } else if (piece == 1) {
                what = QStringLiteral("%1 = %2 mm").arg(document_.Text(364, 9), Whole(model.ShortPieceLength));
            } else if (piece == 2) {
                what = QStringLiteral("%1 = %2 mm").arg(document_.Text(364, 10), Whole(table.Real(k, 1)));
            } else {
                what = document_.Text(364, 2);
            }
            item->setText(kLetterColumn, Letter(k));
            item->setText(kWidthColumn, Whole(table.Real(k, 0)));
            item->setText(kWhatColumn, what);
        }
        supports_->clearSelection();
        if (count > 0) {
            int selected = table.SelectedSupport;
            if (selected < 0 || selected >= count) {
                selected = 0;
                document_.SetViewState(Caption(), [](KAIKKI_data& m) { m.Supports.SelectedSupport = 0; }, {});
            }
            supports_->setCurrentItem(supports_->topLevelItem(selected), 0,
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    refreshing_ = false;
    BuildEditor();
}

std::vector<int> TTuetFRM::SelectedSupports() const {
    std::vector<int> selected;
    for (int k = 0; k < supports_->topLevelItemCount(); ++k) {
        if (supports_->topLevelItem(k)->isSelected()) selected.push_back(k);
    }
    return selected;
}

void TTuetFRM::BuildEditor() {
    edit_ = SupportEdit{};
    shownWidth_.clear();
    pieceChosen_ = false;
    jointChosen_ = false;
    const std::vector<int> selected = SelectedSupports();
    QStringList widths{"50", "100", "150", "200"};
    if (selected.size() > 1) widths << kBlank;
    editor_->ClearRows();
    editor_->AddRow(document_.Text(362, 1), kBlank, ValueGrid::RowKind::PickList, widths);
    editor_->AddRow(document_.Text(362, 2), kBlank, ValueGrid::RowKind::Button);
    editor_->AddRow(document_.Text(362, 3), kBlank, ValueGrid::RowKind::Button);
    for (int row = kWidthRow; row <= kJointRow; ++row) editor_->SetRowHint(row, document_.Text(365, row + 1));
    if (selected.size() != 1) return;
    const int s = selected.front();
    const TukiVektori& table = document_.Model().Supports;
    edit_.Width = table.Real(s, 0);
    edit_.PieceType = table.Int(s, 0);
    edit_.PieceLength = table.Real(s, 1);
    edit_.JointType = table.Int(s, 1);
    edit_.P1 = table.Real(s, 2);
    edit_.P2 = table.Real(s, 3);
    edit_.P3 = table.Real(s, 4);
    editor_->SetValue(kWidthRow, Whole(edit_.Width));
    shownWidth_ = editor_->Value(kWidthRow);
    editor_->SetValue(kPieceRow, PieceText(edit_.PieceType, edit_.PieceLength));
    editor_->SetValue(kJointRow, JointText(363, edit_.JointType, edit_.P1, edit_.P2));
    if (table.SelectedSupport != s) {
        document_.SetViewState(Caption(), [s](KAIKKI_data& m) { m.Supports.SelectedSupport = s; }, {});
    }
}

void TTuetFRM::PieceButtonClick() {
    TTukipalaFRM dialog(document_, edit_, this);
    mainForm_.Prompts().modal(dialog);
    if (dialog.result() == QDialog::Accepted) pieceChosen_ = true;
    if (edit_.PieceType >= 0) editor_->SetValue(kPieceRow, PieceText(edit_.PieceType, edit_.PieceLength));
}

void TTuetFRM::JointButtonClick() {
    TJatkosFRM dialog(document_, edit_, TJatkosFRM::kSupportJoints, this);
    mainForm_.Prompts().modal(dialog);
    if (dialog.result() == QDialog::Accepted) jointChosen_ = true;
    if (edit_.JointType >= 0) editor_->SetValue(kJointRow, JointText(363, edit_.JointType, edit_.P1, edit_.P2));
}

void TTuetFRM::StoreBTNClick() {
    editor_->CommitEditorQuietly();
    const std::vector<int> selected = SelectedSupports();
    if (selected.empty()) return;
    const bool several = selected.size() > 1;
    SupportEdit edit = edit_;

    const QString width = editor_->Value(kWidthRow);
    edit.Width = -1.0;
    // The width as shown (rounded to whole millimetres) is the stored one: left as it is.
    const bool untouched = !shownWidth_.isEmpty() && width == shownWidth_;
    if (!untouched && !(several && width.trimmed().isEmpty())) {
        double value = 0.0;
        if (const int status = ParseField(width, value, kMinWidth, kMaxWidth); status != 0) {
            // Refused: the editor shows the stored support again.
            document_.RefuseTypedValue();
            BuildEditor();
            ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                             RefusalMessage(document_, document_.Text(362, 1), width, status,
                                            MillimetreRange(kMinWidth, kMaxWidth)));
            return;
        }
        edit.Width = value;
    }
    if (editor_->Value(kPieceRow) == kBlank && several) {
        edit.PieceType = -1;
        edit.PieceLength = -1.0;
    }
    if (editor_->Value(kJointRow) == kBlank && several) edit.JointType = -1;

    const TukiVektori& table = document_.Model().Supports;
    const auto inner = [&](int k) { return k > 0 && k < table.Count() - 1; };
    // A joint goes on inner supports only: chosen for end supports alone, it cannot be stored.
    if (edit.JointType > 0 && std::none_of(selected.begin(), selected.end(), inner)) {
        document_.RefuseTypedValue();
        ShowInputMessage(this, QMessageBox::Critical, document_.Text(111, 1), document_.Text(367, 1));
        return;
    }
    // A support carries a joint or a piece. A piece chosen here gives way to a joint chosen with it,
    // but where every selected support keeps a joint the piece could go nowhere: say so.
    if (pieceChosen_ && edit.PieceType > 0 && !(jointChosen_ && edit.JointType > 0)) {
        const auto keepsJoint = [&](int k) {
            return (edit.JointType >= 0 && inner(k) ? edit.JointType : table.Int(k, 1)) > 0;
        };
        if (std::all_of(selected.begin(), selected.end(), keepsJoint)) {
            document_.RefuseTypedValue();
            ShowInputMessage(this, QMessageBox::Critical, document_.Text(111, 1),
                             FormatText(document_.Text(367, 2), Letter(selected.front())));
            return;
        }
    }
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { StoreSupportEdit(m, selected, edit); }, kSupportRefresh);
}

void TTuetFRM::HelpBTNClick() { mainForm_.ShowHelp(HelpDocument()); }

}  // namespace kirvos
