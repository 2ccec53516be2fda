// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing frame's arithmetic: fitting a world box into a surface rectangle, the conversions in
// both directions, and what Line and Polygon hand to the device.
#include <gtest/gtest.h>

#include <QPainter>

#include "graphics/drawing_frame.h"
#include "recording_device.h"

namespace kirvos {
namespace {

using testing::RecordingDevice;

// The recording device has 10 units per millimetre: a rectangle of 1000 x 500 units is 100 x 50 mm.
struct FitCase {
    const char* name;
    double box[4];  // x0, y0, x1, y1 as given
    int alignment;
    double scale;
    double window[4];  // x0, y0, x1, y1 expected
};

TEST(DrawingFrame, FitsTheWorldBoxKeepingItsAspect) {
    const FitCase cases[] = {
        // 1000 x 100 in 100 mm x 50 mm: the width decides.
        {"width decides, centred", {0, 0, 1000, 100}, 0, 10.0, {0, -200, 1000, 300}},
        {"width decides, bottom (1)", {0, 0, 1000, 100}, 1, 10.0, {0, 0, 1000, 500}},
        {"width decides, bottom (2)", {0, 0, 1000, 100}, 2, 10.0, {0, 0, 1000, 500}},
        {"width decides, top", {0, 0, 1000, 100}, 3, 10.0, {0, -400, 1000, 100}},
        {"reversed box is ordered", {1000, 100, 0, 0}, 0, 10.0, {0, -200, 1000, 300}},
        // 100 x 1000 in 100 mm x 50 mm: the height decides, scale 20.
        {"height decides, centred", {0, 0, 100, 1000}, 0, 20.0, {-950, 0, 1050, 1000}},
        {"height decides, left (1)", {0, 0, 100, 1000}, 1, 20.0, {0, 0, 2000, 1000}},
        {"height decides, left (3)", {0, 0, 100, 1000}, 3, 20.0, {0, 0, 2000, 1000}},
        {"height decides, right", {0, 0, 100, 1000}, 2, 20.0, {-1900, 0, 100, 1000}},
        // Equal ratios: the height rule applies.
        {"box of the rectangle's shape", {-50, 10, 150, 110}, 0, 2.0, {-50, 10, 150, 110}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDevice device(1000, 500);
        QPainter painter(&device);
        DOFdraw1 frame;
        ASSERT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), c.box[0], c.box[1], c.box[2], c.box[3], c.alignment), 1);
        EXPECT_DOUBLE_EQ(frame.Scale(), c.scale);
        EXPECT_DOUBLE_EQ(frame.WindowX0(), c.window[0]);
        EXPECT_DOUBLE_EQ(frame.WindowY0(), c.window[1]);
        EXPECT_DOUBLE_EQ(frame.WindowX1(), c.window[2]);
        EXPECT_DOUBLE_EQ(frame.WindowY1(), c.window[3]);
    }
}

TEST(DrawingFrame, ConvertsBetweenWorldSurfaceAndDevice) {
    RecordingDevice device(1200, 600);
    QPainter painter(&device);
    DOFdraw1 frame;
    // Rectangle 100 mm x 50 mm placed 100 units right and 50 down: scale 10, window y0 -200.
    ASSERT_EQ(frame.Setup(painter, QRect(100, 50, 1000, 500), 0, 0, 1000, 100, 0), 1);

    double x = 500.0;
    double y = 50.0;
    frame.ToSurface(x, y);  // 0.1 mm units from the lower left corner
    EXPECT_EQ(x, 500.0);
    EXPECT_EQ(y, 250.0);
    frame.ToWorld(x, y);
    EXPECT_EQ(x, 500.0);
    EXPECT_EQ(y, 50.0);

    // Both conversions floor to whole units.
    x = 0.99;
    y = -200.01;
    frame.ToSurface(x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -1.0);
    x = 5.0;
    y = 5.0;
    frame.ToWorld(x, y);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, -195.0);

    // y points up from the rectangle's bottom edge (device row 550); the box lies centred in it.
    EXPECT_EQ(frame.ToDevice(0, 0), QPointF(100.0, 350.0));
    EXPECT_EQ(frame.ToDevice(1000, 100), QPointF(1100.0, 250.0));
    EXPECT_EQ(frame.ToDevice(0, -200), QPointF(100.0, 550.0));
}

TEST(DrawingFrame, LinesOutsideTheWindowAreNotDrawnAndCrossingLinesAreDrawnWhole) {
    RecordingDevice device(1000, 500);
    QPainter painter(&device);
    DOFdraw1 frame;
    ASSERT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 100, 0), 1);
    auto& lines = device.Engine().lines_;

    frame.Line(painter, -300, 0, -100, 50);   // left of the window
    frame.Line(painter, 1100, 0, 1200, 50);   // right
    frame.Line(painter, 0, -300, 100, -250);  // below
    frame.Line(painter, 0, 400, 100, 350);    // above
    EXPECT_TRUE(lines.empty());

    frame.Line(painter, -500, 50, 1500, 50);  // crosses: both ends kept, the device clips
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].p1(), QPointF(-500.0, 250.0));
    EXPECT_EQ(lines[0].p2(), QPointF(1500.0, 250.0));

    frame.Line(painter, -100, -250, 100, 150);  // starts left of and below the window: drawn
    EXPECT_EQ(lines.size(), 2u);
}

TEST(DrawingFrame, PolygonsNeedThreePointsAndReadTheirColumns) {
    RecordingDevice device(1000, 500);
    QPainter painter(&device);
    DOFdraw1 frame;
    ASSERT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 100, 0), 1);
    auto& polygons = device.Engine().polygons_;

    const double rows[3][3] = {{7, 0, 0}, {7, 1000, 0}, {7, 1000, 100}};  // x in column 1, y in column 2
    frame.Polygon(painter, rows, 2, 1, 2);
    EXPECT_TRUE(polygons.empty());
    frame.Polygon(painter, rows, 3, 1, 2);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, QPolygonF({QPointF(0, 300), QPointF(1000, 300), QPointF(1000, 200)}));
}

TEST(DrawingFrame, NothingToShowSetsNothingUp) {
    RecordingDevice device(1000, 500);
    QPainter painter(&device);
    DOFdraw1 frame;
    EXPECT_EQ(frame.Setup(painter, QRect(0, 0, 0, 500), 0, 0, 1000, 100, 0), 0);  // no rectangle
    EXPECT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 5, 5, 5, 5, 0), 0);    // a point
    EXPECT_FALSE(frame.IsSetUp());
    EXPECT_DOUBLE_EQ(frame.Scale(), 1.0);
    frame.Line(painter, 0, 0, 1000, 100);
    EXPECT_TRUE(device.Engine().lines_.empty());

    // A box of width only is a line to show: the width decides.
    EXPECT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 0, 0), 1);
    EXPECT_DOUBLE_EQ(frame.Scale(), 10.0);
}

TEST(DrawingFrame, ReleaseRestoresThePainterAndResetsTheFrame) {
    RecordingDevice device(1000, 500);
    QPainter painter(&device);
    painter.setPen(Qt::green);
    {
        DOFdraw1 frame;
        ASSERT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 100, 0), 1);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
        painter.setPen(Qt::red);
        EXPECT_EQ(frame.Release(), 1);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
        EXPECT_FALSE(frame.IsSetUp());
        EXPECT_DOUBLE_EQ(frame.Scale(), 1.0);
        EXPECT_DOUBLE_EQ(frame.WindowY0(), 0.0);

        // A frame left set up restores the painter when it goes.
        ASSERT_EQ(frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 100, 0), 1);
        painter.setPen(Qt::blue);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
}

}  // namespace
}  // namespace kirvos
