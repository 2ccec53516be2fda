// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palette_icons.h"

#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

namespace kirvos {

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QIcon PaletteIcon(const QString& file, const QPalette& palette, bool inkAsText) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = source.readAll();
    if (inkAsText || IsDarkPalette(palette)) {
        svg.replace(kIconInk, palette.color(QPalette::WindowText).name().toLatin1());
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    // Drawn at the sizes the speed bar, menus and title bars ask for, for screens of 1 to 2 device
    // pixels per unit (QIcon picks the nearest and scales it down).
    const QSize base = renderer.defaultSize();
    QIcon icon;
    for (const double factor : {1.0, 1.5, 2.0}) {
        for (const int height : {16, 24, 32, 48}) {
            if (base.height() <= 0) break;
            const QSize size(base.width() * height / base.height(), height);
            QPixmap pixmap(size * factor);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.end();
            pixmap.setDevicePixelRatio(factor);
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace kirvos
