// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped window layout on the screens designers use. At 1280 x 800 and 1920 x 1080 every shown
// child window lies inside the document area, none covers another and none reaches under the icons
// of the minimised windows. At the scale factors 1.5 and 2 the same screens have fewer
// device-independent pixels: the layout shrinks to them, and what the windows' minimum sizes keep
// from fitting is reached with the document area's scroll bars.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void DefaultLayoutFitsTheScreen_data() {
        QTest::addColumn<QSize>("screen");  // in device pixels
        QTest::addColumn<double>("scale");
        QTest::newRow("1280x800") << QSize(1280, 800) << 1.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0;
        QTest::newRow("1280x800 at 1.5") << QSize(1280, 800) << 1.5;
        QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << 1.5;
        QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << 2.0;
        QTest::newRow("1280x800 at 2") << QSize(1280, 800) << 2.0;
    }

    void DefaultLayoutFitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        test::MainFormFixture f(ProgramWindows());
        QVERIFY(f.started);
        f.form->resize(static_cast<int>(screen.width() / scale), static_cast<int>(screen.height() / scale));
        QTest::qWait(0);
        f.form->findChild<QAction*>(QStringLiteral("WindowsDefaultLayoutItem"))->trigger();
        QTest::qWait(0);

        QMdiArea& area = f.form->MdiArea();
        const QRect free = area.viewport()->rect();
        int iconsTop = free.bottom() + 1;
        QList<QMdiSubWindow*> shown;
        for (int code = 1; code <= 6; ++code) {
            QMdiSubWindow* frame = f.form->ChildFrame(code);
            QVERIFY(frame != nullptr);
            if (frame->isMinimized()) {
                QVERIFY(free.contains(frame->geometry()));
                iconsTop = std::min(iconsTop, frame->y());
            } else {
                shown << frame;
            }
        }
        QVERIFY(!shown.isEmpty());
        // Where the shipped layout fits as it is (1920 x 1080) it is kept as it is.
        if (screen == QSize(1920, 1080) && scale == 1.0) {
            QCOMPARE(f.form->ChildFrame(kStructurePictureWindow)->geometry(), QRect(0, 0, 640, 372));
            QCOMPARE(f.form->ChildFrame(kLoadsWindow)->geometry(), QRect(0, 372, 640, 316));
        }
        const bool roomy = scale == 1.0;
        for (QMdiSubWindow* frame : shown) {
            const QRect place = frame->geometry();
            const QString name = frame->widget()->objectName();
            // At least the window's own minimum size: its controls are all there.
            QVERIFY2(place.width() >= frame->minimumSizeHint().width() - 1, qPrintable(name));
            QVERIFY2(place.height() >= frame->minimumSizeHint().height() - 1, qPrintable(name));
            QVERIFY2(place.left() >= 0 && place.top() >= 0, qPrintable(name));
            if (!roomy) continue;
            QVERIFY2(free.contains(place), qPrintable(name));
            QVERIFY2(place.bottom() < iconsTop, qPrintable(name));
            for (QMdiSubWindow* other : shown) {
                if (other != frame) QVERIFY2(!place.intersects(other->geometry()), qPrintable(name));
            }
        }
        if (!roomy) {
            // What does not fit is within reach of the scroll bars.
            int right = 0;
            int bottom = 0;
            for (QMdiSubWindow* frame : shown) {
                right = std::max(right, frame->geometry().right() + 1);
                bottom = std::max(bottom, frame->geometry().bottom() + 1);
            }
            if (right > free.width()) QVERIFY(area.horizontalScrollBar()->maximum() > 0);
            if (bottom > free.height()) QVERIFY(area.verticalScrollBar()->maximum() > 0);
        }
        QVERIFY(f.form->close());
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::WindowLayoutTest)
#include "window_layout_test.moc"
