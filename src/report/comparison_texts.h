// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product comparison in words, for the command line, the design window and the report.

#include <string>

namespace kirvos {

class KAIKKI_data;
struct ProductComparisonRow;

// The check that governs the row: the sheet check as the sheet checks name it, or, when the
// fasteners are used more, the fastener check with its place type and place in the numbered texts
// of the language (source 1 user interface, otherwise report). "" for a row without a design.
std::string ComparisonGoverning(const KAIKKI_data& model, int source, const ProductComparisonRow& row);

// The row's thicknesses as one text: "0.70 mm" when every part takes the same, else the parts'
// in part order joined by " / ".
std::string ComparisonThicknesses(const ProductComparisonRow& row);

}  // namespace kirvos
