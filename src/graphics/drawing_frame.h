// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing frame: maps a box of world coordinates (the structure, mm) onto a rectangle of any
// paint device (window, image, SVG, PDF, printer) at one uniform scale, so that a picture is true to
// scale and undistorted on every device.
//
// Between world and device lie logical units of 0.1 mm of the device, y pointing upward, with the
// origin at the lower left corner of the rectangle. A logical unit becomes device units through the
// device's logical resolution (dots per inch), so 1 logical unit is 0.1 mm on screen, paper and in
// files alike.
//   DOFdraw1 frame; frame.Setup(painter, QRect(0, 0, 1000, 500), 0, 0, 1000, 100, 0);
//   frame.Line(painter, 0, 0, 1000, 100); frame.Release();

#include <QPointF>
#include <QRect>

class QPainter;

namespace kirvos {

class DOFdraw1 {
public:
    DOFdraw1() = default;
    DOFdraw1(const DOFdraw1&) = delete;
    DOFdraw1& operator=(const DOFdraw1&) = delete;
    ~DOFdraw1();

    // Fits the world box (x0, y0)-(x1, y1) into rectangle (device units of the painter's device; the
    // painter's own transform is left as it is) keeping the aspect ratio. alignment: 0 centres the
    // box; where the height decides, 1 and 3 put it at the left edge and any other value at the
    // right; where the width decides, 1 and 2 put it at the bottom and any other value at the top.
    // The painter's state is saved (and antialiasing switched on) until Release. Returns 1, or 0
    // (and nothing is set up) when the rectangle is empty or the world box has neither width nor
    // height, which no scale can show.
    int Setup(QPainter& painter, const QRect& rectangle, double x0, double y0, double x1, double y1, int alignment);
    // Restores the painter's state saved by Setup and resets the frame as after construction.
    // Returns 1.
    int Release();

    // World (mm) to logical units (0.1 mm of the surface, y up), in place; floored to whole units.
    void ToSurface(double& x, double& y) const;
    // Logical units to world, in place; floored to whole world units.
    void ToWorld(double& x, double& y) const;
    // Device point of a world point (the picture's texts are placed with it). Exact, not floored.
    QPointF ToDevice(double x, double y) const;
    // Device length of a world length along x.
    double DeviceLength(double worldLength) const;
    // Device units per millimetre of the surface along x (0 until set up).
    double DevicePerMm() const { return devicePerMmX_; }

    // Draws the world segment with the painter's pen. Nothing is drawn when both ends lie on the
    // same outer side of the world window; a segment crossing the window is drawn whole and the
    // device clips it.
    void Line(QPainter& painter, double xa, double ya, double xb, double yb) const;
    // Draws a closed polygon through count world points with the painter's pen and fills it with
    // its brush. The points are rows of three numbers, x and y taken from the given columns. Fewer
    // than 3 points draw nothing.
    void Polygon(QPainter& painter, const double points[][3], int count, int xColumn, int yColumn) const;

    bool IsSetUp() const { return painter_ != nullptr; }

    // World units per millimetre of the surface; 1.0 until set up.
    double Scale() const { return scale_; }
    // The world coordinates shown at the lower left (x0, y0) and upper right (x1, y1) corner of the
    // rectangle.
    double WindowX0() const { return window_[0]; }
    double WindowY0() const { return window_[1]; }
    double WindowX1() const { return window_[2]; }
    double WindowY1() const { return window_[3]; }
    const QRect& Rectangle() const { return rectangle_; }

    static constexpr double kUnitsPerMm = 10.0;

private:
    // Device point of a point in logical units.
    QPointF SurfaceToDevice(double x, double y) const;

    double scale_ = 1.0;
    double window_[4] = {0.0, 0.0, 0.0, 0.0};
    QRect rectangle_;
    double devicePerMmX_ = 0.0;  // device units per millimetre
    double devicePerMmY_ = 0.0;
    QPainter* painter_ = nullptr;  // set while the painter's state is saved
};

}  // namespace kirvos
