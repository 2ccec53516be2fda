// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/drawing_frame.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kirvos {

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

DOFdraw1::~DOFdraw1() { Release(); }

int DOFdraw1::Setup(QPainter& painter, const QRect& rectangle, double x0, double y0, double x1, double y1,
                    int alignment) {
    Release();
    const QRect r = rectangle.normalized();
    const QPaintDevice* device = painter.device();
    if (r.isEmpty() || device == nullptr || device->logicalDpiX() <= 0 || device->logicalDpiY() <= 0) return 0;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const double W = x1 - x0;
    const double H = y1 - y0;
    if (!(W > 0.0 || H > 0.0) || !std::isfinite(W) || !std::isfinite(H)) return 0;

    devicePerMmX_ = device->logicalDpiX() / kMmPerInch;
    devicePerMmY_ = device->logicalDpiY() / kMmPerInch;
    const double width = r.width() / devicePerMmX_;  // mm of the surface
    const double height = r.height() / devicePerMmY_;

    if (H / height >= W / width) {
        // The height decides.
        scale_ = H / height;
        window_[1] = y0;
        if (alignment == 0) {
            window_[0] = x0 - width * scale_ / 2.0 + W / 2.0;
        } else if (alignment == 1 || alignment == 3) {
            window_[0] = x0;
        } else {
            window_[0] = W + x0 - width * scale_;
        }
    } else {
        scale_ = W / width;
        window_[0] = x0;
        if (alignment == 0) {
            window_[1] = y0 - height * scale_ / 2.0 + H / 2.0;
        } else if (alignment == 1 || alignment == 2) {
            window_[1] = y0;
        } else {
            window_[1] = H + y0 - height * scale_;
        }
    }
    window_[2] = window_[0] + scale_ * width;
    window_[3] = window_[1] + scale_ * height;
    rectangle_ = r;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter_ = &painter;
    return 1;
}

int DOFdraw1::Release() {
    if (painter_ != nullptr) painter_->restore();
    painter_ = nullptr;
    scale_ = 1.0;
    std::fill(std::begin(window_), std::end(window_), 0.0);
    rectangle_ = QRect();
    devicePerMmX_ = 0.0;
    devicePerMmY_ = 0.0;
    return 1;
}

void DOFdraw1::ToSurface(double& x, double& y) const {
    x = std::floor((x - window_[0]) / scale_ * kUnitsPerMm);
    y = std::floor((y - window_[1]) / scale_ * kUnitsPerMm);
}

void DOFdraw1::ToWorld(double& x, double& y) const {
    x = std::floor(x / kUnitsPerMm * scale_ + window_[0]);
    y = std::floor(y / kUnitsPerMm * scale_ + window_[1]);
}

QPointF DOFdraw1::SurfaceToDevice(double x, double y) const {
    return {rectangle_.left() + x / kUnitsPerMm * devicePerMmX_,
            rectangle_.top() + rectangle_.height() - y / kUnitsPerMm * devicePerMmY_};
}

QPointF DOFdraw1::ToDevice(double x, double y) const {
    return SurfaceToDevice((x - window_[0]) / scale_ * kUnitsPerMm, (y - window_[1]) / scale_ * kUnitsPerMm);
}

double DOFdraw1::DeviceLength(double worldLength) const { return worldLength / scale_ * devicePerMmX_; }

void DOFdraw1::Line(QPainter& painter, double xa, double ya, double xb, double yb) const {
    if (!IsSetUp()) return;
    if ((xa < window_[0] && xb < window_[0]) || (xa > window_[2] && xb > window_[2]) ||
        (ya < window_[1] && yb < window_[1]) || (ya > window_[3] && yb > window_[3]))
        return;
    ToSurface(xa, ya);
    ToSurface(xb, yb);
    painter.drawLine(SurfaceToDevice(xa, ya), SurfaceToDevice(xb, yb));
}

void DOFdraw1::Polygon(QPainter& painter, const double points[][3], int count, int xColumn, int yColumn) const {
    if (!IsSetUp() || count < 3 || xColumn < 0 || xColumn > 2 || yColumn < 0 || yColumn > 2) return;
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) {
        double x = points[i][xColumn];
        double y = points[i][yColumn];
        ToSurface(x, y);
        polygon.append(SurfaceToDevice(x, y));
    }
    painter.drawPolygon(polygon);
}

}  // namespace kirvos
