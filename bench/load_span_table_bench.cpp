// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of a full load-span table: three systems (one, two and three spans) by five thicknesses by
// fifteen spans from 2.0 to 6.2 m, each cell found by calculation runs, on one and on two threads.
#include <benchmark/benchmark.h>

#include <string>

#include "design/load_span_table.h"
#include "project/project_model.h"

namespace {

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";

// The first profile of the program's standard that offers five thicknesses.
kirvos::LoadSpanRequest FullTable() {
    kirvos::KAIKKI_data model(kProgram);
    kirvos::LoadSpanRequest request;
    request.standard = model.StandardIndex;
    request.annex = model.AnnexIndex;
    for (int i = 0; i < model.Profiles.Count(); ++i) {
        const kirvos::ProfiiliArvot* data = model.Profiles.ProfileData(i);
        if (data != nullptr && data->LineCount(11) >= 5) {
            request.profile = i;
            break;
        }
    }
    request.thicknesses = {1, 2, 3, 4, 5};
    for (int i = 0; i < 15; ++i) request.spans.push_back(2000.0 + 300.0 * i);
    request.systems = {1, 2, 3};
    return request;
}

void BM_FullTable(benchmark::State& state) {
    const kirvos::LoadSpanRequest request = FullTable();
    kirvos::LoadSpanOptions options;
    options.threads = static_cast<int>(state.range(0));
    kirvos::LoadSpanTable table;
    for (auto _ : state) {
        if (kirvos::BuildLoadSpanTable(kProgram, request, table, options) != kirvos::kTableBuilt) {
            state.SkipWithError("the table could not be built");
            return;
        }
    }
    state.counters["cells"] = static_cast<double>(table.cells.size());
    state.counters["runs"] = table.runs;
}
BENCHMARK(BM_FullTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
