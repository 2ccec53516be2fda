// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load-span table as a page: HTML (a complete document, also the source of the printed PDF) and
// CSV (the same rows for a spreadsheet). Thicknesses run down, spans across; per thickness one row of
// strength loads (each with the code of its governing check) and one row per deflection limit. Labels
// come from group 241 of the language texts.
//
// Loads are printed in kN/m2 rounded down to 0.01, so a printed load is never above the load the
// calculation verified; spans in m.

#include <string>

#include "design/load_span_table.h"
#include "project/text_keys.h"

namespace kirvos {

class KieliSanasto;

// The printed form of one limit: the load with two decimals ("1.23"), "-" when the sheet fails under
// its self weight, ">1000.00" above the searched range, "n/a" without resistance data, "?" when the
// analysis failed.
std::string LoadLimitText(const LoadLimit& limit);

// Short code of a strength check kind in the table ("M" span moment, "Ms" support moment, ...); ""
// for a kind that is not a strength check.
const char* StrengthCheckCode(int kind);

// texts: the language texts; file kReportTexts (a printed page) or kUiTexts (a window).
std::string LoadSpanTableHtml(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file = kReportTexts);
std::string LoadSpanTableCsv(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file = kReportTexts);
// The tables alone in fixed-width columns, for a terminal.
std::string LoadSpanTableText(const LoadSpanTable& table, const KieliSanasto& texts, unsigned file = kReportTexts);

}  // namespace kirvos
