// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/checks_table.h"

#include <cmath>
#include <map>

#include "design/connection_checks.h"
#include "project/project_model.h"
#include "records/number_format.h"
#include "report/csv_text.h"
#include "report/report_options.h"

namespace kirvos {

namespace {

using Check = MitoitusTulosVektori;
using Connection = LiitosTulosVektori;

constexpr double kToKnm = 1e-6;  // N*mm to kNm
constexpr double kToKn = 1e-3;   // N to kN

// Texts of the checks table.
constexpr int kWords = 252;
// Numbers of the texts within section kWords. The headings count up from 1 in the order of the CSV
// columns, so inserting or reordering an enumerator changes which text each heading gets.
enum Word {
    kPartHeading = 1,
    kPlaceHeading,
    kCheckHeading,
    kValueHeading,
    kValueUnitHeading,
    kResistanceHeading,
    kResistanceUnitHeading,
    kUtilisationHeading,
    kGovernsHeading,
    kYes,
    kFastenersWord = 16,
};

// Value, resistance and unit of a sheet check. An interaction's value is its sum of ratios; its
// limit is not stored but follows from the sum and the utilisation it gave.
void SheetCheck(const MitoitusTulosVektori& r, int i, CheckRow& row) {
    // kSecond holds the resistance or limit for the kinds named below. For interactions it is not
    // used.
    const double value = r.Real(i, Check::kValue);
    const double second = r.Real(i, Check::kSecond);
    row.HasResistance = true;
    switch (row.Code) {
    case Check::kSupportMoment:
    case Check::kSpanMoment:
        // Example: a stored value of 12.5e6 N*mm becomes 12.5 kNm/m.
        row.Value = value * kToKnm;
        row.Resistance = second * kToKnm;
        row.Unit = "kNm/m";
        break;
    case Check::kSupportShear:
    case Check::kSupportReaction:
    case Check::kSpanShear:
        row.Value = value * kToKn;
        row.Resistance = second * kToKn;
        row.Unit = "kN/m";
        break;
    case Check::kDeflection:
    case Check::kDiaphragmDeflectionW1:
    case Check::kDiaphragmDeflectionW2:
        row.Value = value;
        row.Resistance = second;
        row.Unit = "mm";
        break;
    // Interactions: the utilisation is the sum as a percentage of its limit, so limit = sum * 100
    // / utilisation. For example, a sum of 0.9 at 90 % gives 1.0. A zero utilisation gives no
    // resistance, which also avoids dividing by zero. This relies on row.Utilisation having been
    // set before the call.
    default:
        row.Value = value;
        row.Unit = "-";
        row.HasResistance = row.Utilisation > 0.0;
        row.Resistance = row.HasResistance ? value * 100.0 / row.Utilisation : 0.0;
    }
    // Sheet checks compare value and resistance in the same unit.
    row.ResistanceUnit = row.Unit;
}

// Resistance of one fastener in the governing check, kN, where the record holds it (support and
// joint places) or the fastener alone gives it (tension).
void FastenerCheck(const KAIKKI_data& model, const LiitosTulosVektori& r, int i, CheckRow& row) {
    // For fasteners the value is a count, not a force. Side-lap places count along the lap, and
    // every other place type counts per rib.
    row.Value = r.Real(i, Connection::kCount);
    row.Unit = row.Type == Connection::kSeamPlace ? "pcs/m" : "pcs/rib";
    row.ResistanceUnit = "kN";
    double resistance = 0.0;
    switch (row.Code) {
    case Connection::kFastenerShear: resistance = r.Real(i, Connection::kFv); break;
    case Connection::kSheetBearing: resistance = r.Real(i, Connection::kFb); break;
    case Connection::kPullOut: resistance = r.Real(i, Connection::kFo); break;
    case Connection::kPullThrough: resistance = r.Real(i, Connection::kFp); break;
    // The record holds no tension resistance, so it is computed for the first index that IsPart
    // accepts.
    case Connection::kFastenerTension: {
        // The fastener's own tension resistance: the same in every sheet.
        int part = 0;
        while (part < model.SheetParts.Count() && !model.SheetParts.IsPart(part)) ++part;
        resistance = PrepareConnection(model, 0.0, row.Type, part).resistances.Ft;
        break;
    }
    default: break;
    }
    // Codes without a case, and a zero resistance, leave the row without a resistance. The
    // resistance is stored in N and shown in kN.
    row.HasResistance = resistance > 0.0;
    row.Resistance = resistance * kToKn;
}

// Marks in rows[first, end) the row with the highest utilisation above 0 of each group (the first of
// equal ones).
template <class GroupOf>
void MarkGoverning(std::vector<CheckRow>& rows, std::size_t first, GroupOf groupOf) {
    // Maps each group key to the index of its governing row so far. try_emplace keeps the first
    // row of a group, and only a strictly greater utilisation replaces it. For example,
    // utilisations 80, 95 and 95 in one part mark the second row. Rows at or below 0 never govern,
    // and a group with none gets no mark.
    std::map<int, std::size_t> best;
    for (std::size_t i = first; i < rows.size(); ++i) {
        if (rows[i].Utilisation <= 0.0) continue;
        const auto [at, added] = best.try_emplace(groupOf(rows[i]), i);
        if (!added && rows[i].Utilisation > rows[at->second].Utilisation) at->second = i;
    }
    for (const auto& [group, i] : best) rows[i].Governs = true;
}

// A value that rounds to zero is written 0, without a sign.
std::string Number(double value, int decimals) {
    // The threshold is half a unit of the last decimal. With 3 decimals, -0.0003 is written
    // "0.000" rather than "-0.000".
    return FormatReal(std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value, decimals);
}

}  // namespace

std::vector<CheckRow> CheckRows(const KAIKKI_data& model) {
    std::vector<CheckRow> rows;
    // Without valid results, neither sheet nor fastener rows are built.
    if (model.ResultsValid != 1) return rows;
    const MitoitusTulosVektori& design = model.DesignResults;
    for (int i = 0; i < design.Count(); ++i) {
        CheckRow row;
        row.Record = i;
        row.Part = design.Int(i, Check::kPart);
        row.Place = DesignCheckPlace(model, i);
        row.Code = design.Int(i, Check::kKind);
        // Utilisation must be set before SheetCheck, which derives an interaction's limit from it.
        row.Utilisation = design.Real(i, Check::kUtilisation);
        SheetCheck(design, i, row);
        rows.push_back(std::move(row));
    }
    // At this point rows holds only sheet checks, so each sheet part gets its own governing check.
    MarkGoverning(rows, 0, [](const CheckRow& row) { return row.Part; });

    // The index of the first fastener row. Marking from it keeps fastener groups apart from
    // sheet-part groups, even where a place type equals a part number.
    const std::size_t fasteners = rows.size();
    const LiitosTulosVektori& connections = model.ConnectionResults;
    for (int i = 0; i < connections.Count(); ++i) {
        CheckRow row;
        row.Fastener = true;
        row.Record = i;
        row.Type = connections.Int(i, Connection::kType);
        row.Place = ConnectionCheckPlace(model, i);
        // Part stays 0 unless ConnectionCheckPlace gives the place a part.
        row.Part = row.Place.Part;
        row.Code = connections.Int(i, Connection::kCheck);
        row.Utilisation = connections.Real(i, Connection::kUtilisation);
        FastenerCheck(model, connections, i, row);
        rows.push_back(std::move(row));
    }
    // Fastener checks govern per place type, not per part.
    MarkGoverning(rows, fasteners, [](const CheckRow& row) { return row.Type; });
    return rows;
}

std::string ChecksCsv(const KAIKKI_data& model, int source) {
    if (model.ResultsValid != 1) return {};
    auto text = [&](int n) { return SectionText(model.Texts, source, kWords, n); };
    std::string out;
    // The header's column order must match the fields written for each row below.
    CsvLine(out, {text(kPartHeading), text(kPlaceHeading), text(kCheckHeading), text(kValueHeading),
                  text(kValueUnitHeading), text(kResistanceHeading), text(kResistanceUnitHeading),
                  text(kUtilisationHeading), text(kGovernsHeading)});
    for (const CheckRow& row : CheckRows(model)) {
        // The fastener checks' texts are prefixed so they read apart from the sheet checks in the
        // same column.
        const std::string check = row.Fastener ? text(kFastenersWord) + ": " +
                                                     ConnectionCheckText(model, source, row.Type, row.Code)
                                               : DesignCheckText(model, source, row.Code);
        // A part of 0 and a missing resistance give empty cells. Values and resistances are
        // written with 3 decimals, and utilisations with 2.
        CsvLine(out, {row.Part > 0 ? FormatInt(row.Part) : std::string(), PlaceText(model, source, row.Place), check,
                      Number(row.Value, 3), row.Unit, row.HasResistance ? Number(row.Resistance, 3) : std::string(),
                      row.ResistanceUnit, Number(row.Utilisation, 2), row.Governs ? text(kYes) : std::string()});
    }
    return out;
}

}  // namespace kirvos
