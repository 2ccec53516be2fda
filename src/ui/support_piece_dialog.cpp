// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/support_piece_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/dialog_pictures.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/input_window_parts.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

constexpr int kLongPiece = 2;
constexpr int kPieceTypes = 3;
// The help document of this dialog.

}  // namespace

TTukipalaFRM::TTukipalaFRM(ProjectDocument& document, SupportEdit& edit, QWidget* parent)
    : QDialog(parent), document_(document), edit_(edit) {
    setObjectName(QStringLiteral("TTukipalaFRM"));
    SetHelpDocument(kHelpSupportPiece);
    typeLabel_ = new QLabel(this);
    typeLabel_->setObjectName(QStringLiteral("PieceLBL"));
    types_ = new QListWidget(this);
    types_->setObjectName(QStringLiteral("PieceTypeLB"));
    for (int i = 0; i < kPieceTypes; ++i) types_->addItem(QString());
    types_->setFixedHeight(types_->sizeHintForRow(0) * kPieceTypes + 2 * types_->frameWidth() + 4);
    typeLabel_->setBuddy(types_);
    picture_ = MakePictureLabel(*this);
    lengthLabel_ = new QLabel(this);
    lengthLabel_->setObjectName(QStringLiteral("LengthLBL"));
    length_ = MakeNumberBox(this, QStringLiteral("LengthCB"), {"500", "1000", "1500", "2000"});
    lengthLabel_->setBuddy(length_);
    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* fields = new QGridLayout;
    fields->addWidget(typeLabel_, 0, 0, 1, 2);
    fields->addWidget(types_, 1, 0, 1, 2);
    fields->addWidget(lengthLabel_, 2, 0);
    fields->addWidget(length_, 2, 1);
    fields->setRowStretch(3, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons.row);

    connect(types_, &QListWidget::currentRowChanged, this, &TTukipalaFRM::TypeChanged);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &TTukipalaFRM::OkBTNClick);
    connect(help_, &QPushButton::clicked, this, &TTukipalaFRM::HelpBTNClick);

    ApplyLanguage();
    length_->setEditText(edit_.PieceLength > 0 ? QString::number(edit_.PieceLength, 'f', 0) : QStringLiteral("1000"));
    types_->setCurrentRow(std::clamp(edit_.PieceType, 0, kPieceTypes - 1));
    TypeChanged();
    types_->setFocus();
}

void TTukipalaFRM::ApplyLanguage() {
    setWindowTitle(WithoutAccelerator(document_.Text(521, 1)));
    typeLabel_->setText(document_.Text(521, 2));
    lengthLabel_->setText(document_.Text(521, 3));
    ok_->setText(document_.Text(521, 4));
    cancel_->setText(document_.Text(521, 5));
    help_->setText(document_.Text(521, 6));
    for (int i = 0; i < kPieceTypes; ++i) types_->item(i)->setText(document_.Text(522, i + 1));
}

void TTukipalaFRM::TypeChanged() {
    const int type = std::max(types_->currentRow(), 0);
    picture_->setPixmap(DialogPicture(QStringLiteral("tukipala%1").arg(type), kDialogPictureSize, devicePixelRatioF()));
    const bool own = type == kLongPiece;
    lengthLabel_->setVisible(own);
    length_->setVisible(own);
}

void TTukipalaFRM::OkBTNClick() {
    const int type = std::max(types_->currentRow(), 0);
    double length = 0.0;
    if (type == kLongPiece) {
        if (const int status = ParseField(length_->currentText(), length, kMinLongPiece, kMaxLongPiece); status != 0) {
            ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                             RefusalMessage(document_, lengthLabel_->text(), length_->currentText(), status,
                                            MillimetreRange(kMinLongPiece, kMaxLongPiece)));
            length_->setFocus();
            return;
        }
    }
    edit_.PieceLength = type == kLongPiece ? length : 0.0;
    edit_.PieceType = type;
    accept();
}

void TTukipalaFRM::HelpBTNClick() { ShowHelpDocument(this, HelpDocument()); }

}  // namespace kirvos
