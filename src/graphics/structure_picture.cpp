// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/structure_picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design/element_builder.h"
#include "design/model_text.h"
#include "graphics/drawing_frame.h"
#include "project/project_model.h"
#include "report/report_format.h"
#include "report/report_options.h"
#include "report/section_writer.h"
#include "report/strip_layout.h"

namespace kirvos {

namespace {

// Colours as the program has always stored them: blue in the high byte, red in the low byte.
QColor ColourValue(unsigned value) {
    return QColor(static_cast<int>(value & 0xffu), static_cast<int>((value >> 8) & 0xffu),
                  static_cast<int>((value >> 16) & 0xffu));
}

const QColor kSheetColour = ColourValue(10243916);
const QColor kSupportColour = ColourValue(255);

// Fill of the basic load row and of the load records' rows, per load kind (all wind cases alike).
struct LoadColours {
    unsigned basic;
    unsigned additional;
};
constexpr LoadColours kLoadColours[4] = {
    {11645361, 14540253},  // dead load
    {65535, 12910591},     // snow
    {16753478, 16766378},  // imposed load
    {3527168, 15007690},   // wind
};

constexpr int kLoadKinds = 7;  // dead, snow, imposed and four wind cases

// Sheet bands and the dimension line as fractions of T (strip_layout.h).
constexpr double kThinBand = kStripThinBand;
double BandBottom(int layer) { return StripBandBottom(layer); }
double BandHeight(int layer) { return StripBandHeight(layer); }

// Load area base above the highest sheet layer drawn.
double LoadBase(int highestLayer) {
    if (highestLayer <= 1) return 0.03;
    if (highestLayer == 2) return 0.045 + 0.015;
    return 0.06 + 0.015;
}

constexpr double kDimensionLevel = kStripDimensionLevel;
constexpr double kTick = kStripTick;  // d: tick and text offset

// A load band fills this share of its row; the rest separates the rows.
constexpr double kBandShare = 0.8;

// Load row height q for k rows in a target of the given aspect; never more than 0.038 T. A target
// much wider than high would give no room (or a negative height) to the rows: they keep at least
// kMinRow T, and the picture then shrinks to fit the height instead.
constexpr double kMaxRow = 0.038;
constexpr double kMinRow = 0.012;

// Font sizes, points: the picture's texts at most kTextPoints and at most kTextHeight T high, and
// the load labels at most kRowText of their band's height.
constexpr double kTextPoints = 7.5;
constexpr double kTextHeight = 0.016;
constexpr double kRowText = 0.75;
constexpr double kMinTextPoints = 3.0;
// On screen the texts keep a size that can be read, however small the window (7.5 pt: 10 px at
// 96 dpi; smaller still, the labels of a crowded strip would only run into each other more), and
// grow with a large window up to the size of the window's own texts (9 pt: 12 px). Printed
// pictures keep the report's sizes.
constexpr double kMinScreenPoints = 7.5;
constexpr double kMaxScreenPoints = 9.0;
constexpr double kPointsPerMm = 72.0 / 25.4;

QString Q(const std::string& text) { return QString::fromStdString(text); }

class StructurePicture {
public:
    StructurePicture(QPainter& painter, const KAIKKI_data& model, const PictureOptions& options,
                     const PictureLayout& layout, const DOFdraw1& frame)
        : p_(painter), m_(model), o_(options), layout_(layout), f_(frame), T_(layout.total) {
        const double mm = f_.DevicePerMm();
        thinPen_ = QPen(Qt::black, 0.2 * mm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        // Texts grow with the drawing up to their full size, so that a small picture stays legible
        // without its labels running into each other.
        const bool screen = options.textSource == 1;
        minPoints_ = screen ? kMinScreenPoints : kMinTextPoints;
        textPoints_ = std::clamp(kTextHeight * T_ / f_.Scale() * kPointsPerMm, minPoints_,
                                 screen ? kMaxScreenPoints : kTextPoints);
        font_ = p_.font();
        font_.setPointSizeF(textPoints_);
        p_.setFont(font_);
    }

    int DrawSheetParts();
    void DrawSupport(double x, double y, double size, int support);
    void DrawDimensions();
    void DrawLoads(double base);

private:
    void DrawOverlapsAtSupports();
    void DrawSpanJoints(int highestLayer);
    void DrawLoadBand(int kind, double base);
    void DrawAdditionalLoads(int kind, bool uniform, double base);
    // A band over [xs, xe] on base with end heights h1, h2 and arrowheads where the values are not 0.
    void Band(double xs, double xe, double base, double h1, double h2, double v1, double v2, const QColor& fill);
    void Arrowhead(double x, double tipY, bool down, double size);

    // Text anchored at world (x, y): h -1 ends at x, 0 centred, 1 starts at x; v 1 above y (bottom at
    // y), 0 centred on y, -1 below y (top at y).
    void Text(double x, double y, const std::string& text, int h, int v);
    // A label beside x, vertically centred on y: on the preferred side (1 right, -1 left) of x,
    // gap away, or on the other side when it would run out of the picture there.
    void SideText(double x, double gap, double y, const std::string& text, int side);

    QColor Fill(const QColor& colour) const { return o_.colour == 1 ? colour : QColor(Qt::white); }
    void Outline(const QColor& fill) {
        p_.setPen(thinPen_);
        p_.setBrush(Fill(fill));
    }
    void Rect(double xa, double ya, double xb, double yb) {
        const double points[4][3] = {{xa, ya, 0}, {xb, ya, 0}, {xb, yb, 0}, {xa, yb, 0}};
        f_.Polygon(p_, points, 4, 0, 1);
    }
    std::string LoadText(int n) const { return SectionText(m_.Texts, o_.textSource, 221, n); }

    QPainter& p_;
    const KAIKKI_data& m_;
    const PictureOptions& o_;
    const PictureLayout& layout_;
    const DOFdraw1& f_;
    const double T_;
    QPen thinPen_;
    QFont font_;
    double textPoints_ = kTextPoints;
    double minPoints_ = kMinTextPoints;

public:
    // How far (world mm) the values written beside the loads' ends and the cantilevers' lengths
    // beside the dimension line would reach past the left and the right edge of the picture: the
    // picture is widened by that much, so that every value stands outside its band and inside the
    // picture.
    void LabelOverhang(double& left, double& right);

private:
    QFont LoadFont() const;
};

void StructurePicture::Text(double x, double y, const std::string& text, int h, int v) {
    if (text.empty()) return;
    const QString s = Q(text);
    const QFontMetricsF metrics(p_.font(), p_.device());
    const double width = metrics.horizontalAdvance(s);
    const QPointF anchor = f_.ToDevice(x, y);
    double left = anchor.x();
    if (h == 0) left -= width / 2.0;
    if (h < 0) left -= width;
    double baseline = anchor.y();
    if (v > 0) baseline -= metrics.descent();
    if (v == 0) baseline += (metrics.ascent() - metrics.descent()) / 2.0;
    if (v < 0) baseline += metrics.ascent();
    p_.setPen(QPen(Qt::black));
    p_.drawText(QPointF(left, baseline), s);
}

void StructurePicture::SideText(double x, double gap, double y, const std::string& text, int side) {
    const QFontMetricsF metrics(p_.font(), p_.device());
    const double width = metrics.horizontalAdvance(Q(text)) / f_.DevicePerMm() * f_.Scale() + gap;
    if (side > 0 && x + width > f_.WindowX1())
        side = -1;
    else if (side < 0 && x - width < f_.WindowX0())
        side = 1;
    Text(x + side * gap, y, text, side, 0);
}

int StructurePicture::DrawSheetParts() {
    const PiirtoOsatVektori& parts = m_.SheetParts;
    DOFlukuvektori divisions(20, 20);
    ElementDivisionPoints(m_, divisions);
    int highest = 1;
    QPen dotted(Fill(Qt::white), 0.25 * f_.DevicePerMm(), Qt::DotLine, Qt::FlatCap);
    if (o_.colour != 1) dotted.setColor(Qt::black);
    for (int i = 0; i < parts.Count(); ++i) {
        const int layer = StripLayer(parts.Int(i, PiirtoOsatVektori::kPositionCode));
        highest = std::max(highest, layer);
        const double start = parts.Real(i, PiirtoOsatVektori::kStart);
        const double end = parts.Real(i, PiirtoOsatVektori::kEnd);
        const double bottom = BandBottom(layer) * T_;
        const double top = bottom + BandHeight(layer) * T_;
        Outline(kSheetColour);
        Rect(start, bottom, end, top);
        p_.setPen(dotted);
        for (int d = 0; d < divisions.Count(); ++d) {
            if (divisions[d] > start && divisions[d] < end) f_.Line(p_, divisions[d], bottom, divisions[d], top);
        }
    }

    // Part numbers on white boxes in the middle of their bands.
    const QFontMetricsF metrics(p_.font(), p_.device());
    for (int i = 0; i < parts.Count(); ++i) {
        const int number = parts.Int(i, PiirtoOsatVektori::kNumber);
        if (number <= 0) continue;
        const int layer = StripLayer(parts.Int(i, PiirtoOsatVektori::kPositionCode));
        const double start = parts.Real(i, PiirtoOsatVektori::kStart);
        const double end = parts.Real(i, PiirtoOsatVektori::kEnd);
        const double y = (BandBottom(layer) + BandHeight(layer) / 2.0) * T_;
        const std::string text = FormatText("%d", {static_cast<long long>(number)});
        // In the middle of the longest stretch of the part between supports, so that the number
        // covers no support.
        double x = (start + end) / 2.0;
        double longest = 0.0;
        double from = start;
        for (int s = 0; s <= m_.Spans.SupportCount(); ++s) {
            const double to = s < m_.Spans.SupportCount() ? std::min(m_.Spans.SupportPosition(s), end) : end;
            if (to <= from) continue;
            if (to - from > longest) {
                longest = to - from;
                x = (from + to) / 2.0;
            }
            from = to;
        }
        const QPointF centre = f_.ToDevice(x, y);
        const double w = metrics.horizontalAdvance(Q(text)) * 1.6;
        const double h = metrics.height() * 1.1;
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::white);
        p_.drawRect(QRectF(centre.x() - w / 2.0, centre.y() - h / 2.0, w, h));
        Text(x, y, text, 0, 0);
    }

    const JanneVektori& spans = m_.Spans;
    for (int i = 0; i < spans.SupportCount(); ++i)
        DrawSupport(spans.SupportPosition(i), -kThinBand * T_, kThinBand * T_, i);
    DrawOverlapsAtSupports();
    DrawSpanJoints(highest);
    return highest;
}

void StructurePicture::DrawSupport(double x, double y, double size, int support) {
    const TukiVektori& supports = m_.Supports;
    const double width = supports.Real(support, 0);
    Outline(kSupportColour);
    const double triangle[3][3] = {{x, y, 0}, {x - 2.0 * size, y - 4.0 * size, 0}, {x + 2.0 * size, y - 4.0 * size, 0}};
    f_.Polygon(p_, triangle, 3, 0, 1);
    if (width > 0.0) {
        // The bearing width under the sheet, between the triangle's tip and the sheet.
        Outline(kSupportColour);
        Rect(x - width / 2.0, y, x + width / 2.0, y + size);
        Text(x, y - 4.5 * size, FormatText("%.0f", {width}), 0, -1);
    }
}

void StructurePicture::DrawOverlapsAtSupports() {
    const JanneVektori& spans = m_.Spans;
    const double y = -kThinBand * T_;
    const double gap = 2.0 * kThinBand * T_;
    for (int i = 0; i < spans.SupportCount(); ++i) {
        const SupportOverlap overlap = SupportOverlapLengths(m_, i);
        const double x = spans.SupportPosition(i);
        if (overlap.left > 0.0) Text(x - gap, y, FormatText("%.0f", {overlap.left}), -1, -1);
        if (overlap.right > 0.0) Text(x + gap, y, FormatText("%.0f", {overlap.right}), 1, -1);
    }
}

void StructurePicture::DrawSpanJoints(int highestLayer) {
    // Below the sheet at the level of the support widths, clear of the overlap lengths beside the
    // supports.
    const double labelY = -5.5 * kThinBand * T_;
    const double distanceY = (BandBottom(highestLayer) + BandHeight(highestLayer) + 0.002) * T_;
    for (const SpanJointMark& joint : SpanJointMarks(m_)) {
        Text(joint.x, labelY, FormatText("%.0f+%.0f", {joint.overlap / 2.0, joint.overlap / 2.0}), 0, -1);
        Text((joint.x + joint.from) / 2.0, distanceY, FormatText("%.0f", {joint.distance}), 0, 1);
    }
}

void StructurePicture::DrawDimensions() {
    const JanneVektori& spans = m_.Spans;
    const double y = kDimensionLevel * T_;
    const double d = kTick * T_;
    p_.setPen(thinPen_);
    f_.Line(p_, 0.0, y, T_, y);

    // Ticks at the sheeting's ends and at every support; letters under the supports.
    for (const double x : DimensionPoints(m_)) f_.Line(p_, x - d, y - d, x + d, y + d);
    for (int i = 0; i < spans.SupportCount(); ++i) {
        Text(spans.SupportPosition(i), y - 2.0 * d, std::string(SupportLetter(i)), 0, -1);
    }
    for (const DimensionText& t : DimensionTexts(m_)) {
        switch (t.place) {
        case DimensionTextPlace::BeforeStart: Text(t.x - 2.0 * d, y, t.text, -1, 0); break;
        case DimensionTextPlace::AfterEnd: Text(t.x + 2.0 * d, y, t.text, 1, 0); break;
        case DimensionTextPlace::Above: Text(t.x, y + d, t.text, 0, 1); break;
        case DimensionTextPlace::Below: Text(t.x, y - d, t.text, 0, -1); break;
        }
    }
}

void StructurePicture::Arrowhead(double x, double tipY, bool down, double size) {
    const double back = down ? tipY + size : tipY - size;
    f_.Line(p_, x - size * 0.6, back, x, tipY);
    f_.Line(p_, x + size * 0.6, back, x, tipY);
}

void StructurePicture::Band(double xs, double xe, double base, double h1, double h2, double v1, double v2,
                            const QColor& fill) {
    Outline(fill);
    const double band[4][3] = {{xs, base, 0}, {xe, base, 0}, {xe, base + h2, 0}, {xs, base + h1, 0}};
    f_.Polygon(p_, band, 4, 0, 1);
    p_.setPen(thinPen_);
    const double size = 0.35 * kBandShare * layout_.rowHeight;
    if (v1 != 0.0) Arrowhead(xs, v1 > 0.0 ? base : base + h1, v1 > 0.0, size);
    if (v2 != 0.0) Arrowhead(xe, v2 > 0.0 ? base : base + h2, v2 > 0.0, size);
}

void StructurePicture::DrawLoadBand(int kind, double base) {
    const KuormaVektori& loads = m_.Loads;
    const double slope = m_.RoofSlope;
    const double c = std::cos(slope * std::numbers::pi / 180.0);
    const int group = kind < 3 ? kind : 3;
    double value = 0.0;
    std::string label;
    if (kind == 0) {
        value = loads.DeadLoad * c;
        label = FormatText("%s %.2f kN/m2", {LoadText(1), value});
        if (slope > 0.0) label += FormatText(" (=cos x %.2f)", {loads.DeadLoad});
    } else if (kind == 1) {
        value = loads.SnowLoad * c * c * loads.SnowShapeFactor;
        label = FormatText("%s %.2f kN/m2", {LoadText(2), value});
        if (loads.SnowAlternateReduction > 0.0) {
            label += slope > 0.0 ? FormatText(" (=cos^2 x %.2f x %.2f)", {loads.SnowLoad, loads.SnowShapeFactor})
                                 : FormatText(" (=%.2f x %.2f)", {loads.SnowLoad, loads.SnowShapeFactor});
        }
    } else if (kind == 2) {
        value = loads.ImposedLoad * c * c;
        label = FormatText("%s %.2f kN/m2", {LoadText(3), value});
        if (slope > 0.0) label += FormatText(" (=cos^2 x %.2f)", {loads.ImposedLoad});
        if (loads.ImposedAlternateReduction > 0.0)
            label += FormatText("   <-%.0f%%->", {loads.ImposedAlternateReduction});
    } else {
        const double coefficient = loads.WindCoefficients[kind - 3];
        value = loads.WindLoad * coefficient;
        label = FormatText("%s(%d) %.2f kN/m2", {LoadText(kind + 1), static_cast<long long>(kind - 2), value});
        label += FormatText(" (=%.2f x %.2f)", {loads.WindLoad, coefficient});
    }
    const double h = kBandShare * layout_.rowHeight;
    Band(0.0, T_, base, h, h, value, value, ColourValue(kLoadColours[group].basic));
    Text(T_ / 2.0, base + h / 2.0, label, 0, 0);
}

void StructurePicture::DrawAdditionalLoads(int kind, bool uniform, double base) {
    const KuormaVektori& loads = m_.Loads;
    const double c = std::cos(m_.RoofSlope * std::numbers::pi / 180.0);
    const LoadSlopeFactors factors = SlopeFactorsOf(kind, c);
    const int group = kind < 3 ? kind : 3;
    const QColor fill = ColourValue(kLoadColours[group].additional);
    const double h = kBandShare * layout_.rowHeight;
    const double gap = 0.3 * h;
    for (int i = 0; i < loads.Count(); ++i) {
        if (loads.Int(i, KuormaVektori::kKind) != kind) continue;
        const double raw1 = loads.Real(i, KuormaVektori::kValue1);
        const double raw2 = loads.Real(i, KuormaVektori::kValue2);
        if ((raw1 == raw2) != uniform) continue;
        const double xs = loads.StartPosition(i, m_.Spans);
        if (loads.Int(i, KuormaVektori::kType) == 1) {
            // A point load: an arrow through the row, its head on the sheet side for a downward force.
            const double force = raw1 * factors.point;
            p_.setPen(thinPen_);
            f_.Line(p_, xs, base, xs, base + h);
            if (force != 0.0) Arrowhead(xs, force > 0.0 ? base : base + h, force > 0.0, 0.35 * h);
            SideText(xs, gap, base + h / 2.0, FormatText("%.2f kN", {force}), 1);
            continue;
        }
        const double xe = xs + loads.Real(i, KuormaVektori::kLength);
        const double v1 = raw1 * factors.surface;
        const double v2 = raw2 * factors.surface;
        const double largest = std::max(std::fabs(v1), std::fabs(v2));
        const double h1 = largest > 0.0 ? h * std::fabs(v1) / largest : 0.0;
        const double h2 = largest > 0.0 ? h * std::fabs(v2) / largest : 0.0;
        Band(xs, xe, base, h1, h2, v1, v2, fill);
        if (uniform) {
            Text((xs + xe) / 2.0, base + h / 2.0, FormatText("%.2f kN/m2", {v1}), 0, 0);
        } else {
            if (v1 != 0.0) SideText(xs, gap, base + h / 2.0, FormatText("%.2f kN/m2", {v1}), -1);
            if (v2 != 0.0) SideText(xe, gap, base + h / 2.0, FormatText("%.2f kN/m2", {v2}), 1);
        }
    }
}

QFont StructurePicture::LoadFont() const {
    // Load labels fit their rows.
    const double rowPoints = kRowText * kBandShare * layout_.rowHeight / f_.Scale() * kPointsPerMm;
    QFont font = font_;
    font.setPointSizeF(std::clamp(rowPoints, minPoints_, std::max(textPoints_, minPoints_)));
    return font;
}

void StructurePicture::LabelOverhang(double& left, double& right) {
    left = 0.0;
    right = 0.0;
    // The cantilevers' lengths beside the dimension line's ends.
    const QFontMetricsF dimensionText(font_, p_.device());
    const double d = kTick * T_;
    for (const DimensionText& t : DimensionTexts(m_)) {
        const double width = dimensionText.horizontalAdvance(Q(t.text)) / f_.DevicePerMm() * f_.Scale();
        if (t.place == DimensionTextPlace::BeforeStart)
            left = std::max(left, f_.WindowX0() - (t.x - 2.0 * d - width));
        if (t.place == DimensionTextPlace::AfterEnd) right = std::max(right, t.x + 2.0 * d + width - f_.WindowX1());
    }

    const KuormaVektori& loads = m_.Loads;
    if (o_.loads != 1 || !loads.DrawRecordLoads) return;
    const QFontMetricsF metrics(LoadFont(), p_.device());
    const double c = std::cos(m_.RoofSlope * std::numbers::pi / 180.0);
    const double gap = 0.3 * kBandShare * layout_.rowHeight;
    auto width = [&](const std::string& text) {
        return metrics.horizontalAdvance(Q(text)) / f_.DevicePerMm() * f_.Scale() + gap;
    };
    for (int i = 0; i < loads.Count(); ++i) {
        const int kind = loads.Int(i, KuormaVektori::kKind);
        if (loads.PictureLoadKind != -1 && loads.PictureLoadKind != kind) continue;
        const LoadSlopeFactors factors = SlopeFactorsOf(kind, c);
        const double raw1 = loads.Real(i, KuormaVektori::kValue1);
        const double raw2 = loads.Real(i, KuormaVektori::kValue2);
        const double xs = loads.StartPosition(i, m_.Spans);
        if (loads.Int(i, KuormaVektori::kType) == 1) {
            right = std::max(right, xs + width(FormatText("%.2f kN", {raw1 * factors.point})) - f_.WindowX1());
            continue;
        }
        if (raw1 == raw2) continue;  // a uniform load's value stands in its band's middle
        const double xe = xs + loads.Real(i, KuormaVektori::kLength);
        if (raw1 != 0.0)
            left = std::max(left, f_.WindowX0() - (xs - width(FormatText("%.2f kN/m2", {raw1 * factors.surface}))));
        if (raw2 != 0.0)
            right = std::max(right, xe + width(FormatText("%.2f kN/m2", {raw2 * factors.surface})) - f_.WindowX1());
    }
}

void StructurePicture::DrawLoads(double base) {
    const KuormaVektori& loads = m_.Loads;
    p_.setFont(LoadFont());
    double row = base;
    for (int kind = 0; kind < kLoadKinds; ++kind) {
        if (loads.PictureLoadKind != -1 && loads.PictureLoadKind != kind) continue;
        // The rows of the kind: its basic value, then the uniform and the other load records, as
        // LoadDrawItems counts them.
        int recordRows[2] = {0, 0};
        if (loads.DrawRecordLoads) {
            const int uniform = loads.CountUniformLoads(kind);
            recordRows[0] = uniform > 0 ? 1 : 0;
            recordRows[1] = loads.CountLoads(kind, -1) > uniform ? 1 : 0;
        }
        if (loads.LoadDrawItems(kind) > recordRows[0] + recordRows[1]) {
            DrawLoadBand(kind, row);
            row += layout_.rowHeight;
        }
        if (recordRows[0]) {
            DrawAdditionalLoads(kind, true, row);
            row += layout_.rowHeight;
        }
        if (recordRows[1]) {
            DrawAdditionalLoads(kind, false, row);
            row += layout_.rowHeight;
        }
    }
    p_.setFont(font_);
}

}  // namespace

PictureLayout StructurePictureLayout(const KAIKKI_data& model, const PictureOptions& options) {
    PictureLayout layout;
    const double T = model.Spans.TotalLength();
    layout.total = T;
    layout.rows = options.loads == 1 ? model.Loads.LoadDrawItems(model.Loads.PictureLoadKind) : 0;
    if (layout.rows <= 0 || options.width <= 0) {
        layout.rowHeight = kMaxRow * T;
    } else {
        const double aspect = static_cast<double>(options.height) / options.width;
        layout.rowHeight = (T * 1.1 * aspect - 0.15 * T) / layout.rows;
        layout.rowHeight = std::clamp(layout.rowHeight, kMinRow * T, kMaxRow * T);
    }
    layout.x0 = -0.05 * T - 200.0;
    layout.x1 = 1.05 * T + 200.0;
    layout.y0 = -0.1 * T;
    layout.y1 = 0.08 * T + layout.rowHeight * layout.rows;
    return layout;
}

void DrawStructurePicture(QPainter& painter, const KAIKKI_data& model, const PictureOptions& options,
                          PictureLayout* layoutOut) {
    PictureLayout layout = StructurePictureLayout(model, options);
    if (options.width <= 5 || options.height <= 5) {
        if (layoutOut != nullptr) *layoutOut = layout;
        return;
    }
    // The report's picture writes its numbers as the report does.
    const DecimalMarkScope mark(DecimalMarkOf(model.Texts, options.textSource));
    const QRect target(options.left, options.top, options.width, options.height);
    // Room beside the sheeting for the values written at the loads' ends and the cantilevers'
    // lengths (the picture's scale changes as it widens: a few looks settle it).
    for (int pass = 0; pass < 8; ++pass) {
        DOFdraw1 probe;
        if (probe.Setup(painter, target, layout.x0, layout.y0, layout.x1, layout.y1, 0) != 1) break;
        double left = 0.0;
        double right = 0.0;
        StructurePicture(painter, model, options, layout, probe).LabelOverhang(left, right);
        probe.Release();
        if (left <= 0.0 && right <= 0.0) break;
        layout.x0 -= 1.25 * std::max(left, 0.0);
        layout.x1 += 1.25 * std::max(right, 0.0);
    }
    if (layoutOut != nullptr) *layoutOut = layout;
    DOFdraw1 frame;
    if (frame.Setup(painter, target, layout.x0, layout.y0, layout.x1, layout.y1, 0) != 1) return;
    StructurePicture picture(painter, model, options, layout, frame);
    const int highest = picture.DrawSheetParts();
    picture.DrawDimensions();
    if (options.loads == 1) picture.DrawLoads(LoadBase(highest) * layout.total);
    frame.Release();
}

}  // namespace kirvos
