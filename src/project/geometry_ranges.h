// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admissible geometry of the sheeting: the ranges within which the spans, supports and joints
// windows store lengths, widths, support pieces and joint dimensions, in one table that those
// windows and the calculation share. All lengths in mm; bounds inclusive, as ParseNumber checks them.
//
// The calculation refuses a structure holding a value outside these ranges before anything is
// computed (FirstGeometryIssue); the project file reads such values unchanged, so a damaged file
// still opens and can be mended in the windows.
//
// One addition to what the windows check: the first and the last span must be at least
// kEndSpanRange.min long. The spans window lets them go down to 0, but a span of 0 puts two
// supports at one point, and the support checks then credit the reaction to the wrong support.

#include <optional>

namespace kirvos {

class JanneVektori;
class TukiVektori;

struct LengthRange {
    double min;
    double max;

    // Whether value lies in [min, max] (never for NaN).
    bool Contains(double value) const { return value >= min && value <= max; }
};

// A span between two others (and every span added at the right end).
inline constexpr LengthRange kInnerSpanRange{50.0, 50000.0};
// The first or the last span (a single span is both).
inline constexpr LengthRange kEndSpanRange{1.0, 50000.0};
// A cantilever: 0 (none) or within this range.
inline constexpr LengthRange kCantileverRange{25.0, 50000.0};
// Support width.
inline constexpr LengthRange kSupportWidthRange{50.0, 999.0};
// Length of a long support piece (support piece type 2).
inline constexpr LengthRange kLongPieceRange{400.0, 6000.0};
// Support piece types 0 none, 1 short, 2 long; support joint types 0 to 8; span joint types 0 to 3.
inline constexpr int kMaxSupportPieceType = 2;
inline constexpr int kMaxSupportJointType = 8;
inline constexpr int kMaxSpanJointType = 3;
// Span joints: the length of a joint (P2 of types 1 and 2, P3 of type 3), and its distances from the
// supports (P1, and P2 of type 3), which are at least half the joint's length.
inline constexpr LengthRange kSpanJointLengthRange{50.0, 400.0};
inline constexpr double kMaxSpanJointDistance = 2400.0;

// The range of joint parameter P(parameter) (1 to 3) of a support joint type; fraction: the
// parameter is a share of the span beside the support, not mm. False when the type has no such
// parameter.
bool SupportJointParameterRange(int type, int parameter, LengthRange& range, bool& fraction);

// The range of parameter P(parameter) of a span joint type with parameters p (P1 to P3): the
// distances' lower bound is half the joint's length. False when the type has no such parameter.
bool SpanJointParameterRange(int type, int parameter, const double (&p)[3], LengthRange& range);

// What a structure holds that the windows could never store.
enum class GeometryIssueKind {
    NoSpan,                 // fewer than three span records (no span between the cantilevers)
    SupportCount,           // not one support fewer than span records
    SpanLength,             // index: span record
    CantileverLength,       // index: 0 left, the last span record right
    SupportWidth,           // index: support
    PieceType,              // index: support
    PieceLength,            // index: support
    SupportJointType,       // index: support
    SupportJointParameter,  // index: support; parameter 1 to 3
    SpanJointType,          // index: span record
    SpanJointParameter,     // index: span record; parameter 1 to 3
    SpanJointFit,           // index: span record: the joint reaches beyond its span
};

struct GeometryIssue {
    GeometryIssueKind kind = GeometryIssueKind::NoSpan;
    int index = 0;
    int parameter = 0;
    double value = 0.0;     // the value refused (a type as a number; for SpanJointFit the span's length)
    LengthRange range{0.0, 0.0};  // what is allowed (types: 0 to the largest type)
    bool fraction = false;  // a support joint parameter given as a share of the span
};

// The first value of the spans and supports that the windows could never store, in table order:
// the table sizes, then span by span (length, span joint), then support by support (width, piece,
// joint). None when the structure is admissible.
std::optional<GeometryIssue> FirstGeometryIssue(const JanneVektori& spans, const TukiVektori& supports);

}  // namespace kirvos
