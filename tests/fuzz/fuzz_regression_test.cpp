// SPDX-License-Identifier: GPL-3.0-or-later
// Every input with which a fuzzer found a fault is kept in tests/fuzz/cases/<target>/ and replayed
// here through the same case as the fuzzer ran it (fuzz/fuzz_cases.h), so the fault cannot return.
// The shipped examples and data files pass the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_cases.h"

namespace kirvos {
namespace {

const std::string kCases = std::string(KIRVOS_SOURCE_DIR) + "/tests/fuzz/cases";
const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The case a target folder names: number_parser, analysis_input, project_file, or data_<file stem>
// for the data file case of <file stem>.dat.
std::string Replay(fuzz::Workspace& workspace, const std::string& target, const std::string& input) {
    if (target == "number_parser") return fuzz::NumberParser(input);
    if (target == "analysis_input") return fuzz::AnalysisInput(input);
    if (target == "project_file") return workspace.ProjectFile(input);
    if (target.rfind("data_", 0) == 0) {
        const std::string name = target.substr(5) + ".dat";
        const auto& names = fuzz::Workspace::DataFileNames();
        if (std::find(names.begin(), names.end(), name) == names.end()) return "no data file case " + name;
        return workspace.DataFile(name, input);
    }
    return "no fuzz target " + target;
}

TEST(FuzzFindings, KeptInputsBehave) {
    fuzz::Workspace workspace(KIRVOS_DATA_DIR, kExample);
    ASSERT_TRUE(workspace.Ready());
    int replayed = 0;
    std::error_code error;
    for (const auto& target : std::filesystem::directory_iterator(kCases, error)) {
        if (!target.is_directory()) continue;
        for (const std::filesystem::path& file : Files(target.path())) {
            const std::string name = target.path().filename().string() + "/" + file.filename().string();
            SCOPED_TRACE(name);
            EXPECT_EQ(Replay(workspace, target.path().filename().string(), Read(file)), "");
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

TEST(FuzzFindings, ShippedExamplesPassTheProjectFileCase) {
    fuzz::Workspace workspace(KIRVOS_DATA_DIR, kExample);
    ASSERT_TRUE(workspace.Ready());
    const auto examples = Files(std::string(KIRVOS_SOURCE_DIR) + "/examples");
    for (const std::filesystem::path& file : examples) {
        if (file.extension() != ".ws1") continue;
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(workspace.ProjectFile(Read(file)), "");
    }
}

TEST(FuzzFindings, ShippedDataFilesPassTheirCases) {
    fuzz::Workspace workspace(KIRVOS_DATA_DIR, kExample);
    ASSERT_TRUE(workspace.Ready());
    for (const std::string& name : fuzz::Workspace::DataFileNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(workspace.DataFile(name, Read(std::string(KIRVOS_DATA_DIR) + "/" + name)), "");
    }
}

}  // namespace
}  // namespace kirvos
