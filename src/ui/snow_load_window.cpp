// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/snow_load_window.h"

#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {
}  // namespace

// exec() is Accepted only through OkBTNClick's accept(); every other way out goes through
// reject(), which has already set value to -1.0.
int TLumikuormaFRM::Choose(ProjectDocument& document, QWidget* parent, double& value) {
    TLumikuormaFRM window(document, parent, &value);
    return window.exec() == QDialog::Accepted ? 0 : -1;
}

TLumikuormaFRM::TLumikuormaFRM(ProjectDocument& document, QWidget* parent, double* value)
    : QDialog(parent), document_(document), value_(value), places_(100, 100) {
    setObjectName(QStringLiteral("TLumikuormaFRM"));
    SetHelpDocument(kHelpSnowLoad);
    places_.DefineFields(1, 0, 1);

    filterLabel_ = new QLabel(this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("FilterEdit"));
    filter_->setClearButtonEnabled(true);
    // The event filter lets eventFilter see the filter box's key presses, for Up and Down.
    filter_->installEventFilter(this);
    filterLabel_->setBuddy(filter_);
    placeLabel_ = new QLabel(this);
    placeLabel_->setObjectName(QStringLiteral("Label1"));
    placeBox_ = new QComboBox(this);
    placeBox_->setObjectName(QStringLiteral("ComboBox1"));
    placeBox_->setMinimumWidth(260);
    placeBox_->setMaxVisibleItems(20);
    placeLabel_->setBuddy(placeBox_);
    snowLabel_ = new QLabel(this);
    snowLabel_->setObjectName(QStringLiteral("Label2"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));
    edit_->setMaximumWidth(120);
    snowLabel_->setBuddy(edit_);

    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* fields = new QFormLayout;
    fields->addRow(filterLabel_, filter_);
    fields->addRow(placeLabel_, placeBox_);
    fields->addRow(snowLabel_, edit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons.row);
    setTabOrder(filter_, placeBox_);
    setTabOrder(placeBox_, edit_);
    setTabOrder(edit_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, help_);

    // Changes of index made while refilling the list are ignored through busy_ in ComboBox1Change.
    connect(placeBox_, &QComboBox::currentIndexChanged, this, &TLumikuormaFRM::ComboBox1Change);
    // A pick with the mouse chooses the place even when it is the one shown already (the first
    // place, or the only one the filter leaves).
    connect(placeBox_, &QComboBox::activated, this, &TLumikuormaFRM::ComboBox1Change);
    // textEdited fires only for the user's typing, so the filter_->clear() in FormShow does not
    // refill the list a second time.
    connect(filter_, &QLineEdit::textEdited, this, &TLumikuormaFRM::FilterChange);
    connect(ok_, &QPushButton::clicked, this, &TLumikuormaFRM::OkBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TLumikuormaFRM::CancelBTNClick);
    connect(help_, &QPushButton::clicked, this, &TLumikuormaFRM::OhjeBTNClick);
    ApplyLanguage();
}

void TLumikuormaFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(641, 1));
    placeLabel_->setText(document_.Text(641, 2));
    snowLabel_->setText(document_.Text(641, 3));
    ok_->setText(document_.Text(641, 4));
    cancel_->setText(document_.Text(641, 5));
    help_->setText(document_.Text(641, 6));
    filterLabel_->setText(document_.Text(641, 7));
}

void TLumikuormaFRM::showEvent(QShowEvent* event) {
    // The contents are filled before the base class shows the window, so the window never appears
    // with stale values.
    FormShow();
    QDialog::showEvent(event);
}

void TLumikuormaFRM::FormShow() {
    // The value is read again at every showing, so a window shown twice starts from the caller's
    // current value.
    incoming_ = value_ != nullptr ? *value_ : 0.0;
    ApplyLanguage();
    edit_->setText(FormatNumber(incoming_, 2));

    places_.Clear();
    const std::string path = document_.Model().SnowPlaceFilePath();
    // With no place file named, the list stays empty and only a typed value can be given.
    if (!path.empty()) places_.LoadFile(path, 1);
    filter_->clear();
    FillPlaces(QString());
    const bool any = places_.Count() > 0;
    filter_->setEnabled(any);
    placeBox_->setEnabled(any);
    (any ? static_cast<QWidget*>(filter_) : edit_)->setFocus();
    edit_->selectAll();
}

void TLumikuormaFRM::FillPlaces(const QString& filter) {
    // clear(), addItem() and setCurrentIndex() all emit currentIndexChanged; busy_ keeps those
    // signals from overwriting the value in the edit field.
    busy_ = true;
    placeBox_->clear();
    for (int i = 0; i < places_.Count(); ++i) {
        const QString name = FromUtf8(places_.Text(i, 0));
        // The item data keeps the record's index in places_, so a narrowed row still finds its
        // record. For example, if the filter leaves records 2 and 5, rows 0 and 1 carry data 2 and
        // 5.
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive)) placeBox_->addItem(name, i);
    }
    // Selecting an entry here chooses nothing: the edit field keeps its value.
    placeBox_->setCurrentIndex(placeBox_->count() > 0 ? 0 : -1);
    busy_ = false;
}

void TLumikuormaFRM::ComboBox1Change(int index) {
    // Index -1 arrives when the list is empty or has been cleared.
    if (busy_ || index < 0) return;
    const int record = placeBox_->itemData(index).toInt();
    if (record >= 0 && record < places_.Count()) edit_->setText(FormatNumber(places_.Real(record, 0), 2));
}

void TLumikuormaFRM::FilterChange(const QString& text) {
    // Leading and trailing spaces are dropped, so a filter of spaces alone shows every place.
    FillPlaces(text.trimmed());
    // Letters typed choose the first place that holds them.
    if (!text.trimmed().isEmpty() && placeBox_->count() > 0) ComboBox1Change(0);
}

bool TLumikuormaFRM::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the filter box walk the narrowed list, so a place is chosen without leaving it.
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && placeBox_->count() > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // Clamped at both ends. With 3 rows, Down on row 2 gives clamp(3, 0, 2) = 2, so the
            // index stays the same.
            const int index = std::clamp(placeBox_->currentIndex() + step, 0, placeBox_->count() - 1);
            // setCurrentIndex emits no signal when the index does not change, so in that case the
            // value is reloaded by a direct call.
            if (index != placeBox_->currentIndex()) {
                placeBox_->setCurrentIndex(index);
            } else {
                ComboBox1Change(index);
            }
            // The key is consumed, so the cursor in the filter text does not move.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLumikuormaFRM::OkBTNClick() {
    double value = 0.0;
    // A nonzero status means the text is not a number within 0 to kMaxSnowLoad. The message names
    // the field, the text and the admitted range, and the window stays open.
    if (const int status = ParseField(edit_->text(), value, 0.0, kMaxSnowLoad); status != 0) {
        ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                         RefusalMessage(document_, snowLabel_->text(), edit_->text(), status, NumberRange(0.0, kMaxSnowLoad, 0)));
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    // The caller's value is written only here, once the text has passed.
    if (value_ != nullptr) *value_ = value;
    accept();
}

void TLumikuormaFRM::CancelBTNClick() { reject(); }

void TLumikuormaFRM::reject() {
    // Reached by the Cancel button, by Escape and by closing the window alike; -1.0 tells Choose's
    // caller that nothing was chosen.
    if (value_ != nullptr) *value_ = -1.0;
    QDialog::reject();
}

void TLumikuormaFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

}  // namespace kirvos
