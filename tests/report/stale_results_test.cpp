// SPDX-License-Identifier: GPL-3.0-or-later
// Results of a calculation belong to the input it ran on: after any change of input the project no
// longer holds valid results, and the report prints none as valid.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "design/design_project.h"
#include "project/project_model.h"
#include "report/report_file.h"

namespace kirvos {
namespace {

// Runs a complete design of the example project and checks that its report holds the sheet and
// fastener design sections and a highest utilisation that is not a question mark. Then, for each
// of five input changes, it applies the change and checks that ResultsValid is 0 and that the
// report drops both sections and prints the utilisation as "? %". Has matches a whole report line;
// HasStarting matches its beginning.
const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// rfind(start, 0) only looks for a match at position 0, so this is a prefix test over every line.
bool HasStarting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(StaleResults, AnInputChangeAfterADesignLeavesNoResultInTheReport) {
    struct Change {
        const char* what;
        std::function<void(KAIKKI_data&)> apply;
    };
    const Change changes[] = {
        {"span changed and parts laid out again",
         [](KAIKKI_data& m) {
             // None of these three span changes goes through the same path; each must still clear
             // the results on its own.
             m.Spans.SetReal(1, 0, m.Spans.Real(1, 0) + 500.0);
             m.BuildSheetParts(1);
         }},
        {"span changed through a snapshot",
         [](KAIKKI_data& m) {
             ProjectInput input = m.Snapshot();
             input.Spans.SetReal(1, 0, input.Spans.Real(1, 0) + 500.0);
             m.Restore(input);
         }},
        {"span changed in the table, then marked",
         [](KAIKKI_data& m) {
             m.Spans.SetReal(1, 0, m.Spans.Real(1, 0) + 500.0);
             m.InputChanged();
         }},
        {"project file read",
         [](KAIKKI_data& m) {
             std::string message;
             m.ReadProjectFile(kExample, message);
         }},
        {"new project", [](KAIKKI_data& m) { m.NewProject(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // A new model for each change, so that no change sees the state another one left.
        KAIKKI_data model(kProgram);
        std::string message;
        ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
        ASSERT_EQ(DesignProject(model).Status, kDesignComplete);
        const std::vector<std::string> designed = BuildReport(model, 0, 0).Lines();
        ASSERT_TRUE(Has(designed, "SHEET DESIGN"));
        ASSERT_TRUE(Has(designed, "FASTENER DESIGN"));
        // "Highest utilisation\t? %" would pass this prefix test too, so the next line rules that
        // line out.
        ASSERT_TRUE(HasStarting(designed, "Highest utilisation\t"));
        ASSERT_FALSE(Has(designed, "Highest utilisation\t? %"));

        change.apply(model);
        EXPECT_EQ(model.ResultsValid, 0);
        const std::vector<std::string> report = BuildReport(model, 0, 0).Lines();
        EXPECT_FALSE(Has(report, "SHEET DESIGN"));
        EXPECT_FALSE(Has(report, "FASTENER DESIGN"));
        EXPECT_TRUE(Has(report, "Highest utilisation\t? %"));
    }
}

}  // namespace
}  // namespace kirvos
