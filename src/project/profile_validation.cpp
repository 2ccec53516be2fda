// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/profile_validation.h"

#include <cmath>
#include <string_view>

#include "project/profile_data.h"
#include "records/field_parsing.h"

namespace kirvos {

namespace {

// A range of a value group: what the design checks can take, wide enough for every sheet profile
// rolled (the shipped files lie well inside), narrow enough that a unit slip or a zero shows.
struct ValueRule {
    int group;
    int line;  // line of group 2; 0 for a per-thickness group (line m)
    double min;
    double max;
    bool optionalGroup;  // checked only when the file has the group
};

constexpr int kGeneral = 2;
constexpr int kThicknesses = 11;
constexpr int kLimitTable = 81;

// Group 2: covering width, rib pitch, height, web angle (degrees from the horizontal), top flange,
// web in plan, bottom flange (mm). The diaphragm check divides by the top flange plus the webs.
constexpr ValueRule kGeneralRules[] = {
    {kGeneral, 2, 100.0, 2000.0, false}, {kGeneral, 3, 10.0, 1000.0, false}, {kGeneral, 4, 1.0, 500.0, false},
    {kGeneral, 5, 1.0, 90.0, false},     {kGeneral, 6, 0.1, 1000.0, false},  {kGeneral, 7, 0.0, 1000.0, false},
    {kGeneral, 8, 0.0, 1000.0, false},
};

// Per thickness: 12 core thickness mm; 13 yield strength N/mm2; 21 mass kg/m2; 31, 32 second
// moments of area cm4/m; 41, 42 moment resistances kNm/m; 51 bearing length mm; 52 intermediate
// support kN/m; 53 end support kN/m (0: half the intermediate value); 61 shear kN/m; 71 limit of the
// moment-reaction interaction.
constexpr ValueRule kThicknessRules[] = {
    {12, 0, 0.1, 10.0, false},    {13, 0, 100.0, 1500.0, false}, {21, 0, 0.1, 200.0, false},
    {31, 0, 0.01, 1.0e5, false},  {32, 0, 0.01, 1.0e5, false},   {41, 0, 0.01, 1000.0, false},
    {42, 0, 0.01, 1000.0, false}, {51, 0, 1.0, 1000.0, false},   {52, 0, 0.01, 10000.0, false},
    {53, 0, 0.0, 10000.0, true},  {61, 0, 0.01, 10000.0, false}, {71, 0, 0.1, 10.0, true},
};

// The interpolation table of the interaction limit: six x then six y values; the limits (y) as
// group 71, the x values finite and ascending.
constexpr double kTableMin = -1.0e6, kTableMax = 1.0e6;

bool ValueInRange(const ProfiiliArvot& data, int group, int line, double min, double max) {
    double value = 0.0;
    return line <= data.LineCount(group) && ParseNumber(data.Line(group, line), value, min, max) == 0;
}

bool TableUsable(std::string_view text) {
    double values[12];
    for (int i = 0; i < 12; ++i) {
        const std::size_t cut = text.find(';');
        if (ParseNumber(text.substr(0, cut), values[i], kTableMin, kTableMax) != 0) return false;
        if (cut == std::string_view::npos) {
            if (i != 11) return false;
            text = {};
        } else {
            text.remove_prefix(cut + 1);
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && values[i] < values[i - 1]) return false;
        if (!(values[6 + i] >= 0.1 && values[6 + i] <= 10.0)) return false;
    }
    return true;
}

ProfileDataIssue Issue(const ProfiiliArvot& data, int group, int line, int thickness, double min, double max) {
    ProfileDataIssue issue;
    issue.group = group;
    issue.line = line;
    issue.thickness = thickness;
    issue.missing = line > data.LineCount(group);
    if (!issue.missing) issue.value = data.Line(group, line);
    issue.min = min;
    issue.max = max;
    return issue;
}

}  // namespace

ProfileDataCheck CheckProfileData(const ProfiiliArvot& data) {
    ProfileDataCheck check;
    const int thicknesses = data.LineCount(kThicknesses);
    if (thicknesses == 0) {
        check.profileUsable = false;
        check.issues.push_back(Issue(data, kThicknesses, 1, 0, 0.0, 0.0));
    }
    for (const ValueRule& rule : kGeneralRules) {
        if (ValueInRange(data, rule.group, rule.line, rule.min, rule.max)) continue;
        check.profileUsable = false;
        check.issues.push_back(Issue(data, rule.group, rule.line, 0, rule.min, rule.max));
    }
    check.thicknessUsable.assign(static_cast<std::size_t>(thicknesses), true);
    for (int m = 1; m <= thicknesses; ++m) {
        bool usable = true;
        for (const ValueRule& rule : kThicknessRules) {
            if (rule.optionalGroup && !data.HasGroup(rule.group)) continue;
            if (ValueInRange(data, rule.group, m, rule.min, rule.max)) continue;
            usable = false;
            check.issues.push_back(Issue(data, rule.group, m, m, rule.min, rule.max));
        }
        if (data.HasGroup(kLimitTable)) {
            std::string text;
            const bool present = m <= data.LineCount(kLimitTable);
            if (present) data.Line(kLimitTable, m, text);
            if (!present || !TableUsable(text)) {
                usable = false;
                check.issues.push_back(Issue(data, kLimitTable, m, m, 0.1, 10.0));
            }
        }
        check.thicknessUsable[static_cast<std::size_t>(m - 1)] = usable;
    }
    return check;
}

}  // namespace kirvos
