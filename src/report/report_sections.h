// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_options.h"
#include "report/rich_text_target.h"

namespace kirvos {

class KAIKKI_data;

// The sections of the design report. Each clears its target, sets the section's tab stops and
// writes its lines from the project; they only read the project. A null project or target writes
// nothing. Main data, structure, loads and diaphragm always use the report texts; design and
// fasteners take their texts from options.TextSource.
void WriteMainData(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options);
void WriteStructure(const KAIKKI_data* project, RichTextTarget* target);
void WriteLoads(const KAIKKI_data* project, RichTextTarget* target);
void WriteDiaphragm(const KAIKKI_data* project, RichTextTarget* target);
void WriteDesign(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options);
void WriteFasteners(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options);
// The order list (design/order_list.h): empty without valid results. Texts from options.TextSource,
// the profile's name in options.LanguageNumber.
void WriteOrderList(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options);
// Every product of the catalogue that suits the project designed side by side (CompareProducts,
// which it runs: the project's own results are not needed), ranked. Texts from options.TextSource.
void WriteProductComparison(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options);

}  // namespace kirvos
