// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tab columns that never run into each other. A report section sets fixed tab stops; a label longer
// than its column would push the text after it to a later stop (so the section's columns no longer
// line up) or, where columns are boxes of fixed width, straight against it ("Steel grade of the
// supportS235"). FitTabStops widens the columns of a section just enough that every cell with more
// text after it ends at least `gap` points before the next column; where the text fits, the
// section's own stops stay.
//
//   RichTextTarget fitted = FitTabStops(section, [](std::string_view text, const RichRun& style) {
//       return SansTextWidth(text, 9.0, style.Bold);
//   }, 6.0);

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/rich_text_target.h"

namespace kirvos {

// Width in points of a piece of UTF-8 text (no tabs) written in the style of run (its text unused).
using TextWidth = std::function<double(std::string_view text, const RichRun& style)>;

// The paragraph's text split at its tabs: cell 0 is the text before the first tab. Each cell keeps
// the runs (styles) its pieces came from.
struct TabCell {
    std::vector<RichRun> Pieces;
    std::string Text() const;
};
std::vector<TabCell> SplitAtTabs(const RichParagraph& paragraph);

// Tab stops a paragraph with n tabs uses: its own, continued every 36 points (a word processor's
// default stop) when it has more tabs than stops.
std::vector<double> StopsForTabs(const std::vector<double>& stops, std::size_t tabs);

// The document with fitted tab stops. Consecutive paragraphs with the same tab stops are one
// section, whose columns are fitted together so that they stay aligned. A column keeps its width
// (stop minus the stop before it) unless some cell of it that has text after it needs more: then
// it becomes that cell's width plus gap, and the stops right of it move along.
RichTextTarget FitTabStops(const RichTextTarget& document, const TextWidth& width, double gap);

// Width in points of UTF-8 text in a sans-serif font of the Helvetica/Arial metrics at the size:
// the published advance widths of the regular face (bold estimated 8 % wider). For the writers
// that cannot measure the reader's font (RTF, HTML); the printed report measures its own.
double SansTextWidth(std::string_view text, double points, bool bold);

}  // namespace kirvos
