// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One reference case of the verification manual: a quantity Kirvos computes, the value an
// independent source gives for it, and how close the two must be. The same table drives the test
// and writes docs/verification.md, so the page shows what this build computes.

#include <string>
#include <vector>

namespace kirvos::verification {

struct Case {
    std::string id;        // short, unique, stable: the row's name on the page
    std::string quantity;  // what is compared, with its unit
    std::string source;    // closed form with its formula, hand calculation, published table
    double reference = 0.0;
    double kirvos = 0.0;
    // Allowed difference: relative to |reference| when relative, else absolute in the quantity's unit.
    double tolerance = 1e-9;
    bool relative = true;
    // A case listed but not verified yet: no numbers, the reason in source.
    bool pending = false;
};

struct Group {
    std::string title;
    std::string setting;  // the input common to the group's cases, in words
    std::vector<Case> cases;
};

// Case builders, one per subject. Each runs Kirvos on its inputs and fills the Kirvos values.
Group BeamClosedForms();
Group FrameClosedForms();
Group SpanPatternEnvelopes();
Group CombinationCounts();
Group AnnexFactors();
Group NationalCodeSheetChecks();
Group EnSheetChecks();
Group EnSupportChecks();
Group EnFastenerCases();
Group DiaphragmChecks();
Group HandCheckedExample();
Group LoadSpanTableCases();
Group EffectiveSectionCases();
Group PendingCases();

// Every group in page order.
std::vector<Group> AllGroups();

// Whether the case's Kirvos value lies within its tolerance of the reference.
bool Within(const Case& c);
// The difference as the page prints it: relative in % or absolute with the unit's number.
double Difference(const Case& c);

// The whole page, Markdown.
std::string WritePage(const std::vector<Group>& groups);

// A verified row; the tolerance is relative to |reference| unless the caller says otherwise.
inline Case Row(const std::string& id, const std::string& quantity, const std::string& source, double reference,
                double kirvos, double tolerance = 1e-9) {
    Case c;
    c.id = id;
    c.quantity = quantity;
    c.source = source;
    c.reference = reference;
    c.kirvos = kirvos;
    c.tolerance = tolerance;
    return c;
}

}  // namespace kirvos::verification
