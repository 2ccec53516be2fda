// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the product comparison: every suitable product of the catalogue designed with the
// thickness search, on the bundled three-span example and on the 20-span worst case, with one and
// with two workers. Wall time is what the designer waits; CPU time is reported beside it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "design/product_comparison.h"
#include "project/project_model.h"
#include "../tests/design/many_spans_project.h"

namespace {

using kirvos::KAIKKI_data;

const std::string kProgram = std::string(KIRVOS_DATA_DIR) + "/kirvos";

void Compare(benchmark::State& state, KAIKKI_data& model) {
    const int threads = static_cast<int>(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        const kirvos::ProductComparison table = kirvos::CompareProducts(model, {}, nullptr, threads);
        rows = table.Rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["products"] = static_cast<double>(rows);
}

void BM_CompareProductsThreeSpanExample(benchmark::State& state) {
    KAIKKI_data model(kProgram);
    std::string message;
    if (model.ReadProjectFile(std::string(KIRVOS_SOURCE_DIR) + "/examples/roof_three_spans.ws1", message) != 0) {
        throw std::runtime_error(message);
    }
    Compare(state, model);
}
BENCHMARK(BM_CompareProductsThreeSpanExample)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_CompareProductsWorstCase(benchmark::State& state) {
    KAIKKI_data model(kProgram);
    kirvos::testing::ManySpansProject(model, 20);
    Compare(state, model);
}
BENCHMARK(BM_CompareProductsWorstCase)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
