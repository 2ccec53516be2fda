// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A roof that shows everything the structure picture draws: cantilevers at both ends, support
// joints of several types, joints inside two spans, short and long support pieces, sloping roof
// (so the load labels carry their cosine factors), every basic load with two wind cases, and
// uniform, varying and point load records. It is drawn and listed, never calculated: the two joints
// in the last span leave the sheets there with too few supports to carry load.

#include <string>

#include "project/project_model.h"

namespace kirvos::testing {

inline const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";

inline int ProfileNamed(const KAIKKI_data& model, const std::string& name) {
    for (int i = 0; i < model.Profiles.Count(); ++i) {
        if (name == model.Profiles.Text(i, 0)) return i;
    }
    return -1;
}

// A new project without spans and supports, to be built up by the helpers below.
inline void EmptyStructure(KAIKKI_data& m) {
    m.NewProject();
    m.Spans.Clear();
    m.Supports.Clear();
}

// Span record: "uloke" (cantilever) or "Aukko", length (mm), joint type and its parameters P1..P3.
inline void AddSpan(KAIKKI_data& m, const char* kind, double length, int joint = 0, double p1 = 0, double p2 = 0,
                    double p3 = 0) {
    m.Spans.Add({kind}, {length, 0, p1, p2, p3}, {0, joint, 0, 0, 0});
}
// Support record: width (mm), piece (0 none, 1 short, 2 long of pieceLength), joint type, P1, P2.
inline void AddSupport(KAIKKI_data& m, double width, int piece, double pieceLength, int joint, double p1, double p2) {
    m.Supports.Add({"Tuki"}, {width, pieceLength, p1, p2, 0}, {piece, joint, 0, 0, 0});
}
inline void Surface(KAIKKI_data& m, int kind, int support, double x1, double length, double q1, double q2) {
    m.Loads.Add({" "}, {x1, length, q1, q2, 0}, {kind, 0, support, 0, 0});
}
inline void Point(KAIKKI_data& m, int kind, int support, double x1, double force) {
    m.Loads.Add({" "}, {x1, 0, force, 0, 100}, {kind, 1, support, 0, 0});
}

// Spans 900 (cantilever), 5000, 6000, 5500, 4500, 600 (cantilever): T = 22500 mm.
inline void JointsAndLoadsProject(KAIKKI_data& m) {
    EmptyStructure(m);
    m.StructureType = 0;
    m.RoofSlope = 5.0;
    AddSpan(m, "uloke", 900);
    AddSpan(m, "Aukko", 5000, 2, 1500, 300);  // joint 1500 mm from the left support, overlap 300
    AddSpan(m, "Aukko", 6000);
    AddSpan(m, "Aukko", 5500);
    AddSpan(m, "Aukko", 4500, 3, 1000, 1200, 200);  // joints 1000 and 1200 mm from the supports, overlap 200
    AddSpan(m, "uloke", 600);
    AddSupport(m, 100, 1, 0, 0, 0, 0);       // A: short piece
    AddSupport(m, 120, 0, 0, 5, 300, 300);   // B: overlap 300 + 300
    AddSupport(m, 100, 2, 1200, 2, 0.1, 0);  // C: long piece 1200, overlap 0.1 x L left and 25 right
    AddSupport(m, 160, 1, 0, 1, 400, 0);     // D: short piece, overlap 400 centred
    AddSupport(m, 100, 0, 0, 0, 0, 0);       // E

    m.Loads.DeadLoad = 0.5;
    m.Loads.SnowLoad = 2.0;
    m.Loads.SnowShapeFactor = 0.8;
    m.Loads.ImposedLoad = 0.5;
    m.Loads.WindLoad = 0.6;
    m.Loads.WindCaseCount = 2;
    m.Loads.WindCoefficients[0] = -0.7;
    m.Loads.WindCoefficients[1] = 0.3;
    Surface(m, 0, 1, 500, 2000, 0.3, 0.3);    // dead load, uniform
    Surface(m, 1, 2, -1500, 3000, 0.5, 1.5);  // snow drift, varying
    Point(m, 2, 3, 800, 1.2);                 // imposed point load
    Surface(m, 3, 0, 0, 3000, -0.2, -0.2);    // wind case 1, uniform suction
    Point(m, 4, 4, -300, -0.8);               // wind case 2, upward point load
    m.Profiles.SelectedProfile = ProfileNamed(m, "KP 135/930");
    m.BuildSheetParts(1);
}

}  // namespace kirvos::testing
