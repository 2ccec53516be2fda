// SPDX-License-Identifier: GPL-3.0-or-later
// A profile entered from a supplier's table: reading the rows, every refusal of the checks with its
// message, the data file written from it, and saving only what passed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "project/profile_catalogue.h"
#include "project/profile_data.h"
#include "project/profile_table.h"
#include "project/profile_validation.h"

namespace kirvos {
namespace {

namespace fs = std::filesystem;

// The shipped 35 mm profile as a table (its geometry and its six thicknesses).
ProfileTable ShippedTable(const std::string& file = "kp35.dat") {
    // EXPECT is used rather than ASSERT because ASSERT can only return from a void function. The
    // name set here becomes the saved file name supplier_35_207.dat in the save test.
    ProfiiliArvot data;
    EXPECT_EQ(data.LoadFile(std::string(KIRVOS_DATA_DIR) + "/" + file), 0);
    ProfileTable table;
    EXPECT_TRUE(ProfileTableFromData(data, table));
    table.name = "Supplier 35/207";
    return table;
}

// Writes the header from ProfileRowColumns, then one line per row. std::to_string keeps six
// decimals, which is why the values read back from it are compared within 1e-6.
std::string Csv(const std::vector<ProfileRow>& rows) {
    std::string text;
    for (const std::string& column : ProfileRowColumns()) text += (text.empty() ? "" : ",") + column;
    text += "\n";
    for (const ProfileRow& row : rows) {
        for (int c = 0; c < static_cast<int>(ProfileRowColumns().size()); ++c) {
            text += (c == 0 ? "" : ",") + std::to_string(RowValue(row, c));
        }
        text += "\n";
    }
    return text;
}

// A substring match, so a case names only the distinctive part of its message.
bool Holds(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& message : messages)
        if (message.find(part) != std::string::npos) return true;
    return false;
}

// One message per line, so an empty list gives "" and a failed EXPECT_EQ prints every message.
std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += message + "\n";
    return text;
}

// Every shipped profile, read back as a table, passes the checks an import makes: the plausibility
// bounds refuse slips, not real sections.
TEST(ProfileTable, EveryShippedProfilePassesTheChecks) {
    // The nine shipped profile data files, each read as a table and checked as an import would be.
    for (const char* file : {"kp20.dat", "kp35.dat", "kp45.dat", "kp70.dat", "kp85.dat", "kp85a.dat", "kp135.dat",
                             "kp135a.dat", "kp153.dat"}) {
        SCOPED_TRACE(file);
        const ProfileTable table = ShippedTable(file);
        EXPECT_EQ(Joined(CheckProfileTable(table)), "");
    }
}

// Rows read from CSV (columns in any order, "," or ";") and as pasted tab-separated rows are the
// same rows, and the data file written from them reads back as the catalogue reads a profile.
TEST(ProfileTable, RowsReadFromCsvAndPastedRowsWriteAUsableDataFile) {
    const ProfileTable shipped = ShippedTable();
    std::vector<ProfileRow> fromCsv, pasted;
    EXPECT_EQ(Joined(ReadProfileRows(Csv(shipped.rows), false, fromCsv)), "");
    // Twelve tab-separated columns per row with CRLF line ends. The pasted rows come from the same
    // to_string text as the CSV, so they must equal them exactly.
    std::string tabs = "nominal\tcore\t...\n";  // a header line of the spreadsheet, skipped
    for (const ProfileRow& row : shipped.rows) {
        for (int c = 0; c < 12; ++c) tabs += (c == 0 ? "" : "\t") + std::to_string(RowValue(row, c));
        tabs += "\r\n";
    }
    EXPECT_EQ(Joined(ReadProfileRows(tabs, true, pasted)), "");
    ASSERT_EQ(fromCsv.size(), shipped.rows.size());
    ASSERT_EQ(pasted.size(), shipped.rows.size());
    for (std::size_t r = 0; r < fromCsv.size(); ++r) {
        for (int c = 0; c < 12; ++c) {
            EXPECT_NEAR(RowValue(fromCsv[r], c), RowValue(shipped.rows[r], c), 1e-6);
            EXPECT_EQ(RowValue(pasted[r], c), RowValue(fromCsv[r], c));
        }
    }

    ProfileTable table = shipped;
    table.rows = fromCsv;
    ProfiiliArvot data;
    // The lines written from the table are loaded as a data file, just as one read from disk.
    data.Assign(ProfileDataLines(table));
    const ProfileDataCheck check = CheckProfileData(data);
    EXPECT_TRUE(check.profileUsable);
    EXPECT_TRUE(check.issues.empty());
    EXPECT_EQ(std::string(data.Line(1, 1)), "Supplier 35/207");
    EXPECT_EQ(std::string(data.Line(11, 3)), "0.70 mm");
    EXPECT_TRUE(SuitsStructureType(&data, 3));  // a designer's profile is offered for every structure
    ProfileTable back;
    ASSERT_TRUE(ProfileTableFromData(data, back));
    // A profile read back from the data file is marked as entered from a user's table.
    EXPECT_EQ(back.origin, kOriginUserTable);
    EXPECT_NEAR(back.geometry.pitch, 207.0, 1e-9);
    EXPECT_EQ(RowValue(back.rows[5], 11), RowValue(table.rows[5], 11));
}

TEST(ProfileTable, RowsThatCannotBeReadAreNamedByLineAndColumn) {
    std::vector<ProfileRow> rows;
    const std::string header =
        "nominal_mm;core_mm;fy_MPa;mass_kg_m2;I_pos_cm4_m;I_neg_cm4_m;M_pos_kNm_m;M_neg_kNm_m;bearing_mm;R_int_kN_m;"
        "R_end_kN_m;V_kN_m\n";
    const std::vector<std::string> messages =
        ReadProfileRows(header + "0.5;0.46;350;4.64;8.54;6.15;0.98;1.00;100;12.96;;24.32\n"
                                 "0.6;0.56;350;5.58;x11;7.99;1.41;1.36;100;18.57;4.27;36.04\n",
                        false, rows);
    EXPECT_TRUE(Holds(messages, "line 2: R_end_kN_m is missing")) << Joined(messages);
    EXPECT_TRUE(Holds(messages, "line 3: I_pos_cm4_m = 'x11' is not a number")) << Joined(messages);
    // No rows are returned when any line fails to read.
    EXPECT_TRUE(rows.empty());

    // A comma header with only two columns is refused for the first required column it lacks.
    const std::vector<std::string> noColumn = ReadProfileRows("nominal_mm,core_mm\n0.5,0.46\n", false, rows);
    EXPECT_TRUE(Holds(noColumn, "header: no column fy_MPa")) << Joined(noColumn);
}

// Each refusal of a table, with the words that name its row or field and value.
TEST(ProfileTable, EveryRefusalNamesTheRowAndValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        void (*change)(ProfileTable&);
        const char* message;
    };
    // The case lambdas have no captures so that they convert to function pointers; a static can be
    // used inside them where the local nan cannot.
    static double nanValue;
    nanValue = nan;
    const Case cases[] = {
        {"no name", [](ProfileTable& t) { t.name.clear(); }, "name: a profile needs a name"},
        {"a separator in the name", [](ProfileTable& t) { t.name = "A;B"; }, "holds a character a name may not"},
        {"zero", [](ProfileTable& t) { t.rows[1].shear = 0.0; }, "row 2 (0.6 mm): V_kN_m = 0 is outside 0.01 to 10000 kN/m"},
        {"negative", [](ProfileTable& t) { t.rows[0].mNeg = -1.0; }, "row 1 (0.5 mm): M_neg_kNm_m = -1 is outside"},
        {"not finite", [](ProfileTable& t) { t.rows[2].iPos = nanValue; }, "row 3 (0.7 mm): I_pos_cm4_m = nan is outside"},
        {"thickness not rising", [](ProfileTable& t) { t.rows[3].nominal = 0.7; },
         "row 4 (0.7 mm): nominal_mm = 0.7 is not above row 3's 0.7"},
        {"stiffness falling", [](ProfileTable& t) { t.rows[4].iNeg = 11.0; },
         "row 5 (0.9 mm): I_neg_cm4_m = 11 is below row 4's 12.03: a thicker sheet has a larger value"},
        {"resistance falling, same steel", [](ProfileTable& t) { t.rows[5].rInt = 40.0; },
         "row 6 (1 mm): R_int_kN_m = 40 is below row 5's 40.17: a thicker sheet of the same or stronger steel"},
        {"core above nominal", [](ProfileTable& t) { t.rows[0].core = 0.52; }, "row 1 (0.5 mm): core_mm = 0.52 is above"},
        {"second moment a digit off", [](ProfileTable& t) { for (auto& r : t.rows) r.iPos *= 10.0; },
         "row 1 (0.5 mm): I_pos_cm4_m = 85.4 is not possible for a profile 35 mm high"},
        {"moment per sheet in Nm", [](ProfileTable& t) { for (auto& r : t.rows) r.mPos *= 1000.0; },
         "row 1 (0.5 mm): M_pos_kNm_m = 980 is not possible"},
        {"mass of another sheet", [](ProfileTable& t) { for (auto& r : t.rows) r.mass *= 2.0; },
         "row 1 (0.5 mm): mass_kg_m2 = 9.28 differs from the"},
        {"pitch not its parts", [](ProfileTable& t) { t.geometry.topFlange = 90.0; }, "but the rib pitch is 207 mm"},
        {"geometry out of range", [](ProfileTable& t) { t.geometry.height = 0.0; }, "height (mm) = 0 is outside 1 to 500"},
        {"no rows", [](ProfileTable& t) { t.rows.clear(); }, "rows: one row per thickness is needed"},
    };
    // Each case starts from a fresh shipped table, so only its own change can cause the refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileTable table = ShippedTable();
        c.change(table);
        const std::vector<std::string> messages = CheckProfileTable(table);
        EXPECT_TRUE(Holds(messages, c.message)) << Joined(messages);
    }
    // A thicker row of weaker steel may resist less: not refused.
    ProfileTable weaker = ShippedTable();
    // From the fourth row on the steel is 320 MPa, and the fourth row's M_pos is set to 1.80. A
    // thicker sheet of weaker steel is not held to rising resistance, so no message is expected.
    for (std::size_t r = 3; r < weaker.rows.size(); ++r) weaker.rows[r].fy = 320.0;
    weaker.rows[3].mPos = 1.80;
    EXPECT_EQ(Joined(CheckProfileTable(weaker)), "");
}

TEST(ProfileTable, OnlyATableThatPassesIsSaved) {
    // The folder name carries the gtest random seed, and it is removed first so that no file from
    // an earlier run makes the existence checks pass or fail.
    const fs::path folder = fs::temp_directory_path() /
                            ("kirvos_profile_table_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    ProfileTable table = ShippedTable();
    // An M_pos of 0 in row 3 fails the checks, so the save returns -1 with that message and writes
    // no file.
    table.rows[2].mPos = 0.0;
    std::string path;
    std::vector<std::string> messages;
    EXPECT_EQ(SaveUserProfile((folder / "profiles").string(), table, false, path, messages), -1);
    EXPECT_TRUE(Holds(messages, "row 3 (0.7 mm): M_pos_kNm_m = 0")) << Joined(messages);
    EXPECT_FALSE(fs::exists(folder / "profiles" / "supplier_35_207.dat"));

    table = ShippedTable();
    ASSERT_EQ(SaveUserProfile((folder / "profiles").string(), table, false, path, messages), 0) << Joined(messages);
    // The file name comes from the profile name: "Supplier 35/207" gives supplier_35_207.dat.
    EXPECT_EQ(path, (folder / "profiles" / "supplier_35_207.dat").string());
    // The same name again is refused unless replacing is asked for.
    EXPECT_EQ(SaveUserProfile((folder / "profiles").string(), table, false, path, messages), -1);
    EXPECT_TRUE(Holds(messages, "a profile of that file name exists")) << Joined(messages);
    // With replacing asked for, the existing file of that name is written over and the save
    // returns 0.
    EXPECT_EQ(SaveUserProfile((folder / "profiles").string(), table, true, path, messages), 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kirvos
