// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/profile_table.h"

#include <charconv>    // std::to_chars: shortest text that reads back to the same double
#include <cmath>
#include <filesystem>  // the user folder is created at the first save
#include <numbers>     // std::numbers::pi
#include <system_error>

#include "project/data_path.h"
#include "project/profile_data.h"
#include "records/atomic_file.h"
#include "records/field_parsing.h"
#include "records/number_format.h"
#include "records/sectioned_text.h"

namespace kirvos {

namespace {

// Turns a designer's table of one sheet profile's values into a profile data file of the shipped
// format, and reads such a file back. ReadProfileRows parses pasted or comma-separated text into
// ProfileRow values. CheckProfileTable refuses names, geometry and row values that are outside the
// reader's ranges or inconsistent with each other. ProfileDataLines lays the values out in data
// groups, and SaveUserProfile runs the check, names the file and writes it whole into the user
// folder. ProfileTableFromData recovers a table from stored data through the same kRowGroups
// order, and column index c means the same column in every per-column array and in RowValue.
constexpr double kSteelDensity = 7.85;  // kg/m2 per mm of steel

// The profile data groups of the row's values, in ProfileRowColumns order (the nominal thickness
// goes to group 14 and, as "0.50 mm", to group 11).
constexpr int kRowGroups[] = {14, 12, 13, 21, 31, 32, 41, 42, 51, 52, 53, 61};
// Every array indexed by column holds exactly this many entries, in ProfileRowColumns order.
constexpr int kColumns = 12;

// What each column may hold: the ranges the catalogue reader accepts (profile_validation.cpp).
struct ColumnRule {
    double min;
    double max;
    const char* unit;
};
// One rule per column, so fy (column 2), for example, must lie in 100 to 1500 N/mm2.
constexpr ColumnRule kColumnRules[kColumns] = {
    {0.1, 10.0, "mm"},      {0.1, 10.0, "mm"},      {100.0, 1500.0, "N/mm2"}, {0.1, 200.0, "kg/m2"},
    {0.01, 1.0e5, "cm4/m"}, {0.01, 1.0e5, "cm4/m"}, {0.01, 1000.0, "kNm/m"},  {0.01, 1000.0, "kNm/m"},
    {1.0, 1000.0, "mm"},    {0.01, 1.0e4, "kN/m"},  {0.01, 1.0e4, "kN/m"},    {0.01, 1.0e4, "kN/m"},
};

// Columns whose value a thicker sheet of the same steel never has smaller: the steel itself and
// the stiffnesses always, the resistances when the yield strength does not fall.
constexpr bool kGrowsAlways[kColumns] = {true, true, false, true, true, true, false, false, false, false, false, false};
// Applies only when the row's fy is not below the previous row's; fy and bearing (columns 2 and 8)
// are in neither table, so they may fall.
constexpr bool kGrowsWithSteel[kColumns] = {false, false, false, false, false, false, true, true, false, true, true, true};

// A value as the data file holds it: the shortest text that reads back to the same number.
std::string Exact(double value) {
    char buffer[32];
    // The shortest round-trip text of a double needs at most 24 characters, so the 32-byte buffer
    // holds any value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A value as a message shows it: six significant digits, "." decimal separator.
std::string Number(double value) {
    char buffer[32];
    // General format with six significant digits, e.g. 0.123456789 gives "0.123457" and 1.0e5
    // gives "100000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::string RowName(const std::vector<ProfileRow>& rows, std::size_t r) {
    // Rows are shown 1-based, so r = 0 with nominal 0.5 reads "row 1 (0.5 mm)".
    return "row " + std::to_string(r + 1) + " (" + Number(rows[r].nominal) + " mm)";
}

// Cuts at every tab and, when tabs is false, at commas and semicolons; treating the end as a cut
// yields the last field, so "a,,b" gives three fields with an empty middle one. Spaces and quotes
// are trimmed only at each field's ends.
std::vector<std::string_view> SplitFields(std::string_view line, bool tabs) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool cut = i == line.size() || line[i] == '\t' || (!tabs && (line[i] == ',' || line[i] == ';'));
        if (!cut) continue;
        std::string_view field = line.substr(start, i - start);
        while (!field.empty() && (field.front() == ' ' || field.front() == '"')) field.remove_prefix(1);
        while (!field.empty() && (field.back() == ' ' || field.back() == '"' || field.back() == '\r')) field.remove_suffix(1);
        fields.push_back(field);
        start = i + 1;
    }
    return fields;
}

double Developed(const ProfileGeometry& g) {
    // Steel per metre of width relative to the width: the flanges and the two sloping webs of one
    // rib over the pitch.
    const double web = g.height / std::sin(g.webAngle * std::numbers::pi / 180.0);
    // Called only once the geometry passed its ranges, so pitch of at least 10 and angle of at
    // least 1 keep both divisions finite; e.g. flanges 30 and 30, height 40, angle 90, pitch 60
    // give (60 + 80) / 60 = 2.33.
    return (g.topFlange + g.bottomFlange + 2.0 * web) / g.pitch;
}

}  // namespace

double ProfileGeometry::WebInPlan() const {
    // The horizontal run of one web: height 40 at 45 degrees gives 40, and at 90 degrees nearly 0.
    return height / std::tan(webAngle * std::numbers::pi / 180.0);
}

const std::vector<std::string>& ProfileRowColumns() {
    // Built once on first call; position c names the column that RowValue(row, c) and
    // kRowGroups[c] refer to.
    static const std::vector<std::string> columns = {
        "nominal_mm", "core_mm",     "fy_MPa",      "mass_kg_m2", "I_pos_cm4_m", "I_neg_cm4_m",
        "M_pos_kNm_m", "M_neg_kNm_m", "bearing_mm", "R_int_kN_m", "R_end_kN_m", "V_kN_m"};
    return columns;
}

// c must be 0 to 11; nothing checks it.
double& RowValue(ProfileRow& row, int c) {
    double* values[kColumns] = {&row.nominal, &row.core, &row.fy,      &row.mass, &row.iPos, &row.iNeg,
                                &row.mPos,    &row.mNeg, &row.bearing, &row.rInt, &row.rEnd, &row.shear};
    return *values[c];
}

double RowValue(const ProfileRow& row, int c) {
    return RowValue(const_cast<ProfileRow&>(row), c);
}

// For comma text the first non-empty line must be a header naming every column, so the columns may
// come in any order and extra ones are ignored; a missing name returns at once with no rows. Tab
// rows take the columns in fixed order and skip the first line only when its first field is no
// number. A row with any missing or non-number field is dropped, with one message per field, and
// reading goes on.
std::vector<std::string> ReadProfileRows(std::string_view text, bool tabRows, std::vector<ProfileRow>& rows) {
    std::vector<std::string> messages;
    rows.clear();
    const std::vector<std::string>& names = ProfileRowColumns();
    int order[kColumns];
    for (int c = 0; c < kColumns; ++c) order[c] = c;
    int lineNumber = 0;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = SplitFields(line, tabRows);
        if (first) {
            first = false;
            double ignored = 0.0;
            const bool header = ParseNumber(fields[0], ignored, -1e300, 1e300) != 0;
            if (!tabRows) {
                // The header names every column once, in any order.
                for (int c = 0; c < kColumns; ++c) {
                    order[c] = -1;
                    for (std::size_t f = 0; f < fields.size(); ++f)
                        if (fields[f] == names[static_cast<std::size_t>(c)]) order[c] = static_cast<int>(f);
                    if (order[c] < 0) messages.push_back("header: no column " + names[static_cast<std::size_t>(c)]);
                }
                if (!messages.empty()) return messages;
                continue;
            }
            if (header) continue;
        }
        ProfileRow row;
        bool usable = true;
        for (int c = 0; c < kColumns; ++c) {
            const std::string where = "line " + std::to_string(lineNumber) + ": " + names[static_cast<std::size_t>(c)];
            if (order[c] >= static_cast<int>(fields.size()) || fields[static_cast<std::size_t>(order[c])].empty()) {
                messages.push_back(where + " is missing");
                usable = false;
                continue;
            }
            const std::string_view field = fields[static_cast<std::size_t>(order[c])];
            // The wide range only tests for a number; the column ranges are applied by
            // CheckProfileTable.
            if (ParseNumber(field, RowValue(row, c), -1.0e300, 1.0e300) != 0) {
                messages.push_back(where + " = '" + std::string(field) + "' is not a number");
                usable = false;
            }
        }
        if (usable) rows.push_back(row);
    }
    // Text with no lines at all, or only a header, reaches here with neither rows nor messages.
    if (rows.empty() && messages.empty()) messages.push_back("no rows: one row per thickness is needed");
    return messages;
}

// Collects every refusal rather than stopping at the first; an empty result means the table
// passes. Cross checks run only on values that passed their ranges: the pitch sum needs a known
// shape, the row comparisons a row whose values all passed, and the section bounds both.
std::vector<std::string> CheckProfileTable(const ProfileTable& table) {
    std::vector<std::string> messages;
    auto refuse = [&messages](std::string text) { messages.push_back(std::move(text)); };
    auto range = [](double value, double min, double max) {
        return " = " + Number(value) + " is outside " + Number(min) + " to " + Number(max);
    };

    if (table.name.empty()) refuse("name: a profile needs a name");
    for (char c : table.name) {
        if (c == ';' || c == '\n' || c == '\r' || c == '|') {
            refuse("name: '" + table.name + "' holds a character a name may not (; | or a line break)");
            break;
        }
    }
    // The geometry: the ranges the catalogue reader accepts.
    const ProfileGeometry& g = table.geometry;
    struct GeometryRule {
        const char* name;
        double value, min, max;
    };
    const GeometryRule geometry[] = {
        {"cover width (mm)", g.cover, 100.0, 2000.0},  {"rib pitch (mm)", g.pitch, 10.0, 1000.0},
        {"height (mm)", g.height, 1.0, 500.0},          {"web angle (degrees)", g.webAngle, 1.0, 90.0},
        {"top flange (mm)", g.topFlange, 0.1, 1000.0}, {"bottom flange (mm)", g.bottomFlange, 0.0, 1000.0},
    };
    bool shapeKnown = true;
    for (const GeometryRule& rule : geometry) {
        if (!(std::isfinite(rule.value) && rule.value >= rule.min && rule.value <= rule.max)) {
            refuse(std::string(rule.name) + range(rule.value, rule.min, rule.max));
            shapeKnown = false;
        }
    }
    if (shapeKnown) {
        // The flanges and the webs in plan make up the pitch; a tenth off is a slip of a value.
        const double parts = g.topFlange + g.bottomFlange + 2.0 * g.WebInPlan();
        // E.g. flanges 30 and 30, height 40 at 45 degrees: webs in plan 80, parts 140; pitch 150
        // passes (10 off, limit 15), pitch 160 fails (20 off, limit 16).
        if (std::fabs(parts - g.pitch) > 0.1 * g.pitch) {
            refuse("geometry: top flange " + Number(g.topFlange) + " + bottom flange " + Number(g.bottomFlange) +
                   " + two webs in plan " + Number(2.0 * g.WebInPlan()) + " = " + Number(parts) +
                   " mm, but the rib pitch is " + Number(g.pitch) + " mm");
        }
        if (g.pitch > g.cover) refuse("rib pitch (mm) = " + Number(g.pitch) + " is wider than the cover width " + Number(g.cover));
    }

    const std::vector<ProfileRow>& rows = table.rows;
    if (rows.empty()) refuse("rows: one row per thickness is needed");
    const std::vector<std::string>& names = ProfileRowColumns();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ProfileRow& row = rows[r];
        bool valuesKnown = true;
        for (int c = 0; c < kColumns; ++c) {
            const double value = RowValue(row, c);
            const ColumnRule& rule = kColumnRules[c];
            if (!(std::isfinite(value) && value >= rule.min && value <= rule.max)) {
                refuse(RowName(rows, r) + ": " + names[static_cast<std::size_t>(c)] + range(value, rule.min, rule.max) +
                       " " + rule.unit);
                valuesKnown = false;
            }
        }
        if (!valuesKnown) continue;
        if (row.core > row.nominal) {
            refuse(RowName(rows, r) + ": core_mm = " + Number(row.core) + " is above the nominal thickness " +
                   Number(row.nominal));
        }
        if (r > 0) {
            const ProfileRow& before = rows[r - 1];
            for (int c = 0; c < kColumns; ++c) {
                // Each row is compared only with the one before, so rows must come in ascending
                // thickness; equal nominal thicknesses of 0.5 and 0.5 are refused.
                const bool grows = kGrowsAlways[c] || (kGrowsWithSteel[c] && row.fy >= before.fy);
                const double value = RowValue(row, c), previous = RowValue(before, c);
                // The thicknesses themselves must differ; the other values may repeat (tables round).
                const bool falls = c <= 1 ? value <= previous : value < previous;
                if (grows && falls) {
                    refuse(RowName(rows, r) + ": " + names[static_cast<std::size_t>(c)] + " = " + Number(value) +
                           (c <= 1 ? " is not above " : " is below ") + "row " + std::to_string(r) + "'s " +
                           Number(previous) + ": a thicker sheet" +
                           (kGrowsAlways[c] ? "" : " of the same or stronger steel") + " has a larger value");
                }
            }
        }
        if (!shapeKnown) continue;
        // The section's steel: the core thickness along the developed width, mm2 per metre. No
        // section within the height holds more second moment than all its steel at the flanges,
        // A h^2 / 4, nor more moment than all of it yielding there, fy A h / 2; an effective
        // section of a real profile holds between a tenth and two thirds of that.
        const double area = row.core * Developed(g) * 1000.0;
        const double iMost = area * g.height * g.height / 4.0 / 1.0e4;    // cm4/m
        const double mMost = row.fy * area * g.height / 2.0 / 1.0e6;      // kNm/m
        const struct {
            int column;
            double most;
        } bounds[] = {{4, iMost}, {5, iMost}, {6, mMost}, {7, mMost}};
        for (const auto& bound : bounds) {
            const double value = RowValue(row, bound.column);
            if (value > bound.most || value < 0.02 * bound.most) {
                refuse(RowName(rows, r) + ": " + names[static_cast<std::size_t>(bound.column)] + " = " + Number(value) +
                       " is not possible for a profile " + Number(g.height) + " mm high of this steel (" +
                       Number(0.02 * bound.most) + " to " + Number(bound.most) + "): a slip of a unit or a digit?");
            }
        }
        // The mass: the nominal thickness of steel along the developed width and its coating.
        const double mass = kSteelDensity * row.nominal * Developed(g);
        if (row.mass < 0.75 * mass || row.mass > 1.35 * mass) {
            refuse(RowName(rows, r) + ": mass_kg_m2 = " + Number(row.mass) + " differs from the " + Number(mass) +
                   " kg/m2 of its steel and geometry by more than a coating can (" + Number(0.75 * mass) + " to " +
                   Number(1.35 * mass) + ")");
        }
    }
    return messages;
}

std::vector<std::string> ProfileDataLines(const ProfileTable& table) {
    CSVTiedosto file;
    auto add = [&file](int group, const std::string& line) { file.AppendLine(group, line); };
    // Names in both program languages.
    add(1, table.name);
    add(1, table.name);
    const ProfileGeometry& g = table.geometry;
    add(2, table.name);
    for (double value : {g.cover, g.pitch, g.height, g.webAngle, g.topFlange, g.WebInPlan(), g.bottomFlange}) {
        add(2, Exact(value));
    }
    add(3, "2");  // extra layers offered, as the shipped profiles
    for (int type = 0; type <= 4; ++type) add(5, FormatInt(type));  // every structure type
    add(6, FormatInt(table.origin));
    for (const ProfileRow& row : table.rows) add(11, FormatReal(row.nominal, 2) + " mm");
    for (int c = 0; c < kColumns; ++c) {
        for (const ProfileRow& row : table.rows) add(kRowGroups[c], Exact(RowValue(row, c)));
    }
    return file.Lines();
}

bool ProfileTableFromData(const ProfiiliArvot& data, ProfileTable& table) {
    // Returns false with the table untouched when group 2 has fewer than the 8 lines
    // ProfileDataLines writes or there is no thickness.
    if (data.LineCount(2) < 8 || data.LineCount(11) == 0) return false;
    table = {};
    table.name = data.LineCount(1) >= 1 ? data.Line(1, 1) : data.Line(2, 1);
    double origin = 1.0;
    // The origin is taken only when it reads as 1 or 2; otherwise the value that table = {} set
    // stays.
    if (data.LineCount(6) >= 1 && ParseNumber(data.Line(6, 1), origin, 1.0, 2.0) == 0) table.origin = static_cast<int>(origin);
    ProfileGeometry& g = table.geometry;
    g.cover = ProfileValue(&data, 2, 2);
    g.pitch = ProfileValue(&data, 2, 3);
    g.height = ProfileValue(&data, 2, 4);
    g.webAngle = ProfileValue(&data, 2, 5);
    g.topFlange = ProfileValue(&data, 2, 6);
    g.bottomFlange = ProfileValue(&data, 2, 8);
    for (int m = 1; m <= data.LineCount(11); ++m) {
        ProfileRow row;
        // Missing or non-number values become 0.0, which the check refuses because every column's
        // minimum is above zero.
        for (int c = 0; c < kColumns; ++c) RowValue(row, c) = ProfileValue(&data, kRowGroups[c], m);
        table.rows.push_back(row);
    }
    return true;
}

// E.g. "HiPro 45/900" gives "hipro_45_900.dat"; each byte outside ASCII becomes "_", and different
// names can share a file, e.g. "A b" and "a_b".
std::string ProfileFileName(const std::string& name) {
    std::string file;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') file += static_cast<char>(u - 'A' + 'a');
        else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.') file += c;
        else file += '_';
    }
    // Never hidden, never "." or "..".
    if (file.empty() || file[0] == '.') file.insert(0, "p");
    return file + ".dat";
}

// Returns 0 with path set to the written file, or -1 with the reasons in messages; path is cleared
// first, so it stays empty on any failure. The steps run in order: check, folder, creation,
// existing file, write.
int SaveUserProfile(const std::string& folder, const ProfileTable& table, bool replace, std::string& path,
                    std::vector<std::string>& messages) {
    messages = CheckProfileTable(table);
    path.clear();
    if (!messages.empty()) return -1;
    if (folder.empty()) {
        messages.push_back("no profile folder: neither XDG_DATA_HOME nor HOME names an absolute folder");
        return -1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        messages.push_back(folder + ": the folder cannot be made (" + error.message() + ")");
        return -1;
    }
    const std::string target = folder + "/" + ProfileFileName(table.name);
    // Without replace, a file of the same name is refused, so a second profile whose name maps to
    // the same file name cannot overwrite the first.
    if (!replace && std::filesystem::exists(target, error)) {
        messages.push_back(target + ": a profile of that file name exists (replace it explicitly)");
        return -1;
    }
    std::string why;
    // why receives the reason the write failed, reported together with the target path.
    if (!WriteLinesWhole(target, ProfileDataLines(table), why)) {
        messages.push_back(target + ": " + why);
        return -1;
    }
    path = target;
    return 0;
}

}  // namespace kirvos
