// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_model.h"

#include <cstdio>
#include <cstdlib>

#include "project/data_path.h"
#include "project/input_messages.h"
#include "records/text_lines.h"

namespace kirvos {

namespace {

// Integer value of a settings line: its leading decimal integer, 0 when it has none.
int LineInteger(const char* line) {
    // strtol reads the leading decimal integer and returns 0 when there is none, so "12;x" gives
    // 12 and "abc" gives 0; values beyond ±1000000 also give 0, so the cast to int never
    // overflows.
    char* end = nullptr;
    const long value = std::strtol(line, &end, 10);
    if (value > 1000000 || value < -1000000) return 0;
    return static_cast<int>(value);
}

// Highest standard index a settings or project file may select.
constexpr int kMaxStandardIndex = 10;

}  // namespace

KAIKKI_data::KAIKKI_data(const std::string& programPath)
    : Elements(100, 100),
      SheetParts(30, 30),
      ServiceEnvelope(200, 200),
      UltimateEnvelope(200, 200),
      DesignResults(100, 100),
      ConnectionResults(100, 100),
      UltimateCombinations(200, 200),
      ServiceCombinations(200, 200),
      WindowLayout(20, 20),
      Spans(20, 20),
      Supports(20, 20),
      Loads(20, 20),
      SteelGrades(20, 20),
      Fasteners(20, 20),
      Profiles(20, 20),
      DiaphragmParameters(10, 10),
      ProgramPath(programPath),
      UserFolder(UserSettingsFolder()),
      ProfileFolder(UserProfileFolder()) {
    // The call order matters: ReadStartupData sets StandardIndex and AnnexIndex from languages.dat
    // and reads standards.dat, and only then can SelectStandard take that standard's factors.
    WindowLayout.DefineFields(1, 5, 5);
    ReadStartupData();
    NormiVektori::RefusedFactor refused;
    if (Standards.SelectStandard(StandardIndex, AnnexIndex, &refused) == NormiVektori::kStandardFactorsRefused) {
        // A refused factor block leaves the defaults in use; the reason is kept in StandardRefusal
        // for the main window instead of failing construction.
        StandardRefusal = StandardRefusalMessage(Texts, Standards, StandardIndex, AnnexIndex, refused);
    }
    ResultsValid = 0;
}

std::string KAIKKI_data::DataFilePath(std::string_view name) const {
    return kirvos::DataFilePath(ProgramPath, name);
}

void KAIKKI_data::ReadLanguageTable() {
    const std::string path = DataFilePath("languages.dat");
    if (!DataFileExists(path) || LanguageTable.LoadFile(path) != 0) return;
    // The start-up choice counts only when group 1 holds exactly the two language numbers.
    if (UiLanguage < 1 && LanguageTable.LineCount(1) == 2) {
        UiLanguage = LineInteger(LanguageTable.Line(1, 1));
        ReportLanguage = LineInteger(LanguageTable.Line(1, 2));
    }
    if (LanguageTable.LineCount(2) >= 1) {
        // An index outside the range a project file accepts would address the wrong groups of
        // standards.dat (a negative one even the standards' names): it is not taken.
        const int standard = LineInteger(LanguageTable.Line(2, 1));
        if (standard >= 0 && standard <= kMaxStandardIndex) StandardIndex = standard;
    }
}

void KAIKKI_data::ReadUserData() {
    const std::string path = SettingsFilePath(ProgramPath, UserFolder, "user.dat", false);
    if (DataFileExists(path)) UserData.LoadFile(path);
    // Placeholders of the eight project information rows the project data window reads.
    UserData.AddGroup(12);
    for (int i = 0; i < 8; ++i) UserData.AppendLine(12, "?");
}

void KAIKKI_data::ReadStartupData() {
    ReadLanguageTable();
    // The snow shape factor depends on StandardIndex, so it is set only after ReadLanguageTable
    // may have changed the index.
    Loads.SnowShapeFactor = DefaultSnowShapeFactor();

    // Each language must name an existing line of its list (group 11 for the interface, group 21
    // for reports); for example UiLanguage 3 with two lines in group 11 falls back to 1.
    if (UiLanguage < 1 || UiLanguage > LanguageTable.LineCount(11)) UiLanguage = 1;
    if (ReportLanguage < 1 || ReportLanguage > LanguageTable.LineCount(21)) ReportLanguage = 1;
    LoadLanguageFiles(1, 1);

    // The catalogues come after the language table so that LoadProfiles reads the catalogue of the
    // standard chosen there.
    LoadCatalogues();

    ProjectText.Assign({});  // empty, and no current project file name

    const std::string layout = SettingsFilePath(ProgramPath, UserFolder, "defaults.dat", false);
    if (DataFileExists(layout)) WindowLayout.LoadFile(layout, 1);

    ReadUserData();

    const std::string standards = DataFilePath("standards.dat");
    if (DataFileExists(standards)) Standards.LoadFile(standards);

    // ResetDiaphragmParameters comes last because key 23 depends on the final StandardIndex.
    SetDefaultStructure();
    ResetDiaphragmParameters();
}

void KAIKKI_data::LoadLanguageFiles(int ui, int report) {
    char name[32];
    if (ui == 1) {
        // With UiLanguage 2 this gives "lang002.dat"; a ReportLanguage of 3 gives "lang103.dat".
        std::snprintf(name, sizeof name, "lang00%d.dat", UiLanguage);
        const std::string path = DataFilePath(name);
        if (DataFileExists(path)) Texts.LoadTexts(path);
    }
    if (report == 1) {
        std::snprintf(name, sizeof name, "lang10%d.dat", ReportLanguage);
        const std::string path = DataFilePath(name);
        if (DataFileExists(path)) Texts.LoadReportTexts(path);
    }
}

void KAIKKI_data::LoadCatalogues() {
    const std::string grades = DataFilePath("steelgrades.dat");
    if (DataFileExists(grades)) {
        SteelGrades.LoadFile(grades, 1);
        // Selects the first grade only when the file gave records; otherwise SelectedGrade keeps
        // its value.
        if (SteelGrades.Count() > 0) SteelGrades.SelectedGrade = 0;
    }
    const std::string fasteners = DataFilePath("fasteners.dat");
    if (DataFileExists(fasteners)) {
        Fasteners.LoadFile(fasteners, 1);
        Fasteners.ResetSelections();
    }
    LoadProfiles(StandardIndex);
}

void KAIKKI_data::LoadProfiles(int standardIndex) {
    char name[32];
    // Catalogue files are numbered from 1, so standard index 0 reads profiles1.dat.
    std::snprintf(name, sizeof name, "profiles%d.dat", standardIndex + 1);
    const std::string path = DataFilePath(name);
    // The catalogue belongs to one standard: without its file the standard has no profiles, and
    // the previous standard's must not stay selectable.
    InputChanged();
    Profiles.Clear();
    if (DataFileExists(path)) Profiles.LoadFile(path, 1);
    Profiles.LoadProfileData(ProgramPath, ProfileFolder);
}

void KAIKKI_data::ReloadProfiles() {
    // The place and name are captured before LoadProfiles empties the catalogue, because the
    // selection is found again only by them afterwards.
    const int selected = Profiles.SelectedProfile;
    const int place = Profiles.Place(selected);
    const char* text = Profiles.Text(selected, 0);
    const std::string name = text ? text : "";
    LoadProfiles(StandardIndex);
    if (selected < 0) return;
    const int found = Profiles.FindByCatalogueName(name, place);
    // If the profile is not found by name in its place, a shipped profile keeps its index and any
    // other profile becomes unselected (-1).
    Profiles.SelectedProfile = found >= 0 ? found : (place == kPlaceShipped ? selected : -1);
}

bool KAIKKI_data::SnowPlaceFileName(std::string& buffer) const {
    buffer.clear();
    Standards.SnowPlaceFileName(StandardIndex, AnnexIndex, buffer);
    // Names of 3 characters or fewer count as no place list for this standard and annex.
    return buffer.size() > 3;
}

std::string KAIKKI_data::SnowPlaceFilePath() const {
    std::string name;
    if (!SnowPlaceFileName(name)) return {};
    std::string path = DataFilePath(name);
    return DataFileExists(path) ? path : std::string();
}

bool KAIKKI_data::HelpDocumentPath(int document, std::string& path) const {
    // A document number out of range uses text 1; for example document 7 with five texts in group
    // 304 opens the first document.
    const int n = (document >= 1 && Texts.TextCount(304) >= document) ? document : 1;
    path = DataFilePath(Texts.Text(304, n));
    if (!DataFileExists(path) && n != 1) path = DataFilePath(Texts.Text(304, 1));
    if (DataFileExists(path)) return true;
    path.clear();
    return false;
}

int KAIKKI_data::SaveWindowLayout() {
    const std::string path = SettingsFilePath(ProgramPath, UserFolder, "defaults.dat", true);
    // An empty path means that neither the user folder nor the data folder can be written.
    if (path.empty()) return -1;
    return WindowLayout.SaveFile(path) == 0 ? 0 : -1;
}

int KAIKKI_data::SaveUserDefaults(const std::vector<std::string>& designerLines) const {
    const std::string path = SettingsFilePath(ProgramPath, UserFolder, "user.dat", true);
    if (path.empty()) return -1;
    CSVTiedosto defaults;
    defaults.AddGroup(11);
    for (const std::string& line : designerLines) defaults.AppendLine(11, line.empty() ? " " : line);
    return defaults.SaveFile(path) == 0 ? 0 : -1;
}

void KAIKKI_data::SetDefaultStructure() {
    // The spans and supports are replaced, so results of the old structure no longer apply.
    InputChanged();
    Spans.SetDefault();
    Supports.SetDefault();
}

void KAIKKI_data::ResetDiaphragmParameters() {
    InputChanged();
    DiaphragmParameters.Clear();
    DiaphragmParameters.Add(1, 1.0);
    DiaphragmParameters.Add(2, 1.0);
    DiaphragmParameters.Add(3, 1.0);
    DiaphragmParameters.Add(11, 20000.0);
    DiaphragmParameters.Add(12, 10000.0);
    DiaphragmParameters.Add(21, 0.0);
    DiaphragmParameters.Add(22, 0.0);
    // These nine keyed defaults replace the whole table; key 23 is 1.6 only when StandardIndex is
    // 0 and 1.5 for any other standard.
    DiaphragmParameters.Add(23, StandardIndex != 0 ? 1.5 : 1.6);
    DiaphragmParameters.Add(31, 20.0);
}

}  // namespace kirvos
