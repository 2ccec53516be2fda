// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli table: the files it writes, and how it refuses what it cannot tabulate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../cli_run.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

using testing::CliRun;
using testing::RunCli;

std::string ReadFile(const std::string& path) {
    // The file is read in binary, so the CRLF row ends the CSV check looks for stay intact.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The display name and the first nominal thickness of the first profile of the program's standard.
struct Profile {
    std::string name;
    std::string thickness;
};

// The profile name comes from group 1 at the line numbered by the UI language. The thickness is
// the first line of group 11, cut at its first space. A missing profile 0 gives an empty Profile,
// which the tests' assertions catch.
Profile FirstProfile() {
    KAIKKI_data model(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
    const ProfiiliArvot* data = model.Profiles.ProfileData(0);
    if (data == nullptr) return {};
    const std::string thickness = data->Line(11, 1);
    return {data->Line(1, model.UiLanguage), thickness.substr(0, thickness.find(' '))};
}

TEST(CliTable, WritesTheTableAsCsvAndJson) {
    const Profile profile = FirstProfile();
    ASSERT_FALSE(profile.name.empty());
    const std::string csv = ::testing::TempDir() + "cli_table.csv";
    const std::string json = ::testing::TempDir() + "cli_table.json";
    // "--spans 2:3:0.5" steps from 2 m to 3 m by 0.5 m. That gives three span columns in the CSV
    // header, 2.00, 2.50 and 3.00 m, and the millimetre list 2000, 2500, 3000 in the JSON.
    const CliRun run = RunCli("table --profile '" + profile.name + "' --thickness " + profile.thickness +
                              " --spans 2:3:0.5 --systems 1,2 --out " + csv + " --json " + json + " --threads 2");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Number of spans: 2"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("6 cells"), std::string::npos) << run.out;

    const std::string table = ReadFile(csv);
    EXPECT_NE(table.find(",Span L = 2.00 m,Span L = 2.50 m,Span L = 3.00 m\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\n2," + profile.thickness), std::string::npos) << table;
    const std::string data = ReadFile(json);
    // An rfind at position 0 checks that the JSON starts with the profile object.
    EXPECT_EQ(data.rfind("{\"profile\": \"" + profile.name + "\"", 0), 0u) << data;
    EXPECT_NE(data.find("\"spans\": [2000, 2500, 3000]"), std::string::npos) << data;
    EXPECT_NE(data.find("\"strength\": {\"status\": \"found\", \"load\": "), std::string::npos) << data;
}

// Each case pairs arguments with the expected exit code and a text the output must contain. Code 2
// marks bad or missing arguments, and 1 marks a valid request naming something that cannot be
// found or tabulated. For an unknown profile, the output must contain the first real profile's
// name.
TEST(CliTable, RefusesWhatItCannotTabulate) {
    const Profile profile = FirstProfile();
    const std::string named = "table --profile '" + profile.name + "' ";
    const struct {
        std::string arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"table --spans 3:6:1", 2, "no --profile"},
        {named, 2, "no --spans"},
        {named + "--spans 3000", 2, "spans are in m"},
        {named + "--spans 6:3:1", 2, "bad last span"},
        {named + "--spans 3 --systems 4", 2, "--systems"},
        {named + "--spans 3 --load wind", 2, "--load"},
        {named + "--spans 3 --support-width 10", 2, "--support-width"},
        {named + "--spans 3 --out table.txt", 2, "--out"},
        {named + "--spans 3 --bogus", 2, "unknown argument"},
        {"table --profile 'No such profile' --spans 3", 1, profile.name.c_str()},
        {named + "--spans 3 --standard 'No such standard'", 1, "no standard"},
        {named + "--spans 3 --thickness 7.77", 1, "no thickness 7.77"},
        {named + "--spans 2 --cantilever 2.5", 1, "cantilever"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments, true);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.arguments << "\n" << run.out;
    }
}

TEST(CliTable, PdfIsWrittenOrRefusedClearly) {
    const Profile profile = FirstProfile();
    const std::string pdf = ::testing::TempDir() + "cli_table.pdf";
    // An old PDF is removed first, so a passing check reads a file written by this run.
    std::remove(pdf.c_str());
    const CliRun run = RunCli("table --profile '" + profile.name + "' --thickness " + profile.thickness +
                                  " --spans 3 --systems 1 --out " + pdf,
                              true);
    // Both outcomes are accepted, but each must be complete: a file starting "%PDF-", or exit code
    // 1 with the stated reason.
    if (run.exitCode == 0) {
        EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
    } else {
        // A build without the Qt layers says so instead of writing a broken file.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find("PDF output needs the desktop build (Qt)"), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace kirvos
