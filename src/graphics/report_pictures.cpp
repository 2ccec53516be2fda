// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/report_pictures.h"

#include <QPainter>
#include <QString>
#include <QTextFormat>
#include <cmath>

#include "graphics/curves_chart.h"
#include "graphics/curves_data.h"
#include "graphics/rich_text_document.h"
#include "graphics/structure_picture.h"

namespace kirvos {

namespace {

// Shear and deflection bands get their own quantities; every other kind, the moment band included,
// falls through to kMomentCurve.
int Quantity(ReportBandKind kind) {
    switch (kind) {
    case ReportBandKind::ShearCurve: return kShearCurve;
    case ReportBandKind::DeflectionCurve: return kDeflectionCurve;
    default: return kMomentCurve;
    }
}

}  // namespace

ReportPictures::ReportPictures(const KAIKKI_data& model) : model_(model) {}

// A picture's index is its position in pictures_, which only grows, so each index stays valid for
// the life of this object.
int ReportPictures::Add(ReportBand& band) {
    Picture picture{band.Kind, QSize(band.Width, band.Height), band.Margin, band.Colour, QImage()};
    if (band.Kind == ReportBandKind::ProductPicture) {
        picture.image = QImage(QString::fromStdString(band.PictureFile));
        if (picture.image.isNull()) return -1;
        // With band colour 0 the product image is kept in greyscale from here on, so Draw needs no
        // colour test of its own.
        if (band.Colour == 0) picture.image = picture.image.convertToFormat(QImage::Format_Grayscale8);
        picture.size = picture.image.size();
        // The band is written back with the image's pixel size, so callers laying out the report
        // see the size Size() returns.
        band.Width = picture.size.width();
        band.Height = picture.size.height();
    }
    // An empty size (zero or negative width or height) is refused here, so no drawn picture has a
    // zero-sized layout box.
    if (picture.size.isEmpty()) return -1;
    pictures_.push_back(std::move(picture));
    return static_cast<int>(pictures_.size()) - 1;
}

QSize ReportPictures::Size(int index) const {
    // An unknown index gives an empty QSize, which intrinsicSize passes on as a zero-sized object.
    if (index < 0 || index >= static_cast<int>(pictures_.size())) return {};
    return pictures_[static_cast<std::size_t>(index)].size;
}

void ReportPictures::Draw(int index, QPainter& painter, const QRect& rectangle) const {
    if (index < 0 || index >= static_cast<int>(pictures_.size()) || rectangle.isEmpty()) return;
    const Picture& picture = pictures_[static_cast<std::size_t>(index)];
    // Saving first keeps the report font and smooth-pixmap hint set below from leaking into the
    // page painting that follows.
    painter.save();
    painter.setFont(ReportFont());
    switch (picture.kind) {
    case ReportBandKind::ProductPicture:
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(rectangle), picture.image);
        break;
    case ReportBandKind::StructurePicture:
    case ReportBandKind::LoadsPicture: {
        // The loads picture keeps its margin (pixels of the band) on both sides.
        const int margin =
            static_cast<int>(std::lround(picture.margin * rectangle.width() / double(picture.size.width())));
        // Example: margin 10 in a band 500 wide, drawn 1000 wide, gives a margin of 20 and a
        // drawing 960 wide.
        PictureOptions options;
        options.left = rectangle.left() + margin;
        options.top = rectangle.top();
        options.width = rectangle.width() - 2 * margin;
        options.height = rectangle.height();
        options.loads = picture.kind == ReportBandKind::LoadsPicture ? 1 : 0;
        options.colour = picture.colour;
        options.textSource = 2;
        DrawStructurePicture(painter, model_, options);
        break;
    }
    default: DrawCurves(painter, QRectF(rectangle), model_, Quantity(picture.kind), 0, picture.colour == 0); break;
    }
    painter.restore();
}

QSizeF ReportPictures::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return QSizeF(Size(format.property(kIndexProperty).toInt()));
}

void ReportPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
    if (painter == nullptr) return;
    // A picture belongs to the page that shows its middle; it is not drawn on the page before,
    // where it may touch the foot (the charts set clips of their own and would spill over it).
    if (painter->hasClipping() && !painter->clipBoundingRect().contains(rect.center())) return;
    // The rectangle is mapped before the transform is reset, so Draw gets the device pixels the
    // document's rect covers, rounded outward.
    const QRect device = painter->transform().mapRect(rect).toAlignedRect();
    painter->save();
    painter->resetTransform();
    Draw(format.property(kIndexProperty).toInt(), *painter, device);
    painter->restore();
}

}  // namespace kirvos
