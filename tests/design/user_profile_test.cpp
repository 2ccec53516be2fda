// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's own profiles: offered after the shipped ones, designed as a shipped profile of the
// same values, carried by the project that uses one so that it designs the same without the user
// folder, and old project files opening with the same product.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_project.h"
#include "project/data_path.h"
#include "project/profile_table.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const std::string kExample = std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1";
constexpr const char* kShipped = "KP 35/1035";
constexpr const char* kOwn = "Supplier 35/207";

class UserProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kirvos_user_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        UseUserProfileFolder(Folder());
    }
    void TearDown() override {
        UseUserProfileFolder("");
        fs::remove_all(dir_);
    }

    std::string Folder() const { return (dir_ / "profiles").string(); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The shipped 35 mm profile's values as a supplier's table, imported from CSV text into the
    // user folder under another name.
    void ImportShippedValues(double shearFactor = 1.0) {
        ProfiiliArvot data;
        ASSERT_EQ(data.LoadFile(std::string(KIRVOS_DATA_DIR) + "/kp35.dat"), 0);
        ProfileTable table;
        ASSERT_TRUE(ProfileTableFromData(data, table));
        table.name = kOwn;
        std::string csv;
        for (const std::string& column : ProfileRowColumns()) csv += column + ",";
        csv.back() = '\n';
        for (const ProfileRow& row : table.rows) {
            for (int c = 0; c < 12; ++c) {
                std::ostringstream value;
                value.precision(17);
                value << RowValue(row, c) * (c == 11 ? shearFactor : 1.0);
                csv += value.str() + (c == 11 ? "\n" : ",");
            }
        }
        ASSERT_TRUE(ReadProfileRows(csv, false, table.rows).empty());
        std::string path;
        std::vector<std::string> messages;
        ASSERT_EQ(SaveUserProfile(Folder(), table, true, path, messages), 0);
    }

    fs::path dir_;
};

// A model with the example project open and the named profile selected (thicknesses searched).
std::unique_ptr<KAIKKI_data> Designed(const std::string& file, const std::string& profile) {
    auto model = std::make_unique<KAIKKI_data>(kProgram);
    std::string message;
    EXPECT_EQ(model->OpenProjectFile(file, message), 0) << message;
    if (!profile.empty()) {
        model->Profiles.SelectedProfile = model->Profiles.FindByCatalogueName(profile, kPlaceShipped) >= 0
                                              ? model->Profiles.FindByCatalogueName(profile, kPlaceShipped)
                                              : model->Profiles.FindByCatalogueName(profile, kPlaceUser);
        model->BuildSheetParts(1);
    }
    EXPECT_EQ(DesignProject(*model).Status, kDesignComplete);
    return model;
}

void ExpectSameResults(const KAIKKI_data& a, const KAIKKI_data& b) {
    ASSERT_EQ(a.SheetParts.Count(), b.SheetParts.Count());
    for (int i = 0; i < a.SheetParts.Count(); ++i) {
        for (int f = 0; f < a.SheetParts.RealFields(); ++f) {
            EXPECT_EQ(a.SheetParts.Real(i, f), b.SheetParts.Real(i, f)) << "sheet part " << i << " real " << f;
        }
        EXPECT_EQ(a.SheetParts.Int(i, 2), b.SheetParts.Int(i, 2)) << "thickness line of part " << i;
    }
    EXPECT_TRUE(a.DesignResults.SameRecords(b.DesignResults));
    EXPECT_TRUE(a.ConnectionResults.SameRecords(b.ConnectionResults));
}

TEST_F(UserProfileTest, AnImportedTableDesignsAsTheShippedFileOfTheSameValues) {
    ImportShippedValues();
    const auto shipped = Designed(kExample, kShipped);
    const auto own = Designed(kExample, kOwn);
    EXPECT_EQ(own->Profiles.Place(own->Profiles.SelectedProfile), kPlaceUser);
    EXPECT_EQ(own->Profiles.Origin(own->Profiles.SelectedProfile), kOriginUserTable);
    ExpectSameResults(*shipped, *own);
}

// The user's profiles come after every shipped one, so a project saved by index (every file of the
// previous version) opens with the same product whatever the user folder holds.
TEST_F(UserProfileTest, AnOldProjectFileOpensWithTheSameProduct) {
    KAIKKI_data without(kProgram);
    without.ProfileFolder.clear();
    without.LoadProfiles(without.StandardIndex);
    ImportShippedValues();
    for (const char* example : {"roof_three_spans.ws1", "roof_one_span.ws1", "wall_wind.ws1", "floor_imposed.ws1"}) {
        SCOPED_TRACE(example);
        const std::string file = std::string(KIRVOS_SOURCE_DIR) + "/examples/" + example;
        std::string message;
        ASSERT_EQ(without.OpenProjectFile(file, message), 0) << message;
        KAIKKI_data with(kProgram);
        ASSERT_EQ(with.OpenProjectFile(file, message), 0) << message;
        EXPECT_EQ(with.Profiles.Count(), without.Profiles.Count() + 1);
        EXPECT_EQ(with.Profiles.SelectedProfile, without.Profiles.SelectedProfile);
        EXPECT_EQ(with.Profiles.DisplayName(with.Profiles.SelectedProfile, 1),
                  without.Profiles.DisplayName(without.Profiles.SelectedProfile, 1));
        EXPECT_TRUE(with.ProfileOpenNote.message.empty());
        EXPECT_EQ(with.Profiles.Place(with.Profiles.Count() - 1), kPlaceUser);
    }
    // A perforated-web shipped profile keeps its index too (the groups stay together before the user's).
    EXPECT_EQ(without.Profiles.Int(without.Profiles.Count() - 1, 0), 1);
}

TEST_F(UserProfileTest, AProjectCarriesItsProfileAndDesignsTheSameWithoutTheUserFolder) {
    ImportShippedValues();
    const auto designed = Designed(kExample, kOwn);
    const std::string file = Path("own.ws1");
    ASSERT_EQ(designed->WriteProjectFile(file), 0);

    // The same values in the user folder: taken from there, nothing to say.
    {
        KAIKKI_data model(kProgram);
        std::string message;
        ASSERT_EQ(model.OpenProjectFile(file, message), 0) << message;
        EXPECT_EQ(model.ProfileOpenNote.status, ProfileResolution::kAsSaved);
        EXPECT_EQ(model.Profiles.Place(model.Profiles.SelectedProfile), kPlaceUser);
        EXPECT_TRUE(model.Profiles.Carried.empty());
    }
    // The user folder emptied (a colleague's machine): the project's copy, and a note that says so.
    fs::remove_all(Folder());
    {
        KAIKKI_data model(kProgram);
        std::string message;
        ASSERT_EQ(model.OpenProjectFile(file, message), 0) << message;
        EXPECT_EQ(model.ProfileOpenNote.status, ProfileResolution::kCopyUsed);
        EXPECT_NE(model.ProfileOpenNote.message.find("is not in your profile folder"), std::string::npos);
        EXPECT_EQ(model.Profiles.Place(model.Profiles.SelectedProfile), kPlaceCarried);
        EXPECT_EQ(model.Profiles.DisplayName(model.Profiles.SelectedProfile, 1), kOwn);
        ASSERT_EQ(DesignProject(model).Status, kDesignComplete);
        ExpectSameResults(*designed, model);

        // A working copy (the design window's and the live verdict's) carries it as well.
        std::unique_ptr<KAIKKI_data> copy = CopyForDesign(model);
        EXPECT_EQ(copy->Profiles.Place(copy->Profiles.SelectedProfile), kPlaceCarried);
        ASSERT_EQ(DesignProject(*copy).Status, kDesignComplete);
        ExpectSameResults(*designed, *copy);

        // Saved again, the copy travels on.
        ASSERT_EQ(model.WriteProjectFile(Path("again.ws1")), 0);
        KAIKKI_data reopened(kProgram);
        ASSERT_EQ(reopened.OpenProjectFile(Path("again.ws1"), message), 0) << message;
        EXPECT_EQ(reopened.ProfileOpenNote.status, ProfileResolution::kCopyUsed);
    }
    // Other values of that name in the user folder: the project's copy, the other one offered.
    ImportShippedValues(0.9);
    {
        KAIKKI_data model(kProgram);
        std::string message;
        ASSERT_EQ(model.OpenProjectFile(file, message), 0) << message;
        EXPECT_EQ(model.ProfileOpenNote.status, ProfileResolution::kCopyDiffers);
        EXPECT_NE(model.ProfileOpenNote.message.find("differs from the copy"), std::string::npos);
        EXPECT_EQ(model.Profiles.Place(model.Profiles.SelectedProfile), kPlaceCarried);
        EXPECT_EQ(model.Profiles.Place(model.ProfileOpenNote.userIndex), kPlaceUser);
        ASSERT_EQ(DesignProject(model).Status, kDesignComplete);
        ExpectSameResults(*designed, model);
    }
}

// A shipped profile is named in the file as well: found by name, never by an index that now means
// another product.
TEST_F(UserProfileTest, AShippedProfileIsFoundByItsName) {
    const auto designed = Designed(kExample, kShipped);
    const std::string file = Path("shipped.ws1");
    ASSERT_EQ(designed->WriteProjectFile(file), 0);
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // The index of group 251 made to point elsewhere: the name wins.
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
        if (lines[n] == "[ ==== 251 ==== ]") lines[n + 1] = "0";
    }
    {
        std::ofstream out(file);
        for (const std::string& line : lines) out << line << "\n";
    }
    KAIKKI_data model(kProgram);
    std::string message;
    ASSERT_EQ(model.OpenProjectFile(file, message), 0) << message;
    EXPECT_EQ(std::string(model.Profiles.Text(model.Profiles.SelectedProfile, 0)), kShipped);
    EXPECT_EQ(model.ProfileOpenNote.status, ProfileResolution::kAsSaved);
}

}  // namespace
}  // namespace kirvos
