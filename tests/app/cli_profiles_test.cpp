// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli profiles as a designer uses it: a supplier's table imported into a profile folder,
// listed after the shipped profiles, checked, refused with its messages when a value is wrong, and
// found by name by table and design (a project carrying its copy designs without the folder).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "project/data_path.h"
#include "project/profile_catalogue.h"
#include "project/project_model.h"
#include "shell_text.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

// Result of one kirvos-cli run; exitCode stays -1 when the program did not end with a normal exit,
// such as when a signal killed it.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

using clitest::Quoted;
using clitest::ReadText;

// Each test works in its own temporary folder, named by the random seed and the test's name, so
// separate tests never share output files or profile folders.
class CliProfilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kirvos_cli_profiles_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run left under the same name before the folder is made again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Builds a shell command with the program and every argument passed through Quoted, so names
    // with blanks or slashes such as "Supplier 35/207" stay one argument. Standard output and
    // error go to files in dir_ and are read back. Each call overwrites out.txt and err.txt, so a
    // result must be taken from the returned CliRun before the next call.
    CliRun Run(const std::vector<std::string>& arguments) const {
        std::string command = Quoted((fs::path(KIRVOS_BIN_DIR) / "kirvos-cli").string());
        for (const std::string& a : arguments) command += " " + Quoted(a);
        command += " >" + Quoted((dir_ / "out.txt").string()) + " 2>" + Quoted((dir_ / "err.txt").string());
        const int status = std::system(command.c_str());
        CliRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadText(dir_ / "out.txt");
        run.err = ReadText(dir_ / "err.txt");
        return run;
    }

    // Writes the header and the given rows to table.csv, replacing the previous table. Each row
    // needs the header's twelve values in the same order.
    std::string Csv(const std::string& rows) const {
        const fs::path file = dir_ / "table.csv";
        std::ofstream(file) << "nominal_mm,core_mm,fy_MPa,mass_kg_m2,I_pos_cm4_m,I_neg_cm4_m,M_pos_kNm_m,M_neg_kNm_m,"
                               "bearing_mm,R_int_kN_m,R_end_kN_m,V_kN_m\n"
                            << rows;
        return file.string();
    }

    // The profile folder passed with --profile-dir; the fixture never creates it.
    std::string Folder() const { return (dir_ / "profiles").string(); }

    fs::path dir_;
};

// A supplier's table of a 35/207 profile (per metre of width).
constexpr const char* kRows =
    "0.63,0.59,320,6.0,12.93,9.66,1.47,1.42,40,9.83,6.76,20\n"
    "0.75,0.71,320,7.2,16.38,12.26,1.96,1.87,40,14.05,9.52,28\n"
    "0.88,0.84,320,8.4,20.31,15.21,2.47,2.42,40,19.40,12.96,36\n"
    "1.00,0.96,320,9.6,23.43,18.06,2.97,2.94,40,25.04,16.54,44\n";

TEST_F(CliProfilesTest, AnImportedProfileIsListedCheckedAndFoundByName) {
    // Kept as a vector so the same import can be run a second time at the end to check the
    // refusal.
    const std::vector<std::string> import = {"profiles", "import", Csv(kRows), "--name", "Supplier 35/207",
                                             "--height", "35", "--pitch", "207", "--cover", "1035", "--profile-dir",
                                             Folder()};
    CliRun run = Run(import);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The saved file's name comes from the profile name: "Supplier 35/207" becomes
    // supplier_35_207.dat.
    EXPECT_TRUE(fs::exists(fs::path(Folder()) / "supplier_35_207.dat"));

    run = Run({"profiles", "list", "--profile-dir", Folder()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // list prints tab-separated fields: number, name, where the profile lives, where its values
    // came from, and its thicknesses.
    EXPECT_NE(run.out.find("10\tSupplier 35/207\tuser\tsupplier's table\t0.63 mm, 0.75 mm, 0.88 mm, 1.00 mm"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2\tKP 35/1035\tshipped"), std::string::npos) << run.out;

    run = Run({"profiles", "check", "--profile-dir", Folder()});
    EXPECT_EQ(run.exitCode, 0) << run.err;

    // One span of 3, one system and one thread keep the table small.
    run = Run({"table", "--profile", "Supplier 35/207", "--spans", "3", "--systems", "1", "--threads", "1",
               "--profile-dir", Folder()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("LOAD-SPAN TABLE: Supplier 35/207"), std::string::npos) << run.out;

    // A second import of that name is refused unless replacing is asked for.
    run = Run(import);
    // Refusing a duplicate is a failure (1), not a usage error (2).
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("a profile of that file name exists"), std::string::npos) << run.err;
}

TEST_F(CliProfilesTest, ARefusedTableIsNotSavedAndEveryValueIsNamed) {
    // Row 3's positive moment typed in Nm; row 4's end support left empty.
    const std::string rows = "0.63,0.59,320,6.0,12.93,9.66,1.47,1.42,40,9.83,6.76,20\n"
                             "0.75,0.71,320,7.2,16.38,12.26,1.96,1.87,40,14.05,9.52,28\n"
                             "0.88,0.84,320,8.4,20.31,15.21,2470,2.42,40,19.40,12.96,36\n";
    CliRun run = Run({"profiles", "import", Csv(rows), "--name", "Slip", "--height", "35", "--pitch", "207", "--cover",
                      "1035", "--profile-dir", Folder()});
    // A value out of range names its row, the row's thickness and the allowed range, and the whole
    // table is refused.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("row 3 (0.88 mm): M_pos_kNm_m = 2470 is outside 0.01 to 1000 kNm/m"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Slip not saved"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(fs::path(Folder()) / "slip.dat"));

    run = Run({"profiles", "import", Csv(std::string(kRows) + "1.25,1.21,320,12,29.5,24.3,4.0,4.1,40,38.9,,55\n"),
               "--name", "Slip", "--height", "35", "--pitch", "207", "--cover", "1035", "--profile-dir", Folder()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 6: R_end_kN_m is missing"), std::string::npos) << run.err;

    // --height is missing, so this is a usage error (exit 2) and not a refused table.
    run = Run({"profiles", "import", Csv(kRows), "--name", "Slip", "--pitch", "207", "--cover", "1035"});
    EXPECT_EQ(run.exitCode, 2);
}

// A profile calculated from its outline is saved marked as such, and a thickness beyond the rules
// is left out with its reason.
TEST_F(CliProfilesTest, AProfileCalculatedFromItsOutlineIsMarkedSo) {
    // The outline gives five numbers and three thicknesses; --save stores the result in the
    // profile folder.
    CliRun run = Run({"profiles", "compute", "--name", "Calc 35/207", "--outline", "1035,207,35,60,40", "--thickness",
                      "0.5,0.7,1.0", "--save", "--profile-dir", Folder()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The computed row for 0.70 mm in the CSV's column order.
    EXPECT_NE(run.out.find("0.70,0.66,350,6.521,14.05,9.955,1.842,1.733,100,25,5.86,50.06"), std::string::npos) << run.out;
    run = Run({"profiles", "list", "--profile-dir", Folder()});
    EXPECT_NE(run.out.find("Calc 35/207\tuser\tcalculated from the cross-section\t0.50 mm, 0.70 mm, 1.00 mm"),
              std::string::npos)
        << run.out;

    // Without --save nothing is stored; a thickness that breaks a rule is only reported on
    // standard error, and the exit code stays 0.
    run = Run({"profiles", "compute", "--outline", "840,280,153,78,41", "--thickness", "0.5,0.9", "--profile-dir",
               Folder()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("too slender for the web crippling rule"), std::string::npos) << run.err;
    // An outline of four numbers is a usage error.
    run = Run({"profiles", "compute", "--outline", "1035,207,35,60", "--thickness", "0.5"});
    EXPECT_EQ(run.exitCode, 2);
}

// design finds the project's profile by name, and without the profile folder designs with the copy
// the project carries, saying so.
TEST_F(CliProfilesTest, DesignUsesTheCopyAProjectCarries) {
    ASSERT_EQ(Run({"profiles", "import", Csv(kRows), "--name", "Supplier 35/207", "--height", "35", "--pitch", "207",
                   "--cover", "1035", "--profile-dir", Folder()})
                  .exitCode,
              0);
    const std::string project = (dir_ / "own.ws1").string();
    {
        // The user folder is set only while the model is built and is cleared right after, so
        // nothing later in this process sees it.
        UseUserProfileFolder(Folder());
        KAIKKI_data model(std::string(KIRVOS_BIN_DIR) + "/kirvos-cli");
        UseUserProfileFolder("");
        std::string message;
        ASSERT_EQ(model.OpenProjectFile(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1", message), 0);
        model.Profiles.SelectedProfile = model.Profiles.FindByCatalogueName("Supplier 35/207", kPlaceUser);
        // A negative index means the imported profile was not found.
        ASSERT_GE(model.Profiles.SelectedProfile, 0);
        model.BuildSheetParts(1);
        ASSERT_EQ(model.WriteProjectFile(project), 0);
    }
    const CliRun withFolder = Run({"design", project, "--json", (dir_ / "with.json").string(), "--profile-dir", Folder()});
    // Exit codes up to 3 are accepted: 3 still means the design was computed, with a check above
    // 100 %.
    ASSERT_LE(withFolder.exitCode, 3) << withFolder.err;
    EXPECT_EQ(withFolder.err.find("copy"), std::string::npos) << withFolder.err;

    // dir_/empty does not exist, so the profile can only come from the copy stored in the project.
    const CliRun without = Run({"design", project, "--json", (dir_ / "without.json").string(), "--profile-dir",
                                (dir_ / "empty").string()});
    // The copy must give the same exit code and, below, the same JSON, byte for byte.
    EXPECT_EQ(without.exitCode, withFolder.exitCode) << without.err;
    EXPECT_NE(without.err.find("is not in your profile folder: the copy of its values the project carries is used"),
              std::string::npos)
        << without.err;
    EXPECT_EQ(ReadText(dir_ / "with.json"), ReadText(dir_ / "without.json"));
}

}  // namespace
}  // namespace kirvos
