// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project in which every field the project file saves holds something other than its initial
// value: the fixture of the project file and project input tests.

#include <string>

#include "project/project_model.h"

namespace kirvos {

// The name is the span's text. Integer slot 1 is the joint type; the reals are the length, an
// unused 0, then P1 to P3.
inline void AddSpan(KAIKKI_data& m, const char* name, double length, int joint = 0, double p1 = 0,
                    double p2 = 0, double p3 = 0) {
    const char* texts[1] = {name};
    int ints[5] = {0, joint, 0, 0, 0};
    double reals[5] = {length, 0, p1, p2, p3};
    m.Spans.Add(texts, reals, ints);
}

// Integer slots 0 and 1 take the piece and joint types; the reals are width, piece length, P1 and
// P2.
inline void AddSupport(KAIKKI_data& m, int piece, int joint, double width, double pieceLength,
                       double p1 = 0, double p2 = 0) {
    const char* texts[1] = {"Tuki"};
    int ints[5] = {piece, joint, 0, 0, 0};
    double reals[5] = {width, pieceLength, p1, p2, 0};
    m.Supports.Add(texts, reals, ints);
}

// A project with every group of the file holding something other than its initial value.
inline void Populate(KAIKKI_data& m) {
    // Each value differs from the initial one, so a field that the file does not save or restore
    // makes a comparison fail.
    m.UiLanguage = 1;
    m.ReportLanguage = 2;
    m.StandardIndex = 1;
    m.AnnexIndex = 3;
    m.StructureType = 2;
    m.RoofKind = 1;
    m.StructureClass = 1;
    m.DeflectionLimitMode = 1;
    m.DiaphragmOn = 1;
    m.PerforatedWeb = 1;
    m.OwnDeflectionLimit = 250.5;
    m.RoofSlope = 12.25;
    m.CantileverDeflectionThreshold = 3.5;
    m.CantileverDeflectionLimit = 150.0;
    m.CoveredWidth = 18600.0;

    // Clearing first leaves exactly these five entries: two cantilevers of 1200 and 800 around
    // three spans, each span with a different joint type.
    m.Spans.Clear();
    AddSpan(m, "uloke", 1200);
    AddSpan(m, "Aukko", 6000, 3, 1000, 1500, 300);
    AddSpan(m, "Aukko", 5000, 1, 800, 200);
    AddSpan(m, "Aukko", 4500, 2, 700, 250);
    AddSpan(m, "uloke", 800);
    m.Spans.SelectedSpan = 2;
    m.Spans.SelectedSpanJoint = 3;
    m.Supports.Clear();
    AddSupport(m, 1, 0, 100, 0);
    AddSupport(m, 2, 6, 120, 1500, 600, 200);
    AddSupport(m, 0, 4, 80, 0, 0.1, 0.15);
    AddSupport(m, 1, 1, 60, 0, 250);
    m.Supports.SelectedSupport = 1;

    // Kinds 0 to 6 each get a surface load (integer slot 1 = 0) and a point load (slot 1 = 1),
    // fourteen loads in all, with reals that vary by kind.
    m.Loads.Clear();
    for (int kind = 0; kind <= 6; ++kind) {
        const char* texts[1] = {" "};
        int surface[5] = {kind, 0, kind % 4, 0, 0};
        double sreals[5] = {-100.0 + kind, 2000, 1.25 + kind, 2.5, 0};
        m.Loads.Add(texts, sreals, surface);
        int point[5] = {kind, 1, 1, 0, 0};
        double preals[5] = {1500.5, 0, -3.75, 0, 120};
        m.Loads.Add(texts, preals, point);
    }
    KuormaVektori& l = m.Loads;
    l.ActiveLoad = -2;
    l.ActiveKind = 3;
    l.ActiveType = 1;
    l.PictureLoadKind = 2;
    l.DrawBasicLoads = 0;
    l.DrawRecordLoads = 0;
    l.WindCaseCount = 4;
    l.ImposedCategory = 5;
    l.DeadLoad = 0.35;
    l.SnowLoad = 2.75;
    l.SnowShapeFactor = 0.8;
    l.SnowAlternateReduction = 40;
    l.ImposedLoad = 1.5;
    l.ImposedAlternateReduction = 70;
    l.WindLoad = 0.6;
    for (int i = 0; i < 4; ++i) {
        l.WindCoefficients[i] = -0.5 * (i + 1);
        l.WindCoefficients2[i] = 0.25 * i;
        l.WindCoefficients3[i] = 1.0 + i;
    }

    m.SteelGrades.SelectedGrade = 2;
    m.SteelGrades.SupportThickness = 4.5;
    m.Fasteners.SupportFastener = 1;
    m.Fasteners.JointFastener = 2;
    m.Fasteners.SeamFastener = 3;
    for (int i = 0; i < 5; ++i) {
        m.Fasteners.SupportOptions[i] = i;
        m.Fasteners.JointOptions[i] = 5 + i;
        m.Fasteners.SeamOptions[i] = 10 + i;
    }
    m.Profiles.SelectedProfile = 5;

    m.UserData.Clear();
    // Section 11 gets six lines, among them non-ASCII letters, and section 12 gets eight numbered
    // lines.
    for (const char* line : {"Rakennus Oy", "Äijä Öhman", "+358 1", "?", "a@b.fi", "Katu 1"}) {
        m.UserData.AppendLine(11, line);
    }
    for (int n = 1; n <= 8; ++n) m.UserData.AppendLine(12, "project line " + std::to_string(n));

    // Every factor distinct and in the range of its kind (0.125 to 9.25).
    double value = 0.125;
    // Each call gives the slot the next multiple of 0.125. The 74 slots filled below (12 + 2 + 24
    // + 36) end at 74 × 0.125 = 9.25, inside every kind's range.
    auto set = [&value](double& slot) { slot = value; value += 0.125; };
    NormiVektori& s = m.Standards;
    for (auto& row : s.FactorGrid) for (double& f : row) set(f);
    set(s.SingleFactor1);
    set(s.SingleFactor2);
    // The four load-factor arrays have six slots each.
    for (double* row : {s.PermanentFactors, s.SnowFactors, s.ImposedFactors, s.WindFactors}) {
        for (int i = 0; i < 6; ++i) set(row[i]);
    }
    for (int i = 0; i < 3; ++i) set(s.SnowPsi[i]);
    for (int i = 0; i < 3; ++i) set(s.WindPsi[i]);
    // ImposedPsi is filled row by row, ten categories of three factors.
    for (auto& row : s.ImposedPsi) for (double& f : row) set(f);

    m.SheetParts.SetWorkingText("roof");
    m.BuildSheetParts(0);
    // These edits address rows 0 and 1 of the parts built just above.
    m.SheetParts.SetInt(0, 2, 3);
    m.SheetParts.SetInt(1, 2, -2);
    m.SheetParts.SetInt(1, 3, -1);
    m.SheetParts.SetText(0, 1, "Support moment B");
    m.SheetParts.SetReal(0, 8, 87.125);

    m.DiaphragmParameters.Set(11, 25000.0);
    m.DiaphragmParameters.Set(31, 17.5);
}

}  // namespace kirvos
