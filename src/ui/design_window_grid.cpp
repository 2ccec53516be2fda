// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's sheet-part grid, the thickness and doubling picks over its selection, the
// weight and the overall utilisations.

#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <set>
#include <string>

#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "ui/design_window.h"
#include "ui/input_dialog_support.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// The windows refreshed after a thickness or doubling pick from the grid; both edits pass this set
// to the document.
const RefreshCodes kSheetPartWindows = {kStructurePictureWindow, kCurvesWindow};

// The status is clamped to 0..2 before it names the picture, so -1 shows status0 and any value
// above 2 shows status2.
QIcon StatusIcon(int status) {
    return QIcon(QStringLiteral(":/icons/status%1.svg").arg(std::clamp(status, 0, 2)));
}

// A utilisation in percent as the window shows it, and its status: a negative value is no result.
QString UseText(double use) { return use < 0.0 ? QStringLiteral("? %") : FormatNumber(use, 1) + QStringLiteral(" %"); }

// Results that are not valid, or a negative figure, give no result; only a figure above 100
// exceeds, so 100.0 is within the limits and 100.4 is exceeded.
int StatusOf(double use, bool valid) {
    if (!valid || use < 0.0) return TMitoitusFRM::kNoResult;
    return use > 100.0 ? TMitoitusFRM::kExceeded : TMitoitusFRM::kWithinLimits;
}

// Both labels also carry the status as the dynamic property "status", as grid cells carry it under
// kStatusRole.
void ShowUse(QLabel* value, QLabel* icon, const QString& text, int status) {
    value->setText(text);
    value->setProperty("status", status);
    icon->setPixmap(StatusIcon(status).pixmap(QSize(16, 16), icon->devicePixelRatioF()));
    icon->setProperty("status", status);
}

}  // namespace

// An existing item is reused so the grid's selection survives a refill. New items are selectable
// but not editable, and the length and utilisation columns are right-aligned. A status of -1
// leaves the cell's icon and kStatusRole data as they were.
void TMitoitusFRM::SetCell(int row, int column, const QString& text, int status) {
    QTableWidgetItem* item = grid_->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (column == kLengthColumn || (column >= kSpanColumn && column <= kDiaphragmColumn)) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        grid_->setItem(row, column, item);
    }
    item->setText(text);
    if (status >= 0) {
        item->setIcon(StatusIcon(status));
        item->setData(kStatusRole, status);
    }
}

// One row for each entry that IsPart counts, and row r is looked up as part r + 1. Afterwards the
// first part's label, thickness and doubling become the working values that new sheet parts take.
void TMitoitusFRM::FillGrid() {
    const KAIKKI_data& model = document_.Model();
    const PiirtoOsatVektori& parts = model.SheetParts;
    const bool valid = model.ResultsValid == 1;
    int rows = 0;
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.IsPart(i)) ++rows;
    }
    grid_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        // Row r shows part r + 1.
        const int i = SheetPartIndex(parts, row + 1);
        // A row whose part number is not found is blanked in every column, so text from an earlier
        // fill does not stay.
        if (i < 0) {
            for (int column = 0; column < kColumnCount; ++column) SetCell(row, column, QString());
            continue;
        }
        QString number = QString::number(row + 1);
        const int kind = parts.Int(i, PiirtoOsatVektori::kKind);
        if (kind == PiirtoOsatVektori::kSupportPiece) number += QLatin1Char(' ') + document_.Text(445, 10);
        if (kind == PiirtoOsatVektori::kJointPlateSheet) number += QLatin1Char(' ') + document_.Text(445, 11);
        SetCell(row, kPartColumn, number);

        const char* label = parts.Text(i, PiirtoOsatVektori::kLabel);
        const QString name = FromUtf8(label);
        // A label shorter than two characters shows text (445, 12) in its place.
        SetCell(row, kThicknessColumn, name.size() < 2 ? document_.Text(445, 12) : name);

        const int layers = parts.Int(i, PiirtoOsatVektori::kLayers);
        QString doubling;
        // The doubling follows the values that ComboBox2Change stores: -1 for the fully doubled
        // sheet, 0 and 1 with their own texts, and from 2 up the count, so 3 shows "+ 3" followed
        // by text (445, 16).
        if (layers < 0) {
            doubling = document_.Text(445, 13);
        } else if (layers == 0) {
            doubling = document_.Text(445, 14);
        } else if (layers == 1) {
            doubling = document_.Text(445, 15);
        } else {
            doubling = QStringLiteral("+ %1 %2").arg(layers).arg(document_.Text(445, 16));
        }
        SetCell(row, kLayersColumn, doubling);

        // The length is the part's end minus its start, shown with no decimals.
        const double length = parts.Real(i, PiirtoOsatVektori::kEnd) - parts.Real(i, PiirtoOsatVektori::kStart);
        SetCell(row, kLengthColumn, FormatNumber(length, 0));
        // Columns 4..7 read consecutive fields from kSpanUse on, so column 6 reads kSpanUse + 2.
        // When the results are not valid, a stored figure is still shown but with the no-result
        // status.
        for (int column = kSpanColumn; column <= kDiaphragmColumn; ++column) {
            const double use = parts.Real(i, PiirtoOsatVektori::kSpanUse + column - kSpanColumn);
            SetCell(row, column, UseText(use), StatusOf(use, valid));
        }
        const QString check = FromUtf8(parts.Text(i, PiirtoOsatVektori::kCheckName));
        SetCell(row, kCheckColumn, check.isEmpty() ? QStringLiteral("?") : check);
        // The item exists here because SetCell has just created or reused it.
        grid_->item(row, kCheckColumn)->setToolTip(check.trimmed());
    }
    for (int column = 0; column < kCheckColumn; ++column) grid_->resizeColumnToContents(column);

    // New sheet parts laid out later take the first part's thickness and doubling.
    const int first = SheetPartIndex(parts, 1);
    if (first >= 0) {
        const char* label = parts.Text(first, PiirtoOsatVektori::kLabel);
        const std::string text = label ? label : "";
        const int thickness = parts.Int(first, PiirtoOsatVektori::kThickness);
        const int layers = parts.Int(first, PiirtoOsatVektori::kLayers);
        // The working values are written only when they differ, so a refill that changes nothing
        // leaves the project state alone.
        if (parts.WorkingText != text || parts.WorkingThickness != thickness || parts.WorkingLayers != layers) {
            document_.SetViewState(UndoText(441, 1), [&text, thickness, layers](KAIKKI_data& m) {
                m.SheetParts.SetWorkingText(text);
                m.SheetParts.WorkingThickness = thickness;
                m.SheetParts.WorkingLayers = layers;
            }, {});
        }
    }
}

// While filling_ is set, the choice lists' change signals are not taken as picks. The earlier
// value is restored instead of false, so a fill nested in an outer fill keeps the flag set.
void TMitoitusFRM::FillSheetParts() {
    const bool wasFilling = filling_;
    filling_ = true;
    FillGrid();
    FillWeight();
    FillUtilisations();
    filling_ = wasFilling;
}

void TMitoitusFRM::FillWeight() {
    const SheetingWeight sheeting = MeanSheetWeight(document_.Model());
    weight_->setText(sheeting.Known ? FormatNumber(sheeting.Weight, 2) + QStringLiteral(" kg/m2")
                                    : QStringLiteral("? kg/m2"));
}

// When the results are not valid, both figures show "? %". Otherwise the sheet figure is the
// governing part's overall use, floored at 0, and no governing part gives 0 % within the limits.
// The fastener figure is the largest utilisation of all connection rows, also floored at 0.
// Example: rows at 85 and 92, one of them outside its validity, show 92.0 % as exceeded.
void TMitoitusFRM::FillUtilisations() {
    FillWarnings();
    const KAIKKI_data& model = document_.Model();
    if (model.ResultsValid != 1) {
        ShowUse(sheetUse_, sheetUseIcon_, QStringLiteral("? %"), kNoResult);
        ShowUse(fastenerUse_, fastenerUseIcon_, QStringLiteral("? %"), kNoResult);
        return;
    }
    const int governing = model.SheetParts.GoverningPart();
    const double sheets =
        governing < 0 ? 0.0 : std::max(0.0, model.SheetParts.Real(governing, PiirtoOsatVektori::kOverallUse));
    ShowUse(sheetUse_, sheetUseIcon_, UseText(sheets), sheets > 100.0 ? kExceeded : kWithinLimits);

    const LiitosTulosVektori& connections = model.ConnectionResults;
    if (connections.Count() == 0) {
        ShowUse(fastenerUse_, fastenerUseIcon_, QStringLiteral("? %"), kNoResult);
        return;
    }
    double fasteners = 0.0;
    // A place outside its rule's range of validity is not verified: the figure its expressions give is
    // shown, marked as failing.
    bool notVerified = false;
    for (int r = 0; r < connections.Count(); ++r) {
        fasteners = std::max(fasteners, connections.Real(r, LiitosTulosVektori::kUtilisation));
        notVerified |= connections.Int(r, LiitosTulosVektori::kCheck) == LiitosTulosVektori::kOutsideValidity;
    }
    ShowUse(fastenerUse_, fastenerUseIcon_, UseText(fasteners),
            fasteners > 100.0 || notVerified ? kExceeded : kWithinLimits);
}

// The focus is moved with a zero-delay single shot so it lands after the list has closed. The flag
// is cleared after every pick.
void TMitoitusFRM::ReturnToGrid() {
    // The choice list closes after the pick and would take the focus back: the grid gets it after.
    if (pickFromGrid_) QTimer::singleShot(0, grid_, [this] { grid_->setFocus(); });
    pickFromGrid_ = false;
}

// The set drops rows that are covered by overlapping ranges and sorts them. For example, ranges
// over rows 0–2 and 1–3 that both span column 1 give 0, 1, 2, 3.
std::vector<int> TMitoitusFRM::SelectedRows(int column) const {
    std::set<int> rows;
    for (const QTableWidgetSelectionRange& range : grid_->selectedRanges()) {
        if (range.leftColumn() > column || range.rightColumn() < column) continue;
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) rows.insert(row);
    }
    return {rows.begin(), rows.end()};
}

// Index -1 comes from a cleared list and is ignored. All selected rows change in one undo step,
// each taking the entry text as its label and the entry index as its thickness. With no row
// selected nothing changes, but the focus still goes back to the grid.
void TMitoitusFRM::ComboBox1Change(int index) {
    if (filling_ || index < 0) return;
    const std::vector<int> rows = SelectedRows(kThicknessColumn);
    if (!rows.empty()) {
        // Entry 0 leaves the thickness to the search; entry k is the product's k-th thickness.
        const std::string name = thickness_->itemText(index).toStdString();
        document_.Edit(UndoText(445, 2), [&rows, &name, index](KAIKKI_data& m) {
            for (int row : rows) {
                const int i = SheetPartIndex(m.SheetParts, row + 1);
                if (i < 0) continue;
                m.SheetParts.SetText(i, PiirtoOsatVektori::kLabel, name);
                m.SheetParts.SetInt(i, PiirtoOsatVektori::kThickness, index);
            }
        }, kSheetPartWindows);
        FillSheetParts();
    }
    ReturnToGrid();
}

void TMitoitusFRM::ComboBox2Change(int index) {
    if (filling_ || index < 0) return;
    const std::vector<int> rows = SelectedRows(kLayersColumn);
    if (!rows.empty()) {
        // The last entry is the fully doubled sheet; the others count the extra layers from 0.
        const int layers = index == layers_->count() - 1 ? -1 : index;
        document_.Edit(UndoText(445, 3), [&rows, layers](KAIKKI_data& m) {
            for (int row : rows) {
                const int i = SheetPartIndex(m.SheetParts, row + 1);
                if (i >= 0) m.SheetParts.SetInt(i, PiirtoOsatVektori::kLayers, layers);
            }
        }, kSheetPartWindows);
        FillSheetParts();
    }
    ReturnToGrid();
}

}  // namespace kirvos
