// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/order_list_texts.h"

#include "project/project_model.h"
#include "report/check_names.h"
#include "report/report_format.h"
#include "report/report_options.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {
// This is the text group of the order list words; each T(n) looks up text n of this group from the
// chosen source.
constexpr int kGroup = 251;
}  // namespace

std::string OrderListWords::T(int n) const { return SectionText(m_.Texts, source_, kGroup, n); }

std::string OrderListWords::Profile(int language) const {
    return m_.Profiles.DisplayName(m_.Profiles.SelectedProfile, language);
}

std::string OrderListWords::Part(const OrderItem& item) const {
    // A sheet that is not a support piece is named by its part number alone.
    if (!item.SupportPiece) return FormatText("%d", {static_cast<long long>(item.Part)});
    std::string piece = T(kOrderSupportPiece);
    // A negative Support leaves out the letter, and a Part of zero or less leaves out the number.
    // For example, Part 3 with a support gives "3 " followed by the piece label and the letter.
    if (item.Support >= 0) piece += FormatText(" %s", {SupportLetter(item.Support)});
    if (item.Part <= 0) return piece;
    return FormatText("%d %s", {static_cast<long long>(item.Part), piece});
}

std::string OrderListWords::Thickness(const OrderItem& item) const {
    return item.ThicknessLine > 0 && !item.Thickness.empty() ? item.Thickness : T(kOrderNotChosen);
}

std::string OrderListWords::Layers(const OrderItem& item) const {
    // Negative Layers means two full layers and zero means one. One or more means a single layer
    // with that many doubled ribs, e.g. 3 gives "1 + 3" and the plural label.
    if (item.Layers < 0) return "2";
    if (item.Layers == 0) return "1";
    if (item.Layers == 1) return FormatText("1 %s", {T(kOrderOneDoubledRib)});
    return FormatText("1 + %d %s", {static_cast<long long>(item.Layers), T(kOrderDoubledRibs)});
}

std::string OrderListWords::Place(const FastenerPlace& place) const {
    // Any place type other than support or joint is named as a side lap.
    CheckPlace where;
    where.X = place.X;
    where.Support = place.Support;
    where.Part = place.Part;
    where.Kind = place.Type == LiitosTulosVektori::kSupportPlace ? CheckPlaceKind::Support
                 : place.Type == LiitosTulosVektori::kJointPlace ? CheckPlaceKind::Joint
                                                                 : CheckPlaceKind::SideLap;
    return PlaceText(m_, source_, where);
}

std::string OrderListWords::FastenerName(int record) const {
    const char* name = m_.Fasteners.Text(record, 0);
    return name != nullptr ? name : "";
}

std::string OrderListWords::PerPlace(const FastenerPlace& place) const {
    if (place.Type == LiitosTulosVektori::kSeamPlace) {
        // The negated test sends NaN, as well as zero or negative spacing, to "--".
        if (!(place.Spacing > 0.0)) return "--";
        return FormatText("%s %.0f mm", {T(kOrderSpacing), place.Spacing});
    }
    return FormatText("%.0f %s", {place.PerRib, T(kOrderPerRib)});
}

}  // namespace kirvos
