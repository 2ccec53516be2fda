// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the curves show, read from the last calculation's envelopes: the sheeting line, the supports
// with their letters, the envelope band of every chosen sheet part, the extreme value of every span
// and, for deflection, the allowed deflection of every span when some part exceeds it. Plain values
// in the plotted units (x mm along the sheeting; y kNm/m, kN/m or mm), so the chart, the report and
// the tests read the same thing.

#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

// Quantities plotted.
enum CurveQuantity {
    kMomentCurve = 0,      // bending moment, kNm per metre of width; sagging positive
    kShearCurve = 1,       // shear force, kN per metre of width
    kDeflectionCurve = 2,  // deflection, mm; upward positive
    kReactionCurve = 3,    // support reaction: no envelope of its own, plotted as 0
};

struct CurvePoint {
    double x = 0.0;
    double y = 0.0;
};

struct CurveLabel {
    double x = 0.0;
    double y = 0.0;
    std::string text;
};

struct PartCurves {
    int part = 0;  // sheet part number
    // Zigzag (x, min), (x, max), (x, min) at every envelope point, so that it hatches the band
    // between the two curves and traces the smallest values; closed to 0 at the part's ends.
    std::vector<CurvePoint> hatch;
    // The largest values, closed to 0 at the part's ends.
    std::vector<CurvePoint> upper;
};

struct CurvesData {
    int quantity = kMomentCurve;
    // Moment, shear and reaction are drawn with the value axis reversed, so that sagging moments
    // appear below the sheeting line.
    bool inverted = true;
    std::string axisTitle;  // value axis title (texts of group 483)
    std::string title;      // chart title: the no-results text when the results are not valid
    double length = 0.0;    // T, total length of the span records, mm
    std::vector<CurvePoint> sheeting;
    std::vector<CurveLabel> supports;  // one per support at (x, 0), labelled with its letter
    std::vector<PartCurves> parts;
    std::vector<CurveLabel> extremes;  // smallest and largest value of every span, "0.00"
    char decimalMark = '.';            // of the numbers: the text source's
    // Allowed deflection of every span at -f and +f, each a step line over the spans; empty unless
    // some sheet part's deflection utilisation exceeds 100 %.
    std::vector<CurvePoint> limitLower;
    std::vector<CurvePoint> limitUpper;
    std::string limitLabel;  // label of the first limit line
};

// Builds the curves of quantity (0..3; another value is taken as 0) for one sheet part
// (partNumber > 0) or all of them (0), with texts from the user-interface (textSource 1) or the
// report texts (otherwise).
CurvesData BuildCurvesData(const KAIKKI_data& model, int quantity, int partNumber, int textSource);

// A value with two decimals and the decimal mark (no separator between thousands: "5,000" would
// read as five in a language that writes a decimal comma).
std::string CurveValue(double value, char decimalMark);

}  // namespace kirvos
