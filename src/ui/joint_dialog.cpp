// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/joint_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

#include "project/geometry_ranges.h"
#include "ui/dialog_pictures.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/input_window_parts.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

constexpr int kSupportJointTypes = 9;
constexpr int kSpanJointTypes = 4;

// One parameter field of a joint type.
struct Field {
    const char* label = nullptr;  // nullptr: the type has no such parameter
    const char* unit = "";
    std::vector<const char*> choices;
    const char* initial = "";
    // The range and the kind of the value: FieldsOf fills them from the project's geometry ranges.
    double min = 0.0;
    double max = 0.0;
    bool fraction = false;  // a fraction of a span length, shown "%.2f"
    bool editable = true;
    // Span joints: the index of the length field whose half is this distance field's least value.
    int halfOf = -1;
};

using Fields = std::array<Field, TJatkosFRM::kParameters>;

const Field kMillimetres600{"P1 [mm]:", "", {"600"}, "600"};

Fields FieldsOf(int mode, int type) {
    Fields f;
    if (mode == TJatkosFRM::kSupportJoints) {
        switch (type) {
        case 1: f[0] = Field{"P1 [mm]:", "", {"150"}, "150"}; break;
        case 2:
        case 3: f[0] = Field{"P1:", "* L", {"0.1"}, "0.1"}; break;
        case 4:
            f[0] = Field{"P1:", "* L", {"0.1"}, "0.1"};
            f[1] = Field{"P2:", "* L", {"0.1"}, "0.1"};
            break;
        case 5:
            f[0] = kMillimetres600;
            f[1] = kMillimetres600;
            f[1].label = "P2 [mm]:";
            break;
        case 6:
            f[0] = Field{"P1 [mm]:", "", {"400", "600", "1000", "1200", "2000"}, "600"};
            // The gap between the sheets under the plate is fixed.
            f[1] = Field{"P2 [mm]:", "", {"10"}, "10"};
            f[1].editable = false;
            break;
        case 7:
        case 8: f[0] = kMillimetres600; break;
        default: break;
        }
    } else {
        switch (type) {
        case 1:
        case 2:
            f[0] = Field{"P1 [mm]:", "", {"600"}, "600"};
            f[0].halfOf = 1;
            f[1] = Field{"P2 [mm]:", "", {"150"}, "150"};
            break;
        case 3:
            f[0] = Field{"P1 [mm]:", "", {"600"}, "600"};
            f[0].halfOf = 2;
            f[1] = Field{"P2 [mm]:", "", {"600"}, "600"};
            f[1].halfOf = 2;
            f[2] = Field{"P3 [mm]:", "", {"150"}, "150"};
            break;
        default: break;
        }
    }
    // The ranges are those the calculation checks a stored joint against. A span joint's distances
    // are bounded below by half its length, which the dialog applies when it reads them.
    const double unread[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < TJatkosFRM::kParameters; ++i) {
        if (f[i].label == nullptr) continue;
        LengthRange range{};
        bool fraction = false;
        const bool known = mode == TJatkosFRM::kSupportJoints
                               ? SupportJointParameterRange(type, i + 1, range, fraction)
                               : SpanJointParameterRange(type, i + 1, unread, range);
        if (!known) continue;
        f[i].min = range.min;
        f[i].max = range.max;
        f[i].fraction = fraction;
    }
    return f;
}

// The order the fields are read in: a span joint's length before the distances bounded by it.
std::vector<int> ReadingOrder(const Fields& fields) {
    std::vector<int> order;
    for (int i = 0; i < TJatkosFRM::kParameters; ++i) {
        if (fields[i].label != nullptr && fields[i].halfOf < 0) order.push_back(i);
    }
    for (int i = 0; i < TJatkosFRM::kParameters; ++i) {
        if (fields[i].label != nullptr && fields[i].halfOf >= 0) order.push_back(i);
    }
    return order;
}

// "P1 [mm]:" with its digit as the keyboard accelerator.
QString LabelText(const char* label) {
    QString text = QLatin1String(label);
    return text.insert(1, QLatin1Char('&'));
}

// How the caller's value of a field is shown: fractions and the millimetres of support joint types
// 7 and 8 with two decimals, other millimetres whole.
QString CallerValue(int mode, int type, const Field& field, double value) {
    const bool twoDecimals = field.fraction || (mode == TJatkosFRM::kSupportJoints && (type == 7 || type == 8));
    return QString::number(value, 'f', twoDecimals ? 2 : 0);
}

QString Bound(const Field& field, double value) { return QString::number(value, 'f', field.fraction ? 2 : 0); }

}  // namespace

TJatkosFRM::TJatkosFRM(ProjectDocument& document, SupportEdit& edit, int mode, QWidget* parent)
    : QDialog(parent), document_(document), edit_(edit), mode_(mode == kSpanJoints ? kSpanJoints : kSupportJoints) {
    setObjectName(QStringLiteral("TJatkosFRM"));
    SetHelpDocument(kHelpJoint);
    typeLabel_ = new QLabel(this);
    typeLabel_->setObjectName(QStringLiteral("TypeLBL"));
    types_ = new QListWidget(this);
    types_->setObjectName(QStringLiteral("JointTypeLB"));
    const int typeCount = mode_ == kSupportJoints ? kSupportJointTypes : kSpanJointTypes;
    for (int i = 0; i < typeCount; ++i) types_->addItem(QString());
    typeLabel_->setBuddy(types_);
    picture_ = MakePictureLabel(*this);

    auto* parameters = new QGridLayout;
    for (int i = 0; i < kParameters; ++i) {
        const QString p = QStringLiteral("P%1").arg(i + 1);
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(p + QStringLiteral("LBL"));
        fields_[i] = MakeNumberBox(this, p + QStringLiteral("CB"));
        labels_[i]->setBuddy(fields_[i]);
        units_[i] = new QLabel(this);
        units_[i]->setObjectName(p + QStringLiteral("UnitLBL"));
        parameters->addWidget(labels_[i], i, 0);
        parameters->addWidget(fields_[i], i, 1);
        parameters->addWidget(units_[i], i, 2);
    }
    parameters->setColumnStretch(1, 1);
    parameters->setRowStretch(kParameters, 1);

    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* list = new QVBoxLayout;
    list->addWidget(typeLabel_);
    list->addWidget(types_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(picture_);
    right->addLayout(parameters, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(list, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons.row);

    connect(types_, &QListWidget::currentRowChanged, this, &TJatkosFRM::TypeChanged);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &TJatkosFRM::OkBTNClick);
    connect(help_, &QPushButton::clicked, this, &TJatkosFRM::HelpBTNClick);

    ApplyLanguage();
    types_->setCurrentRow(std::clamp(edit_.JointType, 0, typeCount - 1));
    TypeChanged();
    types_->setFocus();
}

void TJatkosFRM::ApplyLanguage() {
    setWindowTitle(WithoutAccelerator(document_.Text(541, 1)));
    typeLabel_->setText(document_.Text(541, 2));
    ok_->setText(document_.Text(541, 3));
    cancel_->setText(document_.Text(541, 4));
    help_->setText(document_.Text(541, 5));
    const int group = mode_ == kSupportJoints ? 542 : 543;
    for (int i = 0; i < types_->count(); ++i) types_->item(i)->setText(document_.Text(group, i + 1));
    // Every type is read whole, in either language.
    types_->setMinimumWidth(types_->sizeHintForColumn(0) + 2 * types_->frameWidth() + 8);
}

void TJatkosFRM::TypeChanged() {
    const int type = std::max(types_->currentRow(), 0);
    const Fields fields = FieldsOf(mode_, type);
    // The caller's own joint shows its values; another type starts from its usual ones.
    const bool callers = type == edit_.JointType;
    const double values[kParameters] = {edit_.P1, edit_.P2, edit_.P3};
    for (int i = 0; i < kParameters; ++i) {
        const Field& field = fields[i];
        const bool shown = field.label != nullptr;
        labels_[i]->setVisible(shown);
        fields_[i]->setVisible(shown);
        units_[i]->setVisible(shown);
        fields_[i]->setEnabled(true);
        if (!shown) continue;
        labels_[i]->setText(LabelText(field.label));
        units_[i]->setText(QLatin1String(field.unit));
        fields_[i]->clear();
        for (const char* choice : field.choices) fields_[i]->addItem(QLatin1String(choice));
        fields_[i]->setEditText(callers ? CallerValue(mode_, type, field, values[i]) : QLatin1String(field.initial));
        fields_[i]->setEnabled(field.editable);
    }
    // Support joint types 7 and 8 are drawn as 2 and 3: the same overlaps, measured in millimetres.
    const QString picture = mode_ == kSupportJoints ? QStringLiteral("tukijatkos%1").arg(type >= 7 ? type - 5 : type)
                                                    : QStringLiteral("aukkojatkos%1").arg(type);
    picture_->setPixmap(DialogPicture(picture, kDialogPictureSize, devicePixelRatioF()));
}

void TJatkosFRM::OkBTNClick() {
    const int type = std::max(types_->currentRow(), 0);
    const Fields fields = FieldsOf(mode_, type);
    double values[kParameters] = {0.0, 0.0, 0.0};
    for (int i : ReadingOrder(fields)) {
        const Field& field = fields[i];
        const double min = field.halfOf >= 0 ? values[field.halfOf] / 2 : field.min;
        if (const int status = ParseField(fields_[i]->currentText(), values[i], min, field.max); status != 0) {
            const QString range = QStringLiteral("%1 - %2").arg(Bound(field, min), Bound(field, field.max));
            ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                             RefusalMessage(document_, labels_[i]->text(), fields_[i]->currentText(), status, range));
            fields_[i]->setFocus();
            return;
        }
    }
    edit_.JointType = type;
    edit_.P1 = values[0];
    edit_.P2 = values[1];
    edit_.P3 = values[2];
    accept();
}

void TJatkosFRM::HelpBTNClick() { ShowHelpDocument(this, HelpDocument()); }

}  // namespace kirvos
