// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures written to files: SVG (vector), PNG (image) and PDF (vector, one page of the picture's
// size), chosen by the file name's extension. Every format gets the same physical size, given in
// pixels of 96 per inch, so a picture looks the same in each.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

class QPainter;

namespace kirvos {

enum class PictureFormat { kNone, kSvg, kPng, kPdf };

// Format named by the extension (.svg, .png, .pdf, any letter case); kNone for any other.
PictureFormat PictureFormatOf(const std::string& path);

// Creates the file and calls draw with a painter on it and the whole picture's rectangle in that
// painter's device units. Returns false when the format is unknown, the size is empty or the file
// could not be written.
bool WritePictureFile(const std::string& path, QSize pixels,
                      const std::function<void(QPainter& painter, const QRect& target)>& draw);

// The same drawing in memory, for the clipboard: SVG text (96 pixels per inch), and an image on
// white of the given size in device-independent pixels at dotsPerInch and the device pixel ratio
// (sharp on high-resolution screens).
QByteArray PictureSvg(QSize pixels, const std::function<void(QPainter& painter, const QRect& target)>& draw);
QImage PictureImage(QSize pixels, int dotsPerInch, double devicePixelRatio,
                    const std::function<void(QPainter& painter, const QRect& target)>& draw);

}  // namespace kirvos
