// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/comparison_texts.h"

#include "design/product_comparison.h"
#include "project/connection_result_vector.h"
#include "report/check_names.h"

namespace kirvos {

namespace {

// The sheet check texts carry the padding of their table column.
std::string Trimmed(const std::string& text) {
    // Only spaces are stripped, at both ends. A text of only spaces becomes empty. Once first is
    // found, find_last_not_of also finds a character, so the length cannot underflow.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ComparisonGoverning(const KAIKKI_data& model, int source, const ProductComparisonRow& row) {
    if (row.Status != kDesignComplete) return {};
    // The sheet check is used when the fasteners do not govern or the row names no fastener
    // record.
    if (!row.FastenerGoverns() || row.FastenerRecord < 0) return Trimmed(row.SheetCheck);
    CheckPlace place;
    place.X = row.FastenerX;
    switch (row.FastenerType) {
    case LiitosTulosVektori::kSupportPlace:
        place.Kind = CheckPlaceKind::Support;
        place.Support = row.FastenerPlace;
        break;
    case LiitosTulosVektori::kJointPlace: place.Kind = CheckPlaceKind::Joint; break;
    case LiitosTulosVektori::kSeamPlace:
        place.Kind = CheckPlaceKind::SideLap;
        place.Part = row.FastenerPlace;
        break;
    default: break;
    }
    std::string text = Trimmed(ConnectionCheckText(model, source, row.FastenerType, row.FastenerCheck));
    const std::string where = PlaceText(model, source, place);
    // The place follows the check in parentheses. Without a check text, the place stands alone.
    if (!where.empty()) text += (text.empty() ? "" : " (") + where + (text.empty() ? "" : ")");
    return text;
}

std::string ComparisonThicknesses(const ProductComparisonRow& row) {
    bool same = true;
    // Thicknesses count as the same when their Line values match. The text shown is the Name of
    // the first thickness.
    for (const ComparedThickness& t : row.Thicknesses) same = same && t.Line == row.Thicknesses.front().Line;
    if (row.Thicknesses.empty()) return {};
    if (same) return row.Thicknesses.front().Name;
    std::string text;
    for (const ComparedThickness& t : row.Thicknesses) text += (text.empty() ? "" : " / ") + t.Name;
    return text;
}

}  // namespace kirvos
