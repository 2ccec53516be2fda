// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Check records in words: where each sheet check and fastener check applies, and the names of the
// check kinds, place types and fastener checks, for the command line's JSON (fixed English words,
// so that scripts may match them) and for the checks table (numbered texts of the chosen language).
//
// The codes themselves stay as the result tables hold them (MitoitusTulosVektori,
// LiitosTulosVektori); the words only go beside them.

#include <string>

namespace kirvos {

class KAIKKI_data;

// What a check's place is.
enum class CheckPlaceKind {
    None,             // a support check at no support (cannot be named)
    Support,          // at support Support (0-based; letter A, B, ...)
    Span,             // in span Span (index of the span record, 1 .. count - 2)
    LeftCantilever,   // the first span record
    RightCantilever,  // the last span record
    Sheeting,         // the whole sheeting (the diaphragm's lateral deflection)
    Joint,            // a joint of sheets within a span, at X
    SideLap,          // the side lap of sheet part Part
};

struct CheckPlace {
    CheckPlaceKind Kind = CheckPlaceKind::None;
    int Support = -1;
    int Span = 0;
    int Part = 0;
    double X = 0.0;  // mm from the left end of the sheeting
};

// Place of design result record i (DesignResults) and of connection result record i
// (ConnectionResults).
CheckPlace DesignCheckPlace(const KAIKKI_data& model, int record);
CheckPlace ConnectionCheckPlace(const KAIKKI_data& model, int record);

// English words, fixed: "support B", "span 2", "left cantilever", "right cantilever", "sheeting",
// "joint at 8950 mm", "side lap of part 2"; "" for CheckPlaceKind::None.
std::string PlaceName(const CheckPlace& place);
// English name of a sheet check kind ("support moment", ...), of a fastener place type ("support",
// "joint", "side lap") and of a fastener check ("fastener shear", ...); "" for a code without one.
std::string DesignCheckName(int kind);
std::string ConnectionTypeName(int type);
std::string ConnectionCheckName(int check);
// English words for why a fastener lies outside the validity range of its EN table (the record's
// LiitosTulosVektori::kReason); "" for 0 and unknown codes.
std::string ConnectionReasonName(int reason);

// The same in the numbered texts of the language (source 1 user interface, otherwise report), as the
// report's design and fastener sections name them (the moment-shear interaction by the project's
// standard).
std::string PlaceText(const KAIKKI_data& model, int source, const CheckPlace& place);
std::string DesignCheckText(const KAIKKI_data& model, int source, int kind);
// The fastener check's text within the block of the place type; "" for unknown codes.
std::string ConnectionCheckText(const KAIKKI_data& model, int source, int type, int check);
// The reason's text (ConnectionReasonName in the language); "" for 0 and unknown codes.
std::string ConnectionReasonText(const KAIKKI_data& model, int source, int reason);

}  // namespace kirvos
