// SPDX-License-Identifier: GPL-3.0-or-later
// The structure picture and curves windows as a designer sees them, with the three-span example
// designed: both are drawn, with their pictures in them.

#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTest>

#include "picture_window_helpers.h"
#include "ui/curves_window.h"
#include "ui/program_windows.h"
#include "ui/structure_picture_window.h"

namespace kirvos {

namespace {

int PixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// The window in its frame at the given size, as the screen shows it.
QImage Rendered(QMdiSubWindow& frame, QSize size) {
    frame.setGeometry(QRect(QPoint(0, 0), size));
    QTest::qWait(20);
    return frame.grab().toImage();
}

}  // namespace

class PictureWindowsRenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void BothWindowsShowTheDesignedExample() {
        test::MainFormFixture f({StructurePictureWindowEntry(), CurvesWindowEntry()});
        QVERIFY(f.started);
        QVERIFY(test::AdoptCalculation(f.document()));

        f.form->ShowChildWindow(kStructurePictureWindow);
        const QImage structure = Rendered(*f.form->ChildFrame(kStructurePictureWindow), QSize(1180, 480));
        QVERIFY(PixelsOf(structure, QColor(76, 79, 156)) > 2000);  // the sheet bands
        QVERIFY(PixelsOf(structure, QColor(255, 255, 0)) > 2000);  // the snow row

        f.form->ShowChildWindow(kCurvesWindow);
        const QImage chart = Rendered(*f.form->ChildFrame(kCurvesWindow), QSize(1180, 520));
        QVERIFY(PixelsOf(chart, QColor(Qt::red)) > 1000);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::PictureWindowsRenderTest)
#include "picture_windows_render_test.moc"
