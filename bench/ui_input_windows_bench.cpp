// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the loads and fastener windows as a designer meets it: the loads window rebuilt from the
// project (the example, and a project of 200 loads of one kind), one load added as a command with
// its refresh, and the fastener window filled and applied. Runs on the offscreen platform unless
// another is set.
#include <benchmark/benchmark.h>

#include <QTest>
#include <QUndoStack>

#include <string>

#include "ui/fastener_window.h"
#include "ui/loads_window.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui_bench_main.h"

namespace {

using kirvos::KAIKKI_data;

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";
const QString kExample = QString::fromStdString(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1");

// A started main window with the two windows and the example open; `loads` dead surface loads
// added (as one command).
struct Program {
    explicit Program(int loads) : form(kProgram, {kirvos::LoadsWindowEntry(), kirvos::FastenersWindowEntry()}) {
        form.SetShowWelcome(false);
        form.SetStartupFile(kExample);
        form.resize(1280, 800);
        form.show();
        started = QTest::qWaitFor([this] { return form.StartupDone(); }, 10000);
        form.Document().Edit(QStringLiteral("loads"), [loads](KAIKKI_data& m) {
            for (int i = 0; i < loads; ++i) m.Loads.Add({" "}, {10.0 * i, 100.0, 1.0, 1.0, 0.0}, {0, 0, 1, 0, 0});
        }, {kirvos::kLoadsWindow});
        form.ShowChildWindow(kirvos::kLoadsWindow);
        loadsWindow = dynamic_cast<kirvos::TKuormaFRM*>(form.ChildWindow(kirvos::kLoadsWindow));
        fastenerWindow = dynamic_cast<kirvos::TKiinnikeFRM*>(form.CommandWindow(kirvos::MainCommand::Fasteners));
    }
    kirvos::TMainForm form;
    bool started = false;
    kirvos::TKuormaFRM* loadsWindow = nullptr;
    kirvos::TKiinnikeFRM* fastenerWindow = nullptr;
};

void LoadsWindowRefresh(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)));
    if (!program.started) state.SkipWithError("no start");
    for (auto _ : state) program.loadsWindow->Refresh();
}
BENCHMARK(LoadsWindowRefresh)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void AddLoadAndUndo(benchmark::State& state) {
    Program program(static_cast<int>(state.range(0)));
    if (!program.started) state.SkipWithError("no start");
    kirvos::ProjectDocument& document = program.form.Document();
    for (auto _ : state) {
        document.Edit(QStringLiteral("add"), [](KAIKKI_data& m) {
            m.Loads.ActiveLoad = m.Loads.Add({" "}, {0.0, 500.0, 1.0, 1.0, 0.0}, {0, 0, 0, 0, 0});
        }, {kirvos::kStructurePictureWindow, kirvos::kLoadsWindow, kirvos::kCurvesWindow});
        document.UndoStack().undo();
    }
}
BENCHMARK(AddLoadAndUndo)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void FastenerWindowFillAndApply(benchmark::State& state) {
    Program program(0);
    if (!program.started) state.SkipWithError("no start");
    for (auto _ : state) {
        program.fastenerWindow->Fill();
        benchmark::DoNotOptimize(program.fastenerWindow->Apply());
    }
}
BENCHMARK(FastenerWindowFillAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kirvos::RunUiBenchmarks(argc, argv); }
