// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/input_refusal.h"

#include "design/diaphragm_checks.h"
#include "design/load_combinations.h"
#include "design/sheet_properties.h"
#include "project/data_file_checks.h"
#include "project/factor_ranges.h"
#include "project/geometry_ranges.h"
#include "project/input_messages.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

constexpr int kGroup = 611;  // user-interface texts of refused input
constexpr int kThicknessGroup = 11;
// Text numbers in group 611.
constexpr int kThicknessNumberText = 31;
constexpr int kUnusableThicknessText = 32;
constexpr int kNoProfileText = 33;
constexpr int kSteelGradeText = 34;

// The chosen profile and the thickness of every sheet part: a thickness the profile does not list
// would read another thickness's or no values, and one whose values failed would leave checks out.
int ProfileRefusal(const KAIKKI_data& model, std::string& message, bool search) {
    const ProfiilitVektori& profiles = model.Profiles;
    const ProfiiliArvot* data = SelectedProfileData(model);
    if (data == nullptr) {
        message = FormatUiText(model.Texts, kGroup, kNoProfileText,
                               "The profile number %d is not in the catalogue of %d profiles, or its data file cannot "
                               "be used.",
                               profiles.SelectedProfile, profiles.Count());
        const int chosen = profiles.SelectedProfile;
        for (const ProfileFileIssue& issue : profiles.Issues()) {
            if (issue.profile == chosen && issue.issue.thickness == 0) {
                message += ' ' + ProfileIssueMessage(model, issue);
                break;
            }
        }
        return -1;
    }
    const std::string profileName = profiles.DisplayName(profiles.SelectedProfile, model.UiLanguage);
    const int count = data->ThicknessCount();
    int firstUsable = 0;
    for (int m = count; m >= 1; --m)
        if (data->ThicknessUsable(m)) firstUsable = m;
    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) {
        if (!parts.IsPart(i)) continue;
        const int number = parts.Int(i, PiirtoOsatVektori::kNumber);
        const int stored = parts.Int(i, PiirtoOsatVektori::kThickness);
        int line = stored < 0 ? -stored : stored;
        if (line > count) {
            message = FormatUiText(model.Texts, kGroup, kThicknessNumberText,
                                   "Sheet part %d: the thickness number %d is not one of the %d thicknesses of the "
                                   "profile %s.",
                                   number, line, count, profileName.c_str());
            return -1;
        }
        if (line == 0) line = search && firstUsable > 0 ? firstUsable : 1;
        if (data->ThicknessUsable(line)) continue;
        message = FormatUiText(model.Texts, kGroup, kUnusableThicknessText, "Sheet part %d: the thickness %s cannot be designed with.", number,
                               data->Line(kThicknessGroup, line));
        if (std::string why = ThicknessIssueMessage(model, profiles.SelectedProfile, line); !why.empty()) {
            message += ' ' + why;
        }
        return -1;
    }
    return 0;
}

}  // namespace

int DesignInputRefusal(const KAIKKI_data& model, std::string& message, bool search) {
    message.clear();
    if (const auto issue = FirstGeometryIssue(model.Spans, model.Supports)) {
        message = GeometryIssueMessage(model.Texts, *issue);
        return -1;
    }
    if (const int spans = LoadedSpanCount(model); spans > kMaxLoadedSpans) {
        message = TooManySpansMessage(model.Texts, spans, kMaxLoadedSpans);
        return -1;
    }
    if (const int factor = FirstFactorOutOfRange(model.Standards); factor >= 0) {
        message = FactorRangeMessage(model.Texts, factor, model.Standards.Factor(factor));
        return -1;
    }
    if (ProfileRefusal(model, message, search) != 0) return -1;
    // -1 is no fastener (the place is not checked); any other index must name a catalogue entry.
    const KiinnikeVektori& fasteners = model.Fasteners;
    const int places[3][2] = {{LiitosTulosVektori::kSupportPlace, fasteners.SupportFastener},
                              {LiitosTulosVektori::kJointPlace, fasteners.JointFastener},
                              {LiitosTulosVektori::kSeamPlace, fasteners.SeamFastener}};
    for (const auto& [place, index] : places) {
        if (index == -1) continue;
        if (index < 0 || index >= fasteners.Count()) {
            message = FastenerIndexMessage(model.Texts, place, index, fasteners.Count());
            return -1;
        }
        message = FastenerDataMessage(model, index);
        if (!message.empty()) return -1;
    }
    // -1 is no grade (the supports are taken as the default steel); any other index must name a
    // catalogue entry with a strength.
    const LujuusluokkaVektori& grades = model.SteelGrades;
    if (grades.SelectedGrade != -1) {
        if (grades.SelectedGrade < 0 || grades.SelectedGrade >= grades.Count()) {
            message = FormatUiText(model.Texts, kGroup, kSteelGradeText,
                                   "The steel grade of the supports (number %d) is not in the steel grade catalogue of "
                                   "%d grades.",
                                   grades.SelectedGrade, grades.Count());
            return -1;
        }
        message = SteelGradeDataMessage(model, grades.SelectedGrade);
        if (!message.empty()) return -1;
    }
    // Under EN 1993-1-3 an end support bears with the profile's tested or calculated end-support
    // value (category 1); none is derived from the intermediate one.
    if (model.StandardIndex == 1) {
        if (const ProfiiliArvot* data = SelectedProfileData(model)) {
            constexpr int kCoreThickness = 12, kEndSupport = 53;
            for (int line = 1; line <= data->LineCount(kCoreThickness); ++line) {
                if (ProfileValue(data, kEndSupport, line) > 0.0) continue;
                const int selected = model.Profiles.SelectedProfile;
                message = EndSupportValueMessage(model.Texts, selected >= 0 ? model.Profiles.Text(selected, 0) : "",
                                                 ProfileValue(data, kCoreThickness, line));
                return -1;
            }
        }
    }
    return DiaphragmDataError(model, message);
}

}  // namespace kirvos
