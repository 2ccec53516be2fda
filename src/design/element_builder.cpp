// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/element_builder.h"

#include "project/project_model.h"

namespace kirvos {

namespace {

// Joint zones end 25 mm inside the overlap; long support pieces are divided 25 mm inside their ends.
constexpr double kPieceMargin = 25.0;
// Guard against a joint layout that never advances.
constexpr int kMaxJointZones = 100;

// Asks model.NextJoint for the zone after position p and adds p and the returned zoneEnd as
// division points. The search then resumes from the returned zoneStart, so each zone contributes
// its two ends. The values written to a and b are not used here.
void AddJointZones(const KAIKKI_data& model, DOFlukuvektori& points, double total) {
    double p = 0.0;
    double zoneEnd = 0.0, zoneStart = 0.0, a = 0.0, b = 0.0;
    model.NextJoint(p, zoneEnd, zoneStart, a, b, 0);
    // The loop stops when a zone ends past the sheeting's end, when zoneEnd does not lie beyond p
    // (the layout did not advance, which would otherwise repeat forever), or after kMaxJointZones
    // zones.
    for (int zones = 0; zoneEnd <= total && zoneEnd > p && zones < kMaxJointZones; ++zones) {
        points.Add(p);
        points.Add(zoneEnd);
        p = zoneStart;
        model.NextJoint(p, zoneEnd, zoneStart, a, b, 0);
    }
}

// Only supports whose integer field 0 is 2 get a piece. Such a piece normally spans the support
// width w centred on the support, with kPieceMargin taken off each end. Supports at either end of
// the sheeting are measured from the sheet end when the cantilever is shorter than half the width.
void AddLongPieces(const KAIKKI_data& model, DOFlukuvektori& points, double total) {
    const JanneVektori& spans = model.Spans;
    const TukiVektori& supports = model.Supports;
    // With N spans there are N-1 supports, at indices 0 to N-2, which matches the support loop in
    // ElementDivisionPoints. With fewer than two spans the loop does not run.
    const int last = spans.Count() - 2;
    for (int k = 0; k <= last; ++k) {
        if (supports.Int(k, 0) != 2) continue;
        const double w = supports.Real(k, 1);
        const double x = spans.SupportPosition(k);
        // With a single support, k is both 0 and last, and this first-support branch is the one
        // taken. If neither condition holds, the support falls through to the centred case below.
        if (k == 0) {
            const double v = supports.Real(0, 0);
            const double cantilever = spans.Real(0, 0);
            // Example: v = 200, cantilever = 50, w = 1000 gives the points 0 and 1000 - 100 - 25 =
            // 875.
            if (v / 2.0 > cantilever) {
                points.Add(0.0);
                points.Add(w - v / 2.0 - kPieceMargin);
                continue;
            }
            if (w / 2.0 > cantilever) {
                points.Add(kPieceMargin);
                points.Add(w - kPieceMargin);
                continue;
            }
        } else if (k == last) {
            // Mirror of the first-support case, with the same offsets measured back from total.
            const double v = supports.Real(supports.Count() - 1, 0);
            const double cantilever = spans.Real(spans.Count() - 1, 0);
            if (v / 2.0 > cantilever) {
                points.Add(total - (w - v / 2.0 - kPieceMargin));
                points.Add(total);
                continue;
            }
            if (w / 2.0 > cantilever) {
                points.Add(total - (w - kPieceMargin));
                points.Add(total - kPieceMargin);
                continue;
            }
        }
        // Example: a support at x = 3000 with w = 1000 gives the points 2525 and 3475.
        points.Add(x - w / 2.0 + kPieceMargin);
        points.Add(x + w / 2.0 - kPieceMargin);
    }
}

}  // namespace

void ElementDivisionPoints(const KAIKKI_data& model, DOFlukuvektori& points) {
    points.Clear();
    // The tolerance is set before any point is added, so every point added below is merged under
    // it.
    points.SetTolerance(ElementtiVektori::kBreakpointTolerance);
    const JanneVektori& spans = model.Spans;
    const double total = spans.TotalLength();
    points.Add(0.0);
    // Interior supports only; the two sheet ends are added on either side of this loop.
    for (int k = 0; k + 1 < spans.Count(); ++k) points.Add(spans.SupportPosition(k));
    points.Add(total);
    AddJointZones(model, points, total);
    AddLongPieces(model, points, total);
}

// Element numbers run from 1 across all parts. Within a part, consecutive elements share a node.
// Example: a part split into three elements starting at node 1 gets the node pairs (1,2), (2,3),
// (3,4), and the next part starts at node 5.
void BuildElements(KAIKKI_data& model) {
    ElementtiVektori& elements = model.Elements;
    DOFlukuvektori& points = elements.Breakpoints;
    elements.Clear();
    ElementDivisionPoints(model, points);

    const PiirtoOsatVektori& parts = model.SheetParts;
    int elementNumber = 1;
    int node = 1;
    int integers[6] = {};
    double reals[5] = {};
    for (int p = 0; p < parts.Count(); ++p) {
        const int part = parts.Int(p, PiirtoOsatVektori::kNumber);
        // Skipped parts do not advance node, because the continue also bypasses the ++node at the
        // end of the part loop.
        if (part <= 0) continue;
        const double s = parts.Real(p, PiirtoOsatVektori::kModelStart);
        const double e = parts.Real(p, PiirtoOsatVektori::kModelEnd);
        for (int j = 0; j + 1 < points.Count(); ++j) {
            const double x0 = points[j];
            const double x1 = points[j + 1];
            // Only intervals lying wholly inside the part's extent [s, e] become elements.
            if (!(s <= x0 && x1 <= e)) continue;
            int startPartner = 0;
            int endPartner = 0;
            // Exact equality: both ends come from the same division points.
            for (int i = 0; i < elements.Count() && (startPartner == 0 || endPartner == 0); ++i) {
                // Partners come only from other parts. A partner value of 0 means no earlier
                // element of another part touches that end.
                if (elements.Int(i, ElementtiVektori::kPart) == part) continue;
                const double a = elements.Real(i, ElementtiVektori::kStart);
                const double b = elements.Real(i, ElementtiVektori::kEnd);
                if (startPartner == 0) {
                    // An element's start is tested before its end, so an element starting at x0
                    // supplies its start node.
                    if (a == x0) startPartner = elements.Int(i, ElementtiVektori::kStartNode);
                    else if (b == x0) startPartner = elements.Int(i, ElementtiVektori::kEndNode);
                }
                if (endPartner == 0) {
                    if (a == x1) endPartner = elements.Int(i, ElementtiVektori::kStartNode);
                    else if (b == x1) endPartner = elements.Int(i, ElementtiVektori::kEndNode);
                }
            }
            // Integer layout: element number, part, start node, end node, start partner, end
            // partner. Only the first two real fields are set; the rest stay zero.
            integers[0] = elementNumber++;
            integers[1] = part;
            integers[2] = node;
            integers[3] = node + 1;
            integers[4] = startPartner;
            integers[5] = endPartner;
            reals[0] = x0;
            reals[1] = x1;
            elements.Add(nullptr, reals, integers);
            ++node;
        }
        ++node;  // the next part starts a chain of its own
    }
}

}  // namespace kirvos
