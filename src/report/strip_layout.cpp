// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/strip_layout.h"

#include <algorithm>

#include "project/project_model.h"
#include "report/report_format.h"

namespace kirvos {

// Any code below 1 draws on layer 1 and any code above 3 draws on layer 3; for example, code 0
// gives 1 and code 5 gives 3.
int StripLayer(int positionCode) { return std::clamp(positionCode, 1, 3); }

// Bands stack upwards with a gap between them: layer 1 at 0 (height 0.005), layer 2 at 0.005 +
// 0.004 = 0.009 (up to 0.029), layer 3 at 0.005 + 0.008 + 0.02 = 0.033.
double StripBandBottom(int layer) {
    if (layer <= 1) return 0.0;
    if (layer == 2) return kStripThinBand + kStripBandGap;
    return kStripThinBand + 2.0 * kStripBandGap + kStripBand;
}

double StripBandHeight(int layer) { return layer <= 1 ? kStripThinBand : kStripBand; }

// Span record k lies left of support k and record k + 1 lies right of it. Types 1 and 6 split m
// evenly (m = 300 gives 150 and 150). Type 4 takes shares of the spans: a left span of 6000 with m
// = 0.1 gives 600. An unknown type gives 0 on both sides.
SupportOverlap SupportOverlapLengths(const KAIKKI_data& model, int support) {
    const JanneVektori& spans = model.Spans;
    const TukiVektori& supports = model.Supports;
    const double leftSpan = spans.Real(support, 0);
    const double rightSpan = spans.Real(support + 1, 0);
    // Joint values: a length (mm) or a share of the span beside the support.
    const double m = supports.Real(support, 2);
    const double n = supports.Real(support, 3);
    // Where a joint gives no length on one side, the sheets still overlap by 25 mm there.
    constexpr double kLeast = 25.0;
    switch (supports.Int(support, 1)) {
    case 1:
    case 6: return {m / 2.0, m / 2.0};
    case 2: return {leftSpan * m, kLeast};
    case 3: return {kLeast, rightSpan * m};
    case 4: return {leftSpan * m, rightSpan * n};
    case 5: return {m, n};
    case 7: return {m, kLeast};
    case 8: return {kLeast, m};
    default: return {};
    }
}

// start sums the lengths of the records before, so a joint measured within its span moves to the
// sheeting's x. For example, a span starting at 1000, 6000 long, of type 1 with r2 = 1500 and r3 =
// 200, gives a joint at 5500, 1500 from its end at 7000.
std::vector<SpanJointMark> SpanJointMarks(const KAIKKI_data& model) {
    const JanneVektori& spans = model.Spans;
    std::vector<SpanJointMark> marks;
    double start = 0.0;
    for (int i = 0; i < spans.Count(); ++i) {
        const double length = spans.Real(i, 0);
        const double end = start + length;
        const double r2 = spans.Real(i, 2);
        const double r3 = spans.Real(i, 3);
        const double r4 = spans.Real(i, 4);
        // Type 1: one joint r2 from the right end, type 2 r2 from the left end (overlap r3); type 3
        // both, r2 from the left and r3 from the right (overlap r4).
        auto add = [&](double position, double overlap, double distance, double from) {
            // A joint at position 0 or less, or with no overlap, is left out of the marks.
            if (position > 0.0 && overlap > 0.0) marks.push_back({start + position, overlap, distance, from});
        };
        switch (spans.Int(i, 1)) {
        case 1: add(length - r2, r3, r2, end); break;
        case 2: add(r2, r3, r2, start); break;
        case 3:
            add(r2, r4, r2, start);
            add(length - r3, r4, r3, end);
            break;
        default: break;
        }
        start = end;
    }
    return marks;
}

// The points run 0, then every support position in support order, then the total length: two more
// than the supports.
std::vector<double> DimensionPoints(const KAIKKI_data& model) {
    const JanneVektori& spans = model.Spans;
    std::vector<double> points{0.0};
    for (int k = 0; k < spans.SupportCount(); ++k) points.push_back(spans.SupportPosition(k));
    points.push_back(spans.TotalLength());
    return points;
}

// A record is a cantilever only when it is first or last and there are at least two records; a
// single record gets a length above the line and "(0)" below it. For example, lengths 500, 6000
// and 800 give "500" before the start, "6000" above x = 3500 with "(1)" below it, and "800" after
// the end.
std::vector<DimensionText> DimensionTexts(const KAIKKI_data& model) {
    const JanneVektori& spans = model.Spans;
    const int records = spans.Count();
    std::vector<DimensionText> texts;
    double start = 0.0;
    for (int j = 0; j < records; ++j) {
        const double length = spans.Real(j, 0);
        const double end = start + length;
        if (length > 0.0) {
            const std::string text = FormatText("%.0f", {length});
            const bool cantilever = records > 1 && (j == 0 || j == records - 1);
            if (cantilever && j == 0) {
                texts.push_back({0.0, DimensionTextPlace::BeforeStart, text});
            } else if (cantilever) {
                texts.push_back({spans.TotalLength(), DimensionTextPlace::AfterEnd, text});
            } else {
                texts.push_back({(start + end) / 2.0, DimensionTextPlace::Above, text});
                texts.push_back({(start + end) / 2.0, DimensionTextPlace::Below,
                                 FormatText("(%d)", {static_cast<long long>(j)})});
            }
        }
        // start advances for skipped zero-length records too, which keeps the middles of later
        // spans in place.
        start = end;
    }
    return texts;
}

}  // namespace kirvos
