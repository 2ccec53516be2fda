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
    if (pixels.isEmpty()) return false;
    const QString name = QString::fromStdString(path);
    switch (PictureFormatOf(path)) {
    case PictureFormat::kSvg: {
        const QByteArray svg = PictureSvg(pixels, draw);
        QFile file(name);
        return !svg.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(svg) == svg.size() && file.flush();
    }
    case PictureFormat::kPng:
        return PictureImage(pixels, kPixelsPerInch, 1.0, draw).save(name, "PNG");
    case PictureFormat::kPdf: {
        QPdfWriter pdf(name);
        pdf.setResolution(kPdfResolution);
        const QSizeF millimetres(pixels.width() * 25.4 / kPixelsPerInch, pixels.height() * 25.4 / kPixelsPerInch);
        pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        draw(painter, QRect(0, 0, pdf.width(), pdf.height()));
        return painter.end() && QFile::exists(name);
    }
    case PictureFormat::kNone: break;
    }
    return false;
}

}  // namespace kirvos
