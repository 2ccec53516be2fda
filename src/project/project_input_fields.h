// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one list of the project's input fields, in project file order, with where each is saved and
// how it is read back. Snapshot, Restore, ProjectInput equality and the project file reader and
// writer all walk this list, so a field added here is saved, read, compared, undone and copied
// alike, and a field missing here is missing everywhere (which the round-trip tests see).
//
// ForEachProjectInputField(visit, objects...) calls visit once per item, with the item's
// description followed by that field of each object (a KAIKKI_data or a ProjectInput: their members
// carry the same names). Group items come with no field:
//
//   visit(ValueGroup{...})                       a group of one value per line
//   visit(UnstoredLine{...})                     a line written and checked, but not project input
//   visit(IntegerLine{...}, objects.X...)        an int, "%d"
//   visit(RealLine{...}, objects.X...)           a double, with its decimals
//   visit(RecordGroup{...}, objects.Table...)    a table, one record line per record
//   visit(InformationGroups{...}, objects.UserData...)
//   visit(PairGroup{...}, objects.DiaphragmParameters...)
//
// Group 1 (the format lines) and the end marker 999 are the file's frame, not fields: the reader
// and writer handle them.

#include <optional>

#include "project/factor_ranges.h"
#include "project/project_input.h"
#include "project/standard_vector.h"

namespace kirvos {

// A group holding one value a line; its header is always written. Reading needs at least
// needLines lines (exactly that many with exact); an optional group may be missing, and then its
// values stay, or take their whenMissing value (a present one is read line by line, a missing line
// failing as a bad value).
struct ValueGroup {
    int group;
    int needLines;
    bool exact = false;
    bool optional = false;
};

// An integer written "%d"; read in [min, max] and truncated.
struct IntegerLine {
    int group;
    int line;
    double min;
    double max;
};

// A real written with `decimals` decimals; read in [min, max]. In an optional group that a file
// lacks, the value becomes whenMissing when one is given (a value files written before it existed
// know nothing of), else it stays.
struct RealLine {
    int group;
    int line;
    double min;
    double max;
    int decimals;
    std::optional<double> whenMissing = std::nullopt;
};

// An integer line that is not project input: the program's user-interface language, written so the
// file records it and checked on reading, never taken over.
struct UnstoredLine {
    int group;
    int line;
    double min;
    double max;
};

// A record table, one line per record in table order; the group is written only when the table has
// records, or always when keepWhenMissing. Reading: a present group replaces the records; a missing one keeps them (keepWhenMissing)
// or leaves the table empty.
struct RecordGroup {
    int group;
    bool keepWhenMissing;
};

// UserData group 11 (designer) into file group designerGroup and group 12 (project information)
// into projectGroup, each written only when it has lines. Reading replaces UserData with the two
// groups and pads the project lines with "?" to projectLines (the lines the project data window
// shows).
struct InformationGroups {
    static constexpr int kDesignerLines = 11;  // the UserData groups
    static constexpr int kProjectLines = 12;

    int designerGroup;
    int projectGroup;
    int projectLines;
};

// Key and value pairs, "%d;%.3f" a line, written only when there are pairs. Reading: a present group
// replaces the pairs, a missing one keeps them.
struct PairGroup {
    int group;
};

// The profile a project uses, by name (group nameGroup: its catalogue name, the origin of its
// values), and for a designer's profile a copy of its data file (group copyGroup, each line of the
// file behind "|", so that its group headers stay lines of the copy). The field is the list of
// copies the catalogue offers after the user folder's profiles; the writer takes the name and the
// copy from the selected catalogue entry, and the reader selects by them once the whole file read
// (ProfiilitVektori::ResolveSelection). A file without the groups selects by the index of group 251
// alone, as files did before.
struct CarriedProfiles {
    int nameGroup;
    int copyGroup;
};

template <class Visit, class... Objects>
void ForEachProjectInputField(Visit&& visit, Objects&... o) {
    // Settings.
    visit(ValueGroup{101, 12, true});
    visit(UnstoredLine{101, 1, 1, 10});
    visit(IntegerLine{101, 2, 1, 10}, o.ReportLanguage...);
    visit(IntegerLine{101, 3, 0, 10}, o.StandardIndex...);
    visit(IntegerLine{101, 4, 0, 99}, o.AnnexIndex...);
    visit(IntegerLine{101, 5, 0, 10}, o.StructureType...);
    visit(IntegerLine{101, 6, 0, 10}, o.RoofKind...);
    visit(IntegerLine{101, 7, 0, 10}, o.StructureClass...);
    visit(IntegerLine{101, 8, 0, 10}, o.DeflectionLimitMode...);
    visit(IntegerLine{101, 9, 0, 10}, o.DiaphragmOn...);
    visit(IntegerLine{101, 10, 0, 10}, o.PerforatedWeb...);
    visit(RealLine{101, 11, 0, 5000, 1}, o.OwnDeflectionLimit...);
    visit(RealLine{101, 12, 0, 90, 2}, o.RoofSlope...);
    visit(ValueGroup{102, 0, false, true});
    visit(RealLine{102, 1, 0, 1000, 2}, o.CantileverDeflectionThreshold...);
    visit(ValueGroup{103, 0, false, true});
    visit(RealLine{103, 1, 0, 1000, 2}, o.CantileverDeflectionLimit...);

    // Spans and supports; a selection of -1 is none.
    visit(RecordGroup{201, true}, o.Spans...);
    visit(ValueGroup{202, 2});
    visit(IntegerLine{202, 1, -1, 1000}, o.Spans.SelectedSpan...);
    visit(IntegerLine{202, 2, -1, 1000}, o.Spans.SelectedSpanJoint...);
    visit(RecordGroup{211, true}, o.Supports...);
    visit(ValueGroup{212, 1});
    visit(IntegerLine{212, 1, -1, 1000}, o.Supports.SelectedSupport...);

    // Loads: a project without load records has none.
    visit(RecordGroup{221, false}, o.Loads...);
    visit(ValueGroup{222, 27});
    visit(IntegerLine{222, 1, -1000, 1000}, o.Loads.ActiveLoad...);
    visit(IntegerLine{222, 2, -1000, 1000}, o.Loads.ActiveKind...);
    visit(IntegerLine{222, 3, 0, 1000}, o.Loads.ActiveType...);
    visit(IntegerLine{222, 4, -1000, 1000}, o.Loads.PictureLoadKind...);
    visit(IntegerLine{222, 5, 0, 1000}, o.Loads.DrawBasicLoads...);
    visit(IntegerLine{222, 6, 0, 1000}, o.Loads.DrawRecordLoads...);
    // The wind cases index the four coefficients: more than four cannot be held.
    visit(IntegerLine{222, 7, 0, 4}, o.Loads.WindCaseCount...);
    visit(IntegerLine{222, 8, 0, 1000}, o.Loads.ImposedCategory...);
    visit(RealLine{222, 9, -1000, 1000, 3}, o.Loads.DeadLoad...);
    visit(RealLine{222, 10, -1000, 1000, 3}, o.Loads.SnowLoad...);
    visit(RealLine{222, 11, -1000, 1000, 3}, o.Loads.SnowShapeFactor...);
    visit(RealLine{222, 12, 0, 100, 3}, o.Loads.SnowAlternateReduction...);
    visit(RealLine{222, 13, -1000, 1000, 3}, o.Loads.ImposedLoad...);
    visit(RealLine{222, 14, 0, 100, 3}, o.Loads.ImposedAlternateReduction...);
    visit(RealLine{222, 15, -1000, 1000, 3}, o.Loads.WindLoad...);
    for (int i = 0; i < 4; ++i) {
        visit(RealLine{222, 16 + 3 * i, -1000, 1000, 3}, o.Loads.WindCoefficients[i]...);
        visit(RealLine{222, 17 + 3 * i, -1000, 1000, 3}, o.Loads.WindCoefficients2[i]...);
        visit(RealLine{222, 18 + 3 * i, -1000, 1000, 3}, o.Loads.WindCoefficients3[i]...);
    }

    // Catalogue choices: the steel grade of the supporting structure (-1 none), the fasteners and
    // their options, the profile.
    visit(ValueGroup{231, 2});
    visit(IntegerLine{231, 1, -1000, 1000}, o.SteelGrades.SelectedGrade...);
    visit(RealLine{231, 2, 0, 1000, 3}, o.SteelGrades.SupportThickness...);
    visit(ValueGroup{241, 18});
    visit(IntegerLine{241, 1, -1, 1000}, o.Fasteners.SupportFastener...);
    visit(IntegerLine{241, 2, -1, 1000}, o.Fasteners.JointFastener...);
    visit(IntegerLine{241, 3, -1000, 1000}, o.Fasteners.SeamFastener...);
    for (int i = 0; i < 5; ++i) {
        visit(IntegerLine{241, 4 + 3 * i, 0, 1000}, o.Fasteners.SupportOptions[i]...);
        visit(IntegerLine{241, 5 + 3 * i, 0, 1000}, o.Fasteners.JointOptions[i]...);
        visit(IntegerLine{241, 6 + 3 * i, 0, 1000}, o.Fasteners.SeamOptions[i]...);
    }
    visit(ValueGroup{251, 1});
    visit(IntegerLine{251, 1, -1, 1000}, o.Profiles.SelectedProfile...);
    visit(CarriedProfiles{252, 253}, o.Profiles.Carried...);

    visit(InformationGroups{261, 262, 8}, o.UserData...);

    // Each factor in the range of its kind: a material factor of 0 would make every resistance
    // divided by it infinite.
    visit(ValueGroup{271, PartialFactors::kCount});
    for (int i = 0; i < PartialFactors::kCount; ++i) {
        const FactorRange range = PartialFactorRange(i);
        visit(RealLine{271, i + 1, range.min, range.max, 3}, o.Standards.Factor(i)...);
    }

    visit(RecordGroup{281, false}, o.SheetParts...);
    visit(PairGroup{291}, o.DiaphragmParameters...);

    // For the order list: the width of the roof, wall or floor area the sheeting covers, mm across
    // the sheets (0: not given). A file without it has none, whatever the project open before had.
    visit(ValueGroup{301, 1, false, true});
    visit(RealLine{301, 1, 0, ProjectInput::kCoveredWidthMax, 0, 0.0}, o.CoveredWidth...);
}

}  // namespace kirvos
