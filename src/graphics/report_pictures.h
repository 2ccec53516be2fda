// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the printed report as objects of its text document: the product picture from its
// file, the structure and loads pictures and the envelope curves drawn from the model whenever a
// page is painted, at the resolution of the device that shows the page (vector in PDF and SVG).

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTextObjectInterface>
#include <vector>

#include "report/report_bands.h"

namespace kirvos {

class KAIKKI_data;

class ReportPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The text format's object type and the property that holds the picture's index.
    static constexpr int kObjectType = QTextFormat::UserObject + 1;
    static constexpr int kIndexProperty = QTextFormat::UserProperty + 1;

    explicit ReportPictures(const KAIKKI_data& model);

    // Takes the picture of a picture band; returns its index, or -1 when there is nothing to draw
    // (a product picture file that holds no image). A product picture band gets the size of its
    // image (one pixel of the file a pixel of 96 per inch).
    int Add(ReportBand& band);
    // The picture's size on the page, pixels of 96 per inch.
    QSize Size(int index) const;
    // Draws picture index into rectangle of the painter's device; the painter draws in device
    // units (no transform) when called.
    void Draw(int index, QPainter& painter, const QRect& rectangle) const;

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    // Draws the picture at the device rectangle that rect of the document maps to.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    struct Picture {
        ReportBandKind kind;
        QSize size;
        int margin;
        int colour;
        QImage image;  // the product picture
    };
    const KAIKKI_data& model_;
    std::vector<Picture> pictures_;
};

}  // namespace kirvos
