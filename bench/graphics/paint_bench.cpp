// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the pictures: the structure picture with its loads and the refresh of the curves (new
// series from the envelopes, laid out and painted), on the bundled three-span example and on the
// 20-span worst case, into images of a window's size on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtCharts/QChartView>
#include <clocale>
#include <stdexcept>
#include <string>

#include "../tests/design/many_spans_project.h"
#include "design/calculation_run.h"
#include "graphics/curves_chart.h"
#include "graphics/structure_picture.h"
#include "project/project_model.h"

namespace {

using kirvos::KAIKKI_data;

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";

void ThreeSpans(KAIKKI_data& model) {
    std::string message;
    if (model.OpenProjectFile(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1", message) != 0)
        throw std::runtime_error(message);
}

void WorstCase(KAIKKI_data& model) { kirvos::testing::ManySpansProject(model, 20); }

// A designed project: thickness line 3 throughout, one calculation pass.
void Designed(KAIKKI_data& model, void (*build)(KAIKKI_data&)) {
    build(model);
    kirvos::testing::SetPartThickness(model, 3);
    kirvos::CalculationRun(model).RunCalculation(0);
    if (model.ResultsValid != 1) throw std::runtime_error("the project could not be calculated");
}

void StructurePicture(benchmark::State& state, void (*build)(KAIKKI_data&)) {
    KAIKKI_data model(kProgram);
    build(model);
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    kirvos::PictureOptions options;
    options.width = image.width();
    options.height = image.height();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        kirvos::DrawStructurePicture(painter, model, options);
    }
}

// What the curves window does on a refresh: new curves into its chart, then one paint of the view.
void CurvesRefresh(benchmark::State& state, void (*build)(KAIKKI_data&)) {
    KAIKKI_data model(kProgram);
    Designed(model, build);
    auto* chart = new kirvos::CurvesChart;
    QChartView view(chart);
    view.resize(1200, 600);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    int quantity = 0;
    for (auto _ : state) {
        chart->DrawCurves(model, quantity, 0, 1);
        quantity = (quantity + 1) % 3;
        view.QWidget::render(&image);
    }
}

void BM_StructurePicture_ThreeSpans(benchmark::State& state) { StructurePicture(state, ThreeSpans); }
void BM_StructurePicture_TwentySpans(benchmark::State& state) { StructurePicture(state, WorstCase); }
void BM_CurvesRefresh_ThreeSpans(benchmark::State& state) { CurvesRefresh(state, ThreeSpans); }
void BM_CurvesRefresh_TwentySpans(benchmark::State& state) { CurvesRefresh(state, WorstCase); }

BENCHMARK(BM_StructurePicture_ThreeSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructurePicture_TwentySpans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvesRefresh_ThreeSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvesRefresh_TwentySpans)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
