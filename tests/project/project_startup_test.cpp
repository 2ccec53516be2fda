// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the project model from small data folders written by the tests: the start-up order and
// its effects, missing files of each kind, the catalogues as read, the settings files' writing
// rules and the program folder rule.
#include <gtest/gtest.h>

#include <cstdlib>  // std::getenv, setenv
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../records/temp_folder.h"
#include "project/data_path.h"
#include "project/factor_ranges.h"
#include "project/project_model.h"

namespace kirvos {
namespace {

using testing::TempFolder;

// Lines ends every entry with a newline, so {"a", "b"} becomes "a\nb\n" and an empty list becomes
// an empty string; every file the tests write therefore ends in a newline.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A complete data folder; tests remove or rewrite single files before starting the model.
class StartupFolder : public ::testing::Test {
protected:
    // SetUp writes every file the model reads at start, and the expectations of the tests below
    // rest on these contents. MissingFilesOfEachKind also calls it inside its loop, so that a file
    // removed in one round is back for the next.
    void SetUp() override {
        // Group 1 must hold exactly two lines, the user-interface language and then the report
        // language; both index the name lists of groups 11 and 21. Group 2 holds the standard
        // index chosen at start, here 0.
        Write("languages.dat", {"[ ==== 1 ==== ]", "2", "1", "[ ==== 2 ==== ]", "0",
                                "[ ==== 11 ==== ]", "English", "Suomi",
                                "[ ==== 21 ==== ]", "English", "Suomi"});
        // With user-interface language 2 the texts come from lang002.dat, and with report language
        // 1 the report texts come from lang101.dat; the tests tell the two sources apart by the EN
        // and FI words.
        Write("lang001.dat", {"[ ==== 111 ==== ]", "Error EN"});
        // Group 304 lists the help documents by number: number 1 exists, number 2 names a file
        // that is never written, and number 3 uses a backslash, which the lookup turns into a
        // folder separator.
        Write("lang002.dat", {"[ ==== 111 ==== ]", "Virhe FI",
                              "[ ==== 304 ==== ]", "guide.html", "missing.html", "help\\loads.html"});
        Write("lang101.dat", {"[ ==== 11 ==== ]", "Report EN"});
        Write("lang102.dat", {"[ ==== 11 ==== ]", "Raportti FI"});
        // The leading "//" line is not counted: the model holds two grades, and Real(1, 0) of the
        // second grade reads 355.
        Write("steelgrades.dat", {"// grade;kind;x;fy;a;b", "S1;1;0;235;0;0", "S2;2;0;355;0;0"});
        // Categories 3, 1, 4, 1: held as 1, 1, 3, 4.
        Write("fasteners.dat", {"LapScrew;lap;3;0;0;0;0;0;0;0;0;0;4.8;0;0;0;0;0;0;0;0;0",
                                "Screw6;support;1;0;0;6;0;0;0;0;0;0;6.3;0;0;0;0;0;0;0;0;0",
                                "Rivet;both;4;0;0;0;0;0;0;0;0;0;4.0;0;0;0;0;0;0;0;0;0",
                                "Screw5;support;1;0;0;5;0;0;0;0;0;0;5.5;0;0;0;0;0;0;0;0;0"});
        // Groups 1, 0, 1, 0 in file order: held as 0, 0, 1, 1.
        Write("profiles1.dat", {"// name;file;picture;group;info;...",
                                "PerfA;perfa.dat;perfa.bmp;1;0;0;0;0;0;0;0;0;0",
                                "PlainA;plaina.dat;plaina.bmp;0;0;0;0;0;0;0;0;0;0",
                                "PerfB;nofile.dat;perfb.bmp;1;0;0;0;0;0;0;0;0;0",
                                "PlainB;nothick.dat;plainb.bmp;0;0;0;0;0;0;0;0;0;0"});
        // profiles2.dat is the catalogue of standard index 1 (profiles1.dat serves index 0); its
        // one entry reuses plaina.dat.
        Write("profiles2.dat", {"Second;plaina.dat;x.bmp;0;0;0;0;0;0;0;0;0;0"});
        // Group 1 holds the names per language, and group 2 the values read by ProfileValue, where
        // "P1" reads as 0. Group 3's 2 is what ProfileGroup3Value returns, group 5 feeds
        // SuitsStructureType, and group 14 gives the 44.5 to 44.9 range of DimensionRange.
        Write("plaina.dat", {"[ ==== 1 ==== ]", "Plain A en", "Plain A fi",
                             "[ ==== 2 ==== ]", "P1", "1000", "200", "45", "70", "40", "30", "100",
                             "[ ==== 3 ==== ]", "2",
                             "[ ==== 5 ==== ]", "0", "2",
                             "[ ==== 11 ==== ]", "0.7", "0.9",
                             "[ ==== 14 ==== ]", "44.5", "44.9"});
        // perfa.dat has no name in language 2 and no group 3 or group 14, so the tests see the
        // catalogue name, a group-3 value of 0 and the untouched range of 999 and 0.
        Write("perfa.dat", {"[ ==== 1 ==== ]", "Perf A en",
                            "[ ==== 5 ==== ]", "1",
                            "[ ==== 11 ==== ]", "0.8"});
        // Without group 11 this file gives its profile no data at all; ProfileData of PlainB is
        // null.
        Write("nothick.dat", {"[ ==== 1 ==== ]", "No thickness", "[ ==== 2 ==== ]", "1000"});
        // Each layout line holds one text, five integers and five reals, matching the field counts
        // checked in InitialValuesAndDefaultStructure.
        Write("defaults.dat", {"PictureWindow;1;1;1;0;0;10;20;300;200;0",
                               "SpanWindow;1;2;0;0;0;15;25;310;210;0"});
        // Group 11 holds six lines; no group 12 is written, yet the model still shows eight lines
        // there.
        Write("user.dat", {"[ ==== 11 ==== ]", "Firm", "Designer", "123", "456", "a@b", "Street 1"});
        // Groups 101 and 201 hold the factor lines of standards 0 and 1, and groups 161 and 261
        // hold their snow-place file names. For standard 1 the annex index picks the line: annex 1
        // gives "2.2…" and "b2".
        Write("standards.dat", {"[ ==== 1 ==== ]", "Std A", "Std B",
                                "[ ==== 11 ==== ]", "-",
                                "[ ==== 12 ==== ]", "Annex 1", "Annex 2",
                                "[ ==== 101 ==== ]", "1.1;1.1;1.1;1.1",
                                "[ ==== 161 ==== ]", "snowa.dat",
                                "[ ==== 201 ==== ]", "2.1;2.1;2.1;2.1", "2.2;2.2;2.2;2.2",
                                "[ ==== 261 ==== ]", "snowb1.dat", "b2"});
        // Only standard 1's first snow-place file exists; snowa.dat is named by standard 0 but
        // never written.
        Write("snowb1.dat", {"Town;2.5"});
        Write("guide.html", {"guide"});
        std::filesystem::create_directory(folder.File("help"));
        Write("help/loads.html", {"loads"});
    }
    // The user's settings folder is set by a free function and affects every model made
    // afterwards, so it is cleared after each test; otherwise one test's settings folder would
    // redirect the next test's files.
    void TearDown() override { UseUserSettingsFolder(""); }
    // The user's files live in config/kirvos inside the temporary folder, which is the folder set
    // by SettingsGoToTheUsersFolderAndAreReadBackFirst.
    std::string UserFile(const std::string& name) const { return folder.File("config/kirvos/" + name); }

    void Write(const std::string& name, const std::vector<std::string>& lines) { folder.Write(name, Lines(lines)); }
    void Remove(const std::string& name) { std::filesystem::remove(folder.File(name)); }
    // The program file need not exist: the model only takes the folder holding this path, and that
    // is where it looks for its data files.
    std::string ProgramPath() const { return folder.File("kirvos"); }

    TempFolder folder;
};

// LineCount(11) counts the two user-interface language names of languages.dat.
TEST_F(StartupFolder, LanguagesFromTheLanguageTable) {
    const KAIKKI_data model(ProgramPath());
    EXPECT_EQ(model.UiLanguage, 2);
    EXPECT_EQ(model.ReportLanguage, 1);
    EXPECT_STREQ(model.Texts.Text(111, 1), "Virhe FI");
    EXPECT_STREQ(model.Texts.ReportText(11, 1), "Report EN");
    EXPECT_EQ(model.LanguageTable.LineCount(11), 2);
}

// A number that does not fit becomes 1. With one line or three lines in group 1, both languages
// are 1. With "3" against two UI names and "2" against one report name, both are also 1. With "1"
// and "2" against one UI name and two report names, the languages are 1 and 2.
TEST_F(StartupFolder, LanguageNumbersOutsideTheListBecomeOne) {
    struct Case { const char* what; std::vector<std::string> file; int ui, report; };
    const Case cases[] = {
        {"group 1 of one line", {"[ ==== 1 ==== ]", "2", "[ ==== 11 ==== ]", "a", "b", "[ ==== 21 ==== ]", "a", "b"}, 1, 1},
        {"group 1 of three lines", {"[ ==== 1 ==== ]", "2", "2", "2", "[ ==== 11 ==== ]", "a", "b", "[ ==== 21 ==== ]", "a", "b"}, 1, 1},
        {"numbers beyond the lists", {"[ ==== 1 ==== ]", "3", "2", "[ ==== 11 ==== ]", "a", "b", "[ ==== 21 ==== ]", "a"}, 1, 1},
        {"report language chosen", {"[ ==== 1 ==== ]", "1", "2", "[ ==== 11 ==== ]", "a", "[ ==== 21 ==== ]", "a", "b"}, 1, 2},
    };
    // Each round overwrites only languages.dat and builds a new model, so the other files from
    // SetUp stay in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("languages.dat", c.file);
        const KAIKKI_data model(ProgramPath());
        EXPECT_EQ(model.UiLanguage, c.ui);
        EXPECT_EQ(model.ReportLanguage, c.report);
    }
}

// The standard read at start decides the load defaults and the diaphragm parameter 23: standard 0
// gives 1.0 and 1.6, and standard 1 gives 0.8 and 1.5. It also decides the profile catalogue and
// the factor grid.
TEST_F(StartupFolder, StandardChosenAtStartSelectsItsDataAndDefaults) {
    {
        const KAIKKI_data model(ProgramPath());
        EXPECT_EQ(model.StandardIndex, 0);
        EXPECT_DOUBLE_EQ(model.Loads.SnowShapeFactor, 1.0);
        EXPECT_DOUBLE_EQ(model.DiaphragmParameters.Value(23), 1.6);
        EXPECT_EQ(model.Profiles.Count(), 4);
        EXPECT_DOUBLE_EQ(model.Standards.FactorGrid[0][0], 1.1);
        std::string name = "stale";
        EXPECT_TRUE(model.SnowPlaceFileName(name));
        EXPECT_EQ(name, "snowa.dat");
        // SnowPlaceFilePath checks the folder, while SnowPlaceFileName only reads the name.
        EXPECT_EQ(model.SnowPlaceFilePath(), "");  // named, but not in the folder
    }
    // Group 2 now holds 1, so the next model starts with standard 1 and keeps the default annex
    // index of 1.
    Write("languages.dat", {"[ ==== 1 ==== ]", "1", "1", "[ ==== 2 ==== ]", "1"});
    KAIKKI_data model(ProgramPath());
    EXPECT_EQ(model.StandardIndex, 1);
    EXPECT_EQ(model.AnnexIndex, 1);
    EXPECT_DOUBLE_EQ(model.Loads.SnowShapeFactor, 0.8);
    EXPECT_DOUBLE_EQ(model.DiaphragmParameters.Value(23), 1.5);
    ASSERT_EQ(model.Profiles.Count(), 1);  // profiles2.dat
    EXPECT_STREQ(model.Profiles.Text(0, 0), "Second");
    // Annex index 1 at start: line 2 of the standard's factor groups.
    EXPECT_DOUBLE_EQ(model.Standards.FactorGrid[0][0], 2.2);
    std::string name = "stale";
    EXPECT_FALSE(model.SnowPlaceFileName(name));  // "b2" is too short to be a file name
    EXPECT_EQ(model.SnowPlaceFilePath(), "");
    // AnnexIndex is a plain field that is read on each call. With 0 the first line of group 261 is
    // taken, and snowb1.dat exists in the folder.
    model.AnnexIndex = 0;
    EXPECT_EQ(model.SnowPlaceFilePath(), folder.File("snowb1.dat"));
    // Annex 5 lies beyond the two lines of group 261: the name comes back empty and the call
    // fails.
    model.AnnexIndex = 5;
    EXPECT_FALSE(model.SnowPlaceFileName(name));
    EXPECT_EQ(name, "");
}

// A material factor of 0 in standards.dat would make every resistance infinite: the standard's
// factors are not taken, and the model says why.
TEST_F(StartupFolder, StandardWithAFactorOutOfRangeIsRefused) {
    // With the files as SetUp writes them, no standard is refused and the reason stays empty.
    EXPECT_EQ(KAIKKI_data(ProgramPath()).StandardRefusal, "");
    // Annex 1 picks the second factor line of standard 1, whose first factor is 0.000; the first
    // line would pass.
    Write("standards.dat", {"[ ==== 1 ==== ]", "Std A", "Std B",
                            "[ ==== 11 ==== ]", "-",
                            "[ ==== 12 ==== ]", "Annex 1", "Annex 2",
                            "[ ==== 201 ==== ]", "2.1;2.1;2.1;2.1", "0.000;2.2;2.2;2.2"});
    Write("languages.dat", {"[ ==== 1 ==== ]", "1", "1", "[ ==== 2 ==== ]", "1"});
    const KAIKKI_data model(ProgramPath());
    EXPECT_EQ(model.StandardRefusal,
              "The factors of the standard Std B, Annex 2 in standards.dat are not used. Partial safety factors: the "
              "material factor 1 is 0.000, outside the allowed 0.10 - 10.00.");
    // The grid left in the model holds the defaults (1.0 at [0][1], not standard 1's 2.2), so no
    // factor in it lies outside the range and the search returns -1.
    EXPECT_EQ(FirstFactorOutOfRange(model.Standards), -1);
    EXPECT_DOUBLE_EQ(model.Standards.FactorGrid[0][1], 1.0);
}

TEST_F(StartupFolder, StandardIndexOutOfRangeIsNotTaken) {
    // "-1" is negative, "11" is beyond the two standards, and "x" is no number. Each of them
    // leaves index 0 and standard 0's factor 1.1.
    for (const char* line : {"-1", "11", "x"}) {
        SCOPED_TRACE(line);
        Write("languages.dat", {"[ ==== 2 ==== ]", line});
        const KAIKKI_data model(ProgramPath());
        EXPECT_EQ(model.StandardIndex, 0);
        EXPECT_DOUBLE_EQ(model.Standards.FactorGrid[0][0], 1.1);
    }
}

// Values set by the constructor alone, whatever the files hold; the capacities are fixed sizes and
// not counts.
TEST_F(StartupFolder, InitialValuesAndDefaultStructure) {
    const KAIKKI_data model(ProgramPath());
    EXPECT_EQ(model.ProgramPath, ProgramPath());
    EXPECT_EQ(model.AnnexIndex, 1);
    EXPECT_EQ(model.StructureType, 0);
    EXPECT_EQ(model.RoofKind, 0);
    EXPECT_EQ(model.StructureClass, 0);
    EXPECT_EQ(model.DeflectionLimitMode, 0);
    EXPECT_EQ(model.DiaphragmOn, 0);
    EXPECT_EQ(model.PerforatedWeb, 0);
    EXPECT_DOUBLE_EQ(model.OwnDeflectionLimit, 300.0);
    EXPECT_DOUBLE_EQ(model.RoofSlope, 0.0);
    EXPECT_DOUBLE_EQ(model.ShortPieceLength, 300.0);
    EXPECT_DOUBLE_EQ(model.CantileverDeflectionThreshold, 2.0);
    EXPECT_DOUBLE_EQ(model.CantileverDeflectionLimit, 100.0);
    EXPECT_EQ(model.ResultsValid, 0);
    for (int code : model.RefreshList) EXPECT_EQ(code, 0);
    EXPECT_EQ(model.Elements.Capacity(), 100);
    EXPECT_EQ(model.SheetParts.Capacity(), 30);
    EXPECT_EQ(model.UltimateEnvelope.Capacity(), 200);
    EXPECT_EQ(model.DesignResults.Capacity(), 100);
    EXPECT_EQ(model.UltimateCombinations.Capacity(), 200);
    EXPECT_EQ(model.DiaphragmParameters.Capacity(), 10);
    EXPECT_EQ(model.WindowLayout.TextFields(), 1);
    EXPECT_EQ(model.WindowLayout.IntFields(), 5);
    EXPECT_EQ(model.WindowLayout.RealFields(), 5);
    EXPECT_EQ(model.ProjectText.TotalLines(), 0);
    EXPECT_EQ(model.ProjectText.FileName(), "");

    // The default structure holds three spans and two supports; spans and supports are written out
    // with three decimals in their reals.
    ASSERT_EQ(model.Spans.Count(), 3);
    EXPECT_EQ(model.Spans.Line(1), "Aukko;0;0;0;0;0;6000.000;0.000;0.000;0.000;0.000");
    EXPECT_DOUBLE_EQ(model.Spans.TotalLength(), 6000.0);
    ASSERT_EQ(model.Supports.Count(), 2);
    EXPECT_EQ(model.Supports.Line(0), "Tuki;0;0;0;0;0;50.000;0.000;0.000;0.000;0.000");

    // Keys and values are parallel vectors in ascending key order, so index i of one matches index
    // i of the other.
    const std::vector<int> keys = {1, 2, 3, 11, 12, 21, 22, 23, 31};
    const std::vector<double> values = {1.0, 1.0, 1.0, 20000.0, 10000.0, 0.0, 0.0, 1.6, 20.0};
    EXPECT_EQ(model.DiaphragmParameters.Keys(), keys);
    EXPECT_EQ(model.DiaphragmParameters.Values(), values);
}

TEST_F(StartupFolder, CataloguesAsRead) {
    KAIKKI_data model(ProgramPath());
    // Steel grades in file order, the first selected.
    ASSERT_EQ(model.SteelGrades.Count(), 2);
    EXPECT_EQ(model.SteelGrades.SelectedGrade, 0);
    EXPECT_DOUBLE_EQ(model.SteelGrades.Real(1, 0), 355.0);

    // Fasteners are held sorted by category, and ties keep file order: categories 3, 1, 4, 1 in
    // the file give Screw6, Screw5, LapScrew, Rivet.
    const KiinnikeVektori& f = model.Fasteners;
    ASSERT_EQ(f.Count(), 4);
    EXPECT_STREQ(f.Text(0, 0), "Screw6");
    EXPECT_STREQ(f.Text(1, 0), "Screw5");
    EXPECT_STREQ(f.Text(2, 0), "LapScrew");
    EXPECT_STREQ(f.Text(3, 0), "Rivet");
    // All three selections start at index 0; when fasteners.dat is missing, SeamFastener is -1.
    EXPECT_EQ(f.SupportFastener, 0);
    EXPECT_EQ(f.JointFastener, 0);
    EXPECT_EQ(f.SeamFastener, 0);
    // A category-4 fastener serves joints and side laps, not supports.
    EXPECT_EQ(f.FindFastener(2, "Rivet", -1, -1), 3);
    EXPECT_EQ(f.FindFastener(3, "Rivet", -1, -1), 3);
    EXPECT_EQ(f.FindFastener(1, "Rivet", -1, -1), -1);
    EXPECT_EQ(f.FindFastener(3, "LapScrew", -1, -1), 2);
    EXPECT_EQ(f.FindFastener(2, "LapScrew", -1, -1), -1);
    // Key b (integer 3) narrows the search when positive.
    EXPECT_EQ(f.FindFastener(1, "Screw5", 5, -1), 1);
    // A key of 0 or -1 does not narrow the search, but a positive one must match: 5 finds Screw5,
    // while 6 finds nothing.
    EXPECT_EQ(f.FindFastener(1, "Screw5", 6, -1), -1);
    EXPECT_EQ(f.FindFastener(1, "Screw5", 0, 3), -1);  // key a 3 matches no record
    EXPECT_EQ(f.FindFastener(1, "screw5", -1, -1), -1);  // names match exactly

    // Profiles by group, each group in file order; data where a valid file exists.
    const ProfiilitVektori& p = model.Profiles;
    // The stable sort by group puts the two plain profiles (group 0) before the two perforated
    // ones (group 1).
    ASSERT_EQ(p.Count(), 4);
    const char* order[] = {"PlainA", "PlainB", "PerfA", "PerfB"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(p.Text(i, 0), order[i]);
    // One data slot exists per profile; a slot is null when the file is missing or lacks
    // thicknesses, and an index past the end also gives null.
    EXPECT_EQ(p.ProfileDataCount(), 4);
    EXPECT_NE(p.ProfileData(0), nullptr);
    EXPECT_EQ(p.ProfileData(1), nullptr);  // no thicknesses
    EXPECT_NE(p.ProfileData(2), nullptr);
    EXPECT_EQ(p.ProfileData(3), nullptr);  // no file
    EXPECT_EQ(p.ProfileData(4), nullptr);
    EXPECT_EQ(p.CountInGroup(0), 2);
    EXPECT_EQ(p.CountInGroup(1), 2);
    // A group of -1 counts every profile, and FirstInGroup gives -1 for a group that no profile
    // has.
    EXPECT_EQ(p.CountInGroup(-1), 4);
    EXPECT_EQ(p.FirstInGroup(1), 2);
    EXPECT_EQ(p.FirstInGroup(2), -1);
    // FindByName compares with the name in the given language when the profile's data has one, and
    // otherwise with the catalogue name.
    EXPECT_EQ(p.FindByName("Plain A fi", 2), 0);
    EXPECT_EQ(p.FindByName("PerfA", 2), 2);     // no name in language 2: the catalogue name
    EXPECT_EQ(p.FindByName("Perf A en", 1), 2);
    EXPECT_EQ(p.FindByName("PlainB", 1), 1);    // no data: the catalogue name
    EXPECT_TRUE(p.HasProfileFor(1));
    EXPECT_FALSE(p.HasProfileFor(0));  // only the plain profile suits type 0

    // The selection is kept when still valid and reset otherwise.
    model.Profiles.SelectedProfile = 3;
    // LoadProfiles rereads the catalogue of the given standard index; a selection within the new
    // count is kept, and 7 is past the four entries, so it falls back to 0.
    model.LoadProfiles(0);
    EXPECT_EQ(model.Profiles.SelectedProfile, 3);
    model.Profiles.SelectedProfile = 7;
    model.LoadProfiles(0);
    EXPECT_EQ(model.Profiles.SelectedProfile, 0);

    // A standard without a catalogue file has no profiles: the other standard's are not kept.
    model.LoadProfiles(5);
    EXPECT_EQ(model.Profiles.Count(), 0);
    EXPECT_EQ(model.Profiles.ProfileData(0), nullptr);
}

TEST_F(StartupFolder, ProfileDataValues) {
    const KAIKKI_data model(ProgramPath());
    const ProfiiliArvot* data = model.Profiles.ProfileData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_DOUBLE_EQ(ProfileValue(data, 2, 4), 45.0);
    EXPECT_DOUBLE_EQ(ProfileValue(data, 2, 1), 0.0);    // "P1" is no number
    EXPECT_DOUBLE_EQ(ProfileValue(data, 2, 9), 0.0);    // beyond the group
    EXPECT_DOUBLE_EQ(ProfileValue(data, 11, 2), 0.9);
    EXPECT_EQ(ProfileInt(data, 11, 2), 0);
    EXPECT_EQ(ProfileInt(data, 2, 2), 1000);
    EXPECT_EQ(ProfileGroup3Value(data), 2);
    EXPECT_TRUE(SuitsStructureType(data, 2));
    EXPECT_FALSE(SuitsStructureType(data, 1));
    double smallest = 0.0, largest = 0.0;
    DimensionRange(data, smallest, largest);
    EXPECT_DOUBLE_EQ(smallest, 44.5);
    EXPECT_DOUBLE_EQ(largest, 44.9);

    const ProfiiliArvot* perforated = model.Profiles.ProfileData(2);
    ASSERT_NE(perforated, nullptr);
    EXPECT_EQ(ProfileGroup3Value(perforated), 0);
    DimensionRange(perforated, smallest, largest);
    // Without group 14, DimensionRange leaves 999 as the smallest and 0 as the largest, so
    // smallest > largest marks "no range".
    EXPECT_DOUBLE_EQ(smallest, 999.0);
    EXPECT_DOUBLE_EQ(largest, 0.0);

    // Every reader may pass a profile without data.
    EXPECT_DOUBLE_EQ(ProfileValue(nullptr, 2, 1), 0.0);
    EXPECT_FALSE(SuitsStructureType(nullptr, 0));
    DimensionRange(nullptr, smallest, largest);
    EXPECT_DOUBLE_EQ(smallest, 999.0);

    // A ProfiiliArvot can be filled from lines directly, without a file.
    ProfiiliArvot group3;
    group3.Assign({"[ ==== 3 ==== ]", "5"});  // outside 0..4
    EXPECT_EQ(ProfileGroup3Value(&group3), 0);
}

TEST_F(StartupFolder, MissingFilesOfEachKind) {
    // languages.dat and the two language files are removed in turn, as are the catalogues and the
    // settings files; each round starts from the full set, because SetUp runs again.
    for (const char* file : {"languages.dat", "lang002.dat", "lang101.dat", "steelgrades.dat", "fasteners.dat",
                             "profiles1.dat", "defaults.dat", "user.dat", "standards.dat"}) {
        SCOPED_TRACE(file);
        SetUp();
        Remove(file);
        const KAIKKI_data model(ProgramPath());
        const std::string name = file;
        // Without languages.dat the user-interface language is 1, so the texts come from
        // lang001.dat ("Error EN") rather than lang002.dat.
        EXPECT_EQ(model.UiLanguage, name == "languages.dat" ? 1 : 2);
        EXPECT_STREQ(model.Texts.Text(111, 1), name == "lang002.dat"     ? "NO TEXT"
                                               : name == "languages.dat" ? "Error EN"
                                                                         : "Virhe FI");
        EXPECT_STREQ(model.Texts.ReportText(11, 1), name == "lang101.dat" ? "NO TEXT" : "Report EN");
        EXPECT_EQ(model.SteelGrades.Count(), name == "steelgrades.dat" ? 0 : 2);
        EXPECT_EQ(model.SteelGrades.SelectedGrade, name == "steelgrades.dat" ? -1 : 0);
        EXPECT_EQ(model.Fasteners.Count(), name == "fasteners.dat" ? 0 : 4);
        EXPECT_EQ(model.Fasteners.SeamFastener, name == "fasteners.dat" ? -1 : 0);
        EXPECT_EQ(model.Profiles.Count(), name == "profiles1.dat" ? 0 : 4);
        EXPECT_EQ(model.WindowLayout.Count(), name == "defaults.dat" ? 0 : 2);
        EXPECT_EQ(model.UserData.LineCount(11), name == "user.dat" ? 0 : 6);
        // Group 12 always has its eight placeholders, even when user.dat is gone.
        EXPECT_EQ(model.UserData.LineCount(12), 8);
        // Without standards.dat the factor grid keeps its default of 1.0.
        EXPECT_DOUBLE_EQ(model.Standards.FactorGrid[0][0], name == "standards.dat" ? 1.0 : 1.1);
        // Whatever is missing, the default structure is there.
        EXPECT_DOUBLE_EQ(model.Spans.TotalLength(), 6000.0);
        EXPECT_EQ(model.Supports.Count(), 2);
    }
}

TEST_F(StartupFolder, UserDataGetsEightPlaceholders) {
    // Group 12 arrives with eight lines, and eight "?" placeholders are appended after them,
    // giving 16; lines are counted from 1.
    Write("user.dat", {"[ ==== 11 ==== ]", "Firm", "[ ==== 12 ==== ]", "a", "b", "c", "d", "e", "f", "g", "h"});
    const KAIKKI_data model(ProgramPath());
    ASSERT_EQ(model.UserData.LineCount(12), 16);
    EXPECT_STREQ(model.UserData.Line(12, 8), "h");
    EXPECT_STREQ(model.UserData.Line(12, 9), "?");
    EXPECT_STREQ(model.UserData.Line(12, 16), "?");
    EXPECT_EQ(model.UserData.LineCount(11), 1);
}

// LoadLanguageFiles(ui, report) reloads only the halves whose flag is set, using the current
// UiLanguage and ReportLanguage fields.
TEST_F(StartupFolder, LanguageFilesReloadOnlyWhenPresent) {
    KAIKKI_data model(ProgramPath());
    model.UiLanguage = 1;
    model.ReportLanguage = 2;
    model.LoadLanguageFiles(0, 1);
    EXPECT_STREQ(model.Texts.Text(111, 1), "Virhe FI");  // user-interface half untouched
    EXPECT_STREQ(model.Texts.ReportText(11, 1), "Raportti FI");
    model.LoadLanguageFiles(1, 0);
    EXPECT_STREQ(model.Texts.Text(111, 1), "Error EN");
    // There is no lang009.dat, so the texts already loaded stay in place rather than being
    // emptied.
    model.UiLanguage = 9;
    model.LoadLanguageFiles(1, 1);
    EXPECT_STREQ(model.Texts.Text(111, 1), "Error EN");
}

// HelpDocumentPath takes line n of group 304 and joins it to the program folder. A missing file or
// a number beyond the group falls back to document 1, and the call fails only when that one is
// missing too.
TEST_F(StartupFolder, HelpDocumentLookup) {
    const KAIKKI_data model(ProgramPath());
    std::string path;
    EXPECT_TRUE(model.HelpDocumentPath(3, path));
    EXPECT_EQ(path, folder.File("help/loads.html"));
    EXPECT_TRUE(model.HelpDocumentPath(2, path));  // named file missing: the first document
    EXPECT_EQ(path, folder.File("guide.html"));
    EXPECT_TRUE(model.HelpDocumentPath(10, path));  // beyond the group: the first document
    EXPECT_EQ(path, folder.File("guide.html"));
    // The model was built before the removal, yet the lookup fails: it checks the folder at each
    // call.
    Remove("guide.html");
    EXPECT_FALSE(model.HelpDocumentPath(2, path));
    EXPECT_EQ(path, "");
}

// Without a user's folder the data folder's own settings files are read and written, only when they
// exist and may be written.
TEST_F(StartupFolder, SettingsFilesAreWrittenOnlyWhenTheyExist) {
    // No user's folder is set here (TearDown cleared it), so saving goes to the data folder
    // itself.
    KAIKKI_data model(ProgramPath());
    model.WindowLayout.Clear();
    model.WindowLayout.ReadLine("CurvesWindow;1;5;1;0;0;1;2;3;4;0");
    EXPECT_EQ(model.SaveWindowLayout(), 0);
    // The reals are written back with three decimals, and the written file replaces the two
    // shipped lines.
    EXPECT_EQ(TempFolder::Read(folder.File("defaults.dat")), "CurvesWindow;1;5;1;0;0;1.000;2.000;3.000;4.000;0.000\n");
    EXPECT_EQ(model.SaveUserDefaults({"New firm", "", "Ann"}), 0);
    // The file holds a group-11 header and one line per entry; the empty entry is written as a
    // single space.
    EXPECT_EQ(TempFolder::Read(folder.File("user.dat")), "[ ==== 11 ==== ]\nNew firm\n \nAnn\n");

    Remove("defaults.dat");
    Remove("user.dat");
    // A missing settings file is not created again: both saves return -1 and the files stay
    // absent.
    EXPECT_EQ(model.SaveWindowLayout(), -1);
    EXPECT_EQ(model.SaveUserDefaults({"Firm"}), -1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("defaults.dat")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("user.dat")));
}

TEST_F(StartupFolder, ReadOnlySettingsFilesAreNotWritten) {
    Write("user.dat", {"[ ==== 11 ==== ]", "Firm"});
    // Only the owner's read right remains; a user allowed to write any file would still pass
    // DataFileWritable, and the test is then skipped.
    std::filesystem::permissions(folder.File("user.dat"), std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    if (DataFileWritable(folder.File("user.dat"))) GTEST_SKIP() << "running with rights to write any file";
    const KAIKKI_data model(ProgramPath());
    EXPECT_EQ(model.SaveUserDefaults({"Other"}), -1);
    // The refused save left the file byte for byte as it was.
    EXPECT_EQ(TempFolder::Read(folder.File("user.dat")), "[ ==== 11 ==== ]\nFirm\n");
}

// With a user's folder (the programs' $XDG_CONFIG_HOME/kirvos) the settings are saved there, the
// shipped files (read-only once installed) stay as they are, and the next start reads the user's
// files before the shipped ones.
TEST_F(StartupFolder, SettingsGoToTheUsersFolderAndAreReadBackFirst) {
    // Both shipped files are made read-only, so any successful save must have gone to the user's
    // folder.
    for (const char* name : {"user.dat", "defaults.dat"}) {
        std::filesystem::permissions(folder.File(name), std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::replace);
    }
    // The config/kirvos folder does not exist yet; the first save creates it.
    UseUserSettingsFolder(folder.File("config/kirvos"));
    const std::string shippedUser = TempFolder::Read(folder.File("user.dat"));
    const std::string shippedLayout = TempFolder::Read(folder.File("defaults.dat"));
    {
        KAIKKI_data model(ProgramPath());
        EXPECT_STREQ(model.UserData.Line(11, 1), "Firm");  // no own files yet: the shipped ones
        EXPECT_EQ(model.WindowLayout.Count(), 2);
        model.WindowLayout.Clear();
        model.WindowLayout.ReadLine("CurvesWindow;1;5;1;0;0;1;2;3;4;0");
        EXPECT_EQ(model.SaveWindowLayout(), 0);
        EXPECT_EQ(model.SaveUserDefaults({"Own firm", "Ann"}), 0);
    }
    EXPECT_EQ(TempFolder::Read(folder.File("user.dat")), shippedUser);
    EXPECT_EQ(TempFolder::Read(folder.File("defaults.dat")), shippedLayout);
    // The user's user.dat holds only the saved group 11.
    EXPECT_EQ(TempFolder::Read(UserFile("user.dat")), "[ ==== 11 ==== ]\nOwn firm\nAnn\n");
    EXPECT_EQ(TempFolder::Read(UserFile("defaults.dat")), "CurvesWindow;1;5;1;0;0;1.000;2.000;3.000;4.000;0.000\n");

    // A new model reads the user's copies first: one layout line instead of the shipped two.
    const KAIKKI_data next(ProgramPath());
    EXPECT_STREQ(next.UserData.Line(11, 1), "Own firm");
    ASSERT_EQ(next.WindowLayout.Count(), 1);
    EXPECT_STREQ(next.WindowLayout.Text(0, 0), "CurvesWindow");

    // A user's folder that cannot be made (its parent is a file): nothing is written, nothing breaks.
    KAIKKI_data blocked(ProgramPath());
    // UserFolder is per model, so this model alone is sent to a folder that cannot be created,
    // because its parent user.dat is a regular file.
    blocked.UserFolder = folder.File("user.dat") + "/kirvos";
    EXPECT_EQ(blocked.SaveUserDefaults({"Firm"}), -1);
    EXPECT_EQ(blocked.SaveWindowLayout(), -1);
}

// The user's folder by the XDG rule: XDG_CONFIG_HOME when it is absolute, else ~/.config.
TEST(UserConfigFolder, FollowsTheXdgRule) {
    // The values are copied into strings before any setenv, because the pointer returned by getenv
    // may be overwritten by a later setenv or unsetenv.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedConfig = config != nullptr ? config : "", savedHome = home != nullptr ? home : "";
    struct Case { const char* config; const char* home; const char* folder; };
    // Only an absolute XDG_CONFIG_HOME is used; an unset, empty or relative one falls back to
    // $HOME/.config, and without an absolute HOME the result is empty.
    const Case cases[] = {
        {"/c", "/h", "/c/kirvos"},
        {nullptr, "/h", "/h/.config/kirvos"},
        {"", "/h", "/h/.config/kirvos"},
        {"relative", "/h", "/h/.config/kirvos"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        // setenv and unsetenv both return int, so they can stand as the two branches of the
        // conditional.
        c.config != nullptr ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home != nullptr ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(UserConfigFolder(), c.folder) << (c.config ? c.config : "-") << " " << (c.home ? c.home : "-");
    }
    // The environment is put back as it was, including a variable that was unset before.
    config != nullptr ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    home != nullptr ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST_F(StartupFolder, PathWithoutSeparatorReadsNothing) {
    // "kirvos" has no folder part, so DataFilePath gives "" for every name and nothing is read;
    // only the built-in defaults remain.
    const KAIKKI_data model("kirvos");
    EXPECT_EQ(model.UiLanguage, 1);
    EXPECT_STREQ(model.Texts.Text(111, 1), "NO TEXT");
    EXPECT_EQ(model.SteelGrades.Count(), 0);
    EXPECT_EQ(model.Profiles.Count(), 0);
    EXPECT_EQ(model.Standards.StandardCount(), 0);
    EXPECT_EQ(model.UserData.LineCount(12), 8);
    EXPECT_EQ(model.Spans.Count(), 3);
    EXPECT_EQ(model.DataFilePath("languages.dat"), "");
}

TEST(DataPath, ProgramFolderRule) {
    struct Case { const char* program; const char* name; const char* path; };
    // The program's folder is taken up to its last '/' or '\\', and the name is joined with '/'
    // after any backslash in it is turned into '/'. Absolute names are refused, as are empty
    // components (a double or trailing separator) and any component that is exactly "." or "..".
    // "..data" passes because it is neither.
    const Case cases[] = {
        {"/opt/kirvos/bin/kirvos", "languages.dat", "/opt/kirvos/bin/languages.dat"},
        {"C:\\Kirvos\\kirvos.exe", "user.dat", "C:\\Kirvos/user.dat"},
        {"/kirvos", "user.dat", "/user.dat"},
        {"kirvos", "user.dat", ""},
        {"", "user.dat", ""},
        {"/opt/kirvos", "", ""},
        {"/opt/kirvos", "..", ""},
        {"/opt/kirvos", ".", ""},
        {"/opt/kirvos", "../etc/passwd", ""},
        {"/opt/kirvos", "help/en/index.html", "/opt/help/en/index.html"},
        {"/opt/kirvos", "help\\en\\index.html", "/opt/help/en/index.html"},
        {"/opt/kirvos", "help/../../etc/passwd", ""},
        {"/opt/kirvos", "help/./index.html", ""},
        {"/opt/kirvos", "help//index.html", ""},
        {"/opt/kirvos", "help/", ""},
        {"/opt/kirvos", "/etc/passwd", ""},
        {"/opt/kirvos", "\\etc\\passwd", ""},
        {"/opt/kirvos", "..data", "/opt/..data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " + " + c.name);
        EXPECT_EQ(DataFilePath(c.program, c.name), c.path);
    }
    // The three-argument constructor keeps the embedded NUL, which the const char* constructor
    // would cut off at; a name holding a NUL is refused.
    EXPECT_EQ(DataFilePath("/opt/kirvos", std::string("a\0b", 3)), "");
}

// Where the data are found: beside the executable when languages.dat lies there (a build tree), else
// in the installed data folder named relative to the executable's folder, else nowhere.
TEST(DataPath, DataBesideTheExecutableOrInstalled) {
    TempFolder tree;
    // An empty name gives the temporary folder itself as the root of this test's build tree and
    // installation tree.
    const std::filesystem::path root(tree.File(""));
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "share/kirvos");
    const std::string executable = (root / "bin/kirvos").string();
    const std::string installed = (root / "share/kirvos/kirvos").string();
    // place creates or removes languages.dat in the given folder. The temporary ofstream is
    // flushed and closed at the end of its statement, before DataProgramPath looks for the file.
    auto place = [&](const char* folder, bool present) {
        const std::filesystem::path file = root / folder / "languages.dat";
        if (present) std::ofstream(file) << "[ ==== 1 ==== ]\n";
        else std::filesystem::remove(file);
    };
    const std::string absolute = (root / "share/kirvos").string();
    struct Case { bool beside; bool inShare; std::string relative; std::string expected; };
    // languages.dat beside the executable wins. Otherwise the program name is joined to the data
    // folder, which is given relative to the executable's folder or as an absolute path. The
    // result is the same normalised path either way, with or without a trailing slash. With an
    // empty or missing folder the executable path comes back unchanged.
    const Case cases[] = {
        {true, true, "../share/kirvos", executable},   // a build tree wins over an installation
        {true, false, "../share/kirvos", executable},
        {false, true, "../share/kirvos", installed},
        {false, true, "../share/kirvos/", installed},
        {false, true, absolute, installed},  // an absolute folder
        {false, false, "../share/kirvos", executable},  // no data anywhere: runs without them
        {false, true, "", executable},
        {false, true, "../missing", executable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.beside ? "beside " : "") + (c.inShare ? "installed " : "") + c.relative);
        place("bin", c.beside);
        place("share/kirvos", c.inShare);
        EXPECT_EQ(DataProgramPath(executable, c.relative), c.expected);
    }
    // A path without a folder part comes back unchanged.
    EXPECT_EQ(DataProgramPath("kirvos", "../share/kirvos"), "kirvos");

    // The installed folder then serves every data file through the model.
    place("bin", false);
    place("share/kirvos", true);
    // steelgrades.dat is written only in the installed folder, so a count of 1 shows the model
    // read it there.
    std::ofstream(root / "share/kirvos/steelgrades.dat") << "S1;1;0;235;0;0\n";
    const KAIKKI_data model(DataProgramPath(executable, "../share/kirvos"));
    // The model's data folder is now share/kirvos, and every data file name resolves inside it.
    EXPECT_EQ(model.DataFilePath("user.dat"), (root / "share/kirvos/user.dat").string());
    EXPECT_EQ(model.SteelGrades.Count(), 1);
}

TEST_F(StartupFolder, CatalogueNamesCannotLeaveTheProgramFolder) {
    // A data file one level up, named by the catalogue with a relative path.
    const std::filesystem::path outside = std::filesystem::path(folder.File("x")).parent_path().parent_path() /
                                          (std::filesystem::path(folder.File("x")).parent_path().filename().string() + "-outside.dat");
    {
        // The inner block closes the stream, so the text is on disk before the model starts.
        std::ofstream out(outside);
        out << "[ ==== 11 ==== ]\n0.7\n";
    }
    // The catalogue names the outside file as "../<name>", which DataFilePath refuses because of
    // its ".." component.
    Write("profiles1.dat", {"Escape;../" + outside.filename().string() + ";x.bmp;0;0;0;0;0;0;0;0;0;0"});
    const KAIKKI_data model(ProgramPath());
    // The catalogue entry itself is kept; only its data stay null, although the named file exists
    // and holds group 11.
    ASSERT_EQ(model.Profiles.Count(), 1);
    EXPECT_EQ(model.Profiles.ProfileData(0), nullptr);
    // The file lies outside the temporary folder, so the test removes it itself.
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace kirvos
