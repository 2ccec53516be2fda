// kirvos-cli design as scripts use it: the JSON of every example project against the stored file
// beside this test (tests/app/golden/NAME.json, numbers within 1e-6 relative), and the exit code and
// message of every way the command fails.
//
// After a deliberate change of results, rewrite the stored files and review their diff:
//   KIRVOS_UPDATE_GOLDEN=1 ctest --test-dir build -R cli_design_test
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json_tree.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;
using testing::JsonValue;

const fs::path kExamples = fs::path(KIRVOS_SOURCE_DIR) / "examples";
const fs::path kGolden = fs::path(KIRVOS_SOURCE_DIR) / "tests" / "app" / "golden";
constexpr double kRelative = 1e-6;
constexpr std::size_t kDifferencesShown = 25;

struct CliRun {
    int exitCode = -1;
    std::string err;  // standard error
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs kirvos-cli with the arguments (each quoted for the shell), standard output discarded.
CliRun RunCli(const std::vector<std::string>& arguments, const fs::path& folder) {
    std::string command = Quoted(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
    for (const std::string& a : arguments) command += " " + Quoted(a);
    const fs::path err = folder / "stderr.txt";
    command += " >/dev/null 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadText(err);
    return run;
}

class CliDesign : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("kirvos-cli-design-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

std::vector<fs::path> Examples() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".ws1") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(CliDesign, EveryExampleDesignsAsItsStoredResults) {
    const bool update = std::getenv("KIRVOS_UPDATE_GOLDEN") != nullptr &&
                        std::string(std::getenv("KIRVOS_UPDATE_GOLDEN")) == "1";
    const std::vector<fs::path> examples = Examples();
    ASSERT_GE(examples.size(), 5u);
    for (const fs::path& example : examples) {
        const std::string name = example.stem().string();
        SCOPED_TRACE(name);
        const fs::path out = folder_ / (name + ".json");
        const CliRun run = RunCli({"design", example.string(), "--json", out.string()}, folder_);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        JsonValue actual;
        std::string error;
        ASSERT_TRUE(testing::JsonReader(ReadText(out)).Read(actual, error)) << error;
        const fs::path goldenFile = kGolden / (name + ".json");
        if (update) {
            std::string text;
            testing::WriteJson(actual, text);
            fs::create_directories(kGolden);
            std::ofstream(goldenFile, std::ios::binary) << text << '\n';
            std::printf("rewrote %s\n", goldenFile.string().c_str());
            continue;
        }
        ASSERT_TRUE(fs::exists(goldenFile)) << goldenFile << " is missing: run with KIRVOS_UPDATE_GOLDEN=1";
        JsonValue golden;
        ASSERT_TRUE(testing::JsonReader(ReadText(goldenFile)).Read(golden, error)) << goldenFile << ": " << error;
        std::vector<std::string> differences;
        testing::CompareJson(actual, golden, name, kRelative, differences);
        std::string listed;
        for (std::size_t i = 0; i < differences.size() && i < kDifferencesShown; ++i) listed += differences[i] + "\n";
        if (differences.size() > kDifferencesShown) {
            listed += "... and " + std::to_string(differences.size() - kDifferencesShown) + " more\n";
        }
        EXPECT_TRUE(differences.empty()) << differences.size() << " fields differ from " << goldenFile << ":\n"
                                         << listed;
    }
    // A stored file without its example would go unchecked.
    for (const auto& entry : fs::directory_iterator(kGolden)) {
        EXPECT_TRUE(fs::exists(kExamples / (entry.path().stem().string() + ".ws1")))
            << entry.path() << " belongs to no example";
    }
}

// A project that opens but whose analysis cannot run: diaphragm action without a building width.
fs::path UnsolvableProject(const fs::path& folder) {
    KAIKKI_data model(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
    std::string message;
    if (model.OpenProjectFile((kExamples / "roof_one_span.ws1").string(), message) != 0) return {};
    model.DiaphragmOn = 1;
    model.DiaphragmParameters.Set(11, 0.0);
    const fs::path file = folder / "unsolvable.ws1";
    return model.WriteProjectFile(file.string()) == 0 ? file : fs::path();
}

TEST_F(CliDesign, FailuresExitWithTheirCodeAndMessage) {
    const std::string example = (kExamples / "roof_one_span.ws1").string();
    const fs::path notProject = folder_ / "notes.ws1";
    std::ofstream(notProject) << "a text, not a project\n";
    const fs::path otherFile = folder_ / "other.ws1";
    std::ofstream(otherFile) << "[ ==== 1 ==== ]\nOTHER\nINPUTFILE\n1.0\n2.0\n";
    const fs::path unsolvable = UnsolvableProject(folder_);
    ASSERT_FALSE(unsolvable.empty());
    const fs::path emptyFolder = folder_ / "empty";
    fs::create_directories(emptyFolder);
    const std::string out = (folder_ / "out").string();
    const std::string noFolder = (folder_ / "missing" / "out").string();

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;  // a part of the first line on standard error
    };
    const Case cases[] = {
        // Usage errors: 2.
        {{}, 2, "usage: kirvos-cli COMMAND"},
        {{"draw"}, 2, "kirvos-cli: unknown command 'draw'"},
        {{"design"}, 2, "kirvos-cli design: no project file given (usage:"},
        {{"design", example, "--bogus"}, 2, "kirvos-cli design: unknown option --bogus"},
        {{"design", example, example}, 2, "kirvos-cli design: more than one project file given"},
        {{"design", example, "--json"}, 2, "kirvos-cli design: --json needs a file name or -"},
        {{"design", example, "--report"}, 2, "kirvos-cli design: --report needs a file name"},
        {{"design", example, "--save"}, 2, "kirvos-cli design: --save needs a file name"},
        {{"design", example, "--program-dir"}, 2, "kirvos-cli design: --program-dir needs a folder"},
        {{"design", example, "--report-language", "0"}, 2, "--report-language needs a language number from 1"},
        {{"design", example, "--report-language", "x"}, 2, "--report-language needs a language number from 1"},
        // The project cannot be opened or designed: 1.
        {{"design", (folder_ / "none.ws1").string()}, 1, "none.ws1: Unknown file format! (code -4)"},
        {{"design", notProject.string()}, 1, "notes.ws1: Unknown file format! (code -4)"},
        {{"design", otherFile.string()}, 1, "other.ws1: Unknown file format! (code -1)"},
        {{"design", example, "--program-dir", emptyFolder.string()}, 1,
         "no data file for the project's profile beside the program"},
        {{"design", unsolvable.string()}, 1, "ultimate model: Diaphragm action: Building width B [mm] is 0"},
        // Designed, but an output cannot be written: 1.
        {{"design", example, "--json", noFolder + ".json"}, 1, "kirvos-cli design: cannot write " + noFolder},
        {{"design", example, "--save", noFolder + ".ws1"}, 1, "kirvos-cli design: cannot save " + noFolder},
        {{"design", example, "--report", out + ".doc"}, 1, "the report format must be .txt, .html or .rtf"},
        {{"design", example, "--report", noFolder + ".txt"}, 1, "the file could not be written"},
        {{"design", example, "--report", out + ".txt", "--report-language", "9"}, 1,
         "no report texts for that language beside the program"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += " " + a;
        SCOPED_TRACE("kirvos-cli" + shown);
        const CliRun run = RunCli(c.arguments, folder_);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(firstLine.find(c.message), std::string::npos) << run.err;
    }
    // The unsolvable project still says at the end what went wrong.
    const CliRun run = RunCli({"design", unsolvable.string()}, folder_);
    EXPECT_NE(run.err.find("the analysis model could not be solved"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace kirvos
