// SPDX-License-Identifier: GPL-3.0-or-later
// The loads window's additional loads page: surface loads (kN/m2, linear from Q1 at the start to Q2
// at the end) and point loads (kN) placed from a support, listed by kind and type, with an input
// grid and Add, Change and Remove.
//
// The page always shows the records of one kind and type, which the loads table keeps together
// (ordered by kind, then type): line i of the list is record FirstLoad(kind, type) + i.

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string>

#include "report/section_writer.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/loads_window.h"
#include "ui/project_document.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

constexpr int kSurfaceLoad = 0;
constexpr int kPointLoad = 1;
constexpr int kDeadKind = 0;
constexpr int kImposedKind = 2;
constexpr int kSupportLetterCount = 25;

// Rows of the input grid.
constexpr int kSupportRow = 0;
constexpr int kX1Row = 1;
constexpr int kLengthRow = 2;  // surface load: loaded length from X1
constexpr int kQ1Row = 3;
constexpr int kQ2Row = 4;
constexpr int kForceRow = 2;  // point load
constexpr int kWidthRow = 3;

// Accepted ranges of the input grid: mm, kN/m2, kN.
constexpr double kPositionLimit = 50000.0;
constexpr double kMinLength = 10.0;
constexpr double kSurfaceLimit = 50.0;
constexpr double kPointLimit = 500.0;
constexpr double kMinWidth = 50.0;
constexpr double kMaxWidth = 200.0;
constexpr double kDefaultWidth = 50.0;

// A position or length in whole millimetres; a value that rounds to zero reads "0", never "-0".
QString Millimetres(double value) {
    const QString text = FormatNumber(value, 0);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Letter(int support) { return QString::fromLatin1(SupportLetter(support).data(), 1); }

}  // namespace

int TKuormaFRM::ShownKind() const { return document_.Model().Loads.ActiveKind; }

int TKuormaFRM::ShownType() const { return document_.Model().Loads.ActiveType; }

void TKuormaFRM::SetView(int kind, int type, int activeLoad) {
    const KuormaVektori& loads = document_.Model().Loads;
    if (loads.ActiveKind == kind && loads.ActiveType == type && loads.ActiveLoad == activeLoad) return;
    document_.SetViewState(document_.Text(381, 3),
                           [&](KAIKKI_data& m) {
                               m.Loads.ActiveKind = kind;
                               m.Loads.ActiveType = type;
                               m.Loads.ActiveLoad = activeLoad;
                           },
                           {});
}

QString TKuormaFRM::LoadLine(int record) const {
    const KuormaVektori& loads = document_.Model().Loads;
    const QString start = QStringLiteral("%1 %2 %3 mm")
                              .arg(document_.Text(383, 7), Letter(loads.Int(record, KuormaVektori::kSupport)),
                                   Millimetres(loads.Real(record, KuormaVektori::kX1)));
    const double value1 = loads.Real(record, KuormaVektori::kValue1);
    const double value2 = loads.Real(record, KuormaVektori::kValue2);
    if (loads.Int(record, KuormaVektori::kType) == kPointLoad) {
        return QStringLiteral("%1, F=%2 kN").arg(start, FormatNumber(value1, 2));
    }
    const QString length = Millimetres(loads.Real(record, KuormaVektori::kLength));
    if (value1 == value2) return QStringLiteral("%1, L=%2 mm, Q=%3 kN/m2").arg(start, length, FormatNumber(value1, 2));
    return QStringLiteral("%1, L=%2 mm, Q1=%3 kN/m2, Q2=%4 kN/m2")
        .arg(start, length, FormatNumber(value1, 2), FormatNumber(value2, 2));
}

void TKuormaFRM::FillAdditionalLoads() {
    const KAIKKI_data& model = document_.Model();
    const KuormaVektori& loads = model.Loads;
    const bool wasRefilling = refilling_;
    refilling_ = true;

    // Kinds: dead load, snow, imposed load and the wind cases in use.
    kinds_->clear();
    kinds_->addItems({document_.Text(383, 1), document_.Text(383, 2), document_.Text(383, 3)});
    for (int n = 1; n <= std::clamp(loads.WindCaseCount, 1, 4); ++n) {
        kinds_->addItem(QStringLiteral("%1 %2").arg(document_.Text(383, 4)).arg(n));
    }
    int kind = loads.ActiveKind;
    if (kind < 0 || kind >= kinds_->count()) kind = 0;
    kinds_->setCurrentIndex(kind);

    // Point loads are entered for dead and imposed loads only.
    types_->clear();
    types_->addItem(document_.Text(383, 5));
    if (kind == kDeadKind || kind == kImposedKind) types_->addItem(document_.Text(383, 6));
    int type = loads.ActiveType;
    if (type < 0 || type >= types_->count()) type = 0;
    types_->setCurrentIndex(type);

    const int first = loads.FirstLoad(kind, type);
    const int count = loads.CountLoads(kind, type);
    loads_->clear();
    for (int i = 0; i < count; ++i) loads_->addItem(LoadLine(first + i));

    int active = loads.ActiveLoad;
    if (count > 0 && active >= first && active < first + count) {
        loads_->setCurrentRow(active - first, QItemSelectionModel::ClearAndSelect);
    } else if (count > 0) {
        loads_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        active = first;
    }

    // The input grid starts from the left end of the sheeting seen from support A: the left
    // cantilever's length negated (a cantilever of 0 gives "0").
    inputGrid_->ClearRows();
    QStringList letters;
    for (int k = 0; k < std::min(model.Spans.SupportCount(), kSupportLetterCount); ++k) letters << Letter(k);
    const QString start = Millimetres(-model.Spans.Real(0, 0) + 0.001);
    inputGrid_->AddRow(document_.Text(383, 8), Letter(0), ValueGrid::RowKind::Fixed, letters);
    inputGrid_->AddRow(QStringLiteral("X1 [mm]:"), start);
    if (type == kPointLoad) {
        inputGrid_->AddRow(QStringLiteral("F [kN]:"), FormatNumber(0.0, 2));
        inputGrid_->AddRow(document_.Text(383, 9), FormatNumber(kDefaultWidth, 2));
    } else {
        // The row named X2 holds the loaded length from X1, not an end co-ordinate.
        inputGrid_->AddRow(QStringLiteral("X2 [mm]:"), Millimetres(model.Spans.TotalLength()));
        inputGrid_->AddRow(QStringLiteral("Q1 [kN/m2]:"), FormatNumber(0.0, 2));
        inputGrid_->AddRow(QStringLiteral("Q2 [kN/m2]:"), FormatNumber(0.0, 2));
    }
    // The grid shows all its rows; the load list takes the height left.
    inputGrid_->setFixedHeight(inputGrid_->RowsHeight(5));
    for (int row = 0; row < inputGrid_->rowCount(); ++row) inputGrid_->SetRowHint(row, QStringLiteral(" "));
    inputGrid_->SetRowHint(kX1Row, document_.Text(385, 1));
    if (type == kSurfaceLoad) inputGrid_->SetRowHint(kLengthRow, document_.Text(385, 2));

    const QIcon picture(QStringLiteral(":/pictures/kuormakuva%1.svg").arg(type));
    picture_->setPixmap(picture.pixmap(picture_->size(), devicePixelRatioF()));

    SetView(kind, type, active);
    ShowActiveLoad();
    refilling_ = wasRefilling;
}

QList<int> TKuormaFRM::SelectedLoads() const {
    const KuormaVektori& loads = document_.Model().Loads;
    const int first = loads.FirstLoad(ShownKind(), ShownType());
    QList<int> records;
    for (int line = 0; line < loads_->count(); ++line) {
        if (loads_->item(line)->isSelected()) records << first + line;
    }
    return records;
}

void TKuormaFRM::ShowActiveLoad() {
    const int selected = static_cast<int>(SelectedLoads().size());
    add_->setEnabled(selected <= 1);
    change_->setEnabled(selected == 1);
    remove_->setEnabled(selected >= 1);
    inputGrid_->setEnabled(selected <= 1);

    const KuormaVektori& loads = document_.Model().Loads;
    const int first = loads.FirstLoad(ShownKind(), ShownType());
    const int active = loads.ActiveLoad;
    if (first >= 0 && active >= first && active < first + loads_->count()) {
        inputGrid_->SetValue(kSupportRow, Letter(loads.Int(active, KuormaVektori::kSupport)));
        inputGrid_->SetValue(kX1Row, Millimetres(loads.Real(active, KuormaVektori::kX1)));
        if (ShownType() == kPointLoad) {
            inputGrid_->SetValue(kForceRow, FormatNumber(loads.Real(active, KuormaVektori::kValue1), 2));
            inputGrid_->SetValue(kWidthRow, Millimetres(loads.Real(active, KuormaVektori::kWidth)));
        } else {
            inputGrid_->SetValue(kLengthRow, Millimetres(loads.Real(active, KuormaVektori::kLength)));
            inputGrid_->SetValue(kQ1Row, FormatNumber(loads.Real(active, KuormaVektori::kValue1), 2));
            inputGrid_->SetValue(kQ2Row, FormatNumber(loads.Real(active, KuormaVektori::kValue2), 2));
        }
    } else if (active == -2) {
        for (int row = 0; row < inputGrid_->rowCount(); ++row) inputGrid_->SetValue(row, QStringLiteral(" "));
    }
}

void TKuormaFRM::ComboBox1Change() {
    if (refilling_) return;
    const int active = document_.Model().Loads.ActiveLoad;
    SetView(kinds_->currentIndex(), ShownType(), active == -2 ? -1 : active);
    FillAdditionalLoads();
}

void TKuormaFRM::ComboBox2Change() {
    if (refilling_) return;
    const int active = document_.Model().Loads.ActiveLoad;
    SetView(ShownKind(), types_->currentIndex(), active == -2 ? -1 : active);
    FillAdditionalLoads();
}

void TKuormaFRM::ListBox1Click() {
    if (refilling_) return;
    const QList<int> selected = SelectedLoads();
    SetView(ShownKind(), ShownType(), selected.size() == 1 ? selected.first() : -2);
    ShowActiveLoad();
}

bool TKuormaFRM::ReadLoadInput(LoadInput& load) {
    inputGrid_->CommitEditorQuietly();
    const KAIKKI_data& model = document_.Model();
    auto refuse = [this](QMessageBox::Icon icon, const QString& text) {
        ShowMessage(icon, text);
        return false;
    };
    // A number of the grid in [min, max]; a refusal names the row, what was typed and the range.
    // A row of the load shown that still shows its stored value (rounded) keeps that value exactly.
    const KuormaVektori& loads = model.Loads;
    const QList<int> selected = SelectedLoads();
    const int active = loads.ActiveLoad;
    const bool shown = selected.size() == 1 && selected.first() == active;
    auto number = [&](int row, double min, double max, double& value) {
        if (shown) {
            const bool point = ShownType() == kPointLoad;
            const int field = row == kX1Row ? KuormaVektori::kX1
                              : point       ? (row == kForceRow ? KuormaVektori::kValue1 : KuormaVektori::kWidth)
                                            : (row == kLengthRow ? KuormaVektori::kLength
                                               : row == kQ1Row   ? KuormaVektori::kValue1
                                                                 : KuormaVektori::kValue2);
            const bool whole = row == kX1Row || (point ? row == kWidthRow : row == kLengthRow);
            const double stored = loads.Real(active, field);
            if (inputGrid_->Value(row) == (whole ? Millimetres(stored) : FormatNumber(stored, 2))) {
                value = stored;
                return true;
            }
        }
        const int status = ParseField(inputGrid_->Value(row), value, min, max);
        if (status == 0) return true;
        const bool millimetres = row == kX1Row || (ShownType() == kPointLoad ? row == kWidthRow : row == kLengthRow);
        const QString allowed = millimetres ? MillimetreRange(min, max) : NumberRange(min, max, 0);
        refuse(QMessageBox::Question, RefusalMessage(document_, inputGrid_->Label(row), inputGrid_->Value(row), status, allowed));
        return false;
    };

    // The support must be one of the structure's.
    const QString letter = inputGrid_->Value(kSupportRow);
    int support = -1;
    for (int k = 0; k < std::min(model.Spans.SupportCount(), kSupportLetterCount) && support < 0; ++k) {
        if (letter == Letter(k)) support = k;
    }
    if (support < 0) {
        const QString allowed = QStringLiteral("A-%1").arg(Letter(std::min(model.Spans.SupportCount(), kSupportLetterCount) - 1));
        return refuse(QMessageBox::Question, RefusalMessage(document_, inputGrid_->Label(kSupportRow), letter, -2, allowed));
    }

    // The two ends of the sheeting seen from the support, mm.
    double lower = 0.0, upper = 0.0;
    model.Spans.SupportOffsets(support, lower, upper);
    const auto range = [&](int text) {
        return QStringLiteral("%1 %2 - %3 mm").arg(document_.Text(384, text), Millimetres(lower), Millimetres(upper));
    };

    LoadInput read;
    read.Support = support;
    if (!number(kX1Row, -kPositionLimit, kPositionLimit, read.X1)) return false;
    if (ShownType() == kPointLoad) {
        if (!number(kForceRow, -kPointLimit, kPointLimit, read.Value1)) return false;
        if (!number(kWidthRow, kMinWidth, kMaxWidth, read.Width)) return false;
        // A point load may stand on the right end of the sheeting.
        if (read.X1 < lower || read.X1 > upper) return refuse(QMessageBox::Critical, range(4));
        if (read.Value1 == 0.0) {
            return refuse(QMessageBox::Critical, QStringLiteral("%1 (F1=0)").arg(document_.Text(384, 5)));
        }
    } else {
        if (!number(kLengthRow, kMinLength, kPositionLimit, read.Length)) return false;
        if (!number(kQ1Row, -kSurfaceLimit, kSurfaceLimit, read.Value1)) return false;
        if (!number(kQ2Row, -kSurfaceLimit, kSurfaceLimit, read.Value2)) return false;
        // A surface load starts on the sheeting, before its right end, and ends on it.
        if (read.X1 < lower || read.X1 >= upper) return refuse(QMessageBox::Critical, range(1));
        if (read.X1 + read.Length > upper) {
            return refuse(QMessageBox::Critical,
                          QStringLiteral("%1 20 - %2 mm").arg(document_.Text(384, 2), Millimetres(upper - read.X1)));
        }
        if (read.Value1 == 0.0 && read.Value2 == 0.0) {
            return refuse(QMessageBox::Critical,
                          QStringLiteral("%1 %2").arg(document_.Text(384, 3), document_.Text(384, 6)));
        }
    }
    load = read;
    return true;
}

namespace {

// The record fields of a load of the kind and type (see KuormaVektori).
struct LoadFields {
    LoadFields(int kind, int type, const LoadInput& load)
        : integers{kind, type, load.Support, 0, 0}, reals{load.X1, load.Length, load.Value1, load.Value2, load.Width}
    {}
    const char* texts[1] = {" "};
    int integers[5];
    double reals[5];
};

}  // namespace

void TKuormaFRM::LisaaBTNClick() {
    LoadInput load;
    if (!ReadLoadInput(load)) return;
    const LoadFields fields(ShownKind(), ShownType(), load);
    document_.Edit(document_.Text(381, 3),
                   [&](KAIKKI_data& m) {
                       const int record = m.Loads.Add(fields.texts, fields.reals, fields.integers);
                       if (record >= 0) m.Loads.ActiveLoad = record;
                   },
                   {kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
}

void TKuormaFRM::InputValueConfirmed() {
    // Only the one load shown takes a value at once; the grid of a load not yet added waits for Add.
    const QList<int> selected = SelectedLoads();
    const int active = document_.Model().Loads.ActiveLoad;
    if (selected.size() != 1 || selected.first() != active) return;
    LoadInput load;
    if (!ReadLoadInput(load)) {
        // Refused: the grid shows the load as stored.
        document_.RefuseTypedValue();
        ShowActiveLoad();
        return;
    }
    MuutaBTNClick();
}

void TKuormaFRM::MuutaBTNClick() {
    // Only the one load shown can be changed: it keeps its kind and type, and so its place.
    const QList<int> selected = SelectedLoads();
    const int active = document_.Model().Loads.ActiveLoad;
    if (selected.size() != 1 || selected.first() != active) return;
    LoadInput load;
    if (!ReadLoadInput(load)) return;
    const LoadFields fields(ShownKind(), ShownType(), load);
    document_.Edit(document_.Text(381, 3),
                   [&](KAIKKI_data& m) { m.Loads.Change(active, fields.texts, fields.reals, fields.integers); },
                   {kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
}

void TKuormaFRM::PoistaBTNClick() {
    const QList<int> selected = SelectedLoads();
    if (selected.isEmpty()) return;
    document_.Edit(document_.Text(381, 3),
                   [&](KAIKKI_data& m) {
                       for (auto it = selected.rbegin(); it != selected.rend(); ++it) m.Loads.Remove(*it);
                       if (m.Loads.ActiveLoad == -2) m.Loads.ActiveLoad = -1;
                   },
                   {kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
}

}  // namespace kirvos
