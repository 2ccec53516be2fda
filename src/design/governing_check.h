// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check that governs a design: the highest utilisation of the sheet parts and of the fasteners.
// Every figure that says how far a design is used (the design window's two overall figures, the
// live verdict, the report's main data and its plausibility warning) counts it this one way:
//   - a sheet part by its overall figure, the highest of its checks (span, support, deflection and,
//     when the diaphragm is on, the diaphragm's checks);
//   - a fastener by its place's utilisation (supports, joints, side laps);
//   - a fastener governs only when it is above every sheet part;
//   - a fastener place outside its rule's range of validity is not verified at all: it governs
//     whatever its figure (the figure its expressions give is kept for information), and the design
//     is read as failing, as the command line's exit status reads it.
// The results are read as they stand: whether they belong to the input is the caller's question
// (ResultsValid).

namespace kirvos {

class KAIKKI_data;

struct GoverningCheck {
    enum class From {
        Nothing,    // no sheet part and no fastener result
        SheetPart,  // Part is the SheetParts index; Record the part's highest DesignResults record, or -1
        Fastener,   // Record is the ConnectionResults record
    };
    From Source = From::Nothing;
    int Part = -1;
    int Record = -1;
    double Utilisation = 0.0;  // %, never below 0 (a part not yet checked counts 0)
    bool NotVerified = false;  // the governing fastener place is outside its rule's range of validity

    // The design does not pass: above 100 %, or a place the rules could not verify.
    bool Fails() const { return NotVerified || Utilisation > 100.0; }
};

GoverningCheck FindGoverningCheck(const KAIKKI_data& model);

}  // namespace kirvos
