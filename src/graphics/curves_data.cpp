// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/curves_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/sheet_properties.h"
#include "project/project_model.h"
#include "records/number_format.h"
#include "report/report_options.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

// Extreme values closer to 0 than this (plotted units) get no label.
constexpr double kLabelThreshold = 0.005;

// Which envelope table to read, which two of its reals hold the smallest and largest value, and
// the factor that turns them into the plotted unit.
struct Envelope {
    const VerhoKayratVektori* table;
    int minField;
    int maxField;
    double factor;  // to the plotted unit
};

// Moment and deflection read reals 1 and 2 and shear reads 3 and 4. Reaction reads the ultimate
// envelope with factor 0, so every value it yields is 0 and none of its extremes passes the label
// threshold.
Envelope EnvelopeOf(const KAIKKI_data& model, int quantity) {
    switch (quantity) {
    case kDeflectionCurve: return {&model.ServiceEnvelope, 1, 2, 1.0};  // mm
    case kShearCurve: return {&model.UltimateEnvelope, 3, 4, 0.001};    // N/m -> kN/m
    case kReactionCurve: return {&model.UltimateEnvelope, 1, 2, 0.0};
    default: return {&model.UltimateEnvelope, 1, 2, 1e-6};  // N*mm/m -> kNm/m
    }
}

// Extent of the part's analysis elements: smallest start and largest end.
bool PartExtent(const KAIKKI_data& model, int part, double& start, double& end) {
    const ElementtiVektori& elements = model.Elements;
    start = std::numeric_limits<double>::max();
    end = std::numeric_limits<double>::lowest();
    // A part with no elements leaves start at the largest double and end at the lowest, so the
    // check below returns false.
    for (int e = 0; e < elements.Count(); ++e) {
        if (elements.Int(e, ElementtiVektori::kPart) != part) continue;
        start = std::min(start, elements.Real(e, ElementtiVektori::kStart));
        end = std::max(end, elements.Real(e, ElementtiVektori::kEnd));
    }
    return start <= end;
}

// Lays the spans end to end from x = 0 and gives each its allowed deflection f as a flat segment
// at -f and +f. For example, spans of 3000 and 4000 mm give segments over 0..3000 and 3000..7000.
// The first and last spans are passed as end spans.
void AddLimitLines(const KAIKKI_data& model, CurvesData& data) {
    double worst = 0.0;
    const PiirtoOsatVektori& parts = model.SheetParts;
    for (int i = 0; i < parts.Count(); ++i) worst = std::max(worst, parts.Real(i, PiirtoOsatVektori::kDeflectionUse));
    // Written as a negated comparison so that a NaN utilisation, like one of 100 % or less, adds
    // no lines.
    if (!(worst > 100.0)) return;
    const JanneVektori& spans = model.Spans;
    const int last = spans.Count() - 1;
    double start = 0.0;
    for (int j = 0; j <= last; ++j) {
        const double length = spans.Real(j, 0);
        const double end = start + length;
        // A span without a limit (no check) gets no line.
        const double f = length > 0.0 ? DeflectionLimit(model, length, j == 0 || j == last) : 0.0;
        if (f > 0.0) {
            data.limitLower.push_back({start, -f});
            data.limitLower.push_back({end, -f});
            data.limitUpper.push_back({start, f});
            data.limitUpper.push_back({end, f});
        }
        // Advances even for a span with no line, so later spans keep their true positions.
        start = end;
    }
}

}  // namespace

std::string CurveValue(double value, char decimalMark) {
    std::string text = FormatReal(value, 2);
    // A small negative value such as -0.004 rounds to "-0.00"; it is shown without the sign.
    if (text == "-0.00") text = "0.00";
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = decimalMark;
    return text;
}

CurvesData BuildCurvesData(const KAIKKI_data& model, int quantity, int partNumber, int textSource) {
    // Clamped before use because titleText below is indexed by quantity.
    if (quantity < kMomentCurve || quantity > kReactionCurve) quantity = kMomentCurve;
    CurvesData data;
    data.quantity = quantity;
    data.inverted = quantity != kDeflectionCurve;
    data.decimalMark = DecimalMarkOf(model.Texts, textSource);
    const int titleText[4] = {1, 2, 3, 6};
    data.axisTitle = SectionText(model.Texts, textSource, 483, titleText[quantity]);

    const JanneVektori& spans = model.Spans;
    data.length = spans.TotalLength();
    // The sheeting runs at y = 0 from 0 to the total span length; the supports sit on it.
    data.sheeting = {{0.0, 0.0}, {data.length, 0.0}};
    for (int i = 0; i < spans.SupportCount(); ++i) {
        data.supports.push_back({spans.SupportPosition(i), 0.0, std::string(SupportLetter(i))});
    }
    // Without valid results only the sheeting, the supports and the no-results title are filled;
    // no envelope is read.
    if (model.ResultsValid != 1) {
        data.title = SectionText(model.Texts, textSource, 483, 5);
        return data;
    }

    if (quantity == kDeflectionCurve) {
        AddLimitLines(model, data);
        if (!data.limitLower.empty()) data.limitLabel = SectionText(model.Texts, textSource, 483, 4);
    }

    const Envelope envelope = EnvelopeOf(model, quantity);
    const VerhoKayratVektori& table = *envelope.table;
    const PiirtoOsatVektori& parts = model.SheetParts;
    // Part numbers of 0 or less are never chosen; a partNumber of 0 or less chooses every positive
    // part.
    auto chosen = [partNumber](int part) { return part > 0 && (partNumber <= 0 || part == partNumber); };
    for (int i = 0; i < parts.Count(); ++i) {
        const int part = parts.Int(i, PiirtoOsatVektori::kNumber);
        if (!chosen(part)) continue;
        double start = 0.0;
        double end = 0.0;
        if (!PartExtent(model, part, start, end)) continue;
        PartCurves curves;
        curves.part = part;
        curves.hatch.push_back({start, 0.0});
        curves.upper.push_back({start, 0.0});
        for (int r = 0; r < table.Count(); ++r) {
            if (table.Int(r, VerhoKayratVektori::kPart) != part) continue;
            const double x = table.Real(r, VerhoKayratVektori::kX);
            const double low = table.Real(r, envelope.minField) * envelope.factor;
            const double high = table.Real(r, envelope.maxField) * envelope.factor;
            // For a row at x = 1000 with low -2 and high 3, the hatch gains (1000, -2), (1000, 3),
            // (1000, -2) and the upper curve gains (1000, 3).
            curves.hatch.push_back({x, low});
            curves.hatch.push_back({x, high});
            curves.hatch.push_back({x, low});
            curves.upper.push_back({x, high});
        }
        curves.hatch.push_back({end, 0.0});
        curves.upper.push_back({end, 0.0});
        data.parts.push_back(std::move(curves));
    }

    // The extremes of every span over the chosen parts.
    for (int j = 0; j < spans.Count(); ++j) {
        bool any = false;
        // Starting at the extreme doubles makes the first matching row replace both points.
        CurvePoint low{0.0, std::numeric_limits<double>::max()};
        CurvePoint high{0.0, std::numeric_limits<double>::lowest()};
        for (int r = 0; r < table.Count(); ++r) {
            if (table.Int(r, VerhoKayratVektori::kSpan) != j || !chosen(table.Int(r, VerhoKayratVektori::kPart)))
                continue;
            any = true;
            const double x = table.Real(r, VerhoKayratVektori::kX);
            const double a = table.Real(r, envelope.minField) * envelope.factor;
            const double b = table.Real(r, envelope.maxField) * envelope.factor;
            if (a < low.y) low = {x, a};
            if (b > high.y) high = {x, b};
        }
        // A span with no row of a chosen part gets no extremes.
        if (!any) continue;
        // The smallest and the largest value are labelled separately, each only when it lies more
        // than the threshold away from 0.
        if (std::fabs(low.y) > kLabelThreshold) data.extremes.push_back({low.x, low.y, CurveValue(low.y, data.decimalMark)});
        if (std::fabs(high.y) > kLabelThreshold) data.extremes.push_back({high.x, high.y, CurveValue(high.y, data.decimalMark)});
    }
    return data;
}

}  // namespace kirvos
