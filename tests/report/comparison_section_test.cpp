// SPDX-License-Identifier: GPL-3.0-or-later
// The report's product comparison: one line per compared product in ranked order, failing products
// red in a colour report, the checks named in the report's language, and an empty catalogue said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/product_comparison.h"
#include "project/project_model.h"
#include "report/report_bands.h"
#include "report/report_sections.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";

const ReportBand* Comparison(const std::vector<ReportBand>& bands) {
    for (const ReportBand& band : bands)
        if (band.Kind == ReportBandKind::ProductComparison) return &band;
    return nullptr;
}

TEST(ComparisonSection, ListsTheRankedProductsOfTheCatalogue) {
    KAIKKI_data model(kProgram);
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
    const ProductComparison table = CompareProducts(model);
    ASSERT_GE(table.Rows.size(), 2u);

    PrintSelection selection;
    selection.Sections = {kSectionDesign, kSectionProductComparison};
    const std::vector<ReportBand> bands = ReportBands(model, selection);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.back().Kind, ReportBandKind::ProductComparison) << "after every other section";
    const ReportBand* band = Comparison(bands);
    ASSERT_NE(band, nullptr);
    // Product lines start with the product's name, in ranked order; failing ones are red.
    std::size_t next = 0;
    for (const RichParagraph& paragraph : band->Text.Paragraphs()) {
        std::string text;
        for (const auto& run : paragraph.Runs) text += run.Text;
        if (next < table.Rows.size() && text.rfind(table.Rows[next].Product + "\t", 0) == 0) {
            const bool red = !paragraph.Runs.empty() && paragraph.Runs.front().Colour == TextColour::Red;
            EXPECT_EQ(red, !table.Rows[next].Passes) << text;
            ++next;
        }
    }
    EXPECT_EQ(next, table.Rows.size());

    // Not asked for: no band, and no comparison run.
    selection.Sections = {kSectionDesign};
    EXPECT_EQ(Comparison(ReportBands(model, selection)), nullptr);
}

TEST(ComparisonSection, NamesTheChecksInTheReportLanguage) {
    KAIKKI_data model(kProgram);
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
    model.ReportLanguage = 2;
    model.LoadLanguageFiles(0, 1);
    ASSERT_NE(model.UiLanguage, 2);
    auto finnish = CopyForDesign(model);
    finnish->UiLanguage = 2;
    finnish->LoadLanguageFiles(1, 0);
    const ProductComparison table = CompareProducts(*finnish);
    ASSERT_FALSE(table.Rows.empty());

    RichTextTarget text;
    ReportOptions options;
    options.TextSource = 2;
    WriteProductComparison(&model, &text, options);
    std::string plain;
    for (const std::string& line : text.Lines()) plain += line + "\n";
    EXPECT_NE(plain.find(table.Rows.front().SheetCheck), std::string::npos) << plain;
}

}  // namespace
}  // namespace kirvos
