// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of a design as a table: one row per sheet check record (DesignResults) and one per
// fastener check record (ConnectionResults), in table order, each with its place, the checked value
// and the resistance it is compared with in their units, the utilisation and whether it governs.
// Written as CSV for a spreadsheet or the project's quality records.

#include <string>
#include <vector>

#include "report/check_names.h"

namespace kirvos {

class KAIKKI_data;

struct CheckRow {
    bool Fastener = false;  // a fastener check (else a sheet check)
    int Record = 0;         // index in DesignResults or ConnectionResults
    int Part = 0;           // sheet part number; 0 for a fastener place the parts share
    CheckPlace Place;
    int Code = 0;  // check kind of a sheet check, governing check of a fastener check
    int Type = 0;  // place type of a fastener check
    // Sheet checks: the action effect and the resistance or limit it is checked against, both in
    // Unit (kNm/m, kN/m, mm, or "-" for interactions, whose value is their sum of ratios and whose
    // resistance is the sum's limit). Fastener checks: the number of fasteners in Unit ("pcs/rib",
    // or "pcs/m" along a side lap) and the design resistance of one fastener in ResistanceUnit
    // (kN) in the governing check. HasResistance is false where the record does not hold one.
    double Value = 0.0;
    std::string Unit;
    double Resistance = 0.0;
    std::string ResistanceUnit;
    bool HasResistance = false;
    double Utilisation = 0.0;  // %
    // The sheet check that governs its sheet part (its highest utilisation above 0, the first of
    // equal ones: the part's governing check); the fastener check that governs its place type.
    bool Governs = false;
};

// Every check record of the last calculation; empty unless the results are valid.
std::vector<CheckRow> CheckRows(const KAIKKI_data& model);

// The rows as CSV with a header row, texts in the language of source (1 user interface, otherwise
// the report texts); "" without valid results.
std::string ChecksCsv(const KAIKKI_data& model, int source);

}  // namespace kirvos
