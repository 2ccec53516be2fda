// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the order list, shared by its report section and its CSV: the numbered texts of
// group 251 (and the place names of the checks table) in the language of the chosen source.

#include <string>

#include "design/order_list.h"

namespace kirvos {

class KAIKKI_data;

// Texts of group 251.
enum OrderListText {
    kOrderHeading = 1,
    kOrderProfile,
    kOrderCoveredWidth,
    kOrderNoWidth,
    kOrderSideBySide,
    kOrderCoveredArea,
    kOrderSheets,
    kOrderPartColumn,
    kOrderThicknessColumn,
    kOrderLayersColumn,
    kOrderLengthColumn,
    kOrderSheetMassColumn,
    kOrderSheetsColumn,
    kOrderMassColumn,
    kOrderSupportPiece,
    kOrderByThickness,
    kOrderTotal,
    kOrderFasteners,
    kOrderPlaceColumn,
    kOrderFastenerColumn,
    kOrderPerPlaceColumn,
    kOrderQuantityColumn,
    kOrderPerRib,
    kOrderSpacing,
    kOrderOneDoubledRib,
    kOrderDoubledRibs,
    kOrderTotalLengthColumn,
    kOrderCoverWidth,
    kOrderNotChosen,
};

class OrderListWords {
public:
    // source 1 user-interface texts, otherwise report texts.
    OrderListWords(const KAIKKI_data& model, int source) : m_(model), source_(source) {}

    std::string T(int n) const;
    std::string Profile(int language) const;
    // "1", "3 support piece C", "support piece C" (a short piece carries no number of its own).
    std::string Part(const OrderItem& item) const;
    std::string Thickness(const OrderItem& item) const;
    // Sheets one over another: "1", "2", "1 + 2 doubled ribs".
    std::string Layers(const OrderItem& item) const;
    std::string Place(const FastenerPlace& place) const;
    std::string FastenerName(int record) const;
    // "2 pcs/rib", "spacing 500 mm".
    std::string PerPlace(const FastenerPlace& place) const;

private:
    const KAIKKI_data& m_;
    int source_;
};

}  // namespace kirvos
