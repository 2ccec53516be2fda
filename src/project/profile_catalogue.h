// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of sheet profiles of one design standard (profiles1.dat for standard index 0,
// profiles2.dat for 1) and the data file of each profile.
//
// Record (3 texts, 5 integers, 5 reals): text 0 profile name (used when the data file has no name
// in the current language); text 1 the profile's data file name; text 2 its product picture file
// name, both in the program folder; integer 0 profile group (0 ordinary, 1 perforated web);
// integer 1 number of an information text of user-interface group 431 (0 none); the rest unused.
// Records are kept ascending by group, each group in file order.

#include <memory>
#include <string>
#include <vector>

#include "project/profile_data.h"
#include "project/profile_validation.h"
#include "records/record_vector.h"

namespace kirvos {

// A value of profile i's data file that the checks cannot use, with the file's name as the catalogue
// gives it.
struct ProfileFileIssue {
    int profile = 0;
    std::string file;
    ProfileDataIssue issue;
};

// What a project chooses of the profile catalogue (saved with the project).
struct ProfileSelection {
    // Selected profile, -1 none.
    int SelectedProfile = 0;
};

class ProfiilitVektori : public DOFvektori, public ProfileSelection {
public:
    ProfiilitVektori(int capacity, int increment);
    ProfiilitVektori(const ProfiilitVektori&) = delete;
    ProfiilitVektori& operator=(const ProfiilitVektori&) = delete;

    int InsertPosition(const DOFalkio& record) const override;

    // Reads every profile's data file from the program folder of programPath, replacing the
    // previous data, and checks its values (profile_validation.h): a missing file or one without
    // thicknesses (group 11) leaves no data for that profile; a thickness whose values fail stays
    // listed but is not usable (ProfiiliArvot::ThicknessUsable), nor is any thickness of a profile
    // whose general values (group 2) fail.
    // Every failing value is kept in Issues(). A SelectedProfile not below the number of profiles
    // becomes 0.
    void LoadProfileData(const std::string& programPath);
    // The values of the last LoadProfileData that the checks cannot use, in catalogue and file
    // order.
    const std::vector<ProfileFileIssue>& Issues() const { return issues_; }
    // Data of profile i, or null when it has none (every reader tests for null).
    const ProfiiliArvot* ProfileData(int i) const;
    // Entries of the profile data array (the number of profiles at the last LoadProfileData).
    int ProfileDataCount() const { return static_cast<int>(data_.size()); }

    // Profiles of the group (all of them for group < 0).
    int CountInGroup(int group) const;
    // Index of the first profile of the group, or -1.
    int FirstInGroup(int group) const;
    // Name of profile i as shown in language n: line n of its data group 1 when that group has n
    // lines, else text 0 ("" outside the catalogue).
    std::string DisplayName(int i, int language) const;
    // Index of the first profile whose display name in the language equals name; 0 when none matches.
    int FindByName(const std::string& name, int language) const;
    // Whether profile i has data and some thickness of it may be designed with (what the windows
    // offer).
    bool Offered(int i) const;
    // Whether a perforated-web profile (group 1) with data suits the structure type.
    bool HasProfileFor(int structureType) const;

private:
    std::vector<std::unique_ptr<ProfiiliArvot>> data_;
    std::vector<ProfileFileIssue> issues_;
};

}  // namespace kirvos
