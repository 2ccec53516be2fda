// SPDX-License-Identifier: GPL-3.0-or-later
// The curves window: its selectors, the chart before and after a calculation, the part and quantity
// it shows, the report's call, the results going with an input change, and the copy.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QValueAxis>

#include "graphics/curves_chart.h"
#include "picture_window_helpers.h"
#include "ui/curves_window.h"
#include "ui/program_windows.h"

namespace kirvos {

namespace {

bool ValueAxisReversed(CurvesChart& chart) {
    return static_cast<QValueAxis*>(chart.axes(Qt::Vertical).front())->isReverse();
}

}  // namespace

class CurvesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void ChartFollowsTheSelectorsAndTheResults() {
        test::MainFormFixture f({CurvesWindowEntry()});
        QVERIFY(f.started);
        auto* window = f.Child<TKayratFRM>(kCurvesWindow);
        QVERIFY(window);
        f.form->ShowChildWindow(kCurvesWindow);
        auto* quantity = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* parts = window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        QVERIFY(quantity && parts && window->findChild<QWidget*>(QStringLiteral("Chart1")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Curves"));
        QCOMPARE(test::Items(*quantity), QStringList({"Bending moment", "Shear force", "Deflection"}));
        QCOMPARE(test::Items(*parts), QStringList({"All sheet parts", "Sheet part 1", "Sheet part 2"}));

        // Before a calculation: the sheeting and its supports under the no-results title.
        CurvesChart& chart = window->Chart();
        QCOMPARE(chart.title(), QStringLiteral("No valid results: run the design first."));
        QVERIFY(chart.Curves().parts.empty());
        QCOMPARE(chart.Curves().supports.size(), std::size_t{4});

        QVERIFY(test::AdoptCalculation(f.document()));
        QVERIFY(chart.title().isEmpty());
        QCOMPARE(chart.Curves().parts.size(), std::size_t{2});
        QCOMPARE(chart.Curves().axisTitle, std::string("Bending moment [kNm/m]"));
        QVERIFY(ValueAxisReversed(chart));

        parts->setCurrentIndex(2);
        QCOMPARE(chart.Curves().parts.size(), std::size_t{1});
        QCOMPARE(chart.Curves().parts[0].part, 2);
        quantity->setCurrentIndex(2);
        QCOMPARE(chart.Curves().axisTitle, std::string("Deflection [mm]"));
        QVERIFY(!ValueAxisReversed(chart));
        QCOMPARE(chart.Curves().parts.size(), std::size_t{1});
        // The choice of part stays over a refresh.
        window->Refresh();
        QCOMPARE(parts->currentIndex(), 2);

        // The report's call: its quantity and all parts, in the report's texts.
        window->DrawCurves(kShearCurve, 0);
        QCOMPARE(chart.Curves().axisTitle, f.document().ReportText(483, 2).toStdString());
        QCOMPARE(chart.Curves().parts.size(), std::size_t{2});
        QVERIFY(ValueAxisReversed(chart));

        // A change of the input clears the results, and the chart says so, whatever windows the
        // change lists.
        QVERIFY(f.document().Edit(QStringLiteral("slope"), [](KAIKKI_data& m) { m.RoofSlope = 3.0; }, {}));
        QCOMPARE(chart.title(), QStringLiteral("No valid results: run the design first."));
        QVERIFY(chart.Curves().parts.empty());
    }

    void APartNoLongerThereFallsBackToAll() {
        test::MainFormFixture f({CurvesWindowEntry()});
        auto* window = f.Child<TKayratFRM>(kCurvesWindow);
        auto* parts = window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        parts->setCurrentIndex(2);
        f.document().NewProject();  // no sheet parts until the picture or design window lays them out
        window->Refresh();
        QCOMPARE(test::Items(*parts), QStringList({"All sheet parts"}));
        QCOMPARE(parts->currentIndex(), 0);
    }

    void CopyPutsSvgAndAnImageOnTheClipboard() {
        test::MainFormFixture f({CurvesWindowEntry()});
        f.form->ShowChildWindow(kCurvesWindow);
        auto* window = f.Child<TKayratFRM>(kCurvesWindow);
        QVERIFY(test::AdoptCalculation(f.document()));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BitBtn3")), Qt::LeftButton);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("Bending moment [kNm/m]"));
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QVERIFY(!image.isNull());
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(Qt::red);
        QVERIFY(red > 100);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::CurvesWindowTest)
#include "curves_window_test.moc"
