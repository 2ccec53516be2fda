// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-render-icons OUTDIR NAME=FILE.svg...: renders each SVG icon to PNG at the sizes a desktop
// asks for, as OUTDIR/<size>x<size>/NAME.png. The build installs them into the hicolor icon theme
// beside the SVG files themselves.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "Usage: kirvos-render-icons OUTDIR NAME=FILE.svg...\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    for (int i = 2; i < arguments.size(); ++i) {
        const QString name = arguments.at(i).section(QLatin1Char('='), 0, 0);
        const QString file = arguments.at(i).section(QLatin1Char('='), 1);
        QSvgRenderer svg(file);
        if (name.isEmpty() || !svg.isValid()) {
            std::fprintf(stderr, "kirvos-render-icons: cannot read %s\n", qPrintable(file));
            return 1;
        }
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter);
            painter.end();
            const QString folder = QStringLiteral("%1x%1").arg(size);
            if (!out.mkpath(folder) || !image.save(out.filePath(folder + QLatin1Char('/') + name + ".png"))) {
                std::fprintf(stderr, "kirvos-render-icons: cannot write into %s\n", qPrintable(out.path()));
                return 1;
            }
        }
    }
    return 0;
}
