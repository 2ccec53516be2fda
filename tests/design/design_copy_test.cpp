// SPDX-License-Identifier: GPL-3.0-or-later
// A design run on a second model restored from a snapshot, on its own thread, gives the numbers of
// the design run on the original, and its results can be taken over by the original.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "design/design_project.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExamples = std::string(KIRVOS_SOURCE_DIR) + "/examples/";

bool SameCombinations(const DOFlukupariJoukko& a, const DOFlukupariJoukko& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (!a.Map(i).Identical(b.Map(i))) return false;
    }
    return true;
}

// Everything a design leaves, compared exactly; names the first table that differs.
std::string Difference(const KAIKKI_data& a, const KAIKKI_data& b) {
    if (a.ResultsValid != b.ResultsValid) return "ResultsValid";
    if (!(a.Snapshot() == b.Snapshot())) return "input";
    if (!a.SheetParts.SameRecords(b.SheetParts)) return "SheetParts";
    if (!a.Elements.SameRecords(b.Elements)) return "Elements";
    if (!SameCombinations(a.UltimateCombinations, b.UltimateCombinations)) return "UltimateCombinations";
    if (!SameCombinations(a.ServiceCombinations, b.ServiceCombinations)) return "ServiceCombinations";
    if (!a.UltimateEnvelope.SameRecords(b.UltimateEnvelope)) return "UltimateEnvelope";
    if (!a.ServiceEnvelope.SameRecords(b.ServiceEnvelope)) return "ServiceEnvelope";
    if (!a.DesignResults.SameRecords(b.DesignResults)) return "DesignResults";
    if (!a.ConnectionResults.SameRecords(b.ConnectionResults)) return "ConnectionResults";
    return "";
}

struct Example {
    std::string file;
    std::unique_ptr<KAIKKI_data> original;
    ProjectInput input;
    std::unique_ptr<KAIKKI_data> copy;
    DesignOutcome copyOutcome;
};

TEST(DesignCopy, ACopyOnAnotherThreadDesignsTheSameNumbers) {
    std::vector<Example> examples;
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        if (entry.path().extension() != ".ws1") continue;
        Example e;
        e.file = entry.path().string();
        e.original = std::make_unique<KAIKKI_data>(kProgram);
        std::string message;
        ASSERT_EQ(e.original->OpenProjectFile(e.file, message), 0) << e.file << ": " << message;
        // The user interface in another language than the one the program starts in: the copy
        // must name the governing checks in it too.
        e.original->UiLanguage = 2;
        e.original->LoadLanguageFiles(1, 0);
        e.input = e.original->Snapshot();
        examples.push_back(std::move(e));
    }
    ASSERT_GE(examples.size(), 5u);
    const KAIKKI_data startLanguage(kProgram);
    ASSERT_STRNE(examples[0].original->Texts.Text(602, 1), startLanguage.Texts.Text(602, 1))
        << "the check names must differ between the two languages for this test to see them";

    // Every copy is made here and designed on its own thread, all at once.
    std::vector<std::thread> workers;
    for (Example& e : examples) {
        e.copy = CopyForDesign(*e.original);
        workers.emplace_back([&e] { e.copyOutcome = DesignProject(*e.copy); });
    }
    for (std::thread& worker : workers) worker.join();

    for (Example& e : examples) {
        SCOPED_TRACE(e.file);
        const DesignOutcome outcome = DesignProject(*e.original);
        ASSERT_EQ(outcome.Status, kDesignComplete);
        EXPECT_EQ(e.copyOutcome.Status, outcome.Status);
        EXPECT_EQ(e.copyOutcome.Passes, outcome.Passes);
        EXPECT_EQ(e.copyOutcome.UltimateInput, outcome.UltimateInput);
        EXPECT_EQ(Difference(*e.copy, *e.original), "");

        // A third model, as the window holding the project, takes the copy's design over.
        KAIKKI_data window(kProgram);
        window.Restore(e.input);
        ASSERT_EQ(TakeOverDesign(window, e.input, *e.copy), 0);
        EXPECT_EQ(Difference(window, *e.original), "");
        EXPECT_EQ(e.copy->ResultsValid, 0);
        EXPECT_EQ(e.copy->DesignResults.Count(), 0);
    }
}

// Input edited while the copy designed: its results belong to other input and are not taken.
TEST(DesignCopy, TakeOverRefusesResultsOfOtherInput) {
    KAIKKI_data window(kProgram);
    std::string message;
    ASSERT_EQ(window.OpenProjectFile(kExamples + "roof_three_spans.ws1", message), 0) << message;
    const ProjectInput input = window.Snapshot();
    KAIKKI_data copy(kProgram);
    copy.Restore(input);
    ASSERT_EQ(DesignProject(copy).Status, kDesignComplete);

    window.Loads.SnowLoad += 0.5;
    window.InputChanged();
    const ProjectInput edited = window.Snapshot();
    EXPECT_EQ(TakeOverDesign(window, input, copy), -1);
    EXPECT_TRUE(window.Snapshot() == edited);
    EXPECT_EQ(window.ResultsValid, 0);
    EXPECT_EQ(window.DesignResults.Count(), 0);
    EXPECT_EQ(copy.ResultsValid, 1);
}

}  // namespace
}  // namespace kirvos
