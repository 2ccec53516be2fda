// SPDX-License-Identifier: GPL-3.0-or-later
// The structure picture: a golden SVG of a roof with every kind of part and load, compared by its
// shapes within a tolerance, and the picture's rules checked on what it draws.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/structure_picture.h"
#include "picture_fixture.h"
#include "recording_device.h"
#include "svg_shapes.h"

namespace kirvos {
namespace {

using testing::OfKind;
using testing::RecordingDevice;
using testing::SvgShape;

const QString kGolden = QStringLiteral(KIRVOS_SOURCE_DIR "/tests/graphics/golden/structure_picture.svg");

QByteArray PictureSvg(const KAIKKI_data& model, int width, int height, int loads, int colour) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(96);
    QPainter painter(&svg);
    PictureOptions options;
    options.width = width;
    options.height = height;
    options.loads = loads;
    options.colour = colour;
    DrawStructurePicture(painter, model, options);
    painter.end();
    return buffer.data();
}

std::vector<QString> TextsOf(const std::vector<SvgShape>& shapes) {
    std::vector<QString> texts;
    for (const SvgShape& s : OfKind(shapes, "text")) texts.push_back(s.text);
    return texts;
}

int Count(const std::vector<QString>& texts, const char* text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), QString::fromUtf8(text)));
}

int CountFilled(const std::vector<SvgShape>& shapes, const char* kind, const char* fill) {
    int n = 0;
    for (const SvgShape& s : OfKind(shapes, kind)) n += s.fill == QLatin1String(fill);
    return n;
}

TEST(StructurePicture, MatchesTheGoldenPictureShapeByShape) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    const QByteArray svg = PictureSvg(model, 1400, 420, 1, 1);
    if (std::getenv("KIRVOS_UPDATE_GOLDEN") != nullptr) {
        QFile out(kGolden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(svg);
        GTEST_SKIP() << "golden picture rewritten";
    }
    QFile golden(kGolden);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "missing " << kGolden.toStdString();
    const std::vector<SvgShape> expected = testing::SvgShapes(golden.readAll());
    const std::vector<SvgShape> drawn = testing::SvgShapes(svg);

    for (const char* kind : {"path", "polyline", "rect", "text"}) {
        const std::vector<SvgShape> a = OfKind(expected, kind);
        const std::vector<SvgShape> b = OfKind(drawn, kind);
        ASSERT_EQ(a.size(), b.size()) << kind;
        // Geometry is arithmetic and must agree closely; texts sit where their font's metrics put them.
        const double tolerance = std::string(kind) == "text" ? 3.0 : 0.5;
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(i) + " " + b[i].text.toStdString());
            EXPECT_EQ(a[i].text, b[i].text);
            EXPECT_EQ(a[i].fill, b[i].fill);
            EXPECT_EQ(a[i].stroke, b[i].stroke);
            ASSERT_EQ(a[i].numbers.size(), b[i].numbers.size());
            for (std::size_t k = 0; k < a[i].numbers.size(); ++k)
                EXPECT_NEAR(a[i].numbers[k], b[i].numbers[k], tolerance);
        }
    }
}

TEST(StructurePicture, DrawsEveryPartSupportOverlapDimensionAndLoad) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    const std::vector<SvgShape> shapes = testing::SvgShapes(PictureSvg(model, 1400, 420, 1, 1));
    const std::vector<QString> texts = TextsOf(shapes);

    // Sheet parts as bands of the sheet colour, supports as red triangles and bearing plates.
    EXPECT_EQ(CountFilled(shapes, "path", "#4c4f9c"), model.SheetParts.Count());
    EXPECT_EQ(CountFilled(shapes, "path", "#ff0000"), 2 * 5);
    for (const char* label : {"1", "2", "3", "4", "5", "6", "7", "8"}) EXPECT_EQ(Count(texts, label), 1) << label;

    // Dimensions: letters, inner spans with their numbers, cantilevers beside the line.
    for (const char* label :
         {"A", "B", "C", "D", "E", "(1)", "(2)", "(3)", "(4)", "5000", "6000", "5500", "4500", "900"})
        EXPECT_EQ(Count(texts, label), 1) << label;
    EXPECT_EQ(Count(texts, "(0)") + Count(texts, "(5)"), 0);
    // Overlaps at supports B (300 + 300), C (0.1 x 6000 and 25), D (400 centred): "600" is also the
    // right cantilever's length.
    EXPECT_EQ(Count(texts, "300"), 2);
    EXPECT_EQ(Count(texts, "600"), 2);
    EXPECT_EQ(Count(texts, "25"), 1);
    EXPECT_EQ(Count(texts, "200"), 2);
    // Span joints: their overlap halves and their distances from the span ends.
    EXPECT_EQ(Count(texts, "150+150"), 1);
    EXPECT_EQ(Count(texts, "100+100"), 2);
    for (const char* label : {"1500", "1000", "1200"}) EXPECT_EQ(Count(texts, label), 1) << label;
    // Support widths.
    EXPECT_EQ(Count(texts, "100"), 3);
    EXPECT_EQ(Count(texts, "120") + Count(texts, "160"), 2);

    // Loads as the sheet receives them on a 5 degree slope.
    for (const char* label :
         {"Dead load 0.50 kN/m2 (=cos x 0.50)", "0.30 kN/m2", "Snow load 1.59 kN/m2 (=cos^2 x 2.00 x 0.80)",
          "0.50 kN/m2", "1.49 kN/m2", "Imposed load 0.50 kN/m2 (=cos^2 x 0.50)   <-100%->", "1.20 kN",
          "Wind load(1) -0.42 kN/m2 (=0.60 x -0.70)", "-0.20 kN/m2", "Wind load(2) 0.18 kN/m2 (=0.60 x 0.30)",
          "-0.80 kN"})
        EXPECT_EQ(Count(texts, label), 1) << label;
    // The fills of the load rows: basic and additional colour of every kind.
    for (const char* fill : {"#b1b1b1", "#dddddd", "#ffff00", "#ffffc4", "#46a3ff", "#00d235", "#caffe4"})
        EXPECT_GE(CountFilled(shapes, "path", fill), 1) << fill;
}

TEST(StructurePicture, OneBareSpan) {
    KAIKKI_data model(testing::kProgram);
    model.NewProject();  // one 6000 mm span between two 50 mm supports, no loads
    model.BuildSheetParts(1);
    for (const int loads : {0, 1}) {
        SCOPED_TRACE(loads);
        RecordingDevice device(2000, 600);
        QPainter painter(&device);
        PictureOptions options;
        options.width = 2000;
        options.height = 600;
        options.loads = loads;
        PictureLayout layout;
        DrawStructurePicture(painter, model, options, &layout);
        std::vector<QString> texts = device.Texts();
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<QString>{"(1)", "1", "50", "50", "6000", "A", "B"}));
        EXPECT_EQ(layout.rows, 0);
        EXPECT_DOUBLE_EQ(layout.y1, 0.08 * 6000.0);
        EXPECT_DOUBLE_EQ(layout.y0, -0.1 * 6000.0);
        EXPECT_DOUBLE_EQ(layout.x0, -0.05 * 6000.0 - 200.0);
        EXPECT_DOUBLE_EQ(layout.x1, 1.05 * 6000.0 + 200.0);
    }
}

TEST(StructurePicture, LoadKindChosenForThePicture) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    struct Case {
        int kind;
        int rows;
        std::vector<QString> shown;
        std::vector<QString> hidden;
    };
    const Case cases[] = {
        {-1, 10, {"0.30 kN/m2", "1.20 kN", "-0.80 kN"}, {}},
        {1, 2, {"Snow load 1.59 kN/m2 (=cos^2 x 2.00 x 0.80)", "1.49 kN/m2"}, {"0.30 kN/m2", "1.20 kN", "-0.20 kN/m2"}},
        {4, 2, {"Wind load(2) 0.18 kN/m2 (=0.60 x 0.30)", "-0.80 kN"}, {"Wind load(1) -0.42 kN/m2 (=0.60 x -0.70)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        model.Loads.PictureLoadKind = c.kind;
        RecordingDevice device(1400, 420);
        QPainter painter(&device);
        PictureOptions options;
        options.width = 1400;
        options.height = 420;
        PictureLayout layout;
        DrawStructurePicture(painter, model, options, &layout);
        EXPECT_EQ(layout.rows, c.rows);
        for (const QString& text : c.shown) EXPECT_TRUE(device.HasText(text)) << text.toStdString();
        for (const QString& text : c.hidden) EXPECT_FALSE(device.HasText(text)) << text.toStdString();
    }

    // Without the basic values only the load records' rows remain.
    model.Loads.PictureLoadKind = -1;
    model.Loads.DrawBasicLoads = 0;
    PictureOptions options;
    options.width = 1400;
    options.height = 420;
    EXPECT_EQ(StructurePictureLayout(model, options).rows, 5);
}

TEST(StructurePicture, BlackOnWhiteWithoutColour) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    RecordingDevice device(1400, 420);
    QPainter painter(&device);
    PictureOptions options;
    options.width = 1400;
    options.height = 420;
    options.colour = 0;
    DrawStructurePicture(painter, model, options);
    const auto& polygons = device.Engine().polygons_;
    ASSERT_GT(polygons.size(), 20u);
    for (const testing::RecordedPolygon& polygon : polygons) {
        EXPECT_EQ(polygon.brush, QColor(Qt::white));
        EXPECT_EQ(polygon.pen, QColor(Qt::black));
    }
}

TEST(StructurePicture, LabelsStayInsideThePicture) {
    // The example's snow drift ends at the right end of the sheeting: the picture widens so that its
    // end value stands outside the band and inside the picture.
    KAIKKI_data example(testing::kProgram);
    std::string message;
    ASSERT_EQ(example.OpenProjectFile(KIRVOS_SOURCE_DIR "/examples/roof_three_spans.ws1", message), 0) << message;
    KAIKKI_data roof(testing::kProgram);
    testing::JointsAndLoadsProject(roof);
    for (const KAIKKI_data* model : {&example, &roof}) {
        for (const QSize size : {QSize(900, 400), QSize(1400, 420), QSize(2400, 500)}) {
            SCOPED_TRACE(std::to_string(size.width()));
            RecordingDevice device(size.width(), size.height());
            QPainter painter(&device);
            PictureOptions options;
            options.width = size.width();
            options.height = size.height();
            DrawStructurePicture(painter, *model, options);
            ASSERT_FALSE(device.Engine().texts_.empty());
            for (const testing::RecordedText& text : device.Engine().texts_) {
                const double width = QFontMetricsF(text.font, &device).horizontalAdvance(text.text);
                EXPECT_GE(text.at.x(), 0.0) << text.text.toStdString();
                EXPECT_LE(text.at.x() + width, size.width()) << text.text.toStdString();
            }
        }
    }
}

TEST(StructurePicture, TargetsTooSmallOrTooWide) {
    KAIKKI_data model(testing::kProgram);
    testing::JointsAndLoadsProject(model);
    for (const QSize size : {QSize(5, 300), QSize(300, 5), QSize(0, 0)}) {
        RecordingDevice device(400, 400);
        QPainter painter(&device);
        PictureOptions options;
        options.width = size.width();
        options.height = size.height();
        DrawStructurePicture(painter, model, options);
        EXPECT_TRUE(device.Engine().polygons_.empty() && device.Engine().texts_.empty())
            << size.width() << "x" << size.height();
    }

    // A target far wider than high leaves the ten load rows no room by the row rule (it would give
    // a negative height): they keep a least height, and the picture fits the height instead.
    PictureOptions wide;
    wide.width = 1400;
    wide.height = 150;
    const PictureLayout layout = StructurePictureLayout(model, wide);
    const double T = 22500.0;
    EXPECT_EQ(layout.rows, 10);
    EXPECT_DOUBLE_EQ(layout.rowHeight, 0.012 * T);
    EXPECT_DOUBLE_EQ(layout.y1, 0.08 * T + 10 * 0.012 * T);
    // An ordinary target: q from the aspect, at most 0.038 T.
    wide.height = 420;
    EXPECT_NEAR(StructurePictureLayout(model, wide).rowHeight, (T * 1.1 * 420.0 / 1400.0 - 0.15 * T) / 10, 1e-9);
    wide.height = 1400;
    EXPECT_DOUBLE_EQ(StructurePictureLayout(model, wide).rowHeight, 0.038 * T);
}

}  // namespace
}  // namespace kirvos
