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

// The texts of the chart's marks (support letters, span extremes, the allowed-deflection label),
// placed at their points whenever the chart lays out its plot.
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

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (data_ == nullptr || reference_ == nullptr) return;
        // Sized in the scene's pixels (96 per inch), in which the chart lays out its own texts: a
        // size in points would follow the device, and a scene drawn scaled onto a printer or a PDF
        // page would show the labels that many times too large.
        QFont font;
        font.setPixelSize(static_cast<int>(std::lround(kLabelPoints * 96.0 / 72.0)));
        painter->setFont(font);
        painter->setPen(Qt::black);
        const QFontMetricsF metrics(font);
        const double gap = 7.0;  // clear of the marker

        // above: text bottom at the point minus gap; otherwise text top at the point plus gap. A
        // label that would cover one already placed moves further out (neighbouring spans often
        // share an extreme at their support); one repeating a neighbour's text is left out.
        std::vector<std::pair<QRectF, QString>> placed;
        auto text = [&](QPointF at, const QString& s, bool above, int align) {
            const double width = metrics.horizontalAdvance(s);
            const double height = metrics.height();
            const double left = align > 0 ? at.x() : at.x() - width / 2.0;
            QRectF box(left, above ? at.y() - gap - height : at.y() + gap, width, height);
            // Kept inside the plot: past its edge the label would cover the axis labels.
            const QRectF plot = chart_->plotArea();
            if (box.top() < plot.top() || box.bottom() > plot.bottom()) {
                above = !above;
                box.moveTop(above ? at.y() - gap - height : at.y() + gap);
            }
            for (int tries = 0; tries < 4; ++tries) {
                const auto hit =
                    std::find_if(placed.begin(), placed.end(), [&](const auto& p) { return p.first.intersects(box); });
                if (hit == placed.end()) break;
                if (hit->second == s) return;
                box.translate(0.0, above ? -height : height);
            }
            placed.emplace_back(box, s);
            // On white, so the dense hatching at the supports does not hide the text.
            painter->fillRect(box.adjusted(-1.0, 0.0, 1.0, 0.0), Qt::white);
            painter->drawText(QPointF(box.left(), box.top() + metrics.ascent()), s);
        };
        for (const CurveLabel& label : data_->supports) {
            text(chart_->mapToPosition(QPointF(label.x, 0.0), reference_), QString::fromStdString(label.text), false,
                 0);
        }
        for (const CurveLabel& label : data_->extremes) {
            const QPointF at = chart_->mapToPosition(QPointF(label.x, label.y), reference_);
            const QPointF zero = chart_->mapToPosition(QPointF(label.x, 0.0), reference_);
            text(at, QString::fromStdString(label.text), at.y() <= zero.y(), 0);
        }
        if (!data_->limitLower.empty() && !data_->limitLabel.empty()) {
            const CurvePoint& first = data_->limitLower.front();
            const QPointF at = chart_->mapToPosition(QPointF(first.x, first.y), reference_);
            const QPointF zero = chart_->mapToPosition(QPointF(first.x, 0.0), reference_);
            text(at + QPointF(4.0, 0.0), QString::fromStdString(data_->limitLabel), at.y() <= zero.y(), 1);
        }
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
    // "#,##0.00": a comma between thousands and "." for decimals, whatever the user's locale.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setLocalizeNumbers(true);

    QFont labels;
    labels.setPointSizeF(kLabelPoints);
    QFont titles;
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
    connect(this, &QChart::plotAreaChanged, this, [this](const QRectF&) { labels_->Relayout(); });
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
    SetRange(y, yLow, yHigh);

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
    // A picture too low for the value axis's whole title keeps its unit ("[kNm/m]"): the report
    // names the curve above the picture, and an elided title would read as a fault.
    if (auto* y = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front()); y != nullptr) {
        const QString title = y->titleText();
        const qsizetype unit = title.lastIndexOf(QLatin1Char('['));
        if (unit > 0 && QFontMetricsF(y->titleFont()).horizontalAdvance(title) > 0.75 * logical.height())
            y->setTitleText(title.mid(unit));
    }
    scene.addItem(chart);
    chart->setGeometry(logical);
    scene.setSceneRect(logical);
    if (chart->layout() != nullptr) chart->layout()->activate();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    scene.render(&painter, target, logical, Qt::IgnoreAspectRatio);
    painter.restore();
}

}  // namespace kirvos
