// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/profile_catalogue.h"

#include <algorithm>   // std::sort
#include <filesystem>  // the user folder's listing
#include <system_error>

#include "project/data_path.h"
#include "project/record_order.h"
#include "records/field_parsing.h"

namespace kirvos {

namespace {

// Group of a profile data file naming the origin of its values (line 1: ProfileOrigin); a file
// without it holds a supplier's table.
constexpr int kOriginGroup = 6;
// Most profile files of the user folder that are offered (far above a real office catalogue).
constexpr std::size_t kMostUserProfiles = 500;

int FileOrigin(const ProfiiliArvot& data) {
    double value = 0.0;
    if (data.LineCount(kOriginGroup) >= 1 &&
        ParseNumber(data.Line(kOriginGroup, 1), value, kOriginUserTable, kOriginCalculated) == 0) {
        return static_cast<int>(value);
    }
    return kOriginUserTable;
}

// The profile data files of the folder (*.dat, regular files), sorted by name.
std::vector<std::string> UserProfileFiles(const std::string& folder) {
    // An empty folder name or a folder that cannot be opened yields no files; the error_code
    // overloads report failure instead of throwing. A name must be longer than ".dat", so a file
    // named just ".dat" is skipped.
    std::vector<std::string> names;
    if (folder.empty()) return names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return names;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".dat") != 0 || !IsPlainFileName(name)) continue;
        if (!entry.is_regular_file(error)) continue;
        names.push_back(name);
        // The cap applies in listing order, before sorting, so the sort orders only the files
        // already taken.
        if (names.size() >= kMostUserProfiles) break;
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Three texts (catalogue name, file, an empty third) and five integers: integer 0 is the group, 2
// the origin and 3 the place, as AppendEntry fills them.
ProfiilitVektori::ProfiilitVektori(int capacity, int increment) : DOFvektori(capacity, increment) {
    DefineFields(3, 5, 5);
}

// The predicate is false for every entry not shipped, so only shipped entries of an equal or
// smaller group decide where a record added this way lands.
int ProfiilitVektori::InsertPosition(const DOFalkio& record) const {
    // The designer's profiles come after every shipped one, in the order they are added.
    if (appending_) return Count();
    const int group = record.Int(0);
    return AfterLastNotAbove(Count(), [&](int i) { return Place(i) == kPlaceShipped && Int(i, 0) <= group; });
}

int ProfiilitVektori::AppendEntry(const std::string& name, const std::string& file, int origin, int place) {
    // The flag is raised only around Add so InsertPosition puts this record at the end; the group
    // is 0. Callers stop adding entries when the index returned is negative.
    appending_ = true;
    const int at = Add(std::vector<std::string>{name, file, ""}, {}, {0, 0, origin, place, 0});
    appending_ = false;
    return at;
}

// Counts the leading run of shipped entries, which InsertPosition keeps at the front.
int ProfiilitVektori::ShippedCount() const {
    int n = 0;
    while (n < Count() && Place(n) == kPlaceShipped) ++n;
    return n;
}

// Exact comparison with the catalogue name in text 0, restricted to one place; -1 when none
// matches.
int ProfiilitVektori::FindByCatalogueName(const std::string& name, int place) const {
    for (int i = 0; i < Count(); ++i) {
        const char* text = Text(i, 0);
        if (Place(i) == place && text != nullptr && name == text) return i;
    }
    return -1;
}

void ProfiilitVektori::LoadProfileData(const std::string& programPath, const std::string& userFolder) {
    // Only the shipped records stay: the catalogue file's integers 2 and 3 are unused there, so
    // they are set to what a shipped entry holds, and the designer's entries are listed anew.
    for (int i = Count() - 1; i >= 0; --i) {
        if (Place(i) != kPlaceShipped) Remove(i);
    }
    for (int i = 0; i < Count(); ++i) {
        SetInt(i, 2, kOriginShipped);
        SetInt(i, 3, kPlaceShipped);
    }
    // Shipped records keep their indices from here on, so data_ slot i belongs to record i.
    const int shipped = Count();

    data_.clear();
    issues_.clear();
    data_.resize(static_cast<std::size_t>(Count()));
    // Issues are kept under the entry's index even when no data is. data_ grows when a folder
    // entry's index lies beyond it, so slot i always matches record i.
    auto take = [this](int i, std::unique_ptr<ProfiiliArvot> data, const std::string& file) {
        ProfileDataCheck check = CheckProfileData(*data);
        for (ProfileDataIssue& issue : check.issues) issues_.push_back({i, file, std::move(issue)});
        // A profile without thicknesses cannot be designed with: it keeps no data. One whose
        // general values fail keeps its data (its names and pictures) with no usable thickness.
        if (data->LineCount(11) == 0) return;
        if (!check.profileUsable) check.thicknessUsable.assign(check.thicknessUsable.size(), false);
        data->SetUsableThicknesses(std::move(check.thicknessUsable));
        if (i >= static_cast<int>(data_.size())) data_.resize(static_cast<std::size_t>(i) + 1);
        data_[static_cast<std::size_t>(i)] = std::move(data);
    };
    // A shipped entry whose file is missing or fails to load keeps an empty slot, so ProfileData
    // gives nullptr and Offered false for it.
    for (int i = 0; i < shipped; ++i) {
        const char* name = Text(i, 1);
        const std::string path = DataFilePath(programPath, name ? name : "");
        if (!DataFileExists(path)) continue;
        auto data = std::make_unique<ProfiiliArvot>();
        if (data->LoadFile(path) != 0) continue;
        take(i, std::move(data), name ? name : "");
    }
    for (const std::string& file : UserProfileFiles(userFolder)) {
        auto data = std::make_unique<ProfiiliArvot>();
        if (data->LoadFile(userFolder + "/" + file) != 0) continue;
        // The catalogue name is the file's first display name, else the file's name without ".dat".
        std::string name = data->LineCount(1) >= 1 ? data->Line(1, 1) : file.substr(0, file.size() - 4);
        // The entry takes the origin its file states; when Add gives no index, the remaining files
        // are skipped.
        const int at = AppendEntry(name, file, FileOrigin(*data), kPlaceUser);
        if (at < 0) break;
        take(at, std::move(data), userFolder + "/" + file);
    }
    data_.resize(static_cast<std::size_t>(Count()));
    // Carried entries were removed with the designer's ones above and are appended again from
    // Carried, after the folder's entries.
    RebuildCarried();
    // The selection falls back to entry 0 when the list has shrunk below it.
    if (SelectedProfile >= Count()) SelectedProfile = 0;
}

// Carried entries sit at the end, so once they are removed every index at or beyond Count()
// belonged to one of them; data_ and issues_ are cut at that point.
void ProfiilitVektori::RebuildCarried() {
    for (int i = Count() - 1; i >= 0; --i) {
        if (Place(i) == kPlaceCarried) Remove(i);
    }
    data_.resize(static_cast<std::size_t>(Count()));
    // Issues of carried copies are listed again with each rebuild; only the folders' stay.
    std::erase_if(issues_, [this](const ProfileFileIssue& issue) { return issue.profile >= Count(); });
    for (const ProfileCopy& copy : Carried) {
        const int at = AppendEntry(copy.name, "", copy.origin, kPlaceCarried);
        if (at < 0) break;
        auto data = std::make_unique<ProfiiliArvot>();
        data->Assign(copy.lines);
        ProfileDataCheck check = CheckProfileData(*data);
        for (ProfileDataIssue& issue : check.issues) issues_.push_back({at, copy.name, std::move(issue)});
        // The new entry gets its data_ slot before the thickness test, so an entry without
        // thicknesses still has an empty slot at its own index.
        data_.resize(static_cast<std::size_t>(Count()));
        if (data->LineCount(11) == 0) continue;
        if (!check.profileUsable) check.thicknessUsable.assign(check.thicknessUsable.size(), false);
        data->SetUsableThicknesses(std::move(check.thicknessUsable));
        data_[static_cast<std::size_t>(at)] = std::move(data);
    }
}

// A profile without data gives a copy with no lines.
ProfileCopy ProfiilitVektori::CopyOf(int i) const {
    ProfileCopy copy;
    const char* name = Text(i, 0);
    copy.name = name ? name : "";
    copy.origin = Origin(i);
    if (const ProfiiliArvot* data = ProfileData(i)) copy.lines = data->Lines();
    return copy;
}

// Three paths. With no copy or a shipped origin, carried copies are dropped and the name is looked
// up among shipped entries and, for other origins, then among the folder's. With a copy, the
// folder's entry of that name is chosen when its lines equal the copy's exactly. Otherwise the
// copy becomes the single carried entry and is selected.
ProfileResolution ProfiilitVektori::ResolveSelection(const std::string& name, int origin, const ProfileCopy* copy) {
    ProfileResolution result;
    if (copy == nullptr || origin == kOriginShipped) {
        Carried.clear();
        RebuildCarried();
        int found = FindByCatalogueName(name, kPlaceShipped);
        if (found < 0 && origin != kOriginShipped) found = FindByCatalogueName(name, kPlaceUser);
        if (found >= 0) {
            SelectedProfile = found;
        } else {
            result.status = ProfileResolution::kNameNotFound;
            result.message = "The profile " + name + " the project names is not in the catalogue of its standard.";
        }
        return result;
    }
    const int own = FindByCatalogueName(name, kPlaceUser);
    // ProfileData returns nullptr for own = -1, so a name missing from the folder goes on to the
    // copy.
    const ProfiiliArvot* ownData = ProfileData(own);
    if (ownData != nullptr && ownData->Lines() == copy->lines) {
        Carried.clear();
        RebuildCarried();
        SelectedProfile = own;
        return result;
    }
    Carried.assign(1, *copy);
    RebuildCarried();
    // RebuildCarried appends the copy after every other entry, so the last index selects it.
    SelectedProfile = Count() - 1;
    if (own < 0) {
        result.status = ProfileResolution::kCopyUsed;
        result.message = "The profile " + name +
                         " is not in your profile folder: the copy of its values the project carries is used.";
    } else {
        result.status = ProfileResolution::kCopyDiffers;
        result.userIndex = own;
        result.message = "The profile " + name +
                         " in your profile folder differs from the copy the project carries: the project's copy is used.";
    }
    return result;
}

// nullptr for an index out of range or for an entry that kept no data.
const ProfiiliArvot* ProfiilitVektori::ProfileData(int i) const {
    if (i < 0 || i >= static_cast<int>(data_.size())) return nullptr;
    return data_[static_cast<std::size_t>(i)].get();
}

// Thickness lines count from 1; one usable thickness is enough to offer the profile.
bool ProfiilitVektori::Offered(int i) const {
    const ProfiiliArvot* data = ProfileData(i);
    if (!data) return false;
    for (int m = 1; m <= data->ThicknessCount(); ++m)
        if (data->ThicknessUsable(m)) return true;
    return false;
}

int ProfiilitVektori::CountInGroup(int group) const {
    if (group < 0) return Count();
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Int(i, 0) == group) ++n;
    return n;
}

// With a negative group this gives 0 when there is any record, -1 for an empty list.
int ProfiilitVektori::FirstInGroup(int group) const {
    for (int i = 0; i < Count(); ++i)
        if (group < 0 || Int(i, 0) == group) return i;
    return -1;
}

// language is a line of the data's group 1, counted from 1; when it is 0 or beyond the lines held,
// the catalogue name is shown, and a null text gives an empty string.
std::string ProfiilitVektori::DisplayName(int i, int language) const {
    const ProfiiliArvot* data = ProfileData(i);
    const char* shown = nullptr;
    if (data && language >= 1 && data->LineCount(1) >= language) shown = data->Line(1, language);
    else shown = Text(i, 0);
    return shown ? shown : "";
}

// When no display name matches, the result is 0, the same as a match on the first entry.
int ProfiilitVektori::FindByName(const std::string& name, int language) const {
    for (int i = 0; i < Count(); ++i) {
        if (DisplayName(i, language) == name) return i;
    }
    return 0;
}

// Only entries of group 1 are tested.
bool ProfiilitVektori::HasProfileFor(int structureType) const {
    for (int i = 0; i < Count(); ++i)
        if (Int(i, 0) == 1 && SuitsStructureType(ProfileData(i), structureType)) return true;
    return false;
}

}  // namespace kirvos
