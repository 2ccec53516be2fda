// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the desktop program's project commands: the main window started with the example open
// (windows created, layout applied, texts set, file read), New, Open of the example, and one edit
// with its undo. Runs on the offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QTest>
#include <QUndoStack>

#include <string>

#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui_bench_main.h"

namespace {

using kirvos::KAIKKI_data;
using kirvos::ProjectDocument;

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const QString kExample = QString::fromStdString(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1");

void StartMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        kirvos::TMainForm form(kProgram);
        form.SetShowWelcome(false);
        form.SetStartupFile(kExample);
        form.resize(1280, 800);
        form.show();
        if (!QTest::qWaitFor([&form] { return form.StartupDone(); }, 10000)) state.SkipWithError("no start");
        benchmark::DoNotOptimize(form.windowTitle());
    }
}
BENCHMARK(StartMainWindow)->Unit(benchmark::kMillisecond);

void NewProject(benchmark::State& state) {
    ProjectDocument document(kProgram);
    for (auto _ : state) document.NewProject();
}
BENCHMARK(NewProject)->Unit(benchmark::kMicrosecond);

void OpenExample(benchmark::State& state) {
    ProjectDocument document(kProgram);
    QString message;
    for (auto _ : state) {
        if (document.OpenProject(kExample, message) != 0) state.SkipWithError("example did not open");
    }
}
BENCHMARK(OpenExample)->Unit(benchmark::kMicrosecond);

void EditAndUndo(benchmark::State& state) {
    ProjectDocument document(kProgram);
    QString message;
    document.OpenProject(kExample, message);
    double slope = 0.0;
    for (auto _ : state) {
        slope += 0.5;
        document.Edit(QStringLiteral("slope"), [slope](KAIKKI_data& m) { m.RoofSlope = slope; }, {1, 2});
        document.UndoStack().undo();
    }
}
BENCHMARK(EditAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kirvos::RunUiBenchmarks(argc, argv); }
