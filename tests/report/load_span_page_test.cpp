// SPDX-License-Identifier: GPL-3.0-or-later
// The load-span table page (HTML and CSV) from a table made by hand: what each kind of cell prints,
// which deflection loads are marked as governing, and that names from data files cannot break the
// markup or the columns.
#include "report/load_span_page.h"

#include <gtest/gtest.h>

#include <string>

#include "records/language_dictionary.h"

namespace kirvos {
namespace {

KieliSanasto EnglishTexts() {
    KieliSanasto texts;
    EXPECT_EQ(texts.LoadReportTexts(std::string(KIRVOS_DATA_DIR) + "/lang101.dat"), 0);
    return texts;
}

// One system of two spans, one thickness; the first cell found (strength 1.239 by span moment,
// deflection L/150 below it, L/200 above it), the second failing under its self weight.
LoadSpanTable HandTable() {
    LoadSpanTable table;
    table.request.spans = {3000.0, 4500.0};
    table.request.systems = {2};
    table.request.thicknesses = {3};
    table.request.deflectionDivisors = {150.0, 200.0};
    table.basis.profileName = "P <45> & Co, \"wide\"";
    table.basis.standardName = "Standard";
    table.basis.thicknessNames = {"0.70 mm"};
    table.basis.selfWeight = {0.074};
    LoadSpanCell found;
    found.strength = {kLimitFound, 1.239, 12};
    found.deflection = {{kLimitFound, 0.999, 0}, {kLimitFound, 1.3, 0}};
    LoadSpanCell none;
    none.strength = {kLimitNone, 0.0, 0};
    none.deflection = {{kLimitNone, 0.0, 0}, {kLimitNone, 0.0, 0}};
    table.cells = {found, none};
    return table;
}

TEST(LoadSpanPage, LimitsPrintRoundedDownOrAsTheirStatus) {
    const struct {
        LoadLimit limit;
        const char* text;
    } cases[] = {
        {{kLimitFound, 1.239, 12}, "1.23"},  // never above the verified load
        {{kLimitFound, 0.001, 12}, "0.00"}, {{kLimitFound, 2.0, 1}, "2.00"},
        {{kLimitNone, 0.0, 0}, "-"},        {{kLimitAboveRange, kLoadSearchLimit, 0}, ">1000.00"},
        {{kLimitNoData, 0.0, 0}, "n/a"},    {{kLimitFailed, 0.0, 0}, "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadLimitText(c.limit), c.text) << c.limit.load;
}

TEST(LoadSpanPage, HtmlMarksGoverningDeflectionAndEscapesNames) {
    const std::string html = LoadSpanTableHtml(HandTable(), EnglishTexts());
    EXPECT_NE(html.find("<title>LOAD-SPAN TABLE: P &lt;45&gt; &amp; Co, &quot;wide&quot;</title>"), std::string::npos);
    EXPECT_EQ(html.find("<45>"), std::string::npos);
    EXPECT_NE(html.find("<th>3.00</th><th>4.50</th></tr></thead>"), std::string::npos) << html;
    EXPECT_NE(html.find(">Strength</td><td class=\"v\">1.23<sup>M</sup></td><td class=\"v\">-</td>"), std::string::npos)
        << html;
    // L/150 (0.99) is below the strength load and governs; L/200 (1.30) does not.
    EXPECT_NE(html.find(">Deflection L/150</td><td class=\"v\"><b>0.99</b></td>"), std::string::npos) << html;
    EXPECT_NE(html.find(">Deflection L/200</td><td class=\"v\">1.30</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("characteristic imposed load q_k"), std::string::npos);
    EXPECT_NE(html.find("Number of spans: 2"), std::string::npos);
}

TEST(LoadSpanPage, CsvQuotesNamesAndKeepsOneColumnPerSpan) {
    const std::string csv = LoadSpanTableCsv(HandTable(), EnglishTexts());
    EXPECT_EQ(csv.rfind("LOAD-SPAN TABLE\r\nProfile,\"P <45> & Co, \"\"wide\"\"\"\r\n", 0), 0u) << csv;
    EXPECT_NE(csv.find("Number of spans,Thickness,\"Self weight, kN/m²\",,Span L = 3.00 m,Span L = 4.50 m\r\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("2,0.70 mm,0.07,Strength,1.23,-\r\n2,0.70 mm,0.07,Deflection L/150,0.99,-\r\n"),
              std::string::npos)
        << csv;
}

}  // namespace
}  // namespace kirvos
