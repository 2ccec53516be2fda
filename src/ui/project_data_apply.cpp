// SPDX-License-Identifier: GPL-3.0-or-later
// The project data window's rules: which controls the standard, structure type, class and limit
// mode show, the checks of OK and what it stores.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <string>
#include <utility>

#include "project/input_messages.h"
#include "project/snow_shape_factor.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/project_data_window.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

constexpr int kOwnStructure = 4;  // structure type with an own deflection limit only
constexpr int kWall = 2;
constexpr int kFloor = 3;
constexpr int kSecondaryClass = 1;
constexpr int kOwnLimitMode = 1;

// The list holds exactly items with entry index selected (0 when index is outside the list). The
// entries are replaced only when they differ, so a list is never emptied under its own change
// signal.
void SetItems(QComboBox* box, const QStringList& items, int index) {
    const QSignalBlocker block(box);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(index >= 0 && index < items.size() ? index : (items.isEmpty() ? -1 : 0));
}

bool HidesSlope(int type) { return type == kWall || type == kFloor; }

}  // namespace

void TPaatiedotFRM::Refill(bool fromModel) {
    busy_ = true;
    int standard = fromModel ? input_.StandardIndex : standard_->currentIndex();
    int annex = fromModel ? input_.AnnexIndex : annex_->currentIndex();
    const int type = fromModel ? input_.StructureType : type_->currentIndex();
    const int structureClass = fromModel ? input_.StructureClass : class_->currentIndex();
    int mode = fromModel ? input_.DeflectionLimitMode : limitMode_->currentIndex();
    if (type == kOwnStructure) mode = kOwnLimitMode;

    QStringList items;
    std::string name;
    for (int n = 1; n <= standards_.StandardCount(); ++n) {
        standards_.StandardName(n, name);
        items << FromUtf8(name.c_str());
    }
    SetItems(standard_, items, standard);
    standard = std::max(standard_->currentIndex(), 0);
    items.clear();
    for (int n = 1; n <= standards_.AnnexCount(standard); ++n) {
        standards_.AnnexName(standard, n, name);
        items << FromUtf8(name.c_str());
    }
    SetItems(annex_, items, annex);
    items.clear();
    for (int n = 1; n <= 5; ++n) items << document_.Text(403, n);
    SetItems(type_, items, type);
    SetItems(class_, {document_.Text(403, 6), document_.Text(403, 7)}, structureClass);
    SetItems(limitMode_, {document_.Text(403, 8), document_.Text(403, 9)}, mode);
    limitMode_->setEnabled(type_->currentIndex() != kOwnStructure);

    if (fromModel) {
        ownLimit_->setEditText(FormatNumber(input_.OwnDeflectionLimit, 0));
        slope_->setEditText(FormatNumber(input_.RoofSlope, 1));
        threshold_->setEditText(FormatNumber(input_.CantileverDeflectionThreshold, 1));
        cantileverLimit_->setEditText(FormatNumber(input_.CantileverDeflectionLimit, 1));
        diaphragm_->setChecked(input_.DiaphragmOn == 1);
    }

    // The national code has structure classes and no annexes; the other standards the reverse.
    const bool nationalCode = standard == 0;
    annexLabel_->setVisible(!nationalCode);
    annex_->setVisible(!nationalCode);
    classLabel_->setVisible(nationalCode);
    class_->setVisible(nationalCode);
    diaphragm_->setVisible(!nationalCode || class_->currentIndex() != kSecondaryClass);

    const bool own = limitMode_->currentIndex() == kOwnLimitMode;
    ownLimit_->setVisible(own);
    limitLabel_->setText(own ? document_.Text(403, 10) + QStringLiteral(" = L/")
                             : document_.Text(404, std::max(type_->currentIndex(), 0) + 1));
    const bool slope = !HidesSlope(type_->currentIndex());
    slopeLabel_->setVisible(slope);
    slope_->setVisible(slope);
    busy_ = false;
}

void TPaatiedotFRM::StandardOrAnnexChange() {
    if (busy_) return;
    // The factors of the standard and annex chosen replace the working copy's, as the standards
    // file gives them.
    static_cast<PartialFactors&>(standards_) = input_.Standards;
    NormiVektori::RefusedFactor refused;
    const int standard = standard_->currentIndex(), annex = annex_->currentIndex();
    if (standards_.SelectStandard(standard, annex, &refused) == NormiVektori::kStandardFactorsRefused) {
        // A factor out of its range in standards.dat: the factors stay, and so does the standard
        // they belong to.
        ShowInputMessage(this, QMessageBox::Critical, document_.Text(111, 1),
                         FromUtf8(StandardRefusalMessage(document_.Model().Texts, standards_, standard, annex, refused)
                                      .c_str()));
        const QSignalBlocker blockStandard(standard_), blockAnnex(annex_);
        standard_->setCurrentIndex(factorsStandard_);
        Refill(false);
        annex_->setCurrentIndex(factorsAnnex_ >= 0 && factorsAnnex_ < annex_->count() ? factorsAnnex_ : 0);
        return;
    }
    factorsStandard_ = standard;
    factorsAnnex_ = annex;
    input_.Standards = standards_;
    Refill(false);
}

void TPaatiedotFRM::ListChange() {
    if (!busy_) Refill(false);
}

void TPaatiedotFRM::Refuse(const QLabel* label, QComboBox* field, int status, const QString& range) {
    QString name = WithoutAccelerator(label->text()).trimmed();
    QString typed = field->currentText().trimmed();
    QString allowed = range;
    // A limit is typed as the divisor of the length L, after a label ending in "L/": the message
    // names it whole, "Cantilever deflection limit = L/30 (allowed L/50 - L/1000)".
    if (name.endsWith(QLatin1String("L/"))) {
        name.chop(2);
        name = name.trimmed();
        if (name.endsWith(QLatin1Char('='))) name.chop(1);
        if (!typed.isEmpty()) typed.prepend(QLatin1String("L/"));
        const qsizetype dash = range.indexOf(QLatin1Char('-'));
        allowed = QStringLiteral("L/%1 - L/%2").arg(range.left(dash).trimmed(), range.mid(dash + 1).trimmed());
    }
    ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                     RefusalMessage(document_, name, typed, status, allowed));
    pages_->setCurrentIndex(0);
    field->setFocus();
    field->lineEdit()->selectAll();
}

int TPaatiedotFRM::Apply() {
    // Rebuilding the information groups first keeps them even when a design value is refused.
    input_.UserData.Clear();
    for (auto [group, grid] : {std::pair{11, designer_}, std::pair{12, project_}}) {
        input_.UserData.AddGroup(group);
        for (const std::string& line : GridLines(grid)) input_.UserData.AppendLine(group, line);
    }

    const int type = type_->currentIndex();
    const int mode = type == kOwnStructure ? kOwnLimitMode : limitMode_->currentIndex();
    double ownLimit = input_.OwnDeflectionLimit;
    if (mode == kOwnLimitMode) {
        if (const int status = ParseField(ownLimit_->currentText(), ownLimit, 50.0, 1000.0); status != 0) {
            Refuse(limitLabel_, ownLimit_, status, NumberRange(50.0, 1000.0, 0));
            return status;
        }
    }
    double threshold = 0.0;
    if (const int status = ParseField(threshold_->currentText(), threshold, 0.0, 1000.0); status != 0) {
        Refuse(thresholdLabel_, threshold_, status, MillimetreRange(0.0, 1000.0));
        return status;
    }
    double cantileverLimit = 0.0;
    if (const int status = ParseField(cantileverLimit_->currentText(), cantileverLimit, 50.0, 1000.0); status != 0) {
        Refuse(cantileverLimitLabel_, cantileverLimit_, status, NumberRange(50.0, 1000.0, 0));
        return status;
    }
    double slope = 0.0;
    if (!HidesSlope(type)) {
        // A picked entry carries its ratio in brackets: "14.0 (1:4)" is 14.0 degrees.
        const QString text = slope_->currentText();
        const qsizetype bracket = text.lastIndexOf(QLatin1Char('('));
        if (const int status = ParseField(bracket >= 0 ? text.left(bracket) : text, slope, 0.0, 90.0); status != 0) {
            Refuse(slopeLabel_, slope_, status, NumberRange(0.0, 90.0, 0));
            return status;
        }
    }

    const int standard = std::max(standard_->currentIndex(), 0);
    // Only the national code knows secondary structures, and a secondary structure carries no
    // diaphragm.
    const int structureClass = standard != 0 ? 0 : class_->currentIndex();
    const int diaphragm = diaphragm_->isChecked() && !(standard == 0 && structureClass == kSecondaryClass) ? 1 : 0;

    input_.StandardIndex = standard;
    input_.AnnexIndex = std::max(annex_->currentIndex(), 0);
    input_.StructureType = type;
    input_.StructureClass = structureClass;
    input_.DeflectionLimitMode = mode;
    if (mode == kOwnLimitMode) input_.OwnDeflectionLimit = ownLimit;
    input_.RoofSlope = slope;
    input_.DiaphragmOn = diaphragm;
    input_.CantileverDeflectionThreshold = threshold;
    input_.CantileverDeflectionLimit = cantileverLimit;
    if (snowFactor_->isChecked()) input_.Loads.SnowShapeFactor = SlopeSnowShapeFactor(standard, slope);
    if (type == 0 || type == 1) input_.RoofKind = type;
    return 0;
}

void TPaatiedotFRM::OkBTNClick() {
    ok_->setFocus();  // an open cell editor hands its text over first
    if (Apply() < 0) return;
    document_.Commit(WithoutAccelerator(windowTitle()), input_,
                     {kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
    accept();
}

}  // namespace kirvos
