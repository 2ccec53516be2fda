// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One profile's data file: a sectioned text of one value per line. Group 1 the display names (line
// n for user-interface language n); 2 general cross-section values (see the profile file layout:
// covering width, rib pitch, height, web angle, flange and web widths in mm and degrees); 3 line 1
// the largest number of extra layers offered (0 to 4); 4 note text numbers; 5 the structure types
// the profile suits; 11 the sheet thicknesses (one line per thickness, required); 12 onwards
// per-thickness values, line m for thickness m; 14 dimension values shown as a range.

#include <utility>  // std::move
#include <vector>

#include "records/sectioned_text.h"

namespace kirvos {

class ProfiiliArvot : public CSVTiedosto {
public:
    // Kinds of design resistance of a sheet of the profile, per metre of sheet width, as the sheet
    // checks ask for them: from the value groups of the thickness line (41, 42, 51 to 53, 61, 71,
    // 81) and, for diaphragm action, from the profile's dimensions.
    static constexpr int kPositiveMomentResistance = 1;  // kNm/m
    static constexpr int kNegativeMomentResistance = 2;  // kNm/m
    static constexpr int kSupportResistance = 4;         // kN/m
    static constexpr int kShearResistance = 5;           // kN/m
    static constexpr int kInteractionLimit = 6;          // limit of the moment-reaction interaction, a ratio
    static constexpr int kDiaphragmEndShearResistance = 11;  // diaphragm shear with bending at the sheet ends, kN/m
    static constexpr int kDiaphragmBucklingResistance = 12;  // diaphragm shear buckling, kN/m

    // Whether thickness line m (1-based; 0 taken as 1, as the sheet parts store it) exists and its
    // values passed the check made when the catalogue read the file (profile_validation.h).
    // A file never checked has every listed thickness usable.
    bool ThicknessUsable(int m) const;
    int ThicknessCount() const { return LineCount(11); }
    // Records which thickness lines the check of the file let through.
    void SetUsableThicknesses(std::vector<bool> usable) {
        usable_ = std::move(usable);
        checked_ = true;
    }

private:
    std::vector<bool> usable_;
    bool checked_ = false;
};

// The number on line n of the group, read in [-1.0E66, 1.0E66]; 0.0 when data is null or the line
// is missing or not a number.
double ProfileValue(const ProfiiliArvot* data, int group, int line);
// The same, truncated toward zero to an integer.
int ProfileInt(const ProfiiliArvot* data, int group, int line);
// Line 1 of group 3 read in [0, 4] and truncated; 0 when absent or out of range.
int ProfileGroup3Value(const ProfiiliArvot* data);
// Whether a line of group 5 equals the structure type (0 to 4 as the project's StructureType).
bool SuitsStructureType(const ProfiiliArvot* data, int structureType);
// Smallest and largest value of group 14, starting from 999.0 and 0.0 (so a file without the group
// gives 999.0 and 0.0, which the design window shows as no range).
void DimensionRange(const ProfiiliArvot* data, double& smallest, double& largest);

}  // namespace kirvos
