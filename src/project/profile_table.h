// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A profile as a designer enters it from a supplier's table: its name, its geometry and one row of
// section values per sheet thickness. The table is checked as a whole (every value present,
// positive and finite; values that must grow with the thickness do; second moments and moment
// resistances possible for a section of that height and steel) and written as a profile data file
// of the shipped layout (profile_data.h), so the design reads it as any catalogue profile.
//
// Sign convention of the values: positive bending sags the sheet, the top flange in compression
// (I+ and Mc,Rk+); negative bending hogs it over the supports (I- and Mc,Rk-).

#include <string>
#include <string_view>
#include <vector>

namespace kirvos {

class ProfiiliArvot;

// The profile's shape, mm and degrees: for the picture, the diaphragm check and the plausibility of
// the section values. The pitch is the top flange, the bottom flange and the two webs in plan.
struct ProfileGeometry {
    double cover = 0.0;         // covering width of one sheet
    double pitch = 0.0;         // rib pitch
    double height = 0.0;        // profile height h
    double webAngle = 0.0;      // web from the horizontal
    double topFlange = 0.0;
    double bottomFlange = 0.0;
    // Width of one web in plan: h / tan(web angle).
    double WebInPlan() const;
};

// One thickness, per metre of sheet width.
struct ProfileRow {
    double nominal = 0.0;   // nominal thickness, mm
    double core = 0.0;      // steel core thickness, mm
    double fy = 0.0;        // yield strength, N/mm2
    double mass = 0.0;      // kg/m2
    double iPos = 0.0;      // second moment of area, positive bending, cm4/m
    double iNeg = 0.0;      // negative bending, cm4/m
    double mPos = 0.0;      // Mc,Rk+, kNm/m
    double mNeg = 0.0;      // Mc,Rk-, kNm/m
    double bearing = 0.0;   // bearing length the support resistances belong to, mm
    double rInt = 0.0;      // Rw,Rk at an intermediate support, kN/m
    double rEnd = 0.0;      // Rw,Rk at an end support, kN/m
    double shear = 0.0;     // Vw,Rk, kN/m
};

struct ProfileTable {
    std::string name;
    int origin = 1;  // ProfileOrigin: 1 a supplier's table, 2 calculated from the cross-section
    ProfileGeometry geometry;
    std::vector<ProfileRow> rows;  // thinnest first
};

// The column names of a table row, in row order (the CSV header of an import).
const std::vector<std::string>& ProfileRowColumns();
// The value of column c of the row (in ProfileRowColumns order) and its unit.
double& RowValue(ProfileRow& row, int c);
double RowValue(const ProfileRow& row, int c);

// Reads rows from CSV text: the first line the header (ProfileRowColumns, in any order; every
// column required), then one row per thickness; "," or ";" or a tab separates the fields, "." is
// the decimal separator. tabRows: the text holds rows only, tab-separated in column order (as pasted
// from a spreadsheet; a first line that is not numbers is taken as a header and skipped).
// Returns the messages of what could not be read ("line 3: I_pos_cm4_m = 'x' is not a number"),
// empty when every row was read.
std::vector<std::string> ReadProfileRows(std::string_view text, bool tabRows, std::vector<ProfileRow>& rows);

// Every refusal of the table, each naming the row (1-based, with its nominal thickness) or the
// geometry field and the value with its allowed range; empty when the profile may be saved.
std::vector<std::string> CheckProfileTable(const ProfileTable& table);

// The profile data file's lines (the shipped layout): names, geometry, the origin of the values,
// every structure type, thicknesses and the per-thickness groups.
std::vector<std::string> ProfileDataLines(const ProfileTable& table);

// The table a profile data file holds (for editing a designer's profile); false when the file lacks
// the geometry or a thickness group.
bool ProfileTableFromData(const ProfiiliArvot& data, ProfileTable& table);

// File name of the profile in the user folder: its name in lower case with every character other
// than a letter, digit, "-" or "." made "_", and ".dat" ("KP 35/1035" -> "kp_35_1035.dat").
std::string ProfileFileName(const std::string& name);

// Checks the table and writes it as name's data file into folder (created when missing), whole
// (a temporary renamed over it). 0 saved; -1 refused by the checks (messages hold them), or the
// file exists and replace is false, or it could not be written (messages say which). The path
// written is returned in path.
int SaveUserProfile(const std::string& folder, const ProfileTable& table, bool replace, std::string& path,
                    std::vector<std::string>& messages);

}  // namespace kirvos
