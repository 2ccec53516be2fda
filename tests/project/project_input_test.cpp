// SPDX-License-Identifier: GPL-3.0-or-later
// The project input as a value: a snapshot survives the project file unchanged, every field is
// copied, compared and restored, and restoring leaves no result standing as valid.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../records/temp_folder.h"
#include "populated_project.h"
#include "project/project_input_fields.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExamples = std::string(KIRVOS_SOURCE_DIR) + "/examples/";

std::vector<std::string> ExampleFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".ws1") files.push_back(entry.path().string());
    }
    return files;
}

// Snapshot, write, read, snapshot: for the populated project (every field away from its initial
// value) and for every example project.
TEST(ProjectInput, SnapshotSurvivesTheProjectFile) {
    testing::TempFolder folder;
    std::vector<std::string> sources = ExampleFiles();
    ASSERT_GE(sources.size(), 5u);
    sources.push_back("");  // the populated project
    for (const std::string& source : sources) {
        SCOPED_TRACE(source.empty() ? "populated project" : source);
        KAIKKI_data original(kProgram);
        std::string message;
        if (source.empty()) {
            Populate(original);
        } else {
            ASSERT_EQ(original.OpenProjectFile(source, message), 0) << message;
        }
        const ProjectInput before = original.Snapshot();
        const std::string file = folder.File("round.ws1");
        ASSERT_EQ(original.WriteProjectFile(file), 0);

        KAIKKI_data reread(kProgram);
        ASSERT_EQ(reread.OpenProjectFile(file, message), 0) << message;
        EXPECT_TRUE(reread.Snapshot() == before);

        // The same value restored into a third model, written from there, reads back alike.
        KAIKKI_data restored(kProgram);
        restored.Restore(before);
        EXPECT_TRUE(restored.Snapshot() == before);
        ASSERT_EQ(restored.WriteProjectFile(file), 0);
        KAIKKI_data again(kProgram);
        ASSERT_EQ(again.OpenProjectFile(file, message), 0) << message;
        EXPECT_TRUE(again.Snapshot() == before);
    }
}

// Numbers the fields of the list that hold input, in list order.
struct CountFields {
    int count = 0;
    template <class Item>
    void operator()(const Item&) {}
    template <class Item, class Field>
    void operator()(const Item&, Field&) {
        ++count;
    }
};

// Changes field number target of the list (and nothing else) to a value it did not hold.
struct ChangeField {
    int target;
    int n = 0;

    template <class Item>
    void operator()(const Item&) {}
    void operator()(const IntegerLine&, int& value) {
        if (n++ == target) value += 1;
    }
    void operator()(const RealLine&, double& value) {
        if (n++ == target) value += 0.5;
    }
    void operator()(const RecordGroup&, DOFvektori& table) {
        if (n++ != target) return;
        if (table.Count() == 0) {
            table.Add(std::vector<std::string>{"added"}, {1.0}, {1});
        } else {
            table.SetReal(0, 0, table.Real(0, 0) + 1.0);
        }
    }
    void operator()(const InformationGroups&, CSVTiedosto& information) {
        if (n++ == target) information.AppendLine(11, "changed");
    }
    void operator()(const CarriedProfiles&, std::vector<ProfileCopy>& carried) {
        if (n++ == target) carried.push_back({"changed", kOriginUserTable, {"[ ==== 11 ==== ]", "0.50 mm"}});
    }
    void operator()(const PairGroup&, DOFlukuparivektori& pairs) {
        if (n++ == target) pairs.Add(99, 1.0);
    }
};

// Each field on its own: a change is seen by equality, and Restore takes the snapshot back exactly.
TEST(ProjectInput, EveryFieldIsComparedAndRestored) {
    CountFields fields;
    {
        ProjectInput input;
        ForEachProjectInputField(fields, input);
    }
    ASSERT_GT(fields.count, 0);
    for (int k = 0; k < fields.count; ++k) {
        SCOPED_TRACE("field " + std::to_string(k));
        KAIKKI_data model(kProgram);
        Populate(model);
        const ProjectInput before = model.Snapshot();
        ProjectInput copy = before;
        EXPECT_TRUE(copy == before);

        ForEachProjectInputField(ChangeField{k}, model);
        const ProjectInput after = model.Snapshot();
        EXPECT_FALSE(after == before);

        ForEachProjectInputField(ChangeField{k}, copy);
        EXPECT_TRUE(copy == after) << "a change to a copy equals the same change to the model";

        model.Restore(before);
        EXPECT_TRUE(model.Snapshot() == before);
    }
}

// The list is the file's layout: within each group the lines follow one another from 1, and a group
// of values holds at least the lines it demands.
struct LayoutCheck {
    int group = 0;
    int nextLine = 1;
    int demanded = 0;
    std::vector<std::string> faults;

    void Group(int g) {
        Close();
        group = g;
        nextLine = 1;
    }
    void Close() {
        if (nextLine - 1 < demanded) faults.push_back("group " + std::to_string(group) + " is short");
        demanded = 0;
    }
    void Line(int g, int line) {
        if (g != group || line != nextLine) {
            faults.push_back("group " + std::to_string(g) + " line " + std::to_string(line) + " out of order");
        }
        nextLine = line + 1;
    }
    void operator()(const ValueGroup& g) {
        Group(g.group);
        demanded = g.needLines;
    }
    void operator()(const UnstoredLine& l) { Line(l.group, l.line); }
    template <class Field>
    void operator()(const IntegerLine& l, Field&) {
        Line(l.group, l.line);
    }
    template <class Field>
    void operator()(const RealLine& l, Field&) {
        Line(l.group, l.line);
    }
    template <class Item, class Field>
    void operator()(const Item&, Field&) {
        Group(0);
    }
};

TEST(ProjectInput, FieldListFollowsTheFileLayout) {
    ProjectInput input;
    LayoutCheck check;
    ForEachProjectInputField(check, input);
    check.Close();
    EXPECT_TRUE(check.faults.empty()) << ::testing::PrintToString(check.faults);
}

// Restoring: results invalid and gone, sheet parts unchecked, the catalogue of the restored
// standard, and the open file's name kept.
TEST(ProjectInput, RestoreLeavesNoResultStanding) {
    KAIKKI_data model(kProgram);
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExamples + "roof_three_spans.ws1", message), 0) << message;
    const ProjectInput input = model.Snapshot();
    const std::string fileName = model.CurrentFileName();
    const int profiles = model.Profiles.Count();

    // Stand-ins for the results of a calculation.
    model.ResultsValid = 1;
    model.DesignResults.Add(nullptr, nullptr, nullptr);
    model.ConnectionResults.Add(nullptr, nullptr, nullptr);
    model.UltimateEnvelope.Add(nullptr, nullptr, nullptr);
    model.ServiceEnvelope.Add(nullptr, nullptr, nullptr);
    DOFlukuparivektori combination(20, 20);
    combination.Add(1, 1.35);
    model.UltimateCombinations.AddUnique(combination);
    model.ServiceCombinations.AddUnique(combination);
    ASSERT_GT(model.SheetParts.Count(), 0);
    model.SheetParts.SetText(0, PiirtoOsatVektori::kCheckName, "Support moment B");
    model.SheetParts.SetReal(0, PiirtoOsatVektori::kOverallUse, 87.5);
    // A change of standard and back: the catalogue must follow.
    model.StandardIndex = 1 - model.StandardIndex;
    model.LoadProfiles(model.StandardIndex);
    model.ResultsValid = 1;

    model.Restore(input);
    EXPECT_EQ(model.ResultsValid, 0);
    EXPECT_EQ(model.DesignResults.Count(), 0);
    EXPECT_EQ(model.ConnectionResults.Count(), 0);
    EXPECT_EQ(model.UltimateEnvelope.Count(), 0);
    EXPECT_EQ(model.ServiceEnvelope.Count(), 0);
    EXPECT_EQ(model.UltimateCombinations.Count(), 0);
    EXPECT_EQ(model.ServiceCombinations.Count(), 0);
    EXPECT_STREQ(model.SheetParts.Text(0, PiirtoOsatVektori::kCheckName), "");
    EXPECT_EQ(model.SheetParts.Real(0, PiirtoOsatVektori::kOverallUse), -1.0);
    EXPECT_EQ(model.Profiles.Count(), profiles);
    EXPECT_NE(model.Profiles.ProfileData(model.Profiles.SelectedProfile), nullptr);
    EXPECT_EQ(model.CurrentFileName(), fileName);
    EXPECT_TRUE(model.Snapshot() == input);
}

}  // namespace
}  // namespace kirvos
