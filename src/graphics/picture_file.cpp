// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "records/atomic_file.h"

namespace kirvos {

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPdfResolution = 1200;  // device units per inch of the PDF page

bool EndsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    if (text.size() < s.size()) return false;
    return std::equal(s.rbegin(), s.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

PictureFormat PictureFormatOf(const std::string& path) {
    if (EndsWith(path, ".svg")) return PictureFormat::kSvg;
    if (EndsWith(path, ".png")) return PictureFormat::kPng;
    if (EndsWith(path, ".pdf")) return PictureFormat::kPdf;
    return PictureFormat::kNone;
}

QByteArray PictureSvg(QSize pixels, const std::function<void(QPainter& painter, const QRect& target)>& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(pixels);
    svg.setViewBox(QRect(QPoint(0, 0), pixels));
    svg.setResolution(kPixelsPerInch);
    QPainter painter;
    if (pixels.isEmpty() || !painter.begin(&svg)) return {};
    draw(painter, QRect(QPoint(0, 0), pixels));
    painter.end();
    return buffer.data();
}

QImage PictureImage(QSize pixels, int dotsPerInch, double devicePixelRatio,
                    const std::function<void(QPainter& painter, const QRect& target)>& draw) {
    if (pixels.isEmpty() || dotsPerInch <= 0) return {};
    const double ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    QImage image(pixels * ratio, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRect(QPoint(0, 0), pixels));
    return image;
}

bool WritePictureFile(const std::string& path, QSize pixels,
                      const std::function<void(QPainter& painter, const QRect& target)>& draw) {
    if (pixels.isEmpty() || PictureFormatOf(path) == PictureFormat::kNone) return false;
    // Written whole: the picture goes to a temporary beside the target, which replaces the target
    // only once complete, so a failed write leaves the old picture and never an empty file.
    AtomicFile file(path);
    if (!file.Open()) return false;
    const QString name = QString::fromStdString(file.Path());
    bool written = false;
    switch (PictureFormatOf(path)) {
    case PictureFormat::kSvg: {
        const QByteArray svg = PictureSvg(pixels, draw);
        written = !svg.isEmpty() && file.Write(std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
        break;
    }
    case PictureFormat::kPng:
        written = PictureImage(pixels, kPixelsPerInch, 1.0, draw).save(name, "PNG");
        break;
    case PictureFormat::kPdf: {
        QPdfWriter pdf(name);
        pdf.setResolution(kPdfResolution);
        const QSizeF millimetres(pixels.width() * 25.4 / kPixelsPerInch, pixels.height() * 25.4 / kPixelsPerInch);
        pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (painter.begin(&pdf)) {
            draw(painter, QRect(0, 0, pdf.width(), pdf.height()));
            written = painter.end();
        }
        break;
    }
    case PictureFormat::kNone: break;
    }
    // A writer that cannot say it failed (the PDF writer) is checked by what it left.
    if (written) written = QFile(name).size() > 0;
    if (!written) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

}  // namespace kirvos
