// SPDX-License-Identifier: GPL-3.0-or-later
// The icons and the logo keep their contrast on a dark palette: the outlines' dark ink becomes the
// palette's text colour there, and the logo's lettering follows the text colour on every palette,
// also when the palette changes while the program runs.

#include <QPalette>
#include <QTest>
#include <QToolButton>

#include "ui/palette_icons.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

QPalette Palette(const QColor& window, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Opaque pixels of the image within `distance` of colour (each channel).
int PixelsNear(const QImage& image, const QColor& colour, int distance = 40) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - colour.red()) <= distance &&
                std::abs(c.green() - colour.green()) <= distance && std::abs(c.blue() - colour.blue()) <= distance) {
                ++count;
            }
        }
    }
    return count;
}

QImage Lettering(const QIcon& logo) {
    // The logo is 96 x 24: the mark on the left, the lettering from x = 28.
    return logo.pixmap(QSize(96, 24), 1.0).toImage().copy(28, 0, 68, 24);
}

}  // namespace

class PaletteIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void InkAndLetteringFollowThePalette() {
        const QColor ink(kIconInk);
        const QPalette light = Palette(QColor(240, 240, 240), QColor(20, 20, 20));
        const QPalette dark = Palette(QColor(35, 38, 41), QColor(239, 240, 241));
        QVERIFY(!IsDarkPalette(light));
        QVERIFY(IsDarkPalette(dark));

        const QImage onLight = PaletteIcon(QStringLiteral(":/icons/open.svg"), light).pixmap(24, 24).toImage();
        const QImage onDark = PaletteIcon(QStringLiteral(":/icons/open.svg"), dark).pixmap(24, 24).toImage();
        QVERIFY(PixelsNear(onLight, ink) > 10);  // the icon's own look on a light palette
        QCOMPARE(PixelsNear(onDark, ink), 0);
        QVERIFY(PixelsNear(onDark, QColor(239, 240, 241)) > 10);

        const QString logo = QStringLiteral(":/icons/logo.svg");
        QVERIFY(PixelsNear(Lettering(PaletteIcon(logo, light, true)), QColor(20, 20, 20)) > 40);
        QVERIFY(PixelsNear(Lettering(PaletteIcon(logo, dark, true)), QColor(239, 240, 241)) > 40);
        QCOMPARE(PixelsNear(Lettering(PaletteIcon(logo, dark, true)), ink), 0);
        QVERIFY(PaletteIcon(QStringLiteral(":/icons/none.svg"), light).isNull());
    }

    void MainWindowDrawsItsIconsAnewForANewPalette() {
        test::MainFormFixture f({}, nullptr);
        QVERIFY(f.started);
        auto* logo = f.form->findChild<QToolButton*>(QStringLiteral("LogoImage"));
        QVERIFY(logo != nullptr);
        const QColor text(239, 240, 241);
        f.form->setPalette(Palette(QColor(35, 38, 41), text));
        QVERIFY(PixelsNear(Lettering(logo->icon()), text) > 40);
        QVERIFY(f.form->close());
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::PaletteIconsTest)
#include "palette_icons_test.moc"
