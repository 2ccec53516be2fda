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
//
// After the shipped profiles of the standard come the designer's own: every profile data file
// (*.dat, the shipped format) in the user profile folder, in file name order, and then the copies of
// profiles that the open project carries (ProfileSelection::Carried) where the user folder lacks
// them or holds other values. The shipped profiles thus keep their indices whatever the user folder
// holds, and a project saved with an index into the shipped catalogue opens with the same product.
// For the appended entries integer 2 is the origin of the values and integer 3 where the entry
// comes from (ProfileOrigin, ProfilePlace); both are 0 for every shipped profile.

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

// Where a profile's values come from, as the report names it.
enum ProfileOrigin {
    kOriginShipped = 0,     // the shipped catalogue (the program's own data files)
    kOriginUserTable = 1,   // the designer's entry of a supplier's table
    kOriginCalculated = 2,  // calculated from the cross-section, not tested values
};

// Where a catalogue entry was read from.
enum ProfilePlace {
    kPlaceShipped = 0,  // the program's data folder
    kPlaceUser = 1,     // the user profile folder
    kPlaceCarried = 2,  // the copy a project carries
};

// A profile's data file carried by a project, so that it designs the same on a machine whose user
// folder lacks the profile: its catalogue name, the origin of its values and the file's lines.
struct ProfileCopy {
    std::string name;
    int origin = kOriginUserTable;
    std::vector<std::string> lines;
    bool operator==(const ProfileCopy&) const = default;
};

// What a project chooses of the profile catalogue (saved with the project).
struct ProfileSelection {
    // Selected profile, -1 none.
    int SelectedProfile = 0;
    // Copies of designer's profiles the project carries, offered after the user folder's profiles
    // (the project file holds the copy of the selected one).
    std::vector<ProfileCopy> Carried;
};

// What opening a project found about its profile (ProfiilitVektori::ResolveSelection).
struct ProfileResolution {
    enum Status {
        kAsSaved,        // the catalogue holds the profile with the same values
        kCopyUsed,       // the user folder lacks the profile: the project's copy is used
        kCopyDiffers,    // the user folder's profile differs from the copy: the copy is used
        kNameNotFound,   // no shipped profile of the saved name: the saved index is kept
    };
    Status status = kAsSaved;
    int userIndex = -1;  // kCopyDiffers: the user folder's profile of the same name
    std::string message;  // "" for kAsSaved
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
    // Then appends the user folder's profiles (userFolder; "" none) and the carried copies.
    void LoadProfileData(const std::string& programPath, const std::string& userFolder = std::string());
    // Replaces the carried entries with those of Carried (after Carried changed).
    void RebuildCarried();
    // Selects the profile a project file names: by its catalogue name and origin, with the copy of
    // its values the file carries (null for a shipped profile). A designer's profile is taken from
    // the user folder when that holds the same values, else from the copy (which Carried then
    // holds). A shipped profile not found by name keeps SelectedProfile.
    ProfileResolution ResolveSelection(const std::string& name, int origin, const ProfileCopy* copy);
    // The copy of profile i's data file a project carries (its name, origin and lines).
    ProfileCopy CopyOf(int i) const;
    // Origin of profile i's values and where the entry was read from (0 outside the catalogue).
    int Origin(int i) const { return Int(i, 2); }
    int Place(int i) const { return Int(i, 3); }
    // Number of shipped profiles (they come first).
    int ShippedCount() const;
    // Index of the first profile of the place whose catalogue name (text 0) is name; -1 when none.
    int FindByCatalogueName(const std::string& name, int place) const;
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
    // Appends a record for a designer's profile (placed after every other entry).
    int AppendEntry(const std::string& name, const std::string& file, int origin, int place);

    std::vector<std::unique_ptr<ProfiiliArvot>> data_;
    bool appending_ = false;
    std::vector<ProfileFileIssue> issues_;
};

}  // namespace kirvos
