// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order list as CSV for a spreadsheet or a supplier: the basis lines, then a table of the sheets,
// the mass by thickness and the fasteners by place, each with its header row (see csv_text.h for
// the format). Texts in the language of source (1 user interface, otherwise the report texts).

#include <string>

namespace kirvos {

class KAIKKI_data;

// "" without valid results (the order list follows from a complete design).
std::string OrderListCsv(const KAIKKI_data& model, int source, int language);

}  // namespace kirvos
