// SPDX-License-Identifier: GPL-3.0-or-later
// The manners of both programs on the command line: --help and --version on standard output with
// exit 0 (without a display, without any window), help for every command, the exit code 3 of a
// design that was computed but does not pass with its one line on standard error, and nothing on
// standard error but the programs' own messages.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "project/project_model.h"
#include "records/program_version.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

const fs::path kBin = KIRVOS_BIN_DIR;
const fs::path kExamples = fs::path(KIRVOS_SOURCE_DIR) / "examples";

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliManners : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("kirvos-cli-manners-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs a program of the build with the arguments (quoted for the shell) under the environment
    // prefix given (e.g. "env -u DISPLAY").
    ProgramRun Program(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& environment = "") {
        std::string command = environment + " '" + (kBin / program).string() + "'";
        for (const std::string& a : arguments) command += " '" + a + "'";
        command += " >'" + (folder_ / "out").string() + "' 2>'" + (folder_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        ProgramRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(folder_ / "out");
        run.err = ReadText(folder_ / "err");
        return run;
    }
    ProgramRun Cli(const std::vector<std::string>& arguments, const std::string& environment = "") {
        return Program("kirvos-cli", arguments, environment);
    }

    fs::path folder_;
};

TEST_F(CliManners, HelpAndVersionGoToStandardOutput) {
    const std::string version = std::string(" ") + ProgramVersion() + "\n";
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> shown;  // parts of standard output
    };
    const Case cases[] = {
        {{"--help"}, {"Usage: kirvos-cli COMMAND", "design FILE.ws1", "fem FILE", "table --profile", "help [COMMAND]",
                      "--version", "Exit status:", "  3  design only"}},
        {{"-h"}, {"Usage: kirvos-cli COMMAND"}},
        {{"help"}, {"Usage: kirvos-cli COMMAND"}},
        {{"--version"}, {"kirvos-cli" + version}},
        {{"-V"}, {"kirvos-cli" + version}},
        {{"help", "design"}, {"Usage: kirvos-cli design FILE.ws1", "--json OUT|-", "--report OUT", "--sections LIST",
                              "--pdfa", "--save OUT.ws1", "--picture", "--curves", "--order-list", "--checks", "--dxf",
                              "--program-dir", "3 designed, but a check is above"}},
        {{"design", "--help"}, {"Usage: kirvos-cli design FILE.ws1"}},
        {{"design", "roof.ws1", "--json", "-", "-h"}, {"Usage: kirvos-cli design FILE.ws1"}},
        {{"help", "fem"}, {"Usage: kirvos-cli fem FILE", "--samples N", "--json OUT|-"}},
        {{"help", "table"}, {"Usage: kirvos-cli table --profile NAME", "--spans FROM:TO:STEP", "--thickness",
                             "--systems", "--standard", "--annex", "--support-width", "--cantilever", "--load",
                             "--out", "--json", "--threads", "--program-dir"}},
        {{"table", "--help"}, {"Usage: kirvos-cli table"}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.arguments) shown += " " + a;
        SCOPED_TRACE("kirvos-cli" + shown);
        const ProgramRun run = Cli(c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        for (const std::string& part : c.shown) EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
    const ProgramRun unknown = Cli({"help", "draw"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("no command 'draw'"), std::string::npos) << unknown.err;
}

// The desktop program answers --help and --version without a display and opens no window.
TEST_F(CliManners, DesktopProgramAnswersWithoutADisplay) {
    if (!fs::exists(kBin / "kirvos")) GTEST_SKIP() << "the desktop program is not built";
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const ProgramRun version = Program("kirvos", {"--version"}, headless);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("kirvos ") + ProgramVersion() + "\n");
    EXPECT_EQ(version.err, "");
    const ProgramRun help = Program("kirvos", {"--help"}, headless);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: kirvos [OPTIONS] [FILE.ws1]"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    const ProgramRun wrong = Program("kirvos", {"--bogus"}, headless + " QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("unknown option --bogus"), std::string::npos) << wrong.err;
}

// A design computed with a check above 100 % exits 3 with one line naming the governing check; a
// failure to write an output is still a failure (1); a passing design says nothing on standard error.
TEST_F(CliManners, DesignAboveOneHundredPercentExitsThree) {
    KAIKKI_data model((kBin / "kirvos-cli").string());
    std::string message;
    ASSERT_EQ(model.OpenProjectFile((kExamples / "three-span-roof-check.ws1").string(), message), 0) << message;
    // Spans three times as long as the sheet was chosen for.
    for (int i = 0; i < model.Spans.Count(); ++i) model.Spans.SetReal(i, 0, 3.0 * model.Spans.Real(i, 0));
    model.SheetParts.Clear();
    const std::string overloaded = (folder_ / "overloaded.ws1").string();
    ASSERT_EQ(model.WriteProjectFile(overloaded), 0);

    const ProgramRun run = Cli({"design", overloaded, "--json", (folder_ / "out.json").string()});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_EQ(run.err.rfind("kirvos-cli design: " + overloaded + ": a check is above 100 %: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" % in sheet part "), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(folder_ / "out.json"));
    EXPECT_NE(run.out.find("Governing check"), std::string::npos) << "the table is printed too";

    const ProgramRun unwritten = Cli({"design", overloaded, "--json", (folder_ / "missing" / "out.json").string()});
    EXPECT_EQ(unwritten.exitCode, 1) << unwritten.err;
    EXPECT_NE(unwritten.err.find("a check is above 100 %"), std::string::npos) << unwritten.err;

    const ProgramRun passing = Cli({"design", (kExamples / "three-span-roof-check.ws1").string()});
    EXPECT_EQ(passing.exitCode, 0);
    EXPECT_EQ(passing.err, "");
}

// Drawing starts Qt on the offscreen platform; its notes about the session (no XDG_RUNTIME_DIR) are
// no output of the command line.
TEST_F(CliManners, NoPlatformNotesOnStandardError) {
#ifndef KIRVOS_WITH_GRAPHICS
    GTEST_SKIP() << "this kirvos-cli draws no pictures";
#endif
    const std::string picture = (folder_ / "structure.svg").string();
    const std::string curves = (folder_ / "moment.png").string();
    const ProgramRun run = Cli({"design", (kExamples / "roof_three_spans.ws1").string(), "--picture", picture, "--curves",
                         "moment", curves},
                        "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_TRUE(fs::exists(curves));
}

}  // namespace
}  // namespace kirvos
