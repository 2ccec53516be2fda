// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/geometry_ranges.h"

#include "project/span_vector.h"
#include "project/support_vector.h"

namespace kirvos {

namespace {

// Record fields of spans and supports (span_vector.h, support_vector.h).
constexpr int kLength = 0;       // span real
constexpr int kWidth = 0;        // support real
constexpr int kPieceLength = 1;  // support real
constexpr int kPieceType = 0;    // support integer
constexpr int kJointType = 1;    // integer of both
constexpr int kFirstParameter = 2;  // reals 2 to 4: P1 to P3

// Support joint types 2 to 4 give their parameters as a share of the span, 2 % to 90 %, not in mm;
// SupportJointParameterRange flags this with fraction.
constexpr LengthRange kJointShare{0.02, 0.9};           // support joint types 2 to 4, share of the span
constexpr LengthRange kOverlapOverSupport{50.0, 400.0}; // support joint type 1
constexpr LengthRange kOverlapLength{150.0, 10000.0};   // support joint types 5, 7 and 8
constexpr LengthRange kJointPlate{295.0, 10000.0};      // support joint type 6, plate length
constexpr LengthRange kJointPlateGap{10.0, 50.0};       // support joint type 6, P2

// Reals 2, 3 and 4 of a span or support record are P1 to P3, so p[0] holds P1.
void Parameters(const DOFvektori& table, int record, double (&p)[3]) {
    for (int i = 0; i < 3; ++i) p[i] = table.Real(record, kFirstParameter + i);
}

// A type code outside 0..max: an issue with the code as its value.
std::optional<GeometryIssue> TypeIssue(GeometryIssueKind kind, int index, int type, int max) {
    // Negative codes and codes above max both fail. With max 8, type 9 gives an issue with value 9
    // and range [0, 8].
    if (type >= 0 && type <= max) return std::nullopt;
    GeometryIssue issue;
    issue.kind = kind;
    issue.index = index;
    issue.value = type;
    issue.range = {0.0, static_cast<double>(max)};
    return issue;
}

std::optional<GeometryIssue> SpanIssue(const JanneVektori& spans, int i) {
    const int last = spans.Count() - 1;
    const double length = spans.Real(i, kLength);
    GeometryIssue issue;
    issue.index = i;
    issue.value = length;
    // The first and last records are the cantilevers. Length 0 means no cantilever and is
    // accepted.
    if (i == 0 || i == last) {
        if (length == 0.0 || kCantileverRange.Contains(length)) return std::nullopt;
        issue.kind = GeometryIssueKind::CantileverLength;
        issue.range = kCantileverRange;
        return issue;
    }
    // The spans next to the cantilevers are end spans with their own range. With 5 records,
    // indices 1 and 3 are end spans and 2 is inner; with 3 records, index 1 is an end span.
    const LengthRange range = (i == 1 || i == last - 1) ? kEndSpanRange : kInnerSpanRange;
    if (!range.Contains(length)) {
        issue.kind = GeometryIssueKind::SpanLength;
        issue.range = range;
        return issue;
    }

    // The joint type is checked only once the length has passed, so a bad length hides a bad type.
    const int type = spans.Int(i, kJointType);
    if (auto bad = TypeIssue(GeometryIssueKind::SpanJointType, i, type, kMaxSpanJointType)) return bad;
    if (type == 0) return std::nullopt;
    double p[3];
    Parameters(spans, i, p);
    // The joint's length first: the distances' lower bound is half of it.
    const int lengthParameter = type == 3 ? 3 : 2;
    const int order[3] = {lengthParameter, 1, type == 3 ? 2 : 0};
    for (int parameter : order) {
        LengthRange allowed{};
        // A parameter without a range for this type is not checked.
        if (parameter == 0 || !SpanJointParameterRange(type, parameter, p, allowed)) continue;
        if (allowed.Contains(p[parameter - 1])) continue;
        issue.kind = GeometryIssueKind::SpanJointParameter;
        issue.parameter = parameter;
        issue.value = p[parameter - 1];
        issue.range = allowed;
        return issue;
    }
    // The joint must lie inside its span: one joint of length P2 centred P1 from a support, or two
    // joints of length P3 that do not meet.
    const double reach = type == 3 ? p[0] + p[1] + p[2] : p[0] + p[1] / 2.0;
    if (reach < length) return std::nullopt;
    issue.kind = GeometryIssueKind::SpanJointFit;
    issue.value = length;
    // The reported value is the span length, not the reach.
    issue.range = {0.0, length};
    return issue;
}

std::optional<GeometryIssue> SupportIssue(const TukiVektori& supports, int k) {
    GeometryIssue issue;
    issue.index = k;
    const double width = supports.Real(k, kWidth);
    // A bad width ends the check of this support before its piece and joint.
    if (!kSupportWidthRange.Contains(width)) {
        issue.kind = GeometryIssueKind::SupportWidth;
        issue.value = width;
        issue.range = kSupportWidthRange;
        return issue;
    }
    const int piece = supports.Int(k, kPieceType);
    if (auto bad = TypeIssue(GeometryIssueKind::PieceType, k, piece, kMaxSupportPieceType)) return bad;
    // The piece length is checked only for piece type 2.
    if (piece == 2 && !kLongPieceRange.Contains(supports.Real(k, kPieceLength))) {
        issue.kind = GeometryIssueKind::PieceLength;
        issue.value = supports.Real(k, kPieceLength);
        issue.range = kLongPieceRange;
        return issue;
    }
    const int type = supports.Int(k, kJointType);
    if (auto bad = TypeIssue(GeometryIssueKind::SupportJointType, k, type, kMaxSupportJointType)) return bad;
    double p[3];
    Parameters(supports, k, p);
    // P1, P2 and P3 are checked in order, and the first outside its range is reported. fraction
    // tells whether that range is a share of the span.
    for (int parameter = 1; parameter <= 3; ++parameter) {
        LengthRange allowed{};
        bool fraction = false;
        if (!SupportJointParameterRange(type, parameter, allowed, fraction)) continue;
        if (allowed.Contains(p[parameter - 1])) continue;
        issue.kind = GeometryIssueKind::SupportJointParameter;
        issue.parameter = parameter;
        issue.value = p[parameter - 1];
        issue.range = allowed;
        issue.fraction = fraction;
        return issue;
    }
    return std::nullopt;
}

}  // namespace

// fraction is cleared first, so it is false on every path that does not set it. range may be
// written even when false is returned, as for type 1 with parameter 2, so it holds only on true.
bool SupportJointParameterRange(int type, int parameter, LengthRange& range, bool& fraction) {
    fraction = false;
    switch (type) {
        case 1:
            range = kOverlapOverSupport;
            return parameter == 1;
        case 2:
        case 3:
            range = kJointShare;
            fraction = true;
            return parameter == 1;
        case 4:
            range = kJointShare;
            fraction = true;
            return parameter == 1 || parameter == 2;
        case 5:
            range = kOverlapLength;
            return parameter == 1 || parameter == 2;
        case 6:
            // P1 is the plate length and P2 the gap. For P3 a range is set, but false is returned.
            range = parameter == 1 ? kJointPlate : kJointPlateGap;
            return parameter == 1 || parameter == 2;
        case 7:
        case 8:
            range = kOverlapLength;
            return parameter == 1;
        default:
            return false;
    }
}

bool SpanJointParameterRange(int type, int parameter, const double (&p)[3], LengthRange& range) {
    // Type 0 (no joint), types above the maximum and parameters outside 1 to 3 have no range.
    if (type < 1 || type > kMaxSpanJointType || parameter < 1 || parameter > 3) return false;
    const int lengthParameter = type == 3 ? 3 : 2;
    if (parameter == lengthParameter) {
        range = kSpanJointLengthRange;
        return true;
    }
    if (parameter == 1 || (type == 3 && parameter == 2)) {
        // A distance is at least half the joint length, so a joint centred there does not reach
        // past the support. P2 = 400 makes the lower bound of P1 equal to 200.
        range = {p[lengthParameter - 1] / 2.0, kMaxSpanJointDistance};
        return true;
    }
    // Only P3 of a type other than 3 comes here.
    return false;
}

std::optional<GeometryIssue> FirstGeometryIssue(const JanneVektori& spans, const TukiVektori& supports) {
    GeometryIssue issue;
    // Fewer than three records cannot hold two cantilevers and a span. The value is the count
    // found; range keeps its default.
    if (spans.Count() < 3) {
        issue.kind = GeometryIssueKind::NoSpan;
        issue.value = spans.Count();
        return issue;
    }
    // One support lies between each two neighbouring records, so 5 span records need 4 supports.
    // That count is given as both bounds.
    if (supports.Count() != spans.Count() - 1) {
        issue.kind = GeometryIssueKind::SupportCount;
        issue.value = supports.Count();
        issue.range = {static_cast<double>(spans.Count() - 1), static_cast<double>(spans.Count() - 1)};
        return issue;
    }
    // Every span is checked before any support, and only the first issue found is returned.
    for (int i = 0; i < spans.Count(); ++i) {
        if (auto bad = SpanIssue(spans, i)) return bad;
    }
    for (int k = 0; k < supports.Count(); ++k) {
        if (auto bad = SupportIssue(supports, k)) return bad;
    }
    return std::nullopt;
}

}  // namespace kirvos
