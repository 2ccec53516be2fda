// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting the sheeting into analysis elements.

namespace kirvos {

class DOFlukuvektori;
class KAIKKI_data;

// The division points of the sheeting (mm, ascending, merged within
// ElementtiVektori::kBreakpointTolerance, which points takes on): its ends, the supports, the
// narrowed joint zones and the ends of the long support pieces. They depend on the spans, supports
// and joints only, so the structure picture draws them without building the elements.
void ElementDivisionPoints(const KAIKKI_data& model, DOFlukuvektori& points);

// Empties Elements and its division points and builds them again from the supports, the joint
// zones (narrowed), the long support pieces and the sheet parts. Each sheet part becomes a chain of
// elements between consecutive division points inside its analysis extent, with nodes of its own;
// where it meets an earlier part at the same x the element records that part's node as partner.
void BuildElements(KAIKKI_data& model);

}  // namespace kirvos
