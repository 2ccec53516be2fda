// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli design as scripts use it: the JSON of every example project against the stored file
// beside this test (tests/app/golden/NAME.json, numbers within 1e-6 relative), and the exit code and
// message of every way the command fails.
//
// After a deliberate change of results, rewrite the stored files and review their diff:
//   KIRVOS_UPDATE_GOLDEN=1 ctest --test-dir build -R cli_design_test
#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "design/product_comparison.h"
#include "json_tree.h"
#include "project/project_model.h"
#include "shell_text.h"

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

using clitest::Quoted;
using clitest::ReadText;

// Runs kirvos-cli (the build's, or the program given) with the arguments (each quoted for the
// shell), standard output discarded.
CliRun RunCli(const std::vector<std::string>& arguments, const fs::path& folder,
              const fs::path& program = fs::path(KIRVOS_BIN_DIR) / "kirvos-cli") {
    std::string command = Quoted(program.string());
    for (const std::string& a : arguments) command += " " + Quoted(a);
    const fs::path err = folder / "stderr.txt";
    command += " >/dev/null 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadText(err);
    return run;
}

// The highest "utilisation" of the design JSON's sheet and fastener check records.
double HighestUtilisation(const JsonValue& design) {
    double highest = 0.0;
    for (std::size_t k = 0; k < design.keys.size(); ++k) {
        if (design.keys[k] != "designResults" && design.keys[k] != "connectionResults") continue;
        for (const JsonValue& record : design.items[k].items) {
            for (std::size_t f = 0; f < record.keys.size(); ++f) {
                if (record.keys[f] == "utilisation") highest = std::max(highest, record.items[f].number);
            }
        }
    }
    return highest;
}

// Fastener places outside the validity range of their rule (check 9): not verified.
int UnverifiedFastenerPlaces(const JsonValue& design) {
    int count = 0;
    for (std::size_t k = 0; k < design.keys.size(); ++k) {
        if (design.keys[k] != "connectionResults") continue;
        for (const JsonValue& record : design.items[k].items) {
            for (std::size_t f = 0; f < record.keys.size(); ++f) {
                if (record.keys[f] == "check" && record.items[f].number == 9) ++count;
            }
        }
    }
    return count;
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
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 3) << run.err;

        JsonValue actual;
        std::string error;
        ASSERT_TRUE(testing::JsonReader(ReadText(out)).Read(actual, error)) << error;
        // Exit 3 exactly when a sheet or fastener check is above 100 % or a fastener place is outside
        // the validity range of its rule, with one line naming the highest check and one per such place.
        const double highest = HighestUtilisation(actual);
        const int unverified = UnverifiedFastenerPlaces(actual);
        const bool fails = highest > 100.0 || unverified > 0;
        EXPECT_EQ(run.exitCode, fails ? 3 : 0) << "highest utilisation " << highest << "\n" << run.err;
        if (run.exitCode == 3) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), (highest > 100.0 ? 1 : 0) + unverified)
                << run.err;
            if (highest > 100.0) {
                EXPECT_NE(run.err.find("a check is above 100 %"), std::string::npos) << run.err;
            }
            if (unverified > 0) {
                EXPECT_NE(run.err.find("not verified"), std::string::npos) << run.err;
            }
        } else {
            EXPECT_EQ(run.err, "");
        }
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

// The shipped example, changed by edit and saved in folder under name.
fs::path EditedExample(const fs::path& folder, const std::string& name, const std::function<void(KAIKKI_data&)>& edit,
                       const std::string& example = "three-span-roof-check.ws1") {
    KAIKKI_data model(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
    std::string message;
    if (model.OpenProjectFile((kExamples / example).string(), message) != 0) return {};
    edit(model);
    const fs::path file = folder / (name + ".ws1");
    return model.WriteProjectFile(file.string()) == 0 ? file : fs::path();
}

// A project whose analysis model cannot be solved: its one sheet reaches no support.
fs::path UnsolvableProject(const fs::path& folder) {
    return EditedExample(
        folder, "unsolvable",
        [](KAIKKI_data& m) {
            m.SheetParts.Clear();
            m.SheetParts.Add({"", ""}, {100, 4900, 100, 4900, -1, -1, -1, -1, -1, -1}, {1, 2, 1, 0, 1});
        },
        "roof_one_span.ws1");
}

// The value of key in a JSON object; a null value when it has none.
const JsonValue& Member(const JsonValue& object, const std::string& key) {
    static const JsonValue none;
    for (std::size_t i = 0; i < object.keys.size(); ++i) {
        if (object.keys[i] == key) return object.items[i];
    }
    return none;
}

// Spans (left cantilever, spans, right cantilever) and 100 mm supports without pieces or joints,
// the sheet parts left to be laid out.
void SetSpans(KAIKKI_data& m, const std::vector<double>& lengths) {
    m.Spans.Clear();
    m.Supports.Clear();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const bool cantilever = i == 0 || i + 1 == lengths.size();
        m.Spans.Add({cantilever ? "uloke" : "Aukko"}, {lengths[i], 0, 0, 0, 0}, {0, 0, 0, 0, 0});
        if (i + 1 < lengths.size()) m.Supports.Add({"Tuki"}, {100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    }
    m.SheetParts.Clear();
}

TEST_F(CliDesign, FailuresExitWithTheirCodeAndMessage) {
    const std::string example = (kExamples / "roof_one_span.ws1").string();
    const fs::path notProject = folder_ / "notes.ws1";
    std::ofstream(notProject) << "a text, not a project\n";
    const fs::path otherFile = folder_ / "other.ws1";
    std::ofstream(otherFile) << "[ ==== 1 ==== ]\nOTHER\nINPUTFILE\n1.0\n2.0\n";
    const fs::path unsolvable = UnsolvableProject(folder_);
    ASSERT_FALSE(unsolvable.empty());
    // The shipped check example with its first material factor set to 0.
    const fs::path emptyFolder = folder_ / "empty";
    fs::create_directories(emptyFolder);
    const fs::path pipe = folder_ / "pipe.ws1";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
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
        {{"design", example, "--compare-products", "--save", out + ".ws1"}, 2,
         "--compare-products takes only --json and --program-dir"},
        // The project cannot be opened or designed: 1.
        // A file that cannot be read names itself and the reason, at once.
        {{"design", (folder_ / "none.ws1").string()}, 1, "cannot read " + (folder_ / "none.ws1").string() + ": no such file"},
        {{"design", emptyFolder.string()}, 1, "cannot read " + emptyFolder.string() + ": it is a folder, not a file"},
        {{"design", "/dev/zero"}, 1, "cannot read /dev/zero: it is a device, not a file"},
        {{"design", pipe.string()}, 1, "cannot read " + pipe.string() + ": it is a named pipe, not a file"},
        {{"design", notProject.string()}, 1, "notes.ws1: Unknown file format! (code -4)"},
        {{"design", otherFile.string()}, 1, "other.ws1: Unknown file format! (code -1)"},
        {{"design", example, "--program-dir", emptyFolder.string()}, 1,
         "no data file for the project's profile beside the program"},
        {{"design", unsolvable.string()}, 1, "ultimate model: "},
        // Designed, but an output cannot be written: 1.
        {{"design", example, "--json", noFolder + ".json"}, 1, "kirvos-cli design: cannot write " + noFolder},
        {{"design", example, "--save", noFolder + ".ws1"}, 1, "kirvos-cli design: cannot save " + noFolder},
        {{"design", example, "--compare-products", "--json", noFolder + ".json"}, 1,
         "kirvos-cli design: cannot write " + noFolder},
        {{"design", example, "--report", out + ".doc"}, 1, "cannot write report " + out + ".doc: the report format must be"},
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
    EXPECT_NE(run.err.find("Tuentoja liian vähän"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the analysis model could not be solved"), std::string::npos) << run.err;
}

// The comparison's JSON holds the core's rows in their ranked order, with their numbers.
TEST_F(CliDesign, CompareProductsWritesTheRankedRows) {
    const std::string example = (kExamples / "roof_three_spans.ws1").string();
    const fs::path json = folder_ / "compare.json";
    const CliRun run = RunCli({"design", example, "--compare-products", "--json", json.string()}, folder_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    JsonValue result;
    std::string error;
    ASSERT_TRUE(testing::JsonReader(ReadText(json)).Read(result, error)) << error;
    const std::vector<JsonValue>& products = Member(result, "products").items;

    KAIKKI_data model(std::string(KIRVOS_DATA_DIR) + "/kirvos");
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(example, message), 0) << message;
    const ProductComparison table = CompareProducts(model);
    ASSERT_EQ(products.size(), table.Rows.size());
    for (std::size_t k = 0; k < products.size(); ++k) {
        const ProductComparisonRow& row = table.Rows[k];
        SCOPED_TRACE(row.Product);
        EXPECT_EQ(Member(products[k], "product").text, "\"" + row.Product + "\"");
        EXPECT_EQ(Member(products[k], "passes").text, row.Passes ? "true" : "false");
        EXPECT_DOUBLE_EQ(Member(products[k], "meanWeight").number, row.MeanWeight);
        EXPECT_DOUBLE_EQ(Member(products[k], "totalMass").number, row.TotalMass);
        EXPECT_DOUBLE_EQ(Member(products[k], "sheetUtilisation").number, row.SheetUtilisation);
        EXPECT_DOUBLE_EQ(Member(products[k], "fastenerUtilisation").number, row.FastenerUtilisation);
        EXPECT_EQ(Member(products[k], "thicknesses").items.size(), row.Thicknesses.size());
        EXPECT_NE(Member(products[k], "governing").text, "\"\"");
    }
    EXPECT_EQ(Member(products.front(), "passes").text, "true");
}

// A JSON output that the file system stops part way (a file size limit of a few kilobytes here, as a
// full disk would) leaves the previous output whole and no temporary beside it.
TEST_F(CliDesign, AFailedOutputWriteLeavesTheOldOutput) {
    const fs::path out = folder_ / "out.json";
    std::ofstream(out) << "old output\n";
    const fs::path err = folder_ / "stderr.txt";
    const std::string command = "trap '' XFSZ; ulimit -f 4; " + Quoted((fs::path(KIRVOS_BIN_DIR) / "kirvos-cli").string()) +
                                " design " + Quoted((kExamples / "roof_one_span.ws1").string()) + " --json " +
                                Quoted(out.string()) + " >/dev/null 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadText(err).find("kirvos-cli design: cannot write " + out.string()), std::string::npos) << ReadText(err);
    EXPECT_EQ(ReadText(out), "old output\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.json", "stderr.txt"}));
}

// Installed (PREFIX/bin/kirvos-cli with the data in PREFIX/share/kirvos and none beside it), every
// command that reads the data finds them there.
TEST_F(CliDesign, InstalledProgramFindsTheInstalledData) {
    const fs::path bin = folder_ / "usr" / "bin";
    const fs::path data = folder_ / "usr" / "share" / "kirvos";
    fs::create_directories(bin);
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(KIRVOS_BIN_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".dat" || extension == ".bmp")) {
            fs::copy_file(entry.path(), data / entry.path().filename());
        }
    }
    const fs::path program = bin / "kirvos-cli";
    std::error_code linked;
    fs::create_hard_link(fs::path(KIRVOS_BIN_DIR) / "kirvos-cli", program, linked);
    if (linked) fs::copy_file(fs::path(KIRVOS_BIN_DIR) / "kirvos-cli", program);

    const std::string example = (kExamples / "three-span-roof-check.ws1").string();
    const std::vector<std::string> commands[] = {
        {"design", example, "--json", (folder_ / "design.json").string()},
        {"table", "--profile", "KP 45/900", "--spans", "3:4:1", "--json", (folder_ / "table.json").string()},
    };
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments[0]);
        const CliRun run = RunCli(arguments, folder_, program);
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
    JsonValue result;
    std::string error;
    ASSERT_TRUE(testing::JsonReader(ReadText(folder_ / "design.json")).Read(result, error)) << error;
    EXPECT_NEAR(Member(Member(result, "sheetParts").items.at(0), "overall").number, 82.875, 0.01);
}

// Input that would be designed wrongly without a word is refused: by the project file where it is
// read (the factors), otherwise before the calculation, with a message naming the value and what is
// allowed, exit 1, no results, and in the JSON the message under "refusal".
TEST_F(CliDesign, ImpossibleInputIsRefusedWithItsMessage) {
    int fasteners = 0;
    {
        KAIKKI_data model(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
        fasteners = model.Fasteners.Count();
    }
    ASSERT_GT(fasteners, 0);
    const std::string catalogue = " is not in the fastener catalogue of " + std::to_string(fasteners) + " fasteners.";
    struct Case {
        const char* name;
        std::function<void(KAIKKI_data&)> edit;
        std::string message;
        bool readRefuses;  // the project file refuses it (no JSON is written)
    };
    const std::vector<Case> cases = {
        {"negative span", [](KAIKKI_data& m) { SetSpans(m, {0, 6000, -3000, 0}); },
         "Span 2: the length -3000 mm is outside the allowed 1 - 50000 mm.", false},
        {"inner span 30", [](KAIKKI_data& m) { SetSpans(m, {0, 3600, 30, 3600, 0}); },
         "Span 2: the length 30 mm is outside the allowed 50 - 50000 mm.", false},
        // Two supports at one point: the support checks would credit the reaction to one of them.
        {"end span 0", [](KAIKKI_data& m) { SetSpans(m, {0, 6000, 0, 0}); },
         "Span 2: the length 0 mm is outside the allowed 1 - 50000 mm.", false},
        {"cantilever 10", [](KAIKKI_data& m) { SetSpans(m, {10, 3600, 3600, 0}); },
         "Left cantilever: the length 10 mm is not allowed; it must be 0 (no cantilever) or 25 - 50000 mm.", false},
        {"negative cantilever", [](KAIKKI_data& m) { SetSpans(m, {0, 3600, 3600, -500}); },
         "Right cantilever: the length -500 mm is not allowed; it must be 0 (no cantilever) or 25 - 50000 mm.",
         false},
        {"negative support width", [](KAIKKI_data& m) { m.Supports.SetReal(1, 0, -100); },
         "Support B: the width -100 mm is outside the allowed 50 - 999 mm.", false},
        {"short long piece",
         [](KAIKKI_data& m) {
             m.Supports.SetInt(2, 0, 2);
             m.Supports.SetReal(2, 1, 300);
         },
         "Support C: the long support piece of 300 mm is outside the allowed 400 - 6000 mm.", false},
        {"joint share 0.95",
         [](KAIKKI_data& m) {
             m.Supports.SetInt(1, 1, 2);
             m.Supports.SetReal(1, 2, 0.95);
         },
         "Support B: the joint's P1 = 0.95 * L is outside the allowed 0.02 - 0.90 * L.", false},
        {"joint plate gap 60",
         [](KAIKKI_data& m) {
             m.Supports.SetInt(1, 1, 6);
             m.Supports.SetReal(1, 2, 600);
             m.Supports.SetReal(1, 3, 60);
         },
         "Support B: the joint's P2 = 60 mm is outside the allowed 10 - 50 mm.", false},
        {"span joint near its support",
         [](KAIKKI_data& m) {
             m.Spans.SetInt(1, 1, 1);
             m.Spans.SetReal(1, 2, 100);
             m.Spans.SetReal(1, 3, 400);
         },
         "Span 1: the span joint's P1 = 100 mm is outside the allowed 200 - 2400 mm.", false},
        {"span joints overlapping",
         [](KAIKKI_data& m) {
             m.Spans.SetInt(2, 1, 3);
             m.Spans.SetReal(2, 2, 2000);
             m.Spans.SetReal(2, 3, 1500);
             m.Spans.SetReal(2, 4, 150);
         },
         "Span 2: the span joint does not fit in the span of 3600 mm.", false},
        {"support missing", [](KAIKKI_data& m) { m.Supports.Remove(3); },
         "The sheeting has 3 supports; its spans need 4.", false},
        {"support fastener 99", [](KAIKKI_data& m) { m.Fasteners.SupportFastener = 99; },
         "The support fastener (number 99)" + catalogue +
             " Choose a fastener to the supporting structure from the product list.",
         false},
        {"joint fastener past the table", [fasteners](KAIKKI_data& m) { m.Fasteners.JointFastener = fasteners; },
         "The joint fastener (number " + std::to_string(fasteners) + ")" + catalogue +
             " Choose the fasteners of the joints and the side laps from the product lists.",
         false},
        // The file takes side lap fasteners down to -1000; only -1 is none.
        {"side lap fastener -2", [](KAIKKI_data& m) { m.Fasteners.SeamFastener = -2; },
         "The side lap fastener (number -2)" + catalogue +
             " Choose the fasteners of the joints and the side laps from the product lists.",
         false},
        {"diaphragm width 0",
         [](KAIKKI_data& m) {
             m.DiaphragmOn = 1;
             m.DiaphragmParameters.Set(11, 0.0);
         },
         "Diaphragm action: Building width B [mm] is 0; it must be greater than 0.", false},
        // Factors: refused by the project file, which names the group and line (the factor's number).
        {"material factor 0", [](KAIKKI_data& m) { m.Standards.Factor(0) = 0.0; },
         "Error in group 271, Error number = 1 (code -1)", true},
        {"support material factor -1.25", [](KAIKKI_data& m) { m.Standards.FactorGrid[0][1] = -1.25; },
         "Error in group 271, Error number = 4 (code -4)", true},
        {"fastener factor 0", [](KAIKKI_data& m) { m.Standards.SingleFactor1 = 0.0; },
         "Error in group 271, Error number = 13 (code -13)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = EditedExample(folder_, "refused", c.edit);
        ASSERT_FALSE(file.empty());
        const fs::path json = folder_ / "refused.json";
        fs::remove(json);
        const CliRun run = RunCli({"design", file.string(), "--json", json.string()}, folder_);
        EXPECT_EQ(run.exitCode, 1);
        // The message alone: no model messages, nothing about a model that was never built.
        EXPECT_EQ(run.err, "kirvos-cli design: " + file.string() + ": " + c.message + "\n");
        if (c.readRefuses) {
            EXPECT_FALSE(fs::exists(json));
            continue;
        }
        JsonValue result;
        std::string error;
        ASSERT_TRUE(testing::JsonReader(ReadText(json)).Read(result, error)) << error;
        EXPECT_EQ(Member(result, "resultsValid").text, "0");
        EXPECT_EQ(Member(result, "refusal").text, "\"" + c.message + "\"");
        EXPECT_TRUE(Member(result, "designResults").items.empty());
        EXPECT_TRUE(Member(result, "connectionResults").items.empty());
        EXPECT_TRUE(Member(Member(result, "messages"), "ultimate").items.empty());
    }
}

// The free end of a cantilever is reached by one sheet only: it is no joint, and the joint
// fasteners are not listed there.
TEST_F(CliDesign, CantileverFreeEndIsNoJoint) {
    const fs::path json = folder_ / "roof.json";
    const CliRun run = RunCli({"design", (kExamples / "roof_three_spans.ws1").string(), "--json", json.string()},
                              folder_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    JsonValue result;
    std::string error;
    ASSERT_TRUE(testing::JsonReader(ReadText(json)).Read(result, error)) << error;
    const JsonValue& parts = Member(result, "sheetParts");
    ASSERT_EQ(parts.items.size(), 2u);
    EXPECT_EQ(Member(parts.items[0], "start").number, 0.0);  // the left cantilever's free end
    int supports = 0;
    for (const JsonValue& place : Member(result, "connectionResults").items) {
        EXPECT_NE(Member(place, "type").number, 2.0) << "joint place at x = " << Member(place, "x").number;
        if (Member(place, "type").number == 1.0) ++supports;
    }
    EXPECT_EQ(supports, 4);
}

}  // namespace
}  // namespace kirvos
