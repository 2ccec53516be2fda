// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project's input as one value: every input the project file stores, and nothing else. A
// ProjectInput is copied freely, compared exactly and restored into the model, so undo, dialogs
// that apply or cancel, and a calculation on a second model all stand on the same value.
//
//   ProjectInput before = model.Snapshot();
//   ... edit the model ...
//   if (cancelled) model.Restore(before);   // input back, results invalid
//
// The members carry the names of the model's members they come from (model.Loads.SnowLoad and
// input.Loads.SnowLoad), so one field list (project_input_fields.h) addresses both; the project
// file reader and writer use that list as well, and nothing is listed twice.
//
// Held (each with the file group it is saved in):
//   settings (101 to 103): ReportLanguage, StandardIndex, AnnexIndex, StructureType, RoofKind,
//     StructureClass, DeflectionLimitMode, DiaphragmOn, PerforatedWeb, OwnDeflectionLimit,
//     RoofSlope, CantileverDeflectionThreshold, CantileverDeflectionLimit;
//   Spans with SelectedSpan and SelectedSpanJoint (201, 202); Supports with SelectedSupport (211,
//     212); Loads with the basic load values and the loads window's selections (221, 222);
//   the catalogue choices: SteelGrades (231), Fasteners with their options (241), Profiles (251;
//     the selected profile's name and the copies of designer's profiles the project carries, 252
//     and 253);
//   UserData groups 11 (designer) and 12 (project information) (261, 262);
//   Standards: the 74 partial and combination factors in use (271);
//   SheetParts, the sheet layout with each part's thickness and layers (281);
//   DiaphragmParameters (291);
//   CoveredWidth, the width of the area the sheeting covers, for the order list (301).
// Not held, because they are not project input:
//   the current file name (a property of where the project was last read or saved, not of the
//     project: undoing an edit must not rename the document);
//   UiLanguage (a program setting: the file carries it, but opening a project never takes it over);
//   ShortPieceLength (a program constant, not saved);
//   Loads.Refilling and the sheet parts' working label and selections (state of open windows);
//   the catalogues themselves, the analysis models, envelopes, combinations and check results.
// The sheet parts' check results (governing check text 1, utilisations reals 4 to 8) are results
// too: a snapshot holds them as laid out and unchecked (empty text, -1.0), so a snapshot does not
// change when a calculation runs.
//
// Equality is exact: every held value, tables record by record (texts, integers, reals compared
// with ==, no tolerance).

#include "project/fastener_vector.h"
#include "project/load_vector.h"
#include "project/profile_catalogue.h"
#include "project/sheet_part_vector.h"
#include "project/span_vector.h"
#include "project/standard_vector.h"
#include "project/steel_grade_vector.h"
#include "project/support_vector.h"
#include "records/number_vectors.h"
#include "records/sectioned_text.h"

namespace kirvos {

class KAIKKI_data;

struct ProjectInput {
    // The model's initial settings, empty tables, no selections, factors 1.0 and no diaphragm
    // parameters: a value to be filled, not a new project (KAIKKI_data::NewProject makes one).
    ProjectInput();

    int ReportLanguage = 1;
    int StandardIndex = 0;
    int AnnexIndex = 1;
    int StructureType = 0;
    int RoofKind = 0;
    int StructureClass = 0;
    int DeflectionLimitMode = 0;
    int DiaphragmOn = 0;
    int PerforatedWeb = 0;
    double OwnDeflectionLimit = 300.0;
    double RoofSlope = 0.0;
    double CantileverDeflectionThreshold = 2.0;
    double CantileverDeflectionLimit = 100.0;
    JanneVektori Spans;
    TukiVektori Supports;
    KuormaVektori Loads;
    SteelGradeSelection SteelGrades;
    FastenerSelection Fasteners;
    ProfileSelection Profiles;
    CSVTiedosto UserData;  // groups 11 and 12 only
    PartialFactors Standards;
    PiirtoOsatVektori SheetParts;
    DOFlukuparivektori DiaphragmParameters;
    // Width of the roof, wall or floor area the sheets cover side by side, mm; 0 not given. Only
    // the order list reads it (sheet and fastener counts); the design does not depend on it.
    double CoveredWidth = 0.0;
    static constexpr double kCoveredWidthMax = 1.0e6;  // 1 km

    bool operator==(const ProjectInput& other) const;
};

// Whether two inputs would be designed alike: they differ at most in values the design does not
// read (the covered width, which only the order list counts with; the designer's details and the
// project's site and customer texts, and the report language, which only the report prints), so
// results of one hold for the other.
bool SameDesignInput(const ProjectInput& a, const ProjectInput& b);

// Copies the values the design does not read (see SameDesignInput) from one input to another, or
// into the model (its results stay; the report language too, which the print window chooses).
void CopyNonDesignInput(const ProjectInput& from, ProjectInput& to);
void CopyNonDesignInput(const ProjectInput& from, KAIKKI_data& to);

}  // namespace kirvos
