// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strip as its drawings show it: the structure picture and the drawing file lay out the sheet
// bands, the overlaps at supports and span joints and the dimension line alike. Positions along the
// sheeting are in mm; heights across it are fractions of a vertical unit that each drawing chooses
// (the picture the total length, so that it keeps its proportions at any size).

#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

// Sheet bands by layer: the thin band of support pieces and of sheets after a two-zone joint
// (layer 1), then the two alternating layers of the sheet lengths (2 and 3), so overlaps show.
constexpr double kStripThinBand = 0.005;
constexpr double kStripBandGap = 0.004;
constexpr double kStripBand = 0.02;
// The dimension line's level and its ticks' size (also the offset of its texts).
constexpr double kStripDimensionLevel = -0.06;
constexpr double kStripTick = 0.005;

// Layer 1 to 3 of a sheet part: its position code, clamped.
int StripLayer(int positionCode);
double StripBandBottom(int layer);
double StripBandHeight(int layer);

// Overlap lengths beside support k (mm), left and right of it, by its joint type; 0 where none.
struct SupportOverlap {
    double left = 0.0;
    double right = 0.0;
};
SupportOverlap SupportOverlapLengths(const KAIKKI_data& model, int support);

// A joint of sheets within a span (mm): where it lies, its overlap, and its distance from the span
// end it is given from (at `from`).
struct SpanJointMark {
    double x = 0.0;
    double overlap = 0.0;
    double distance = 0.0;
    double from = 0.0;
};
// Every span joint with a position and an overlap above 0, from the left.
std::vector<SpanJointMark> SpanJointMarks(const KAIKKI_data& model);

// The ticks of the dimension line (mm): its ends and every support.
std::vector<double> DimensionPoints(const KAIKKI_data& model);
// The texts of the dimension line: every span's length above the line at its middle and its index
// "(j)" below it; a cantilever's length beside the line's outer end instead.
enum class DimensionTextPlace { Above, Below, BeforeStart, AfterEnd };
struct DimensionText {
    double x = 0.0;  // the span's middle, or the line's end
    DimensionTextPlace place = DimensionTextPlace::Above;
    std::string text;
};
std::vector<DimensionText> DimensionTexts(const KAIKKI_data& model);

}  // namespace kirvos
