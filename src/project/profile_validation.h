// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of a profile data file that the calculation reads, checked when the file is read: every
// value a check divides by or compares with must be present, a number, finite and plausible for
// each thickness the file lists. A missing resistance must never read as 0, since a check whose
// resistance is 0 is left out and the sheet would pass untested.
//
// What fails decides what is left out: a general cross-section value (group 2) or an empty
// thickness list (group 11) leaves out the whole profile; a per-thickness value (groups 12 to 81,
// line m for thickness m) leaves out that thickness only.

#include <string>
#include <vector>

namespace kirvos {

class ProfiiliArvot;

// One value the checks cannot use.
struct ProfileDataIssue {
    int group = 0;
    int line = 0;            // line within the group (the thickness line for groups 12 onwards)
    int thickness = 0;       // thickness line the value belongs to; 0 for the whole profile
    bool missing = false;    // no such line (value then empty)
    std::string value;       // the line as written
    double min = 0.0;        // allowed range, in the group's unit
    double max = 0.0;
};

// What the check found: for each thickness line (index m - 1) whether it may be designed with,
// whether the profile as a whole may, and the issues in file order (at most one per value).
struct ProfileDataCheck {
    bool profileUsable = true;
    std::vector<bool> thicknessUsable;
    std::vector<ProfileDataIssue> issues;
};

ProfileDataCheck CheckProfileData(const ProfiiliArvot& data);

}  // namespace kirvos
