// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spans_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "project/structure_edits.h"
#include "report/section_writer.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/input_window_parts.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"
#include "ui/value_grid.h"

namespace kirvos {

// Pairs TJanneIkkunaFRM with the kSpansWindow code through MakeWindowEntry.
WindowEntry SpansWindowEntry() { return MakeWindowEntry<TJanneIkkunaFRM>(kSpansWindow); }

namespace {

// Every change of the spans redraws these windows, in this order.
const RefreshCodes kSpanChangeRefresh{kStructurePictureWindow, kSpansWindow, kSupportsWindow,
                                      kSpanJointsWindow,       kLoadsWindow, kCurvesWindow};
// The same windows as kSpanChangeRefresh except kSpanJointsWindow: a cantilever change touches
// only the first and the last record, and the span joints window lists only the inner spans.
const RefreshCodes kCantileverRefresh{kStructurePictureWindow, kSpansWindow, kSupportsWindow, kLoadsWindow,
                                      kCurvesWindow};

// The first and the last span may be as short as this, mm: a span needs some length.
constexpr double kMinEndSpan = kEndSpanRange.min;

// Whole millimetres without decimals, for example 2999.6 gives "3000". The window shows values and
// compares typed text with stored values in this form, so those comparisons work on rounded
// millimetres.
QString Millimetres(double value) { return QString::number(value, 'f', 0); }

// The message naming the loads a change of the spans removed: one line per load, as the loads
// window lists it ("Snow, surface load: support B 3000 mm").
QString RemovedLoadsMessage(const ProjectDocument& document, const RemovedLoads& removed) {
    // The heading text comes first; each removed load then adds one line below it.
    QString text = document.Text(651, 3);
    for (const RemovedLoad& load : removed) {
        // Kinds 0 to 2 have their own texts 1 to 3. Higher kinds share text 4 followed by a
        // number: kind 3 gives text 4 with "1", and kind 4 gives it with "2".
        const QString kind = load.Kind < 3 ? document.Text(383, load.Kind + 1)
                                           : QStringLiteral("%1 %2").arg(document.Text(383, 4)).arg(load.Kind - 2);
        // Type 1 takes text 6 and any other type takes text 5.
        const QString type = document.Text(383, load.Type == 1 ? 6 : 5);
        // The letter comes as a string_view, so it is converted with its explicit size rather than
        // read up to a terminating zero.
        const std::string_view letter = SupportLetter(load.Support);
        text += QStringLiteral("\n%1, %2: %3 %4 %5 mm")
                    .arg(kind, type, document.Text(383, 7), QString::fromLatin1(letter.data(), static_cast<int>(letter.size())),
                         Millimetres(load.X1));
    }
    return text;
}

// Auto-default is off, so focusing the button does not make it the one that Enter presses.
QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TJanneIkkunaFRM::TJanneIkkunaFRM(ProjectDocument& document, TMainForm& mainForm)
    : QWidget(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TJanneIkkunaFRM"));
    SetHelpDocument(kHelpSpans);
    setMinimumSize(240, 330);

    spansLabel_ = new QLabel(this);
    spansLabel_->setObjectName(QStringLiteral("SpansLBL"));
    spans_ = new QListWidget(this);
    spans_->setObjectName(QStringLiteral("SpansLB"));
    // Several spans may be selected together for Change and Delete; with more than one selected,
    // the length cell stays blank.
    spans_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    spansLabel_->setBuddy(spans_);

    editorLabel_ = new QLabel(this);
    editorLabel_->setObjectName(QStringLiteral("LengthLBL"));
    editor_ = new ValueGrid(this);
    editor_->setObjectName(QStringLiteral("ValueListEditor1"));
    // The editor is exactly one row high, so it needs no vertical scroll bar.
    editor_->setFixedHeight(editor_->RowsHeight(1));
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editorLabel_->setBuddy(editor_);

    add_ = Button(this, "AddBTN");
    change_ = Button(this, "ChangeBTN");
    delete_ = Button(this, "DeleteBTN");

    leftLabel_ = new QLabel(this);
    leftLabel_->setObjectName(QStringLiteral("LeftCantileverLBL"));
    // The pick-list values of both cantilever boxes, in mm. A user may type other values, which
    // CantileversBTNClick checks.
    const QStringList cantilevers{"0", "75", "100", "150", "200", "600", "1000", "1200"};
    left_ = MakeNumberBox(this, QStringLiteral("LeftCantileverCB"), cantilevers);
    leftLabel_->setBuddy(left_);
    rightLabel_ = new QLabel(this);
    rightLabel_->setObjectName(QStringLiteral("RightCantileverLBL"));
    right_ = MakeNumberBox(this, QStringLiteral("RightCantileverCB"), cantilevers);
    rightLabel_->setBuddy(right_);
    cantilevers_ = Button(this, "CantileversBTN");

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("SummaryLBL"));
    summary_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(change_);
    buttons->addWidget(delete_);
    auto* cantileverGrid = new QGridLayout;
    cantileverGrid->addWidget(leftLabel_, 0, 0);
    cantileverGrid->addWidget(left_, 0, 1);
    cantileverGrid->addWidget(rightLabel_, 1, 0);
    cantileverGrid->addWidget(right_, 1, 1);
    cantileverGrid->addWidget(cantilevers_, 2, 0, 1, 2, Qt::AlignRight);
    cantileverGrid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(spansLabel_);
    layout->addWidget(spans_, 1);
    layout->addWidget(editorLabel_);
    layout->addWidget(editor_);
    layout->addLayout(buttons);
    layout->addSpacing(6);
    layout->addLayout(cantileverGrid);
    layout->addWidget(summary_);

    setTabOrder(spans_, editor_);
    setTabOrder(editor_, add_);
    setTabOrder(add_, change_);
    setTabOrder(change_, delete_);
    setTabOrder(delete_, left_);
    setTabOrder(left_, right_);
    setTabOrder(right_, cantilevers_);

    // Refresh selects a line itself and then calls ShowSelected once. The guard keeps the
    // selection changes made during that rebuild from writing the selected span to the view state
    // partway through.
    connect(spans_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!refreshing_) ShowSelected();
    });
    // A click or Enter on a span hands the focus to the length editor.
    connect(spans_, &QListWidget::itemClicked, this, [this] { EditGridRow(*editor_, 0); });
    connect(spans_, &QListWidget::itemActivated, this, [this] { EditGridRow(*editor_, 0); });
    connect(add_, &QPushButton::clicked, this, &TJanneIkkunaFRM::AddBTNClick);
    connect(change_, &QPushButton::clicked, this, &TJanneIkkunaFRM::ChangeBTNClick);
    connect(delete_, &QPushButton::clicked, this, &TJanneIkkunaFRM::DeleteBTNClick);
    connect(cantilevers_, &QPushButton::clicked, this, &TJanneIkkunaFRM::CantileversBTNClick);
    // A confirmed value is stored at once: the length as Change does, a cantilever (Enter, leaving
    // the box, or a pick from its list) as Change cantilevers does.
    connect(editor_, &ValueGrid::valueConfirmed, this, [this] {
        // The selection check comes first so that confirming the cell with no span selected does
        // nothing.
        if (!refreshing_ && !SelectedSpans().empty()) ChangeBTNClick();
    });
    for (QComboBox* box : {left_, right_}) {
        // Enter can fire both editingFinished and activated for one edit. After the first one
        // stores the values, CantileversTyped returns false, so the second does nothing.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            if (!refreshing_ && CantileversTyped()) CantileversBTNClick();
        });
        connect(box, &QComboBox::activated, this, [this] {
            if (!refreshing_ && CantileversTyped()) CantileversBTNClick();
        });
    }
    // Whenever the document asks for pending edits, typed lengths and cantilevers go into the
    // model first.
    connect(&document_, &ProjectDocument::pendingEditsRequested, this, &TJanneIkkunaFRM::CommitTypedValues);

    // The contents come with the first refresh, once the main window has registered the window.
    SetCaptions();
}

// The caption without its accelerator also names every command and view-state change this window
// makes.
QString TJanneIkkunaFRM::Caption() const { return WithoutAccelerator(document_.Text(341, 1)); }

// Captions come first, because Refresh builds the list lines and the summary from texts of the new
// language.
void TJanneIkkunaFRM::ApplyLanguage() {
    SetCaptions();
    Refresh();
}

void TJanneIkkunaFRM::SetCaptions() {
    setWindowTitle(Caption());
    spansLabel_->setText(document_.Text(341, 2));
    editorLabel_->setText(document_.Text(341, 3));
    add_->setText(document_.Text(341, 4));
    change_->setText(document_.Text(341, 5));
    delete_->setText(document_.Text(341, 6));
    leftLabel_->setText(document_.Text(341, 7));
    rightLabel_->setText(document_.Text(341, 8));
    cantilevers_->setText(document_.Text(341, 9));
    // The one row of the length, keeping what it shows.
    editor_->CommitEditorQuietly();
    // On the first call, from the constructor, there is no row yet, so the value starts empty.
    const QString length = editor_->rowCount() > 0 ? editor_->Value(0) : QString();
    editor_->ClearRows();
    editor_->AddRow(document_.Text(343, 1), length, ValueGrid::RowKind::PickList,
                    {"1000", "2000", "3000", "4000", "5000", "6000"});
}

void TJanneIkkunaFRM::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

void TJanneIkkunaFRM::hideEvent(QHideEvent* event) {
    CommitTypedValues();
    QWidget::hideEvent(event);
}

// The length goes through the editor's own commit, but the cantilevers are stored only when their
// boxes differ from the model. Hiding an unchanged window therefore adds no command.
void TJanneIkkunaFRM::CommitTypedValues() {
    editor_->CommitEditor();
    if (CantileversTyped()) CantileversBTNClick();
}

// With fewer than two records there are no cantilever records to compare. The comparison uses
// rounded text, so a stored 150.0 matches a box holding " 150 ".
bool TJanneIkkunaFRM::CantileversTyped() const {
    const JanneVektori& table = document_.Model().Spans;
    if (table.Count() < 2) return false;
    return left_->currentText().trimmed() != Millimetres(table.Real(0, 0)) ||
           right_->currentText().trimmed() != Millimetres(table.Real(table.Count() - 1, 0));
}

// Refresh runs before the modal message, so the boxes and the cell already show the stored values
// while the message is open.
void TJanneIkkunaFRM::Refuse(const QString& text) {
    document_.RefuseTypedValue();
    Refresh();
    Message(QMessageBox::Question, text);
}

// Record 0 and the last record hold the cantilevers, and the list shows records 1 to Count - 2.
// For example, 5 records give 3 lines, and line "1" is record 1. Fewer than 2 records give an
// empty list.
void TJanneIkkunaFRM::Refresh() {
    const JanneVektori& table = document_.Model().Spans;
    const int count = std::max(table.Count() - 2, 0);
    refreshing_ = true;
    {
        // Blocking signals stops the line rebuild and the reselection from reaching ShowSelected
        // through itemSelectionChanged.
        const QSignalBlocker blocker(spans_);
        SetLineCount(*spans_, count);
        const QString word = document_.Text(342, 1);
        for (int k = 1; k <= count; ++k) {
            spans_->item(k - 1)->setText(
                QStringLiteral("%1 %2 = %3 mm").arg(word).arg(k).arg(Millimetres(table.Real(k, 0))));
        }
        spans_->clearSelection();
        if (count > 0) {
            // A stored selection outside the list, such as span 4 after a delete leaves 3 spans,
            // falls back to span 1. That choice is written back as view state, not as an edit.
            int selected = table.SelectedSpan;
            if (selected < 1 || selected > count) {
                selected = 1;
                document_.SetViewState(Caption(), [](KAIKKI_data& m) { m.Spans.SelectedSpan = 1; }, {});
            }
            spans_->setCurrentRow(selected - 1, QItemSelectionModel::ClearAndSelect);
        }
    }
    refreshing_ = false;
    ShowSelected();

    // An empty table shows both cantilevers as 0, and the summary then adds no cantilever text.
    const double left = table.Count() > 0 ? table.Real(0, 0) : 0.0;
    const double right = table.Count() > 0 ? table.Real(table.Count() - 1, 0) : 0.0;
    left_->setEditText(Millimetres(left));
    right_->setEditText(Millimetres(right));

    // Text 6 follows when both cantilevers are set, text 5 when just one is set, and nothing when
    // there are none.
    QString summary = QStringLiteral("%1 (%2 %3)").arg(document_.Text(342, 3)).arg(count).arg(document_.Text(342, 4));
    if (left > 0 && right > 0) {
        summary += QStringLiteral(" + %1 =").arg(document_.Text(342, 6));
    } else if (left > 0 || right > 0) {
        summary += QStringLiteral(" + %1 =").arg(document_.Text(342, 5));
    } else {
        summary += QStringLiteral(" =");
    }
    // When the label wraps, "= total mm" goes to the next line together.
    summary += QStringLiteral("\u00a0%1\u00a0mm").arg(Millimetres(table.TotalLength()));
    summary_->setText(summary);
}

// List row r shows record r + 1, so rows 0 and 2 give {1, 3}.
std::vector<int> TJanneIkkunaFRM::SelectedSpans() const {
    std::vector<int> lines;
    for (int row = 0; row < spans_->count(); ++row) {
        if (spans_->item(row)->isSelected()) lines.push_back(row + 1);
    }
    return lines;
}

void TJanneIkkunaFRM::ShowSelected() {
    const std::vector<int> lines = SelectedSpans();
    // Clearing first means that, with no span or several spans selected, ChangeBTNClick cannot
    // skip the edit on a stale shown length.
    shownLength_.clear();
    if (lines.size() != 1) {
        editor_->SetValue(0, QString());
        return;
    }
    const int line = lines.front();
    editor_->SetValue(0, Millimetres(document_.Model().Spans.Real(line, 0)));
    shownLength_ = editor_->Value(0);
    // The view state is written only when the selection differs, so a plain refresh does not write
    // it again.
    if (document_.Model().Spans.SelectedSpan != line) {
        document_.SetViewState(Caption(), [line](KAIKKI_data& m) { m.Spans.SelectedSpan = line; }, {});
    }
}

void TJanneIkkunaFRM::Message(QMessageBox::Icon icon, const QString& text) {
    ShowInputMessage(this, icon, document_.Text(111, 1), text);
}

void TJanneIkkunaFRM::ChangeBTNClick() {
    editor_->CommitEditorQuietly();
    const QString text = editor_->Value(0);
    const std::vector<int> lines = SelectedSpans();
    if (lines.empty()) return;
    // The length as shown (rounded to whole millimetres) is the stored one: nothing to change.
    if (!shownLength_.isEmpty() && text == shownLength_) return;
    // A span between two others needs room for its supports; the first and the last may be short.
    const int count = spans_->count();
    const bool inner =
        std::any_of(lines.begin(), lines.end(), [count](int line) { return line != 1 && line != count; });
    const double min = inner ? kMinInnerSpan : kMinEndSpan;
    double length = 0.0;
    // A nonzero status means the text was refused. The message names the label, the typed text and
    // the allowed range.
    if (const int status = ParseField(text, length, min, kMaxLength); status != 0) {
        Refuse(RefusalMessage(document_, editorLabel_->text(), text, status, MillimetreRange(min, kMaxLength)));
        return;
    }
    // The length each selected span has already: nothing to change (the sheet layout stays).
    const JanneVektori& table = document_.Model().Spans;
    // The parsed length is compared exactly with each stored length. Only when every selected span
    // already has it is nothing done.
    if (std::all_of(lines.begin(), lines.end(), [&](int line) { return table.Real(line, 0) == length; })) return;
    RemovedLoads removed;
    // ChangeSpanLengths fills removed inside this one command, and the removed loads are reported
    // after Edit returns.
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { ChangeSpanLengths(m, lines, length, &removed); }, kSpanChangeRefresh);
    TellRemovedLoads(removed);
}

void TJanneIkkunaFRM::TellRemovedLoads(const RemovedLoads& removed) {
    if (!removed.empty()) Message(QMessageBox::Information, RemovedLoadsMessage(document_, removed));
}

// A new span is always checked against kMinInnerSpan. Unlike Change, a refusal here uses Message
// without Refuse, so the typed text stays in the cell.
void TJanneIkkunaFRM::AddBTNClick() {
    double length = 0.0;
    editor_->CommitEditorQuietly();
    if (const int status = ParseField(editor_->Value(0), length, kMinInnerSpan, kMaxLength); status != 0) {
        Message(QMessageBox::Question, RefusalMessage(document_, editorLabel_->text(), editor_->Value(0), status,
                                                      MillimetreRange(kMinInnerSpan, kMaxLength)));
        return;
    }
    // Count - 2 is the number of spans, so an add is refused once that number reaches kMaxSpans.
    if (document_.Model().Spans.Count() - 2 >= kMaxSpans) {
        Message(QMessageBox::Critical, document_.Text(344, 1));
        return;
    }
    RemovedLoads removed;
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { AddSpan(m, length, &removed); }, kSpanChangeRefresh);
    TellRemovedLoads(removed);
}

void TJanneIkkunaFRM::DeleteBTNClick() {
    editor_->CommitEditorQuietly();
    const std::vector<int> lines = SelectedSpans();
    if (lines.empty()) return;
    // Deleting every span is refused. The span windows are then redrawn through the document with
    // the same refresh list a change uses, but without a command.
    if (static_cast<int>(lines.size()) >= spans_->count()) {
        Message(QMessageBox::Question, document_.Text(345, 1));
        document_.ListRefresh(kSpanChangeRefresh);
        document_.RefreshWindows();
        return;
    }
    RemovedLoads removed;
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { DeleteSpans(m, lines, &removed); }, kSpanChangeRefresh);
    TellRemovedLoads(removed);
}

// Both boxes are checked before anything is stored. If either one is refused, neither cantilever
// changes.
void TJanneIkkunaFRM::CantileversBTNClick() {
    editor_->CommitEditorQuietly();
    double lengths[2] = {0.0, 0.0};
    const QComboBox* boxes[2] = {left_, right_};
    const QLabel* labels[2] = {leftLabel_, rightLabel_};
    for (int i = 0; i < 2; ++i) {
        // None (0) or at least kMinCantilever.
        int status = ParseField(boxes[i]->currentText(), lengths[i], 0.0, kMaxLength);
        // ParseField accepts anything from 0 to kMaxLength, so a length above zero but below
        // kMinCantilever is turned into a refusal here with status -2.
        if (status == 0 && lengths[i] > 0 && lengths[i] < kMinCantilever) status = -2;
        if (status != 0) {
            Refuse(RefusalMessage(document_, labels[i]->text(), boxes[i]->currentText(), status,
                                  QStringLiteral("0, %1").arg(MillimetreRange(kMinCantilever, kMaxLength))));
            return;
        }
    }
    const JanneVektori& table = document_.Model().Spans;
    // When both cantilevers equal the stored ones, no command is made. A table with fewer than 2
    // records always goes on to the edit.
    if (table.Count() >= 2 && table.Real(0, 0) == lengths[0] && table.Real(table.Count() - 1, 0) == lengths[1]) return;
    RemovedLoads removed;
    document_.Edit(
        Caption(), [&](KAIKKI_data& m) { ChangeCantilevers(m, lengths[0], lengths[1], &removed); }, kCantileverRefresh);
    TellRemovedLoads(removed);
}

}  // namespace kirvos
