// SPDX-License-Identifier: GPL-3.0-or-later
// The order list of the report: the profile and the area covered, the sheets to order with their
// thickness, layers, cut length and mass, the mass by thickness and the fasteners by place. Shown
// after a calculation; without the covered width the counts are left out and a line says why.
#include "design/order_list.h"
#include "project/project_model.h"
#include "report/order_list_texts.h"
#include "report/report_sections.h"
#include "report/section_writer.h"

namespace kirvos {

namespace {

// Shown in a cell whose value is unknown (a sheet mass of zero or less) or not counted (a fastener
// quantity without the covered width).
constexpr const char* kNone = "--";

class OrderListWriter {
public:
    // Members are initialised in declaration order, so words_ and w_ exist before list_ is built.
    // The seven tab stops place the columns of the basis and sheet lines.
    OrderListWriter(const KAIKKI_data& p, RichTextTarget& target, const ReportOptions& options)
        : p_(p), o_(options), words_(p, options.TextSource),
          w_(target, p.Texts, options.TextSource, {120, 180, 270, 340, 410, 460, 530}),
          list_(BuildOrderList(p)) {}

    void Write();

private:
    std::string T(int n) const { return words_.T(n); }
    // The top heading is navy only in colour mode 1. Black is set again afterwards so the lines
    // that follow are not coloured.
    void Heading(const std::string& text) {
        w_.Target().SetColour(o_.ColourMode == 1 ? TextColour::Navy : TextColour::Black);
        w_.Heading(text, 1);
        w_.Target().SetColour(TextColour::Black);
    }
    void WriteBasis();
    void WriteSheets();
    void WriteThicknesses();
    void WriteFasteners();

    // p_ and o_ are references, so the writer must not outlive the model and options it is given.
    // This holds for the temporary created in WriteOrderList.
    const KAIKKI_data& p_;
    const ReportOptions& o_;
    OrderListWords words_;
    SectionWriter w_;
    OrderList list_;
};

// Without a counted list, only the profile, the cover width (if above zero) and the no-width line
// are written. The early return skips the covered width, the sheets side by side and the area.
void OrderListWriter::WriteBasis() {
    w_.Line(FormatText("%s\t%s", {T(kOrderProfile), words_.Profile(o_.LanguageNumber)}));
    if (list_.CoverWidth > 0.0) w_.Line(FormatText("%s\t%.0f mm", {T(kOrderCoverWidth), list_.CoverWidth}));
    if (!list_.Counted()) {
        w_.Line(T(kOrderNoWidth));
        return;
    }
    w_.Line(FormatText("%s\t%.0f mm", {T(kOrderCoveredWidth), list_.CoveredWidth}));
    w_.Line(FormatText("%s\t%d", {T(kOrderSideBySide), static_cast<long long>(list_.SheetsSideBySide)}));
    w_.Line(FormatText("%s\t%.1f m2", {T(kOrderCoveredArea), list_.CoveredArea}));
}

void OrderListWriter::WriteSheets() {
    w_.Heading(T(kOrderSheets), 2);
    w_.Underlined(FormatText("%s\t%s\t%s\t%s\t%s\t%s\t%s",
                             {T(kOrderPartColumn), T(kOrderThicknessColumn), T(kOrderLayersColumn),
                              T(kOrderLengthColumn), T(kOrderSheetMassColumn), T(kOrderSheetsColumn),
                              T(kOrderMassColumn)}));
    for (const OrderItem& item : list_.Items) {
        std::string line = FormatText("%s\t%s\t%s\t%.0f", {words_.Part(item), words_.Thickness(item),
                                                             words_.Layers(item), item.CutLength});
        // Masses of zero or less print as "--". The sheet count and row mass are appended only
        // when counted, so uncounted rows have five cells under seven headers.
        line += item.MassPerSheet > 0.0 ? FormatText("\t%.1f", {item.MassPerSheet}) : FormatText("\t%s", {kNone});
        if (list_.Counted()) {
            line += FormatText("\t%d", {static_cast<long long>(item.Sheets)});
            line += item.Mass > 0.0 ? FormatText("\t%.1f", {item.Mass}) : FormatText("\t%s", {kNone});
        }
        w_.Line(line);
    }
}

void OrderListWriter::WriteThicknesses() {
    w_.Heading(T(kOrderByThickness), 2);
    w_.Underlined(FormatText("%s\t%s\t%s\t%s", {T(kOrderThicknessColumn), T(kOrderSheetsColumn),
                                                 T(kOrderTotalLengthColumn), T(kOrderMassColumn)}));
    // Sheets and length are summed over the rows for the bold total, and length goes from
    // millimetres to metres, e.g. 8400 mm shows as 8.4. The total mass is the list's TotalMass,
    // not a sum of the rows.
    int sheets = 0;
    double length = 0.0;
    for (const ThicknessTotal& t : list_.Thicknesses) {
        w_.Line(FormatText("%s\t%d\t%.1f\t%.1f",
                           {t.Thickness, static_cast<long long>(t.Sheets), t.Length * 0.001, t.Mass}));
        sheets += t.Sheets;
        length += t.Length;
    }
    w_.Bold(FormatText("%s\t%d\t%.1f\t%.1f",
                       {T(kOrderTotal), static_cast<long long>(sheets), length * 0.001, list_.TotalMass}));
}

void OrderListWriter::WriteFasteners() {
    // Places are named in words ("Side lap of part 12"): a wider first column.
    w_.Target().SetTabStops({150, 260, 380, 440, 480, 500, 530});
    w_.Heading(T(kOrderFasteners), 2);
    w_.Underlined(FormatText("%s\t%s\t%s\t%s", {T(kOrderPlaceColumn), T(kOrderFastenerColumn),
                                                   T(kOrderPerPlaceColumn), T(kOrderQuantityColumn)}));
    for (const FastenerPlace& place : list_.Fasteners) {
        std::string line = FormatText("%s\t%s\t%s", {words_.Place(place), words_.FastenerName(place.Fastener),
                                                       words_.PerPlace(place)});
        // Quantities print as "--" when the list is not counted, where the CSV leaves the cell
        // empty instead.
        line += list_.Counted() ? FormatText("\t%d", {static_cast<long long>(place.Quantity)})
                                : FormatText("\t%s", {kNone});
        w_.Line(line);
    }
    for (const FastenerTotal& total : list_.FastenerTotals) {
        // The doubled tab leaves the per-place column empty in each fastener total row.
        w_.Bold(FormatText("%s\t%s\t\t%d", {T(kOrderTotal), words_.FastenerName(total.Fastener),
                                              static_cast<long long>(total.Quantity)}));
    }
}

void OrderListWriter::Write() {
    // What to order follows from a complete design: thicknesses chosen, fasteners checked.
    if (p_.ResultsValid != 1 || list_.Items.empty()) return;
    // The blocks come in a fixed order: heading, basis, then sheets. The thickness and fastener
    // tables follow only when they have content, and each block ends with a blank line.
    Heading(T(kOrderHeading));
    w_.Blank();
    WriteBasis();
    w_.Blank();
    WriteSheets();
    w_.Blank();
    // The thickness totals need counted sheets, so they are left out without the covered width.
    if (list_.Counted() && !list_.Thicknesses.empty()) {
        WriteThicknesses();
        w_.Blank();
    }
    if (!list_.Fasteners.empty()) {
        WriteFasteners();
        w_.Blank();
    }
}

}  // namespace

// A null project or target writes nothing.
void WriteOrderList(const KAIKKI_data* project, RichTextTarget* target, const ReportOptions& options) {
    if (!project || !target) return;
    OrderListWriter(*project, *target, options).Write();
}

}  // namespace kirvos
