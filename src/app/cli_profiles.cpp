// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli profiles list | import FILE.csv --name NAME --height H --pitch P --cover C [...] | check:
// the profile catalogue with the designer's own profiles (the user profile folder, or --profile-dir).
#include <algorithm>  // std::min, std::max
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_help.h"
#include "design/effective_section.h"
#include "project/data_file_checks.h"
#include "project/data_path.h"
#include "project/profile_table.h"
#include "project/project_model.h"
#include "records/field_parsing.h"
#include "records/text_lines.h"

namespace kirvos {

namespace {

// Appended after every usage error, so each refusal also shows the whole syntax of the four
// sub-commands.
constexpr const char* kUsage =
    "usage: kirvos-cli profiles list [--standard N] [--program-dir DIR] | "
    "profiles import FILE.csv --name NAME --height H --pitch P --cover C [--web-angle A] [--top-flange T] "
    "[--bottom-flange B] [--calculated] [--replace] | profiles compute --name NAME --outline C,P,H,A,T --fy FY "
    "--thickness T[,T...] [--perforation D,A] [--save] [--replace] | profiles check [--program-dir DIR]";

// Returns kCliUsage (2), while Failure below returns kCliFailure (1), matching the exit codes of
// cli_help.h.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "kirvos-cli profiles: %s (%s)\n", message.c_str(), kUsage);
    return kCliUsage;
}

int Failure(const std::string& message) {
    std::fprintf(stderr, "kirvos-cli profiles: %s\n", message.c_str());
    return kCliFailure;
}

// Any place other than user or project copy is reported as shipped; OriginWord below does the same
// with its default.
const char* PlaceWord(int place) {
    switch (place) {
        case kPlaceUser: return "user";
        case kPlaceCarried: return "project copy";
        default: return "shipped";
    }
}

const char* OriginWord(int origin) {
    switch (origin) {
        case kOriginUserTable: return "supplier's table";
        case kOriginCalculated: return "calculated from the cross-section";
        default: return "shipped catalogue";
    }
}

// argv[0] is the word "list", so options start at 1. Each option takes a value, and a repeated
// option overwrites the earlier one.
int List(int argc, char** argv) {
    std::string programDir, standard;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* target = arg == "--program-dir" ? &programDir : arg == "--standard" ? &standard : nullptr;
        if (target == nullptr) return UsageError("unknown argument " + arg);
        if (i + 1 >= argc) return UsageError(arg + " needs a value");
        *target = argv[++i];
    }
    KAIKKI_data model(CliProgramPath(programDir));
    if (!standard.empty()) {
        double value = 0.0;
        // The number must lie within 1 to StandardCount and be whole. For example, "2" loads index
        // 1, while "2.5" or "0" give a usage error.
        if (ParseNumber(standard, value, 1, model.Standards.StandardCount()) != 0 || value != std::floor(value)) {
            return UsageError("--standard is the standard's number, 1 to " + std::to_string(model.Standards.StandardCount()));
        }
        model.LoadProfiles(static_cast<int>(value) - 1);
    }
    const ProfiilitVektori& profiles = model.Profiles;
    std::printf("#\tname\tcatalogue\tvalues\tthicknesses\n");
    for (int i = 0; i < profiles.Count(); ++i) {
        const ProfiiliArvot* data = profiles.ProfileData(i);
        std::string thicknesses;
        // Collects the text of Line(11, m) for each usable thickness m, from 1 to ThicknessCount,
        // joined with ", ". A null data pointer leaves the list empty, so the row shows "(none
        // usable)".
        for (int m = 1; data != nullptr && m <= data->ThicknessCount(); ++m) {
            if (!data->ThicknessUsable(m)) continue;
            thicknesses += (thicknesses.empty() ? "" : ", ") + std::string(data->Line(11, m));
        }
        std::printf("%d\t%s\t%s\t%s\t%s\n", i + 1, profiles.DisplayName(i, model.UiLanguage).c_str(),
                    PlaceWord(profiles.Place(i)), OriginWord(profiles.Origin(i)),
                    thicknesses.empty() ? "(none usable)" : thicknesses.c_str());
    }
    // Exit status follows the flush, so output that could not be written to standard output ends
    // in failure.
    return std::fflush(stdout) == 0 ? kCliSuccess : kCliFailure;
}

int Import(int argc, char** argv) {
    std::string file;
    ProfileTable table;
    bool replace = false;
    // Indexed by Number::flag. Both flange options share flag 4, and only flags 0 to 2 are
    // required below.
    bool given[5] = {};  // height, pitch, cover, web angle, flanges
    double topFlange = -1.0, bottomFlange = -1.0;
    // Set before parsing, so --web-angle overrides this default of 70.
    table.geometry.webAngle = 70.0;
    struct Number {
        const char* name;
        double* target;
        int flag;
    };
    const Number numbers[] = {{"--height", &table.geometry.height, 0},   {"--pitch", &table.geometry.pitch, 1},
                              {"--cover", &table.geometry.cover, 2},     {"--web-angle", &table.geometry.webAngle, 3},
                              {"--top-flange", &topFlange, 4},           {"--bottom-flange", &bottomFlange, 4}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--replace") {
            replace = true;
            continue;
        }
        if (arg == "--calculated") {
            table.origin = kOriginCalculated;
            continue;
        }
        if (arg == "--name") {
            if (i + 1 >= argc) return UsageError("--name needs a value");
            table.name = argv[++i];
            continue;
        }
        bool known = false;
        for (const Number& number : numbers) {
            if (arg != number.name) continue;
            known = true;
            if (i + 1 >= argc) return UsageError(arg + " needs a value");
            const std::string value = argv[++i];
            // Each value must lie within ±1e9. A repeated option overwrites both the value and the
            // flag.
            if (ParseNumber(value, *number.target, -1.0e9, 1.0e9) != 0) return UsageError(arg + " " + value + " is not a number");
            given[number.flag] = true;
        }
        if (known) continue;
        // The first argument that does not start with "--" is the file. A second such argument, or
        // an unknown "--" option, is a usage error.
        if (arg.rfind("--", 0) == 0 || !file.empty()) return UsageError("unknown argument " + arg);
        file = arg;
    }
    if (file.empty()) return UsageError("import needs the CSV file");
    if (table.name.empty()) return UsageError("import needs --name");
    for (int f = 0; f < 3; ++f) {
        if (!given[f]) return UsageError("import needs --height, --pitch and --cover (mm)");
    }
    // Flanges not given share what the webs leave of the pitch.
    ProfileGeometry& g = table.geometry;
    const double rest = g.pitch - 2.0 * g.WebInPlan();
    // A negative value means not given. Example: pitch 200 and WebInPlan 30 give rest 140; with no
    // flange given, each gets 70; with --top-flange 50, the bottom gets 90.
    if (topFlange < 0.0 && bottomFlange < 0.0) topFlange = bottomFlange = rest / 2.0;
    else if (topFlange < 0.0) topFlange = rest - bottomFlange;
    else if (bottomFlange < 0.0) bottomFlange = rest - topFlange;
    g.topFlange = topFlange;
    g.bottomFlange = bottomFlange;

    std::vector<std::string> lines;
    std::string why;
    if (!ReadTextLines(file, lines, &why)) return Failure(file + ": " + why);
    std::string text;
    // The lines are joined again with "\n" into one text, because ReadProfileRows takes the whole
    // table as a string.
    for (const std::string& line : lines) text += line + "\n";
    std::vector<std::string> messages = ReadProfileRows(text, false, table.rows);
    if (messages.empty()) {
        std::string path;
        // Saving is tried only when the rows were read without a message. SaveUserProfile adds its
        // own refusals to the same messages vector.
        if (SaveUserProfile(UserProfileFolder(), table, replace, path, messages) == 0) {
            std::printf("%s: saved as %s\n", table.name.c_str(), path.c_str());
            return std::fflush(stdout) == 0 ? kCliSuccess : kCliFailure;
        }
    }
    // Reached either with the row messages or with the save messages; each is printed with the
    // file name before the single failure line.
    for (const std::string& message : messages) std::fprintf(stderr, "kirvos-cli profiles: %s: %s\n", file.c_str(), message.c_str());
    return Failure(table.name + " not saved");
}

// Numbers separated by ",": false when one is no number.
bool NumberList(const std::string& text, std::vector<double>& numbers) {
    // Splits at every comma, and the start <= size bound also visits the last field. Example:
    // "0.5,0.7" cuts at 3 and reads 0.5, then cuts at 7 and reads 0.7; start becomes 8 and the
    // loop ends. A trailing comma or an empty text passes an empty field to ParseNumber.
    numbers.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t cut = std::min(text.find(',', start), text.size());
        double value = 0.0;
        if (ParseNumber(std::string_view(text).substr(start, cut - start), value, -1.0e9, 1.0e9) != 0) return false;
        numbers.push_back(value);
        start = cut + 1;
    }
    return true;
}

int Compute(int argc, char** argv) {
    // fy is kept as text with default "350", so it goes through the same NumberList parsing as a
    // given value.
    std::string name, outlineText, fyText = "350", thicknessText, perforationText;
    bool save = false, replace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--save") {
            save = true;
            continue;
        }
        if (arg == "--replace") {
            replace = true;
            continue;
        }
        std::string* target = arg == "--name"        ? &name
                              : arg == "--outline"   ? &outlineText
                              : arg == "--fy"        ? &fyText
                              : arg == "--thickness" ? &thicknessText
                              : arg == "--perforation" ? &perforationText
                                                       : nullptr;
        if (target == nullptr) return UsageError("unknown argument " + arg);
        if (i + 1 >= argc) return UsageError(arg + " needs a value");
        *target = argv[++i];
    }
    std::vector<double> outline, thicknesses, perforation, fy;
    // Exactly five numbers are taken, in the order of the usage: cover, pitch, height, web angle,
    // top flange.
    if (!NumberList(outlineText, outline) || outline.size() != 5) {
        return UsageError("--outline is cover,pitch,height,web angle,top flange (mm and degrees)");
    }
    if (!NumberList(thicknessText, thicknesses) || thicknesses.empty()) {
        return UsageError("--thickness lists the nominal thicknesses, mm");
    }
    if (!NumberList(fyText, fy) || fy.size() != 1) return UsageError("--fy is the yield strength, N/mm2");
    // Perforation is optional, but when given it must be exactly two numbers.
    if (!perforationText.empty() && (!NumberList(perforationText, perforation) || perforation.size() != 2)) {
        return UsageError("--perforation is the hole diameter and its triangular pitch, mm");
    }
    // The default name quotes the outline exactly as it was typed.
    if (name.empty()) name = "Calculated " + outlineText;
    SectionOutline section;
    section.geometry = {outline[0], outline[1], outline[2], outline[3], outline[4], 0.0};
    section.fy = fy[0];
    if (!perforation.empty()) {
        section.holeDiameter = perforation[0];
        section.holePitch = perforation[1];
    }
    // The outline itself is checked as a designer's table's geometry before anything is calculated.
    ProfileTable shape;
    shape.name = name;
    shape.geometry = section.geometry;
    // The bottom flange is derived from the section and clamped at zero before the geometry check.
    shape.geometry.bottomFlange = std::max(0.0, BottomFlange(section));
    std::vector<std::string> messages;
    // Messages starting with "rows:" are dropped, because this shape is checked before it has any
    // rows.
    for (const std::string& message : CheckProfileTable(shape)) {
        if (message.rfind("rows:", 0) != 0) messages.push_back(message);
    }
    ProfileTable table;
    // fy is checked only when the outline passed, so an outline refusal is never followed by an fy
    // message. CalculatedProfileTable may add messages of its own.
    if (messages.empty() && section.fy >= 100.0 && section.fy <= 1500.0) {
        table = CalculatedProfileTable(name, section, thicknesses, messages);
    } else if (messages.empty()) {
        messages.push_back("fy = " + fyText + " is outside 100 to 1500 N/mm2");
    }
    // Messages are printed even when rows were calculated. An empty result is then a failure,
    // whichever step refused.
    for (const std::string& message : messages) std::fprintf(stderr, "kirvos-cli profiles: %s\n", message.c_str());
    if (table.rows.empty()) return Failure(name + ": nothing calculated");
    std::string header;
    for (const std::string& column : ProfileRowColumns()) header += (header.empty() ? "" : ",") + column;
    std::printf("%s\n", header.c_str());
    for (const ProfileRow& row : table.rows) {
        for (int c = 0; c < static_cast<int>(ProfileRowColumns().size()); ++c) {
            // The first column uses two decimals, and the others four significant digits, all
            // joined by commas under the header.
            std::printf(c == 0 ? "%.2f" : ",%.4g", RowValue(row, c));
        }
        std::printf("\n");
    }
    // The table has already been printed when saving starts, so a failed save still leaves the
    // rows on standard output.
    if (save) {
        std::string path;
        if (SaveUserProfile(UserProfileFolder(), table, replace, path, messages) != 0) {
            for (const std::string& message : messages) std::fprintf(stderr, "kirvos-cli profiles: %s\n", message.c_str());
            return Failure(name + " not saved");
        }
        std::printf("%s: saved as %s (calculated from the cross-section)\n", name.c_str(), path.c_str());
    }
    return std::fflush(stdout) == 0 ? kCliSuccess : kCliFailure;
}

int Check(int argc, char** argv) {
    std::string programDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--program-dir") return UsageError("unknown argument " + arg);
        if (i + 1 >= argc) return UsageError(arg + " needs a value");
        programDir = argv[++i];
    }
    KAIKKI_data model(CliProgramPath(programDir));
    // Counts every refused value: each reader message and each table message, plus one for each
    // user profile without geometry or thicknesses.
    int failures = 0;
    // What the catalogue reader refuses (every data file, shipped and the user's).
    for (const std::string& line : DataFileMessages(model)) {
        std::fprintf(stderr, "kirvos-cli profiles: %s\n", line.c_str());
        ++failures;
    }
    // The user's profiles also as tables, with the checks of an import.
    const ProfiilitVektori& profiles = model.Profiles;
    for (int i = 0; i < profiles.Count(); ++i) {
        // Only the designer's own profiles are checked as tables; shipped and project copies are
        // covered only by DataFileMessages.
        if (profiles.Place(i) != kPlaceUser) continue;
        const std::string name = profiles.DisplayName(i, model.UiLanguage);
        ProfileTable table;
        const ProfiiliArvot* data = profiles.ProfileData(i);
        if (data == nullptr || !ProfileTableFromData(*data, table)) {
            std::fprintf(stderr, "kirvos-cli profiles: %s (%s): no geometry or thicknesses\n", name.c_str(), profiles.Text(i, 1));
            ++failures;
            continue;
        }
        const std::vector<std::string> messages = CheckProfileTable(table);
        for (const std::string& message : messages) {
            std::fprintf(stderr, "kirvos-cli profiles: %s (%s): %s\n", name.c_str(), profiles.Text(i, 1), message.c_str());
        }
        failures += static_cast<int>(messages.size());
        // "checked" is printed only for a profile with no message, so standard output lists just
        // the profiles that passed.
        if (messages.empty()) std::printf("%s (%s): checked\n", name.c_str(), profiles.Text(i, 1));
    }
    std::fflush(stdout);
    // Any count above zero becomes one summary line and kCliFailure.
    return failures == 0 ? kCliSuccess : Failure(std::to_string(failures) + " value(s) refused");
}

}  // namespace

// The sub-command gets argv shifted by one, so its argv[0] is the sub-command word, and each
// parser loop starts at 1.
int RunProfilesCommand(int argc, char** argv) {
    if (argc < 2) return UsageError("which: list, import, compute or check");
    const std::string what = argv[1];
    if (what == "list") return List(argc - 1, argv + 1);
    if (what == "import") return Import(argc - 1, argv + 1);
    if (what == "check") return Check(argc - 1, argv + 1);
    if (what == "compute") return Compute(argc - 1, argv + 1);
    return UsageError("no profiles command '" + what + "'");
}

}  // namespace kirvos
