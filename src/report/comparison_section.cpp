// SPDX-License-Identifier: GPL-3.0-or-later
// The product comparison of the report: every product that suits the structure type designed with
// the thickness search, ranked, one line each with its thicknesses, weight, mass, the highest sheet
// and fastener utilisations and the governing check; a product that could not be designed says
// why. Failing products are printed red where the report prints in colour.
#include "design/design_project.h"
#include "design/product_comparison.h"
#include "project/project_model.h"
#include "report/comparison_texts.h"
#include "report/report_sections.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

// Report texts of the section.
constexpr int kGroup = 191;

}  // namespace

void WriteProductComparison(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options) {
    if (!project || !target) return;
    const KAIKKI_data& p = *project;
    target->Clear();
    SectionWriter w(*target, p.Texts, options.TextSource, {95, 205, 245, 290, 330, 370});
    auto T = [&](int n) { return w.T(kGroup, n); };
    // The sheet checks and the products are named in the language of the model that designs them:
    // for the printed report, a copy in the report's language.
    ProductComparison table;
    if (options.TextSource != 1 && p.ReportLanguage > 0 && p.ReportLanguage != p.UiLanguage) {
        auto copy = CopyForDesign(p);
        copy->UiLanguage = p.ReportLanguage;
        copy->LoadLanguageFiles(1, 0);
        table = CompareProducts(*copy);
    } else {
        table = CompareProducts(p);
    }

    w.Target().SetColour(options.ColourMode == 1 ? TextColour::Navy : TextColour::Black);
    w.Heading(T(1), 1);
    w.Target().SetColour(TextColour::Black);
    w.Line(T(2));
    w.Line(T(11));
    w.Blank();
    if (table.Rows.empty()) {
        w.Line(T(10));
        w.Blank();
        return;
    }
    w.Underlined(FormatText("%s\t%s\t%s\t%s\t%s\t%s\t%s", {T(3), T(4), T(5), T(6), T(7), T(8), T(9)}));
    for (const ProductComparisonRow& row : table.Rows) {
        if (row.Status != kDesignComplete) {
            w.Line(FormatText("%s\t\t\t\t\t\t%s", {row.Product, row.Reason}));
            continue;
        }
        const std::string line = FormatText(
            "%s\t%s\t%.2f\t%.0f\t%.1f\t%.1f\t%s",
            {row.Product, WithDecimalMark(ComparisonThicknesses(row)), row.MeanWeight, row.TotalMass,
             row.SheetUtilisation, row.FastenerUtilisation, ComparisonGoverning(p, options.TextSource, row)});
        // A failing product in red however its utilisations round.
        w.ResultLine(line, row.Passes ? 0.0 : 101.0, options.ColourMode);
    }
    w.Blank();
}

}  // namespace kirvos
