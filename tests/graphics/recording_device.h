// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint device that draws nothing and records what it is asked to draw, in device units: lines,
// polygons (with the pen and brush colours in force), rectangles and texts. 10 device units per
// millimetre (254 dots per inch), so 1 mm of the surface is 10 units.

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <ostream>
#include <vector>

// Test messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kirvos::testing {

// The pen and brush colours recorded with each polygon are invalid QColor values when no pen or no
// brush was in force.
struct RecordedPolygon {
    QPolygonF points;
    QColor pen;
    QColor brush;
};

struct RecordedText {
    QPointF at;  // baseline start
    QString text;
    QFont font;
};

class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that this engine handles every primitive itself, so the painter
    // passes each primitive to the overrides below.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // The current pen and brush colours are kept here, because the polygons drawn after a state
    // change are stored with them.
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyPen)
            pen_ = changed.pen().style() == Qt::NoPen ? QColor() : changed.pen().color();
        if (changed.state() & QPaintEngine::DirtyBrush)
            brush_ = changed.brush().style() == Qt::NoBrush ? QColor() : changed.brush().color();
    }
    // Each line of a batch is recorded separately, so `count` lines add `count` entries.
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) lines_.push_back(lines[i]);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        // Each polygon is stored with the pen and brush colours last set by updateState.
        polygons_.push_back({QPolygonF(QList<QPointF>(points, points + count)), pen_, brush_});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) rects_.push_back(rects[i]);
    }
    // Paths and pixmaps are accepted but not recorded, so tests see only lines, polygons,
    // rectangles and texts.
    void drawPath(const QPainterPath&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        // `at` is in device units, and the test for labels inside the picture adds the text's
        // advance width to it.
        texts_.push_back({at, item.text(), item.font()});
    }

    // These fields are public so that tests can read what was drawn directly through Engine().
    std::vector<QLineF> lines_;
    std::vector<RecordedPolygon> polygons_;
    std::vector<QRectF> rects_;
    std::vector<RecordedText> texts_;

private:
    QColor pen_;
    QColor brush_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    ~RecordingDevice() override = default;
    // paintEngine() is const but must hand out a usable engine, which is why engine_ is mutable.
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& Engine() { return engine_; }

    // Texts drawn, in order.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const RecordedText& t : engine_.texts_) texts.push_back(t.text);
        return texts;
    }
    bool HasText(const QString& text) const {
        for (const RecordedText& t : engine_.texts_) {
            if (t.text == text) return true;
        }
        return false;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        // The millimetre size is width_ / 10 with integer division, so a width of 1400 gives 140
        // mm and 1405 also gives 140 mm.
        case PdmWidthMM: return width_ / 10;
        case PdmHeightMM: return height_ / 10;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        // 254 dots per inch makes 10 device units equal 1 mm.
        case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int width_;
    int height_;
    mutable RecordingEngine engine_;
};

}  // namespace kirvos::testing
