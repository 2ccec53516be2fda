// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes of the sheeting's structure as the input windows make them: span lengths, spans added and
// deleted, cantilevers, the width, support piece and joint of supports, and joints inside spans.
// Each operation keeps the spans and supports tables consistent (one support fewer than span
// records, the two cantilever records first and last), and after every change the sheet parts are
// cleared (they are laid out again on demand) and the results are invalid.
//
// Span records are addressed by their index in the spans table: 1 .. Count() - 2 are the spans,
// 0 and Count() - 1 the cantilevers. Supports by their index 0 .. Count() - 1 of the supports table.
// Lengths in mm.
//
// Range checks of what a user typed belong to the windows; these operations enforce the rules of
// the structure itself (at most kMaxSpans spans, joints only where a sheet can be jointed).

#include <vector>

#include "project/project_model.h"

namespace kirvos {

// Most spans one sheeting may have.
inline constexpr int kMaxSpans = 20;

// The change the supports window and the span joints window collect before they store it, filled
// in by the support piece and joint dialogs. A negative value means "no change".
struct SupportEdit {
    int PieceType = -1;         // 0 none, 1 short piece (the project's ShortPieceLength), 2 long piece
    int JointType = -1;         // support joint 0..8, or span joint 0..3
    double Width = -1.0;        // support width, mm
    double PieceLength = -1.0;  // length of a long support piece, mm
    double P1 = -1.0;           // joint parameters, mm or fractions of a span by joint type
    double P2 = -1.0;
    double P3 = -1.0;
};

// Whether a span joint lies inside a span of the given length, the one rule for storing a joint and
// for keeping it when the span's length changes. Types 1 and 2 (a joint of length P2 centred P1 from
// a support) need P1 + P2 / 2 below the length; type 3 (two joints of length P3 centred P1 and P2
// from the two supports) needs P1 + P2 + P3 below it, so that the two stay apart. No joint always
// fits.
bool SpanJointKeepsFitting(int type, double p1, double p2, double p3, double length);

// A load the structure change removed, as it was before (support index and X1 as stored).
struct RemovedLoad {
    int Kind = 0;
    int Type = 0;
    int Support = 0;
    double X1 = 0.0;
    double Value1 = 0.0;
};
using RemovedLoads = std::vector<RemovedLoad>;

// Loads stay where the designer put them. Every structure change below keeps each load on the span
// (or cantilever) its start lies on, at the same distance from that span's left support: a load
// measured from a support that is still there keeps that support (renumbered) with X1 recomputed;
// one measured from a support that is gone is measured from its span's left support (the end support
// for a cantilever). A load on a deleted span is removed; so is a load the new geometry leaves
// without place (FitLoadsToGeometry). The removed loads are listed in `removed` when given.

// Sets the length of every listed span record; a listed span whose joint no longer fits the new
// length loses it (type and parameters 0).
void ChangeSpanLengths(KAIKKI_data& model, const std::vector<int>& spans, double length,
                       RemovedLoads* removed = nullptr);

// Appends a span of the given length at the right end, before the right cantilever, with a new
// support between it and the span before it (as wide as the support left of that span, without
// piece or joint); the end support keeps its data. The new span becomes the spans window's
// selection. Returns the new span's record index, or -1 (nothing changed) when the sheeting has
// kMaxSpans spans already.
int AddSpan(KAIKKI_data& model, double length, RemovedLoads* removed = nullptr);

// Deletes the listed span records with the support at each one's right end; the last support keeps
// its data (a support that becomes the end support takes over the end support's record). Returns
// 0, or -1 (nothing changed) when the list would leave no span. Indices outside the spans and
// repeated indices are ignored.
int DeleteSpans(KAIKKI_data& model, const std::vector<int>& spans, RemovedLoads* removed = nullptr);

// Sets the lengths of the left and right cantilever (0: none).
void ChangeCantilevers(KAIKKI_data& model, double left, double right, RemovedLoads* removed = nullptr);

// What a support edit could not store.
struct SupportEditOutcome {
    std::vector<int> jointsNotStored;  // end supports a joint was meant for (joints sit on inner supports)
    std::vector<int> piecesRemoved;    // supports whose piece gave way to their joint
};

// Stores the edit on every listed support: a width of 0 or more; a piece type of 0 or more with its
// length (the long piece's length, 0 for the others); a joint type of 0 or more with P1 to P3 on
// inner supports only. A support that ends with a joint and a piece loses the piece: a support
// carries a joint or a support piece, never both. An edit that leaves every support as it was
// changes nothing (the sheet parts stay).
SupportEditOutcome StoreSupportEdit(KAIKKI_data& model, const std::vector<int>& supports, const SupportEdit& edit);

// Why a joint may not go into a span.
enum class SpanJointRefusal {
    None,
    // The sheet is already jointed, or ends, on both sides of the span: on the left the span is the
    // first one, or its left support or the span before it has a joint; likewise on the right.
    ClosedOnBothSides,
    // The sheeting has a single span.
    TooFewSpans,
    // The joint reaches the other support: types 1 and 2 need P1 + P2 / 2, type 3 P1 + P2 + P3 below
    // the span length.
    DoesNotFit,
};

// Whether joint type (0..3, with P1 to P3) may be stored in span record `span` as the tables stand.
// Removing a joint (type 0) is always allowed.
SpanJointRefusal SpanJointRefusalFor(const KAIKKI_data& model, int span, int type, double p1, double p2, double p3);

// The first span a span joint edit was refused for, and why (span -1: none).
struct SpanJointOutcome {
    int span = -1;
    SpanJointRefusal refusal = SpanJointRefusal::None;
};

// Stores the edit's joint (JointType of 0 or more, with P1 to P3) in the listed span records, in
// list order, each judged with the joints stored before it. Indices outside the spans are skipped.
// All or nothing: at the first span refused, the tables are left as they were and that span is
// returned with the reason. An edit without a joint type changes nothing.
SpanJointOutcome StoreSpanJoints(KAIKKI_data& model, const std::vector<int>& spans, const SupportEdit& edit);

}  // namespace kirvos
