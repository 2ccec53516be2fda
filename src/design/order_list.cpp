// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/order_list.h"

#include <algorithm>
#include <cmath>

#include "design/lap_fasteners.h"
#include "design/sheet_properties.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

using Parts = PiirtoOsatVektori;
using Connection = LiitosTulosVektori;

// Profile data: group 2 lines 2 and 3 the cover width and rib pitch; group 11 the thickness names;
// group 21 the mass in kg/m2 per thickness line.
constexpr int kGeneralGroup = 2;
constexpr int kThicknessNames = 11;
constexpr int kMassGroup = 21;

// Counts of things that come whole: a quotient that lies within rounding of a whole number is that
// number, not the next one up.
int WholeUp(double value) { return value > 0.0 ? static_cast<int>(std::ceil(value - 1e-9)) : 0; }

// The support a piece from start to end lies over: the one nearest its middle among those inside it.
int SupportUnder(const KAIKKI_data& model, double start, double end) {
    // The tolerance lets a support up to 0.5 mm beyond either end still count. For a piece from
    // 1000 to 1400 (middle 1200) with supports at 1000 and 1400, the two are equally near, and the
    // strict < keeps the earlier one, 1000.
    const double middle = (start + end) / 2.0;
    int nearest = -1;
    for (int k = 0; k < model.Spans.SupportCount(); ++k) {
        const double x = model.Spans.SupportPosition(k);
        if (x < start - 0.5 || x > end + 0.5) continue;
        if (nearest < 0 || std::fabs(x - middle) < std::fabs(model.Spans.SupportPosition(nearest) - middle))
            nearest = k;
    }
    // Stays -1 when no support lies within the piece and its 0.5 mm tolerance.
    return nearest;
}

class OrderListBuilder {
public:
    // SheetsSideBySide stays 0 unless both the covered width and the profile's cover width are
    // positive, and that keeps Counted() false for every later step. For example, 3000 / 1100 =
    // 2.73 gives 3 sheets, while a quotient of 2.0000000001 gives 2 through WholeUp.
    explicit OrderListBuilder(const KAIKKI_data& model) : m_(model), data_(SelectedProfileData(model)) {
        list_.Profile = model.Profiles.SelectedProfile;
        list_.CoverWidth = ProfileValue(data_, kGeneralGroup, 2);
        list_.RibPitch = ProfileValue(data_, kGeneralGroup, 3);
        list_.CoveredWidth = model.CoveredWidth;
        if (list_.CoverWidth > 0.0 && model.CoveredWidth > 0.0)
            list_.SheetsSideBySide = WholeUp(model.CoveredWidth / list_.CoverWidth);
    }

    // The order is needed: Totals sums the sheets and masses that Items sets, and Fasteners uses
    // SheetsSideBySide. The list is moved out, so Build gives its result only once per builder.
    OrderList Build() {
        Items();
        if (list_.Counted()) Totals();
        if (m_.ResultsValid == 1) Fasteners();
        return std::move(list_);
    }

private:
    // The name is set only when the line lies within the name group, but the mass is worked out
    // whenever the line is positive and a cover width is known. CutLength must be set before the
    // call. Example: 7.5 kg/m2 × 1100 mm × 0.001 = 8.25 kg/m, and × 6000 mm × 0.001 = 49.5 kg per
    // sheet.
    void SetThickness(OrderItem& item, int line) const {
        item.ThicknessLine = line;
        if (line > 0 && data_ && line <= data_->LineCount(kThicknessNames))
            item.Thickness = data_->Line(kThicknessNames, line);
        if (line <= 0 || !(list_.CoverWidth > 0.0)) return;
        // kg/m2 of the profile times the cover width: kg per metre of one sheet.
        const double perMetre = ProfileValue(data_, kMassGroup, line) * list_.CoverWidth * 0.001;
        item.MassPerSheet = perMetre * item.CutLength * 0.001;
    }

    void Items() {
        const Parts& parts = m_.SheetParts;
        double first = 0.0, last = 0.0;
        bool any = false;
        list_.ThicknessesChosen = true;
        for (int i = 0; i < parts.Count(); ++i) {
            const int number = parts.Int(i, Parts::kNumber);
            const bool piece = parts.Int(i, Parts::kKind) == Parts::kSupportPiece;
            const double start = parts.Real(i, Parts::kStart);
            const double end = parts.Real(i, Parts::kEnd);
            OrderItem item;
            item.SupportPiece = piece;
            item.CutLength = end - start;
            if (piece) item.Support = SupportUnder(m_, start, end);
            int line = 0;
            if (number > 0) {
                item.Part = number;
                item.Layers = parts.Int(i, Parts::kLayers);
                // The sign of the stored thickness is dropped; only its magnitude selects the
                // line.
                line = std::abs(parts.Int(i, Parts::kThickness));
                // The covered length spans the numbered parts only; short support pieces do not
                // widen it.
                first = any ? std::min(first, start) : start;
                last = any ? std::max(last, end) : end;
                any = true;
            } else {
                // A short support piece is cut from the sheet it lies on, single.
                const int host = SheetPartIndex(parts, -number);
                if (host >= 0) line = std::abs(parts.Int(host, Parts::kThickness));
            }
            // A layer setting of -1 means fully doubled, so two sheets lie at each position.
            item.SheetsPerPosition = item.Layers < 0 ? 2 : 1;
            SetThickness(item, line);
            // Any item without a thickness, short support pieces included, clears the flag for the
            // whole list.
            if (line <= 0) list_.ThicknessesChosen = false;
            if (list_.Counted()) {
                item.Sheets = list_.SheetsSideBySide * item.SheetsPerPosition;
                // Doubled ribs add material to each sheet as the self weight counts it.
                item.Mass = list_.SheetsSideBySide * item.MassPerSheet *
                            LayerFactor(item.Layers, list_.CoverWidth, list_.RibPitch);
            }
            list_.Items.push_back(std::move(item));
        }
        // With no numbered part, CoveredLength stays 0, and so does the area.
        if (any) list_.CoveredLength = last - first;
        if (list_.Counted()) list_.CoveredArea = list_.CoveredWidth * list_.CoveredLength * 1e-6;
    }

    // Items without a thickness line are skipped, so TotalMass leaves them out. New totals are
    // appended and then ordered by thickness line once at the end.
    void Totals() {
        for (const OrderItem& item : list_.Items) {
            if (item.ThicknessLine <= 0) continue;
            auto at = std::find_if(list_.Thicknesses.begin(), list_.Thicknesses.end(),
                                   [&](const ThicknessTotal& t) { return t.ThicknessLine == item.ThicknessLine; });
            if (at == list_.Thicknesses.end()) {
                ThicknessTotal total;
                total.ThicknessLine = item.ThicknessLine;
                total.Thickness = item.Thickness;
                at = list_.Thicknesses.insert(at, total);
            }
            at->Sheets += item.Sheets;
            // Each of the item's sheets is cut to CutLength, so the summed length is sheets × cut
            // length.
            at->Length += item.Sheets * item.CutLength;
            at->Mass += item.Mass;
            list_.TotalMass += item.Mass;
        }
        std::sort(list_.Thicknesses.begin(), list_.Thicknesses.end(),
                  [](const ThicknessTotal& a, const ThicknessTotal& b) { return a.ThicknessLine < b.ThicknessLine; });
    }

    // Any place type other than support or joint takes the seam fastener.
    int ChosenFastener(int type) const {
        const KiinnikeVektori& f = m_.Fasteners;
        if (type == Connection::kSupportPlace) return f.SupportFastener;
        if (type == Connection::kJointPlace) return f.JointFastener;
        return f.SeamFastener;
    }

    // A place with Quantity 0 is still listed but adds nothing to the totals, so no total is
    // created for its fastener.
    void Add(FastenerPlace place) {
        place.Fastener = ChosenFastener(place.Type);
        if (place.Quantity > 0) {
            auto at = std::find_if(list_.FastenerTotals.begin(), list_.FastenerTotals.end(),
                                   [&](const FastenerTotal& t) { return t.Fastener == place.Fastener; });
            if (at == list_.FastenerTotals.end()) at = list_.FastenerTotals.insert(at, {place.Fastener, 0});
            at->Quantity += place.Quantity;
        }
        list_.Fasteners.push_back(place);
    }

    void Fasteners() {
        const LiitosTulosVektori& r = m_.ConnectionResults;
        // Ribs of the sheets laid side by side, and of those the ones fastened to the supports.
        const int ribs = list_.Counted() && list_.RibPitch > 0.0
                             ? static_cast<int>(std::lround(list_.SheetsSideBySide * list_.CoverWidth / list_.RibPitch))
                             : 0;
        // Example: 3 sheets × 1100 / 275 gives 12 ribs; with pattern 1, (12 + 1) / 2 = 6 are
        // fastened, and 13 ribs would give 7. Without counts, ribs is 0 and every quantity stays
        // 0.
        const int supportRibs = m_.Fasteners.FasteningPattern() == 1 ? (ribs + 1) / 2 : ribs;
        for (int k = 0; k < r.Count(); ++k) {
            const int type = r.Int(k, Connection::kType);
            if (type != Connection::kSupportPlace && type != Connection::kJointPlace) continue;
            FastenerPlace place;
            place.Type = type;
            place.X = r.Real(k, Connection::kX);
            place.PerRib = r.Real(k, Connection::kCount);
            // 2.3 fasteners per rib become 3, and 2.0000000001 becomes 2.
            const int perRib = WholeUp(place.PerRib);
            if (type == Connection::kSupportPlace) {
                place.Support = r.Int(k, Connection::kPlace);
                place.Quantity = perRib * supportRibs;
            } else {
                // A joint takes fasteners in both webs of each rib, hence the factor 2.
                place.Quantity = 2 * perRib * ribs;
            }
            Add(place);
        }
        const Parts& parts = m_.SheetParts;
        for (int i = 0; i < parts.Count(); ++i) {
            // Only sheet parts get side-lap places; support pieces are skipped, as are parts with
            // no governing lap record.
            if (!parts.IsPart(i)) continue;
            const int number = parts.Int(i, Parts::kNumber);
            const int k = GoverningLapRecord(r, number);
            if (k < 0) continue;
            FastenerPlace place;
            place.Type = Connection::kSeamPlace;
            place.Part = number;
            place.X = r.Real(k, Connection::kX);
            place.PerRib = r.Real(k, Connection::kCount);
            place.Spacing = LapSpacing(place.PerRib);
            // n sheets side by side have n - 1 laps, so a single sheet gets none. Example: 6000 mm
            // at a spacing of 500 gives 12 + 1 = 13 per lap, and 3 sheets give 2 × 13 = 26.
            if (place.Spacing > 0.0 && list_.SheetsSideBySide > 1) {
                const double length = parts.Real(i, Parts::kEnd) - parts.Real(i, Parts::kStart);
                const int alongOneLap = WholeUp(length / place.Spacing) + 1;
                place.Quantity = (list_.SheetsSideBySide - 1) * alongOneLap;
            }
            Add(place);
        }
    }

    // A reference: the model must outlive the builder, which BuildOrderList ensures.
    const KAIKKI_data& m_;
    const ProfiiliArvot* data_;
    OrderList list_;
};

}  // namespace

OrderList BuildOrderList(const KAIKKI_data& model) { return OrderListBuilder(model).Build(); }

}  // namespace kirvos
