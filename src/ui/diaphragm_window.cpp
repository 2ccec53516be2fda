// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/diaphragm_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

#include "project/data_path.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

WindowEntry DiaphragmWindowEntry() { return MakeWindowEntry<TLevyvaikutusFRM>(0, {MainCommand::Diaphragm}); }

namespace {


// DiaphragmParameters keys.
constexpr int kArrangementKey = 1;
constexpr int kFlangeSupportedKey = 2;
constexpr int kMaximumLoadKey = 3;

// The six fields Edit1 ... Edit6: key, range on input and decimals shown.
struct Field {
    int key;
    double min;
    double max;
    int decimals;
};
// One entry per edit, in the order Edit1 to Edit6 and labels 2 to 7. min and max bound ParseField
// and the refusal's range; decimals sets how FormatNumber shows the value.
constexpr Field kFields[6] = {
    {11, 0.0, 200000.0, 0},  // building width B, mm
    {12, 0.0, 200000.0, 0},  // building length L, mm
    {21, 0.0, 100.0, 2},     // horizontal line load W1 along L, kN/m
    {22, 0.0, 100.0, 2},     // horizontal line load W2 along B, kN/m
    {23, 0.0, 10.0, 2},      // partial factor of the horizontal loads
    {31, 0.0, 10000.0, 1},   // allowed lateral deflection, mm
};
// These index kFields and edits_ for the two dimensions that ShowArrangement can fix to the spans'
// inner length.
constexpr int kWidthField = 0;
constexpr int kLengthField = 1;

// Stores a value under its key; a key the project lacks (a project file without it) is added, so
// a value typed in the window is never dropped.
void Store(DOFlukuparivektori& parameters, int key, double value) {
    double old = 0.0;
    // The value Find returns is not used; Find only decides between replacing the value and adding
    // the key.
    if (parameters.Find(key, old)) {
        parameters.Set(key, value);
    } else {
        parameters.Add(key, value);
    }
}

}  // namespace

// Label i + 1 is the buddy of edit i, and label 0 of the arrangement list. ApplyLanguage runs last
// so every text is set before the first show.
TLevyvaikutusFRM::TLevyvaikutusFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TLevyvaikutusFRM"));
    SetHelpDocument(kHelpDiaphragm);
    for (int i = 0; i < 7; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    arrangementBox_ = new QComboBox(this);
    arrangementBox_->setObjectName(QStringLiteral("ComboBox1"));
    labels_[0]->setBuddy(arrangementBox_);
    for (int i = 0; i < 6; ++i) {
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits_[i]->setAlignment(Qt::AlignRight);
        edits_[i]->setMaximumWidth(120);
        labels_[i + 1]->setBuddy(edits_[i]);
    }
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(360, 250);
    picture_->setFrameShape(QFrame::StyledPanel);
    flangeSupported_ = new QCheckBox(this);
    flangeSupported_->setObjectName(QStringLiteral("CheckBox1"));
    maximumLoad_ = new QCheckBox(this);
    maximumLoad_->setObjectName(QStringLiteral("CheckBox2"));
    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* arrangement = new QHBoxLayout;
    arrangement->addWidget(labels_[0]);
    arrangement->addWidget(arrangementBox_, 1);
    auto* fields = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        fields->addWidget(labels_[i + 1], i, 0);
        fields->addWidget(edits_[i], i, 1);
    }
    // Row 6 is an empty 6-pixel gap before the check boxes, and row 9's stretch pushes the rows
    // upwards.
    fields->setRowMinimumHeight(6, 6);
    fields->addWidget(flangeSupported_, 7, 0, 1, 2);
    fields->addWidget(maximumLoad_, 8, 0, 1, 2);
    fields->setRowStretch(9, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(picture_);
    body->addSpacing(8);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arrangement);
    layout->addLayout(body, 1);
    layout->addLayout(buttons.row);

    connect(arrangementBox_, &QComboBox::currentIndexChanged, this, &TLevyvaikutusFRM::ComboBox1Change);
    connect(ok_, &QPushButton::clicked, this, &TLevyvaikutusFRM::OkBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TLevyvaikutusFRM::CancelBTNClick);
    connect(help_, &QPushButton::clicked, this, &TLevyvaikutusFRM::OhjeBTNClick);
    ApplyLanguage();
}

void TLevyvaikutusFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(581, 1));
    // The selection is kept across the clear and refill; the blocker stops ComboBox1Change from
    // seeing the index pass through -1.
    const int index = arrangementBox_->currentIndex();
    {
        const QSignalBlocker block(arrangementBox_);
        arrangementBox_->clear();
        arrangementBox_->addItem(document_.Text(581, 2));
        arrangementBox_->addItem(document_.Text(581, 3));
        arrangementBox_->setCurrentIndex(index);
    }
    for (int i = 0; i < 7; ++i) labels_[i]->setText(document_.Text(581, 4 + i));
    flangeSupported_->setText(document_.Text(581, 11));
    maximumLoad_->setText(document_.Text(581, 12));
    ok_->setText(document_.Text(582, 1));
    cancel_->setText(document_.Text(582, 2));
    help_->setText(document_.Text(582, 3));
}

void TLevyvaikutusFRM::showEvent(QShowEvent* event) {
    // Runs before the base showEvent so the fields are filled before the dialog appears; focus
    // then goes to the arrangement list.
    FormShow();
    QDialog::showEvent(event);
    arrangementBox_->setFocus();
}

void TLevyvaikutusFRM::FormShow() {
    // All edits go to this copy. The project changes only when OkBTNClick commits it, and Cancel
    // simply drops it.
    input_ = document_.Snapshot();
    const DOFlukuparivektori& parameters = input_.DiaphragmParameters;
    ApplyLanguage();
    arrangement_ = parameters.RoundedValue(kArrangementKey);
    {
        // An arrangement the list does not hold (only a project file brings one) selects no entry.
        const QSignalBlocker block(arrangementBox_);
        const int index = arrangement_ - 1;
        // For example, an arrangement of 3 gives index 2; with two entries that is out of range,
        // so no entry is selected.
        arrangementBox_->setCurrentIndex(index >= 0 && index < arrangementBox_->count() ? index : -1);
    }
    flangeSupported_->setChecked(parameters.RoundedValue(kFlangeSupportedKey) == 1);
    maximumLoad_->setChecked(parameters.RoundedValue(kMaximumLoadKey) == 1);
    for (int i = 0; i < 6; ++i) {
        edits_[i]->setText(FormatNumber(parameters.Value(kFields[i].key), kFields[i].decimals));
        // Both fields are enabled first so that ShowArrangement treats them as freshly filled. It
        // then stores the fixed field's project value in heldText_ before overwriting it with the
        // inner length.
        edits_[i]->setEnabled(true);
        labels_[i + 1]->setEnabled(true);
    }
    ShowArrangement();
}

void TLevyvaikutusFRM::ComboBox1Change(int index) {
    // Entry 0 gives arrangement 1 and entry 1 gives arrangement 2.
    arrangement_ = index + 1;
    ShowArrangement();
}

void TLevyvaikutusFRM::ShowArrangement() {
    char name[32];
    // For example, arrangement 2 gives "plateforce2.bmp". If that data file is missing, the
    // previous picture stays.
    std::snprintf(name, sizeof name, "plateforce%d.bmp", arrangement_);
    const std::string path = document_.Model().DataFilePath(name);
    if (DataFileExists(path)) picture_->setPixmap(QPixmap(QString::fromStdString(path)));

    // The dimension along the sheeting is the inner length of the spans: L when the sheets run
    // along the building (arrangement 1), B otherwise.
    const QString inner = FormatNumber(input_.Spans.InnerLength(), 0);
    // Arrangement 1 fixes the length field and leaves the width free; any other arrangement fixes
    // the width field.
    const int fixedField = arrangement_ == 1 ? kLengthField : kWidthField;
    for (int field : {kWidthField, kLengthField}) {
        QLineEdit* edit = edits_[field];
        const bool free = field != fixedField;
        // A field that was fixed and is now free gets back its held text. Switching from 1 to 2,
        // for instance, restores the length that the inner length had replaced.
        if (free && !edit->isEnabled()) edit->setText(heldText_[field]);
        if (!free) {
            // The text is held only while the field is still enabled, so repeated switches never
            // overwrite it with the inner length.
            if (edit->isEnabled()) heldText_[field] = edit->text();
            edit->setText(inner);
        }
        edit->setEnabled(free);
        labels_[field + 1]->setEnabled(free);
    }
}

// Returns 0 at the first refused field, after focusing and selecting it, and returns 1 once all
// six are parsed and stored.
int TLevyvaikutusFRM::Apply() {
    const int index = arrangementBox_->currentIndex();
    // With no entry selected, the arrangement read from the project is kept.
    const int arrangement = index >= 0 ? index + 1 : arrangement_;
    double values[6] = {};
    for (int i = 0; i < 6; ++i) {
        // The fixed dimension field is parsed like the others, so the inner length it shows is
        // checked against that field's range and stored under its key.
        if (const int status = ParseField(edits_[i]->text(), values[i], kFields[i].min, kFields[i].max); status != 0) {
            ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                             RefusalMessage(document_, labels_[i + 1]->text(), edits_[i]->text(), status,
                                            NumberRange(kFields[i].min, kFields[i].max, kFields[i].decimals)));
            edits_[i]->setFocus();
            edits_[i]->selectAll();
            return 0;
        }
    }
    // Nothing is stored until every field has parsed, so a refusal leaves input_ as FormShow made
    // it.
    DOFlukuparivektori& parameters = input_.DiaphragmParameters;
    Store(parameters, kArrangementKey, arrangement);
    Store(parameters, kFlangeSupportedKey, flangeSupported_->isChecked() ? 1.0 : 0.0);
    Store(parameters, kMaximumLoadKey, maximumLoad_->isChecked() ? 1.0 : 0.0);
    for (int i = 0; i < 6; ++i) Store(parameters, kFields[i].key, values[i]);
    return 1;
}

void TLevyvaikutusFRM::OkBTNClick() {
    // If Apply refuses a field, the dialog stays open with that field selected.
    if (Apply() != 1) return;
    // The window title, without its accelerator, becomes the undo text for the whole change.
    document_.Commit(WithoutAccelerator(windowTitle()), input_, {});
    accept();
}

void TLevyvaikutusFRM::CancelBTNClick() { reject(); }

void TLevyvaikutusFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

}  // namespace kirvos
