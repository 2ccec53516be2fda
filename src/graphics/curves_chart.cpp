// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/curves_chart.h"

#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "graphics/rich_text_document.h"
#include "project/project_model.h"

namespace kirvos {

namespace {

const QColor kSheetingColour(Qt::blue);
const QColor kCurveColour(Qt::red);
const QColor kLimitColour(128, 0, 128);  // purple
const QColor kGrey(128, 128, 128);

// Text sizes, points: small enough that a chart as low as the report's keeps its axis titles.
constexpr double kLabelPoints = 7.5;
constexpr double kTitlePoints = 8.0;

QList<QPointF> Points(const std::vector<CurvePoint>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const CurvePoint& p : points) list.append(QPointF(p.x, p.y));
    return list;
}

// A round tick spacing near span / 6: 1, 2 or 5 times a power of ten.
double TickInterval(double span) {
    const double raw = span / 6.0;
    if (!(raw > 0.0) || !std::isfinite(raw)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (raw <= step * power) return step * power;
    }
    return 10.0 * power;
}

// The axis spans the values from 2 % to 98 % of the plot.
void SetRange(QValueAxis* axis, double low, double high) {
    if (!(high > low)) {
        low -= 1.0;
        high += 1.0;
    }
    const double pad = (high - low) * 0.02 / 0.96;
    axis->setRange(low - pad, high + pad);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(TickInterval(high - low));
}

}  // namespace

// Room kept between the outermost value and the plot's edge, pixels of 96 per inch: a marker, a
// gap and a label, so that nothing is cut by the plot's frame.
constexpr double kMarkerRadius = 5.5;
constexpr double kLabelGap = 3.0;

// The texts of the chart's marks (support letters, span extremes, the allowed-deflection label),
// placed whenever the chart lays out its plot: each at the first of its candidate places that lies
// inside the plot and covers no label placed before it, no marker, no curve and no limit line.
class CurveLabelsItem : public QGraphicsItem {
public:
    explicit CurveLabelsItem(QChart* chart) : QGraphicsItem(chart), chart_(chart) { setZValue(100.0); }

    void Set(const CurvesData* data, QAbstractSeries* reference) {
        data_ = data;
        reference_ = reference;
        Relayout();
    }
    void Relayout() {
        prepareGeometryChange();
        update();
    }

    QRectF boundingRect() const override { return chart_->boundingRect(); }

    // Sized in the scene's pixels (96 per inch), in which the chart lays out its own texts: a size
    // in points would follow the device, and a scene drawn scaled onto a printer or a PDF page
    // would show the labels that many times too large.
    static QFont LabelFont() {
        QFont font(ReportFontFamily());
        font.setPixelSize(static_cast<int>(std::lround(kLabelPoints * 96.0 / 72.0)));
        return font;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (data_ == nullptr || reference_ == nullptr) return;
        const QFont font = LabelFont();
        painter->setFont(font);
        painter->setPen(Qt::black);
        const QFontMetricsF metrics(font);
        const QRectF plot = chart_->plotArea();
        auto at = [&](double x, double y) { return chart_->mapToPosition(QPointF(x, y), reference_); };

        // What a label must not cover: the markers, the curves' segments and the limit lines.
        std::vector<QRectF> blocked;
        for (const CurveLabel& l : data_->supports) {
            const QPointF p = at(l.x, 0.0);
            blocked.emplace_back(p.x() - kMarkerRadius, p.y() - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius);
        }
        for (const CurveLabel& l : data_->extremes) {
            const QPointF p = at(l.x, l.y);
            blocked.emplace_back(p.x() - kMarkerRadius, p.y() - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius);
        }
        std::vector<QLineF> lines;
        auto addLines = [&](const std::vector<CurvePoint>& points) {
            for (std::size_t i = 1; i < points.size(); ++i)
                lines.emplace_back(at(points[i - 1].x, points[i - 1].y), at(points[i].x, points[i].y));
        };
        for (const PartCurves& part : data_->parts) {
            addLines(part.hatch);
            addLines(part.upper);
        }
        addLines(data_->limitLower);
        addLines(data_->limitUpper);
        addLines(data_->sheeting);

        auto covers = [&](const QRectF& box) {
            if (!plot.contains(box)) return true;
            for (const QRectF& r : blocked)
                if (r.intersects(box)) return true;
            for (const QLineF& line : lines) {
                if (box.contains(line.p1()) || box.contains(line.p2())) return true;
                const QLineF edges[4] = {{box.topLeft(), box.topRight()},
                                         {box.topRight(), box.bottomRight()},
                                         {box.bottomRight(), box.bottomLeft()},
                                         {box.bottomLeft(), box.topLeft()}};
                for (const QLineF& edge : edges)
                    if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
            }
            return false;
        };
        // Candidate places around a point, the preferred side (outward: away from the sheeting
        // line) first, then beside it, then the other side, further out each time.
        auto place = [&](QPointF p, const QString& text, bool outwardUp) {
            const double w = metrics.horizontalAdvance(text) + 2.0;
            const double h = metrics.height();
            const double off = kMarkerRadius + 1.0;
            std::vector<QRectF> candidates;
            for (int far = 0; far < 3; ++far) {
                const double d = off + far * h;
                const QRectF up(p.x() - w / 2, p.y() - d - h, w, h);
                const QRectF down(p.x() - w / 2, p.y() + d, w, h);
                const QRectF right(p.x() + d, p.y() - h / 2, w, h);
                const QRectF left(p.x() - d - w, p.y() - h / 2, w, h);
                const QRectF upRight(p.x() + off, p.y() - d - h, w, h);
                const QRectF upLeft(p.x() - off - w, p.y() - d - h, w, h);
                const QRectF downRight(p.x() + off, p.y() + d, w, h);
                const QRectF downLeft(p.x() - off - w, p.y() + d, w, h);
                const QRectF outward[8] = {up, upRight, upLeft, right, left, down, downRight, downLeft};
                const QRectF inward[8] = {down, downRight, downLeft, right, left, up, upRight, upLeft};
                for (const QRectF& r : outwardUp ? outward : inward) candidates.push_back(r);
            }
            for (const QRectF& r : candidates) {
                if (covers(r)) continue;
                blocked.push_back(r);
                painter->drawText(QPointF(r.left() + 1.0, r.top() + metrics.ascent()), text);
                return;
            }
            // Nowhere free: the first place inside the plot, on white so that it stays legible.
            for (const QRectF& r : candidates) {
                if (!plot.contains(r)) continue;
                blocked.push_back(r);
                painter->fillRect(r, Qt::white);
                painter->drawText(QPointF(r.left() + 1.0, r.top() + metrics.ascent()), text);
                return;
            }
        };
        // Up on the page is up in value unless the value axis is reversed.
        const bool reversed = data_->inverted;
        std::vector<std::pair<QPointF, std::string>> labelled;
        for (const CurveLabel& label : data_->extremes) {
            // Neighbouring spans often share an extreme at their support: it is labelled once.
            const QPointF p = at(label.x, label.y);
            if (std::any_of(labelled.begin(), labelled.end(), [&](const auto& l) {
                    return l.second == label.text && QLineF(l.first, p).length() < 2.0 * kMarkerRadius;
                }))
                continue;
            labelled.emplace_back(p, label.text);
            place(p, QString::fromStdString(label.text), (label.y >= 0.0) != reversed);
        }
        if (!data_->limitLower.empty() && !data_->limitLabel.empty()) {
            const CurvePoint& first = data_->limitLower.front();
            const CurvePoint& end = data_->limitLower.size() > 1 ? data_->limitLower[1] : first;
            place(at((first.x + end.x) / 2.0, first.y), QString::fromStdString(data_->limitLabel),
                  (first.y >= 0.0) != reversed);
        }
        for (const CurveLabel& label : data_->supports)
            place(at(label.x, 0.0), QString::fromStdString(label.text), false);
    }

private:
    QChart* chart_;
    const CurvesData* data_ = nullptr;
    QAbstractSeries* reference_ = nullptr;
};

CurvesChart::CurvesChart() {
    legend()->hide();
    setBackgroundRoundness(0.0);
    setBackgroundBrush(Qt::white);
    setPlotAreaBackgroundVisible(true);
    setPlotAreaBackgroundBrush(Qt::white);
    setPlotAreaBackgroundPen(QPen(QColor(192, 192, 192)));
    setMargins(QMargins(10, 10, 10, 10));
    // Numbers with the decimal mark of the texts shown (Build) and never a thousands separator.
    setLocalizeNumbers(true);

    QFont labels(ReportFontFamily());
    labels.setPointSizeF(kLabelPoints);
    QFont titles(ReportFontFamily());
    titles.setPointSizeF(kTitlePoints);
    titles.setBold(true);
    setTitleFont(titles);

    auto* x = new QValueAxis(this);
    x->setTitleText(QStringLiteral("mm"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    x->setLineVisible(false);
    auto* y = new QValueAxis(this);
    y->setLabelFormat(QStringLiteral("%.2f"));
    y->setLineVisible(false);
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelsFont(labels);
        axis->setTitleFont(titles);
    }
    addAxis(x, Qt::AlignBottom);
    addAxis(y, Qt::AlignLeft);

    labels_ = new CurveLabelsItem(this);
    connect(this, &QChart::plotAreaChanged, this, [this](const QRectF&) {
        FitToPlot();
        labels_->Relayout();
    });
}

void CurvesChart::FitToPlot() {
    FitAxisTitle();
    FitValueRange();
}

void CurvesChart::FitAxisTitle() {
    if (fitting_ || axes(Qt::Vertical).isEmpty()) return;
    fitting_ = true;
    auto* y = static_cast<QValueAxis*>(axes(Qt::Vertical).front());
    // A plot too low for the whole title shows the quantity's unit ("[kNm/m]"): an elided title
    // would lose the unit, and the report names the curve above its picture.
    QString title = QString::fromStdString(data_.axisTitle);
    const qsizetype unit = title.lastIndexOf(QLatin1Char('['));
    if (unit > 0 && QFontMetricsF(y->titleFont()).horizontalAdvance(title) > plotArea().height() - 4.0)
        title = title.mid(unit);
    if (y->titleText() != title) y->setTitleText(title);
    fitting_ = false;
}

void CurvesChart::FitValueRange() {
    if (fitting_ || axes(Qt::Vertical).isEmpty()) return;
    fitting_ = true;
    auto* y = static_cast<QValueAxis*>(axes(Qt::Vertical).front());
    // The values fill the plot but for the room of a marker and its label at either end.
    const double room = kMarkerRadius + kLabelGap + QFontMetricsF(CurveLabelsItem::LabelFont()).height();
    const double height = plotArea().height();
    const double span = valueHigh_ - valueLow_;
    double pad = span * 0.02 / 0.96;
    if (height > 4.0 * room) pad = std::max(pad, room * span / (height - 2.0 * room));
    else pad = std::max(pad, span * 0.25);
    if (std::fabs(y->min() - (valueLow_ - pad)) > 1e-9 * span || std::fabs(y->max() - (valueHigh_ + pad)) > 1e-9 * span)
        y->setRange(valueLow_ - pad, valueHigh_ + pad);
    fitting_ = false;
}

CurvesChart::~CurvesChart() = default;

void CurvesChart::DrawCurves(const KAIKKI_data& model, int quantity, int partNumber, int textSource) {
    ShowCurves(BuildCurvesData(model, quantity, partNumber, textSource));
}

void CurvesChart::ShowCurves(const CurvesData& data) {
    data_ = data;
    Build();
}

void CurvesChart::SetMonochrome(bool monochrome) {
    if (monochrome == monochrome_) return;
    monochrome_ = monochrome;
    Build();
}

void CurvesChart::Build() {
    labels_->Set(nullptr, nullptr);
    removeAllSeries();
    setTitle(QString::fromStdString(data_.title));
    QLocale numbers = data_.decimalMark == ',' ? QLocale(QLocale::Finnish, QLocale::Finland) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(numbers);
    auto* x = static_cast<QValueAxis*>(axes(Qt::Horizontal).front());
    auto* y = static_cast<QValueAxis*>(axes(Qt::Vertical).front());
    y->setTitleText(QString::fromStdString(data_.axisTitle));
    y->setReverse(data_.inverted);

    const QColor curve = monochrome_ ? QColor(Qt::black) : kCurveColour;
    auto add = [&](QXYSeries* series, const QList<QPointF>& points) {
        series->append(points);
        addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    auto line = [&](const std::vector<CurvePoint>& points, const QPen& pen) {
        auto* series = new QLineSeries;
        series->setPen(pen);
        add(series, Points(points));
        return series;
    };

    QLineSeries* sheeting = line(data_.sheeting, QPen(monochrome_ ? QColor(Qt::black) : kSheetingColour, 3.0));
    for (const PartCurves& part : data_.parts) {
        line(part.hatch, QPen(monochrome_ ? kGrey : kCurveColour, 1.0));
        line(part.upper, QPen(curve, 1.5));
    }
    if (!data_.limitLower.empty()) {
        QPen limit(monochrome_ ? QColor(Qt::black) : kLimitColour, 1.5);
        if (monochrome_) limit.setStyle(Qt::DashLine);
        line(data_.limitLower, limit);
        line(data_.limitUpper, limit);
    }
    auto markers = [&](const std::vector<CurveLabel>& labels, QScatterSeries::MarkerShape shape, double size) {
        if (labels.empty()) return;
        auto* series = new QScatterSeries;
        series->setMarkerShape(shape);
        series->setMarkerSize(size);
        series->setColor(curve);
        series->setBorderColor(curve);
        QList<QPointF> points;
        for (const CurveLabel& label : labels) points.append(QPointF(label.x, label.y));
        add(series, points);
    };
    markers(data_.supports, QScatterSeries::MarkerShapeTriangle, 11.0);
    markers(data_.extremes, QScatterSeries::MarkerShapeCircle, 7.0);

    // Axis ranges over everything drawn, 0 included.
    double xLow = std::numeric_limits<double>::max();
    double xHigh = std::numeric_limits<double>::lowest();
    double yLow = 0.0;
    double yHigh = 0.0;
    auto extend = [&](const std::vector<CurvePoint>& points) {
        for (const CurvePoint& p : points) {
            xLow = std::min(xLow, p.x);
            xHigh = std::max(xHigh, p.x);
            yLow = std::min(yLow, p.y);
            yHigh = std::max(yHigh, p.y);
        }
    };
    extend(data_.sheeting);
    for (const PartCurves& part : data_.parts) extend(part.hatch);
    extend(data_.limitLower);
    extend(data_.limitUpper);
    SetRange(x, xLow, xHigh);
    // The values' range, set once by FitValueRange. Round-off next to 0 (-1e-15 where the envelope
    // is 0) counts as 0: the chart's axis and its plot do not agree on a range that ends a rounding
    // error away from 0, and would set it on each other without end.
    const double scale = std::max(std::fabs(yLow), std::fabs(yHigh));
    if (std::fabs(yLow) < 1e-9 * scale) yLow = 0.0;
    if (std::fabs(yHigh) < 1e-9 * scale) yHigh = 0.0;
    if (!(yHigh > yLow)) {
        yLow -= 1.0;
        yHigh += 1.0;
    }
    valueLow_ = yLow;
    valueHigh_ = yHigh;
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0.0);
    y->setTickInterval(TickInterval(yHigh - yLow));
    FitValueRange();

    labels_->Set(&data_, sheeting);
}

void DrawCurves(QPainter& painter, const QRectF& target, const KAIKKI_data& model, int quantity, int part,
                bool monochrome) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr || target.width() <= 5.0 || target.height() <= 5.0) return;
    // The chart is laid out in pixels of 96 per inch and scaled onto the device.
    const double toPixelsX = device->logicalDpiX() > 0 ? 96.0 / device->logicalDpiX() : 1.0;
    const double toPixelsY = device->logicalDpiY() > 0 ? 96.0 / device->logicalDpiY() : 1.0;
    const QRectF logical(0.0, 0.0, target.width() * toPixelsX, target.height() * toPixelsY);

    QGraphicsScene scene;
    auto* chart = new CurvesChart;  // owned by the scene
    chart->SetMonochrome(monochrome);
    chart->DrawCurves(model, quantity, part, 2);
    scene.addItem(chart);
    chart->setGeometry(logical);
    scene.setSceneRect(logical);
    if (chart->layout() != nullptr) chart->layout()->activate();
    // The value axis's title and range follow the plot's height.
    chart->FitToPlot();
    if (chart->layout() != nullptr) chart->layout()->activate();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    scene.render(&painter, target, logical, Qt::IgnoreAspectRatio);
    painter.restore();
}

}  // namespace kirvos
