// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/data_file_checks.h"

#include "project/input_messages.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

// Every message text below is looked up in this user-interface group.
constexpr int kGroup = 611;  // user-interface texts of refused input
// The group of a profile's data file that lists the thicknesses.
constexpr int kThicknessGroup = 11;

namespace text {
// Text numbers within group 611. Each has an English fallback at its use.
enum : int {
    kThicknessLeftOut = 24,
    kProfileLeftOut = 25,
    kBadValue = 26,
    kMissingValue = 27,
    kNoThicknesses = 28,
    kFastenerValue = 29,
    kSteelGradeValue = 30,
};
}  // namespace text

// Fastener reals the connection check uses: 2 the diameter d, mm; 6 the shear resistance, kN; 7
// the tension resistance, kN (0: 1.2 times the shear resistance); 8 the washer diameter and 9 the
// thread pitch, mm, which the EN rules use (0: not given, as in older files).
struct RecordRule {
    // The real field checked. Its value must lie in min to max, both ends allowed.
    int field;
    double min;
    double max;
};
// Checked in this order, and only the first failing field is reported. Fields 7 to 9 allow 0 as
// "not given". A diameter of 0.5 fails the first rule with its range 1 - 30.
constexpr RecordRule kFastenerRules[] = {{2, 1.0, 30.0}, {6, 0.1, 200.0}, {7, 0.0, 200.0}, {8, 0.0, 60.0}, {9, 0.0, 5.0}};
// Steel grade real 0: the yield strength of the supports' steel, N/mm2; real 1 its ultimate strength,
// which the EN rules use (0: not given, as in older files; then the yield strength stands in).
constexpr RecordRule kGradeRules[] = {{0, 100.0, 1500.0}, {1, 0.0, 2000.0}};

// A null text gives an empty name, so the message can still be formatted.
std::string Name(const char* text) { return text ? text : ""; }

std::string FieldMessage(const KAIKKI_data& model, int textNumber, const char* fallback, const char* file,
                         const std::string& name, const RecordRule& rule, double value) {
    // The arguments follow the fallback's placeholders in order: file, name, field, value, min,
    // max.
    return FormatUiText(model.Texts, kGroup, textNumber, fallback, file, name.c_str(), rule.field, value, rule.min,
                        rule.max);
}

}  // namespace

std::string ProfileIssueMessage(const KAIKKI_data& model, const ProfileFileIssue& fileIssue) {
    const ProfileDataIssue& issue = fileIssue.issue;
    const KieliSanasto& texts = model.Texts;
    const char* file = fileIssue.file.c_str();
    const std::string profileName = model.Profiles.DisplayName(fileIssue.profile, model.UiLanguage);
    // An issue in the thickness group that is tied to no thickness line is reported as an empty
    // thickness list, which leaves out the whole profile.
    if (issue.group == kThicknessGroup && issue.thickness == 0) {
        return FormatUiText(texts, kGroup, text::kNoThicknesses,
                            "Profile data file %s lists no thicknesses (group 11); the profile %s is not offered.", file,
                            profileName.c_str());
    }
    std::string what;
    // The reason names the allowed range, whether the value is missing or is text that is not a
    // number.
    if (issue.missing) {
        what = FormatUiText(texts, kGroup, text::kMissingValue, "the value is missing (a number in %g - %g is needed)",
                            issue.min, issue.max);
    } else {
        what = FormatUiText(texts, kGroup, text::kBadValue, "the value \"%s\" is not a number in %g - %g",
                            issue.value.c_str(), issue.min, issue.max);
    }
    // Thickness 0 means the issue belongs to the profile as a whole, not to one of its
    // thicknesses.
    if (issue.thickness == 0) {
        return FormatUiText(texts, kGroup, text::kProfileLeftOut,
                            "Profile data file %s, group %d, line %d: %s; the profile %s is not offered.", file,
                            issue.group, issue.line, what.c_str(), profileName.c_str());
    }
    std::string thickness;
    const ProfiiliArvot* data = model.Profiles.ProfileData(fileIssue.profile);
    // The thickness text is taken only when the profile's data exist and the line is within group
    // 11. Otherwise it stays empty and the message still forms.
    if (data && issue.thickness <= data->LineCount(kThicknessGroup)) thickness = data->Line(kThicknessGroup, issue.thickness);
    return FormatUiText(texts, kGroup, text::kThicknessLeftOut,
                        "Profile data file %s, group %d, line %d: %s; the thickness %s of %s is not offered.", file,
                        issue.group, issue.line, what.c_str(), thickness.c_str(), profileName.c_str());
}

std::string ThicknessIssueMessage(const KAIKKI_data& model, int profile, int m) {
    // Only the first matching issue is reported; later issues of the same thickness are not.
    for (const ProfileFileIssue& issue : model.Profiles.Issues()) {
        if (issue.profile == profile && issue.issue.thickness == m) return ProfileIssueMessage(model, issue);
    }
    return {};
}

std::string FastenerDataMessage(const KAIKKI_data& model, int i) {
    const KiinnikeVektori& fasteners = model.Fasteners;
    // An index outside the catalogue gives an empty message rather than a read out of range.
    if (i < 0 || i >= fasteners.Count()) return {};
    for (const RecordRule& rule : kFastenerRules) {
        const double value = fasteners.Real(i, rule.field);
        // A NaN value fails both comparisons, so it is reported as well.
        if (value >= rule.min && value <= rule.max) continue;
        return FieldMessage(model, text::kFastenerValue,
                            "Data file %s, fastener %s: real field %d is %g, outside the allowed %g - %g; the fastener "
                            "cannot be checked.",
                            "fasteners.dat", Name(fasteners.Text(i, 0)), rule, value);
    }
    return {};
}

std::string SteelGradeDataMessage(const KAIKKI_data& model, int g) {
    const LujuusluokkaVektori& grades = model.SteelGrades;
    // An index outside the catalogue gives an empty message here too.
    if (g < 0 || g >= grades.Count()) return {};
    // A grade with an ultimate strength of 0 passes, because the yield strength stands in for it.
    for (const RecordRule& rule : kGradeRules) {
        const double value = grades.Real(g, rule.field);
        if (value >= rule.min && value <= rule.max) continue;
        return FieldMessage(model, text::kSteelGradeValue,
                            "Data file %s, steel grade %s: real field %d (the strength) is %g, outside the allowed %g - "
                            "%g; the grade cannot be used.",
                            "steelgrades.dat", Name(grades.Text(g, 0)), rule, value);
    }
    return {};
}

std::vector<std::string> DataFileMessages(const KAIKKI_data& model) {
    std::vector<std::string> messages;
    // The standard's refusal comes first and only when it is set. Every profile issue follows,
    // then at most one message per fastener and per grade.
    if (!model.StandardRefusal.empty()) messages.push_back(model.StandardRefusal);
    for (const ProfileFileIssue& issue : model.Profiles.Issues()) messages.push_back(ProfileIssueMessage(model, issue));
    for (int i = 0; i < model.Fasteners.Count(); ++i) {
        if (std::string m = FastenerDataMessage(model, i); !m.empty()) messages.push_back(std::move(m));
    }
    for (int g = 0; g < model.SteelGrades.Count(); ++g) {
        if (std::string m = SteelGradeDataMessage(model, g); !m.empty()) messages.push_back(std::move(m));
    }
    return messages;
}

}  // namespace kirvos
