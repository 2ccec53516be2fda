// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the fastener window sorts the catalogue into its kind and material lists.
//
// Places (categories): 1 to the supporting structure, 2 in joints, 3 in side laps; a catalogue
// record of category 4 serves both 2 and 3.
// Kind entries: place 1: 0 self-drilling screw (class 1), 1 thread-forming screw (classes 2, 3),
// 2 nail (class 5); places 2 and 3: 0 self-drilling screw (class 1), 1 blind rivet (class 4).
// Material entries of a screw or nail, from the keys (integer 2, integer 3): (1, 1) 0 hardened,
// (1, 2) 1 hardened with sealing washer, (2, 1) 2 stainless, (2, 2) 3 stainless with sealing
// washer; of a rivet, from integer 2: 1 to 4 give entries 0 to 3 (rivet and mandrel materials).

namespace kirvos {

class KiinnikeVektori;

// The nail's kind entry at the supports: a nail is listed whatever material is chosen.
inline constexpr int kNailKindEntry = 2;

// Whether record serves place (1, 2 or 3).
bool FastenerServesPlace(const KiinnikeVektori& fasteners, int record, int place);
// Kind entry of the record at the place, or -1 when its class has none there.
int FastenerKindEntry(const KiinnikeVektori& fasteners, int record, int place);
// Material entry of the record at the place, or -1 when its keys give none.
int FastenerMaterialEntry(const KiinnikeVektori& fasteners, int record, int place);
// Whether the window lists record for the place, kind entry and material entry.
bool FastenerListed(const KiinnikeVektori& fasteners, int record, int place, int kind, int material);

}  // namespace kirvos
