// SPDX-License-Identifier: GPL-3.0-or-later
// The project input as a value: copied out of the model, compared, and restored into it, all by
// the one field list of project_input_fields.h.

#include "project/project_input.h"

#include "project/project_input_fields.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

// Copies each field of the second object into the first.
struct CopyField {
    template <class Item>
    void operator()(const Item&) const {}  // group items and lines that hold no input
    void operator()(const IntegerLine&, int& to, const int& from) const { to = from; }
    void operator()(const RealLine&, double& to, const double& from) const { to = from; }
    void operator()(const RecordGroup&, DOFvektori& to, const DOFvektori& from) const {
        to.AssignRecords(from);
    }
    void operator()(const PairGroup&, DOFlukuparivektori& to, const DOFlukuparivektori& from) const {
        to = from;
    }
    void operator()(const CarriedProfiles&, std::vector<ProfileCopy>& to, const std::vector<ProfileCopy>& from) const {
        to = from;
    }
    void operator()(const InformationGroups&, CSVTiedosto& to, const CSVTiedosto& from) const {
        if (&to == &from) return;
        to.Clear();
        for (int group : {InformationGroups::kDesignerLines, InformationGroups::kProjectLines}) {
            to.AddGroup(group);
            for (int n = 1; n <= from.LineCount(group); ++n) to.AppendLine(group, from.Line(group, n));
        }
    }
};

bool SameLines(const CSVTiedosto& a, const CSVTiedosto& b, int group) {
    const int count = a.LineCount(group);
    if (b.LineCount(group) != count) return false;
    for (int n = 1; n <= count; ++n) {
        if (std::string_view(a.Line(group, n)) != b.Line(group, n)) return false;
    }
    return true;
}

// Clears same at the first field that differs.
struct CompareField {
    bool same = true;

    template <class Item>
    void operator()(const Item&) {}
    void operator()(const IntegerLine&, int a, int b) { same = same && a == b; }
    void operator()(const RealLine&, double a, double b) { same = same && a == b; }
    void operator()(const RecordGroup&, const DOFvektori& a, const DOFvektori& b) {
        same = same && a.SameRecords(b);
    }
    void operator()(const PairGroup&, const DOFlukuparivektori& a, const DOFlukuparivektori& b) {
        same = same && a.Identical(b);
    }
    void operator()(const CarriedProfiles&, const std::vector<ProfileCopy>& a, const std::vector<ProfileCopy>& b) {
        same = same && a == b;
    }
    void operator()(const InformationGroups&, const CSVTiedosto& a, const CSVTiedosto& b) {
        same = same && SameLines(a, b, InformationGroups::kDesignerLines) &&
               SameLines(a, b, InformationGroups::kProjectLines);
    }
};

}  // namespace

ProjectInput::ProjectInput()
    : Spans(20, 20), Supports(20, 20), Loads(20, 20), SheetParts(30, 30), DiaphragmParameters(10, 10) {}

bool ProjectInput::operator==(const ProjectInput& other) const {
    CompareField compare;
    ForEachProjectInputField(compare, *this, other);
    return compare.same;
}

void CopyNonDesignInput(const ProjectInput& from, ProjectInput& to) {
    to.CoveredWidth = from.CoveredWidth;
    to.ReportLanguage = from.ReportLanguage;
    CopyField{}(InformationGroups{}, to.UserData, from.UserData);
}

void CopyNonDesignInput(const ProjectInput& from, KAIKKI_data& to) {
    to.CoveredWidth = from.CoveredWidth;
    CopyField{}(InformationGroups{}, to.UserData, from.UserData);
}

bool SameDesignInput(const ProjectInput& a, const ProjectInput& b) {
    ProjectInput c = b;
    CopyNonDesignInput(a, c);
    return c == a;
}

ProjectInput KAIKKI_data::Snapshot() const {
    ProjectInput input;
    ForEachProjectInputField(CopyField{}, input, *this);
    input.SheetParts.ClearCheckResults();
    return input;
}

void KAIKKI_data::Restore(const ProjectInput& input) {
    // The profile catalogue belongs to the standard, as when a project is opened. It is read before
    // the input is taken over, so the profile selection stays exactly as given.
    if (input.StandardIndex != StandardIndex) LoadProfiles(input.StandardIndex);
    CopyInput(input);
    Profiles.RebuildCarried();
    DiscardResults();
}

void KAIKKI_data::CopyInput(const ProjectInput& input) { ForEachProjectInputField(CopyField{}, *this, input); }

void KAIKKI_data::DiscardResults() {
    DesignResults.Clear();
    ConnectionResults.Clear();
    UltimateEnvelope.Clear();
    ServiceEnvelope.Clear();
    UltimateCombinations.Clear();
    ServiceCombinations.Clear();
    SheetParts.ClearCheckResults();
    InputChanged();
}

}  // namespace kirvos
