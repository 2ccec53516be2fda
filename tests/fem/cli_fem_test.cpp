// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli fem on small models: the JSON it writes, its exit codes and its usage errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "../cli_run.h"
#include "fem_fixture.h"

namespace kirvos {
namespace {

using testing::CliRun;
using testing::RunCli;

std::string WriteModel(const std::string& name, const test::ModelText& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream out(path);
    for (const std::string& line : text.Lines()) out << line << "\r\n";  // CRLF files are read too
    return path;
}

TEST(CliFem, WritesTheResultsAsJson) {
    // Simply supported span of 6 m under 2 N/mm: reactions 6000 N, Mz = 9e6 N·mm and Vy = 0 at mid-span.
    const std::string file = WriteModel("cli_beam.txt", test::ContinuousBeam(1, 6000.0).Load(1, 3, 2, 2, 1, 2, -2.0, 0, 0, -1));
    const CliRun run = RunCli("fem " + file + " --json - --samples 2");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string& json = run.out;
    EXPECT_EQ(json.rfind("{\"status\": 1, \"messages\": [], \"equations\": 12, \"bandWidth\": 12, \"loadCases\": [{\"number\": 3, ", 0), 0u) << json;
    EXPECT_NE(json.find("{\"node\": 2, \"displacements\": [0, "), std::string::npos);
    EXPECT_NE(json.find("\"endForces\": [0, 6000, 0, 0, 0, 0, 0, 6000, 0, 0, 0, 0]"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"t\": 0.5, \"N\": 0, \"Vy\": 0, \"Vz\": 0, \"T\": 0, \"My\": 0, \"Mz\": 9e+06, \"u\": 0, \"v\": -160.714285714"),
              std::string::npos) << json;
    EXPECT_NE(json.find("{\"support\": 1, \"reaction\": [0, 6000, 0, 0, 0, 0]}"), std::string::npos) << json;
    EXPECT_EQ(json.back(), '\n');
}

TEST(CliFem, FailedChecksGiveStatusMessagesAndAFailingExit) {
    test::ModelText text = test::ContinuousBeam(1, 6000.0);
    text.nodes.push_back("7;\"x\"");  // rejected by the reader
    // A rejected line in another encoding (a Latin-1 "ä") still gives valid UTF-8 JSON.
    text.nodes.push_back("8;\xE4");
    const std::string file = WriteModel("cli_bad.txt", text);
    const std::string out = ::testing::TempDir() + "cli_bad.json";
    const CliRun run = RunCli("fem " + file + " --json " + out);
    EXPECT_EQ(run.exitCode, 1);
    std::ifstream in(out);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(json, "{\"status\": -407, \"messages\": [\"101, rivi 3: pal=-2 (7;\\\"x\\\")\", \"101, rivi 4: pal=-2 (8;\xEF\xBF\xBD)\", \"Kuormia liian vähän (<1)\"], "
                    "\"equations\": 0, \"bandWidth\": 0, \"loadCases\": []}\n");
}

// A load line that cannot be read fails the model as a bad member line does: the beam is never
// reported solved with the smaller reaction of the loads that are left.
TEST(CliFem, ARejectedLoadLineIsNeverSolved) {
    test::ModelText text = test::ContinuousBeam(1, 6000.0).Load(1, 3, 2, 2, 1, 2, -2.0, 0, 0, -1);
    text.loads.push_back("2;3;2;2;1;2;x;0;0;-1");       // not a number
    text.loads.push_back("3;3;2;2;1;2;-1e40;0;0;-1");   // out of the reader's range
    const std::string file = WriteModel("cli_bad_load.txt", text);
    const CliRun run = RunCli("fem " + file + " --json -");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.rfind("{\"status\": -409, \"messages\": [\"401, rivi 2: pal=-2 (2;3;2;2;1;2;x;0;0;-1)\", "
                            "\"401, rivi 3: pal=-2 (3;3;2;2;1;2;-1e40;0;0;-1)\"], \"equations\": 0",
                            0),
              0u)
        << run.out;
    EXPECT_EQ(run.out.find("\"reaction\""), std::string::npos) << run.out;
}

// Input that is no file is refused at once with its reason.
TEST(CliFem, InputThatIsNoFileIsRefused) {
    for (const std::string& input : {::testing::TempDir(), std::string("/dev/zero")}) {
        const CliRun run = RunCli("fem " + input, true);
        EXPECT_EQ(run.exitCode, 1) << input;
        EXPECT_NE(run.out.find("kirvos-cli fem: cannot read " + input + ": it is a "), std::string::npos) << run.out;
    }
}

TEST(CliFem, UsageErrors) {
    EXPECT_EQ(RunCli("").exitCode, 2);
    EXPECT_EQ(RunCli("nosuchcommand").exitCode, 2);
    EXPECT_EQ(RunCli("fem").exitCode, 2);
    EXPECT_EQ(RunCli("fem a.txt --samples 0").exitCode, 2);
    EXPECT_EQ(RunCli("fem a.txt --json").exitCode, 2);
    EXPECT_EQ(RunCli("fem a.txt --bogus").exitCode, 2);
    EXPECT_EQ(RunCli("fem /nonexistent/model.txt").exitCode, 1);
}

}  // namespace
}  // namespace kirvos
