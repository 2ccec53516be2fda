// SPDX-License-Identifier: GPL-3.0-or-later
// The loads window's basic loads page: the surface loads on the whole sheeting and their factors,
// kept in the header of the loads table. Loads kN/m2, reductions in percent, coefficients bare.

#include <QSpinBox>

#include <algorithm>
#include <span>
#include <string>

#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/loads_window.h"
#include "ui/project_document.h"
#include "ui/snow_load_window.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

// The values each row offers beside typing.
constexpr double kDeadChoices[] = {0.00, 0.50, 0.80, 1.00};
constexpr double kSnowChoices[] = {0.00, 1.80, 1.90, 2.00, 2.10, 2.20};
constexpr double kSnowReductionChoices[] = {0.00, 50.00, 100.00};
constexpr double kImposedReductionChoices[] = {0.00, 25.00, 30.00, 50.00, 70.00, 75.00, 100.00};
constexpr double kWindChoices[] = {-1.00, -0.75, 0.00, 0.50, 0.70, 1.00};
// Wind cases added with the selector offer no -0.75, the usual suction of the first case.
constexpr double kAddedWindChoices[] = {-1.00, 0.00, 0.50, 0.70, 1.00};

// Imposed-load categories 1 to 8 are shown as these letters.
const QString kCategoryLetters = QStringLiteral("ABCDEFGH");

constexpr int kMaxWindCases = 4;

QStringList Choices(std::span<const double> values) {
    QStringList list;
    for (double value : values) list << FormatNumber(value, 2);
    return list;
}

// The accepted range of a basic load row.
struct RowRange {
    double min;
    double max;
};
constexpr RowRange kLoadRange{0.0, 50.0};           // kN/m2
constexpr RowRange kPercentRange{0.0, 100.0};       // reduction on alternate spans, %
constexpr RowRange kCoefficientRange{-10.0, 10.0};  // snow shape and wind coefficients

}  // namespace

int TKuormaFRM::FixedBasicRows() const {
    // Dead load, snow, its shape coefficient and reduction, imposed load and its reduction, wind
    // pressure, and the category when its row is shown.
    return categoryRow_ >= 0 ? 8 : 7;
}

void TKuormaFRM::FillBasicLoads() {
    const KAIKKI_data& model = document_.Model();
    const KuormaVektori& loads = model.Loads;
    const bool wasRefilling = refilling_;
    refilling_ = true;
    basicGrid_->ClearRows();

    basicGrid_->AddRow(document_.Text(382, 1), FormatNumber(loads.DeadLoad, 2), ValueGrid::RowKind::PickList,
                       Choices(kDeadChoices));
    // The snow row names the load as the selected standard does.
    const int snowLabel = model.StandardIndex == 0 ? 3 : model.StandardIndex == 1 ? 4 : 2;
    std::string placeFile;
    if (model.SnowPlaceFileName(placeFile)) {
        // A standard with a list of places picks the snow load from it in the snow-load window.
        snowRow_ = basicGrid_->AddRow(document_.Text(382, snowLabel), FormatNumber(loads.SnowLoad, 2),
                                      ValueGrid::RowKind::Ellipsis);
    } else {
        snowRow_ = basicGrid_->AddRow(document_.Text(382, snowLabel), FormatNumber(loads.SnowLoad, 2),
                                      ValueGrid::RowKind::PickList, Choices(kSnowChoices));
    }
    basicGrid_->AddRow(document_.Text(382, 5), FormatNumber(loads.SnowShapeFactor, 2));
    const int snowReduction = basicGrid_->AddRow(document_.Text(382, 6), FormatNumber(loads.SnowAlternateReduction, 2),
                                                 ValueGrid::RowKind::PickList, Choices(kSnowReductionChoices));
    basicGrid_->AddRow(document_.Text(382, 7), FormatNumber(loads.ImposedLoad, 2));
    const int imposedReduction =
        basicGrid_->AddRow(document_.Text(382, 8), FormatNumber(loads.ImposedAlternateReduction, 2),
                           ValueGrid::RowKind::PickList, Choices(kImposedReductionChoices));
    categoryRow_ = -1;
    if (model.StandardIndex == 1) {
        const int category = loads.ImposedCategory;
        const QString letter = (category >= 1 && category <= 8) ? kCategoryLetters.mid(category - 1, 1) : QString();
        QStringList letters;
        for (const QChar c : kCategoryLetters) letters << QString(c);
        categoryRow_ = basicGrid_->AddRow(document_.Text(382, 9), letter, ValueGrid::RowKind::Fixed, letters);
    }
    const int wind = basicGrid_->AddRow(document_.Text(382, 10), FormatNumber(loads.WindLoad, 2));
    const int windCases = std::clamp(loads.WindCaseCount, 1, kMaxWindCases);
    for (int n = 1; n <= windCases; ++n) AppendWindRow(n, loads.WindCoefficients[n - 1], true);

    for (int row = 0; row < basicGrid_->rowCount(); ++row) basicGrid_->SetRowHint(row, QStringLiteral(" "));
    basicGrid_->SetRowHint(snowRow_, document_.Text(386, 1));
    basicGrid_->SetRowHint(snowReduction, document_.Text(386, 2));
    basicGrid_->SetRowHint(imposedReduction, document_.Text(386, 3));
    basicGrid_->SetRowHint(wind, document_.Text(386, 4));

    windCases_->setValue(windCases);
    refilling_ = wasRefilling;
}

void TKuormaFRM::AppendWindRow(int windCase, double coefficient, bool withDefault) {
    const QString label =
        QStringLiteral("%1 %2: %3").arg(document_.Text(382, 11)).arg(windCase).arg(document_.Text(382, 12));
    const int row = basicGrid_->AddRow(label, FormatNumber(coefficient, 2), ValueGrid::RowKind::PickList,
                                       withDefault ? Choices(kWindChoices) : Choices(kAddedWindChoices));
    basicGrid_->SetRowHint(row, QStringLiteral(" "));
}

void TKuormaFRM::SpinEdit1Change() {
    if (refilling_) return;
    const int fixed = FixedBasicRows();
    const int current = basicGrid_->rowCount() - fixed;
    if (current < 1 || current > kMaxWindCases) return;
    const int wanted = windCases_->value();
    basicGrid_->CommitEditorQuietly();
    if (wanted < current) {
        basicGrid_->RemoveLastRows(current - wanted);
    } else {
        const KuormaVektori& loads = document_.Model().Loads;
        for (int n = current + 1; n <= wanted; ++n) AppendWindRow(n, loads.WindCoefficients[n - 1], false);
    }
    // The number of wind cases is a value like the others: stored as soon as it is chosen.
    StoreBasicLoads();
}

void TKuormaFRM::TallennaBTNClick() {
    basicGrid_->CommitEditorQuietly();
    StoreBasicLoads();
}

bool TKuormaFRM::StoreBasicLoads() {
    const int fixed = FixedBasicRows();
    const int windCases = std::min(windCases_->value(), basicGrid_->rowCount() - fixed);
    if (windCases < 1) return true;

    // Read every row in order; the first that fails is named with what was typed and its range,
    // nothing is stored and the grid shows the stored values again.
    auto refuse = [this](int row, int status, const QString& range) {
        const QString message = RefusalMessage(document_, basicGrid_->Label(row), basicGrid_->Value(row), status, range);
        FillBasicLoads();
        document_.RefuseTypedValue();
        ShowMessage(QMessageBox::Question, message);
        return false;
    };
    // A row showing its stored value (rounded to two decimals) keeps the stored value exactly.
    const KuormaVektori& stored = document_.Model().Loads;
    auto read = [&](int row, RowRange range, double& value, double storedValue) {
        if (basicGrid_->Value(row) == FormatNumber(storedValue, 2)) {
            value = storedValue;
            return true;
        }
        const int status = ParseField(basicGrid_->Value(row), value, range.min, range.max);
        if (status == 0) return true;
        return refuse(row, status, NumberRange(range.min, range.max, range.min < 0 ? 2 : 0));
    };
    double dead = 0.0, snow = 0.0, shape = 0.0, snowReduction = 0.0, imposed = 0.0, imposedReduction = 0.0;
    double windLoad = 0.0;
    double coefficients[kMaxWindCases] = {0.0, 0.0, 0.0, 0.0};
    int row = 0;
    if (!read(row++, kLoadRange, dead, stored.DeadLoad) || !read(row++, kLoadRange, snow, stored.SnowLoad) ||
        !read(row++, kCoefficientRange, shape, stored.SnowShapeFactor) ||
        !read(row++, kPercentRange, snowReduction, stored.SnowAlternateReduction) ||
        !read(row++, kLoadRange, imposed, stored.ImposedLoad) ||
        !read(row++, kPercentRange, imposedReduction, stored.ImposedAlternateReduction)) {
        return false;
    }
    int category = 0;
    if (categoryRow_ >= 0) {
        const QString text = basicGrid_->Value(row);
        for (int i = 0; i < kCategoryLetters.size() && category == 0; ++i) {
            if (text == kCategoryLetters.mid(i, 1)) category = i + 1;
        }
        if (category == 0) return refuse(row, -2, QStringLiteral("A-H"));
        ++row;
    }
    if (!read(row++, kLoadRange, windLoad, stored.WindLoad)) return false;
    for (int n = 0; n < windCases; ++n) {
        if (!read(row++, kCoefficientRange, coefficients[n], stored.WindCoefficients[n])) return false;
    }

    const bool changed = document_.Edit(document_.Text(381, 2),
                                        [&](KAIKKI_data& m) {
                                            KuormaVektori& loads = m.Loads;
                                            loads.WindCaseCount = windCases;
                                            loads.DeadLoad = dead;
                                            loads.SnowLoad = snow;
                                            loads.SnowShapeFactor = shape;
                                            loads.SnowAlternateReduction = snowReduction;
                                            loads.ImposedLoad = imposed;
                                            loads.ImposedAlternateReduction = imposedReduction;
                                            if (category > 0) loads.ImposedCategory = category;
                                            loads.WindLoad = windLoad;
                                            // Cases beyond the count keep no coefficient.
                                            for (int n = 0; n < kMaxWindCases; ++n)
                                                loads.WindCoefficients[n] = coefficients[n];
                                            // A wind case that no longer exists is not shown on the additional loads page.
                                            if (loads.ActiveKind >= 3 + windCases) {
                                                loads.ActiveKind = 0;
                                                loads.ActiveType = 0;
                                                loads.ActiveLoad = -1;
                                            }
                                        },
                                        {kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
    // Without a change the grid still shows the values as stored.
    if (!changed) FillBasicLoads();
    return true;
}

void TKuormaFRM::SnowEllipsisClick() {
    double value = 0.0;
    if (ParseField(basicGrid_->Value(snowRow_), value, kLoadRange.min, kLoadRange.max) != 0) value = 0.0;
    if (TLumikuormaFRM::Choose(document_, this, value) == 0 && value >= 0.0) {
        // The load picked for the place is confirmed like a typed one.
        basicGrid_->SetValue(snowRow_, FormatNumber(value, 2));
        StoreBasicLoads();
    }
}

}  // namespace kirvos
