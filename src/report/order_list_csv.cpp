// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/order_list_csv.h"

#include "design/order_list.h"
#include "project/project_model.h"
#include "records/number_format.h"
#include "report/csv_text.h"
#include "report/order_list_texts.h"

namespace kirvos {

// Returns an empty string unless ResultsValid is exactly 1. Otherwise it builds the order list
// from the model once and writes every table from that one list, so the tables agree with each
// other.
std::string OrderListCsv(const KAIKKI_data& model, int source, int language) {
    if (model.ResultsValid != 1) return {};
    const OrderList list = BuildOrderList(model);
    const OrderListWords words(model, source);
    auto T = [&](int n) { return words.T(n); };
    // Quantities are written only when the list is counted. Otherwise the cell stays empty, so
    // each row keeps the same number of cells as its header.
    auto count = [&](long long n) { return list.Counted() ? FormatInt(n) : std::string(); };
    // Masses to the tenth of a kilogram; an unknown mass is left empty.
    auto mass = [](double kg) { return kg > 0.0 ? FormatReal(kg, 1) : std::string(); };

    std::string out;
    CsvLine(out, {T(kOrderHeading)});
    CsvLine(out, {T(kOrderProfile), words.Profile(language)});
    // A cover width of zero or less leaves the value cell empty rather than writing 0.
    CsvLine(out, {T(kOrderCoverWidth) + " [mm]", list.CoverWidth > 0.0 ? FormatReal(list.CoverWidth, 0) : ""});
    if (list.Counted()) {
        CsvLine(out, {T(kOrderCoveredWidth) + " [mm]", FormatReal(list.CoveredWidth, 0)});
        CsvLine(out, {T(kOrderSideBySide), FormatInt(list.SheetsSideBySide)});
        CsvLine(out, {T(kOrderCoveredArea) + " [m2]", FormatReal(list.CoveredArea, 2)});
    } else {
        CsvLine(out, {T(kOrderNoWidth)});
    }

    out += "\r\n";
    CsvLine(out, {T(kOrderPartColumn), T(kOrderThicknessColumn), T(kOrderLayersColumn), T(kOrderLengthColumn),
                  T(kOrderSheetMassColumn), T(kOrderSheetsColumn), T(kOrderMassColumn)});
    for (const OrderItem& item : list.Items) {
        // Each row has seven cells in the header's order. The cut length is rounded to whole
        // millimetres, and the row mass is left empty when the list is not counted.
        CsvLine(out, {words.Part(item), words.Thickness(item), words.Layers(item), FormatReal(item.CutLength, 0),
                      mass(item.MassPerSheet), count(item.Sheets), list.Counted() ? mass(item.Mass) : ""});
    }

    if (list.Counted() && !list.Thicknesses.empty()) {
        out += "\r\n";
        CsvLine(out, {T(kOrderThicknessColumn), T(kOrderSheetsColumn), T(kOrderTotalLengthColumn),
                      T(kOrderMassColumn)});
        // These running sums feed the total row. Lengths come in millimetres and are written in
        // metres, e.g. 12500 mm gives 12.50.
        int sheets = 0;
        double length = 0.0;
        for (const ThicknessTotal& t : list.Thicknesses) {
            CsvLine(out, {t.Thickness, FormatInt(t.Sheets), FormatReal(t.Length * 0.001, 2), mass(t.Mass)});
            sheets += t.Sheets;
            length += t.Length;
        }
        // The total mass comes from the list's own TotalMass and is not summed from the rows,
        // while sheets and length are the sums built above.
        CsvLine(out, {T(kOrderTotal), FormatInt(sheets), FormatReal(length * 0.001, 2), mass(list.TotalMass)});
    }

    if (!list.Fasteners.empty()) {
        out += "\r\n";
        CsvLine(out, {T(kOrderPlaceColumn), T(kOrderFastenerColumn), T(kOrderPerPlaceColumn), T(kOrderQuantityColumn)});
        for (const FastenerPlace& place : list.Fasteners) {
            CsvLine(out, {words.Place(place), words.FastenerName(place.Fastener), words.PerPlace(place),
                          count(place.Quantity)});
        }
        // Each fastener type gets one total row, with its per-place cell left empty.
        for (const FastenerTotal& total : list.FastenerTotals)
            CsvLine(out, {T(kOrderTotal), words.FastenerName(total.Fastener), "", FormatInt(total.Quantity)});
    }
    return out;
}

}  // namespace kirvos
