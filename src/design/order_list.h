// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What to order for the designed sheeting: every sheet part and support piece as cut, with its
// thickness, layers, cut length and mass; with the width of the area to be covered (the project's
// CoveredWidth) also the number of sheets laid side by side, the covered area, the mass per
// thickness and the fasteners at every fastening place.
//
// Sheets are counted whole: ceil(covered width / cover width of the profile) side by side. A fully
// doubled part takes two sheets per position. Fasteners: at a support n per fastened rib (every rib,
// or every second rib with that fastening pattern), at a joint within a span 2 n per rib, along a
// side lap one fastener per spacing over the part's length and both ends, the spacing being
// 1000 mm / (fasteners per metre) rounded down to whole 10 mm as the report prints it; n and the
// fasteners per metre are the connection checks' results.
//
// Units: mm, kg, m2.

#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

// One sheet part or support piece as delivered.
struct OrderItem {
    int Part = 0;                 // part number (a long support piece's own); 0 for a short support piece
    bool SupportPiece = false;    // a piece laid over a support
    int Support = -1;             // the support a piece lies over (0-based), -1 for a sheet length
    int ThicknessLine = 0;        // line of the profile's thickness list, 1-based; 0 not chosen
    std::string Thickness;        // its nominal name ("0.80 mm"); "" when not chosen
    int Layers = 0;               // layer setting: -1 fully doubled, 0 single sheet, n > 0 doubled ribs
    int SheetsPerPosition = 1;    // sheets laid one over another: 2 fully doubled, else 1
    double CutLength = 0.0;       // mm
    double MassPerSheet = 0.0;    // kg of one sheet of the cut length; 0 when not known
    // With the covered width: sheets to order (side by side times SheetsPerPosition) and their mass,
    // including the doubled ribs' material as the self weight counts it.
    int Sheets = 0;
    double Mass = 0.0;
};

// Sheets and mass of one thickness.
struct ThicknessTotal {
    int ThicknessLine = 0;
    std::string Thickness;
    int Sheets = 0;
    double Length = 0.0;  // summed cut length of the sheets, mm
    double Mass = 0.0;
};

// One fastening place and what it takes over the covered width.
struct FastenerPlace {
    int Type = 0;             // LiitosTulosVektori place type: 1 support, 2 joint, 3 side lap
    int Support = -1;         // support places: support index
    int Part = 0;             // side laps: part number
    double X = 0.0;           // mm
    int Fastener = -1;        // record of the fastener catalogue
    double PerRib = 0.0;      // supports and joints: fasteners per rib (joints: in each of the rib's
                              // two webs); side laps: fasteners per metre
    double Spacing = 0.0;     // side laps: mm along the lap; 0 elsewhere
    int Quantity = 0;         // fasteners at the place over the covered width; 0 without it
};

struct FastenerTotal {
    int Fastener = -1;
    int Quantity = 0;
};

struct OrderList {
    int Profile = -1;             // catalogue record of the profile
    double CoverWidth = 0.0;      // mm covered by one sheet (0 without profile data)
    double RibPitch = 0.0;        // mm
    double CoveredWidth = 0.0;    // mm, the project's value; 0 not given
    double CoveredLength = 0.0;   // mm along the spans, from the first part's start to the last's end
    int SheetsSideBySide = 0;     // with the covered width
    double CoveredArea = 0.0;     // m2: covered width times covered length
    bool ThicknessesChosen = false;  // every part has its thickness (masses known)
    std::vector<OrderItem> Items;
    std::vector<ThicknessTotal> Thicknesses;  // in thickness order, with the covered width
    double TotalMass = 0.0;                   // kg, with the covered width
    std::vector<FastenerPlace> Fasteners;     // after a calculation: in the order of the results
    std::vector<FastenerTotal> FastenerTotals;

    // Whether sheet and fastener counts can be given: a covered width and a profile cover width.
    bool Counted() const { return SheetsSideBySide > 0; }
};

// The order list of the project as it stands; fastening places only while the results are valid.
OrderList BuildOrderList(const KAIKKI_data& model);

}  // namespace kirvos
