// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged data files beside the program: a value a check divides by or compares with that is missing,
// zero or no number leaves its thickness (or profile, fastener, grade) out, says so naming the file,
// group, line and value, and a project that uses it is refused at the calculation. Never a check
// left out and a passing result. The damaged profile files are kept in tests/design/data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/calculation_run.h"
#include "design/design_project.h"
#include "project/data_file_checks.h"
#include "project/project_model.h"
#include "records/text_lines.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/three-span-roof-check.ws1";
constexpr int kKp45 = 2;  // the example's profile in profiles2.dat

// The shipped data files in a folder of their own, with kp45.dat replaced by a damaged copy.
class DamagedData : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kirvos-damaged-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(KIRVOS_DATA_DIR)) {
            if (entry.is_regular_file() && entry.path().extension() == ".dat") {
                fs::copy_file(entry.path(), dir_ / entry.path().filename());
            }
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    void UseProfileFile(const std::string& fixture) {
        fs::copy_file(fs::path(KIRVOS_SOURCE_DIR) / "tests/design/data" / fixture, dir_ / "kp45.dat",
                      fs::copy_options::overwrite_existing);
    }
    std::string ProgramPath() const { return (dir_ / "kirvos").string(); }

    fs::path dir_;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The file cut before its moment resistances once read every missing resistance as 0, and the
// checks left those ratios out: the sheet passed.
TEST_F(DamagedData, ProfileCutBeforeItsResistancesIsNeverDesignedWith) {
    UseProfileFile("kp45-cut-before-resistances.dat");
    KAIKKI_data model(ProgramPath());
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
    ASSERT_EQ(model.Profiles.SelectedProfile, kKp45);

    const std::vector<std::string> issues = DataFileMessages(model);
    EXPECT_TRUE(Contains(issues,
                         "Profile data file kp45.dat, group 41, line 1: the value is missing (a number in 0.01 - 1000 "
                         "is needed); the thickness 0.50 mm of KP 45/900 is not offered."));
    EXPECT_TRUE(Contains(issues,
                         "Profile data file kp45.dat, group 61, line 7: the value is missing (a number in 0.01 - 10000 "
                         "is needed); the thickness 1.20 mm of KP 45/900 is not offered."));
    const ProfiiliArvot* data = model.Profiles.ProfileData(kKp45);
    ASSERT_NE(data, nullptr);
    for (int m = 1; m <= data->ThicknessCount(); ++m) EXPECT_FALSE(data->ThicknessUsable(m)) << m;
    EXPECT_FALSE(model.Profiles.Offered(kKp45));
    EXPECT_TRUE(model.Profiles.Offered(kKp45 + 1));  // the other profiles stay

    // The project's part has thickness 5 (0.90 mm); with it cleared the search has nothing to try.
    for (int thickness : {5, 0}) {
        SCOPED_TRACE(thickness);
        model.SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, thickness);
        const DesignOutcome outcome = DesignProject(model);
        EXPECT_EQ(outcome.Status, kDesignRefused);
        EXPECT_EQ(model.ResultsValid, 0);
        EXPECT_EQ(model.DesignResults.Count(), 0);
        const std::string name = thickness == 5 ? "0.90 mm" : "0.50 mm";
        const int line = thickness == 5 ? 5 : 1;
        EXPECT_EQ(outcome.Refusal, "Sheet part 1: the thickness " + name +
                                       " cannot be designed with. Profile data file kp45.dat, group 41, line " +
                                       std::to_string(line) +
                                       ": the value is missing (a number in 0.01 - 1000 is needed); the thickness " +
                                       name + " of KP 45/900 is not offered.");
    }
}

// One resistance of 0 leaves out that thickness only: the search passes over it, a part set to it
// is refused, and the other thicknesses design as before.
TEST_F(DamagedData, ZeroResistanceLeavesOutItsThicknessOnly) {
    UseProfileFile("kp45-zero-support-resistance.dat");
    KAIKKI_data model(ProgramPath());
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
    EXPECT_EQ(DataFileMessages(model),
              std::vector<std::string>{"Profile data file kp45.dat, group 52, line 1: the value \"0\" is not a number "
                                       "in 0.01 - 10000; the thickness 0.50 mm of KP 45/900 is not offered."});
    const ProfiiliArvot* data = model.Profiles.ProfileData(kKp45);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->ThicknessUsable(1));
    EXPECT_FALSE(data->ThicknessUsable(0));  // a part's 0 reads line 1
    EXPECT_TRUE(data->ThicknessUsable(2));
    EXPECT_TRUE(model.Profiles.Offered(kKp45));

    model.SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, 1);
    DesignOutcome outcome = DesignProject(model);
    EXPECT_EQ(outcome.Status, kDesignRefused);
    EXPECT_EQ(outcome.Refusal.rfind("Sheet part 1: the thickness 0.50 mm cannot be designed with. Profile data file "
                                    "kp45.dat, group 52, line 1: the value \"0\"",
                                    0),
              0u)
        << outcome.Refusal;

    // The search starts at the second thickness: the first pass is 0.60 mm, never 0.50 mm.
    model.SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, 0);
    CalculationRun run(model);
    run.RunCalculation(1);
    EXPECT_EQ(run.Refusal(), "");
    EXPECT_EQ(model.ResultsValid, 1);
    EXPECT_GE(model.SheetParts.Int(0, PiirtoOsatVektori::kThickness), 2);
}

// Catalogue indices and the part's thickness number are checked at the calculation, naming the part
// or the entry and the value; a fastener or grade whose data fails is refused once chosen.
TEST_F(DamagedData, IndicesAndCatalogueEntriesAreCheckedAtTheCalculation) {
    // The first support fastener's diameter 0, the first steel grade's strength 0.
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines((dir_ / "fasteners.dat").string(), lines));
    for (std::string& line : lines) {
        if (line.rfind("SD 5.5x25;", 0) == 0) line.replace(line.find(";5.500;25.000;5.500;"), 20, ";5.500;25.000;0.000;");
    }
    ASSERT_TRUE(WriteTextLines((dir_ / "fasteners.dat").string(), lines));
    ASSERT_TRUE(ReadTextLines((dir_ / "steelgrades.dat").string(), lines));
    for (std::string& line : lines) {
        if (line.rfind("S235;", 0) == 0) line = "S235;1;10025;0.000;360.000;16.000";
    }
    ASSERT_TRUE(WriteTextLines((dir_ / "steelgrades.dat").string(), lines));

    KAIKKI_data model(ProgramPath());
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(kExample, message), 0) << message;
    const std::vector<std::string> issues = DataFileMessages(model);
    EXPECT_TRUE(Contains(issues, "Data file fasteners.dat, fastener SD 5.5x25: real field 2 is 0, outside the allowed "
                                 "1 - 30; the fastener cannot be checked."));
    EXPECT_TRUE(Contains(issues, "Data file steelgrades.dat, steel grade S235: real field 0 (the strength) is 0, "
                                 "outside the allowed 100 - 1500; the grade cannot be used."));

    struct Case {
        const char* name;
        void (*edit)(KAIKKI_data&);
        std::string refusal;  // "" designs
    };
    const Case cases[] = {
        {"as opened", [](KAIKKI_data&) {}, ""},
        {"thickness number beyond the profile",
         [](KAIKKI_data& m) { m.SheetParts.SetInt(0, PiirtoOsatVektori::kThickness, 9); },
         "Sheet part 1: the thickness number 9 is not one of the 7 thicknesses of the profile KP 45/900."},
        {"no such profile", [](KAIKKI_data& m) { m.Profiles.SelectedProfile = 40; },
         "The profile number 40 is not in the catalogue of 9 profiles, or its data file cannot be used."},
        {"no such steel grade", [](KAIKKI_data& m) { m.SteelGrades.SelectedGrade = 12; },
         "The steel grade of the supports (number 12) is not in the steel grade catalogue of 7 grades."},
        {"grade without strength", [](KAIKKI_data& m) { m.SteelGrades.SelectedGrade = 0; },
         "Data file steelgrades.dat, steel grade S235: real field 0 (the strength) is 0, outside the allowed 100 - "
         "1500; the grade cannot be used."},
        {"fastener without diameter", [](KAIKKI_data& m) { m.Fasteners.SupportFastener = 0; },
         "Data file fasteners.dat, fastener SD 5.5x25: real field 2 is 0, outside the allowed 1 - 30; the fastener "
         "cannot be checked."},
    };
    const ProjectInput opened = model.Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.Restore(opened);
        model.SteelGrades.SelectedGrade = 1;
        const int sound = model.Fasteners.Count() - 1;
        model.Fasteners.SupportFastener = model.Fasteners.JointFastener = model.Fasteners.SeamFastener = sound;
        c.edit(model);
        CalculationRun run(model);
        run.RunCalculation(0);
        EXPECT_EQ(run.Refusal(), c.refusal);
        EXPECT_EQ(model.ResultsValid, c.refusal.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace kirvos
