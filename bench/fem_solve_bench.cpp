// SPDX-License-Identifier: GPL-3.0-or-later
// Frame solver timings on a continuous beam: Args(members, load cases). Every load case puts a uniform
// load of its own size on every member, as the design calculation does with its basic load cases.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fem/fem_model.h"

namespace {

// Builds the solver's input text for a straight beam of equal 1500-unit members, section by
// section under numbered headers. With 200 members and 20 load cases it has 201 nodes, 200 members
// and 4000 load lines.
std::vector<std::string> ChainModel(int members, int loadCases) {
    std::vector<std::string> lines;
    char line[160];
    lines.push_back("[ ==== 101 ==== ]");
    for (int i = 0; i <= members; ++i) {
        std::snprintf(line, sizeof line, "%d;%.3f;0;0", i + 1, 1500.0 * i);
        lines.push_back(line);
    }
    lines.push_back("[ ==== 201 ==== ]");
    for (int i = 1; i <= members; ++i) {
        std::snprintf(line, sizeof line, "%d;%d;%d;1;1;6111111;6111111;0;0;0", i, i, i + 1);
        lines.push_back(line);
    }
    lines.push_back("[ ==== 301 ==== ]");
    // Only every second node is supported: 1, 3, 5 and so on. An even member count puts a support
    // at the last node, for example node 1001 with 1000 members. An odd count leaves the last node
    // without one.
    for (int i = 0; i <= members; i += 2) {
        std::snprintf(line, sizeof line, "%d;%d;%s", i + 1, i + 1, i == 0 ? "6111110" : "6011110");
        lines.push_back(line);
    }
    lines.push_back("[ ==== 401 ==== ]");
    int number = 0;
    for (int lc = 1; lc <= loadCases; ++lc) {
        for (int i = 1; i <= members; ++i) {
            // The load number runs on across load cases, so the loads are numbered 1 to members ×
            // loadCases. Load case 3 gives -0.003 at both ends, over 0 to 1500 along the member.
            std::snprintf(line, sizeof line, "%d;%d;2;3;%d;2;%.5f;%.5f;%.3f;%.3f", ++number, lc, i, -0.001 * lc,
                          -0.001 * lc, 0.0, 1500.0);
            lines.push_back(line);
        }
    }
    lines.push_back("[ ==== 501 ==== ]");
    lines.push_back("1;1;210000.0;81000.0;1;1;1;1;1;1;1;1");
    lines.push_back("[ ==== 601 ==== ]");
    lines.push_back("2;1;1000000.0;1000000.0;1000.0;1000.0;0.0;0.0;0.0;0;0;0");
    lines.push_back("[ ==== 999 ==== ]");
    return lines;
}

// Times reading and solving together. ReadInput is called again on the same model object in every
// iteration. Status is only checked after the last iteration.
void BM_ReadAndSolve(benchmark::State& state) {
    const auto lines = ChainModel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    kirvos::FEM_kaikki model;
    for (auto _ : state) {
        model.ReadInput("", &lines, 1);
        benchmark::DoNotOptimize(model.Solve());
    }
    if (model.Status != 1) state.SkipWithError("the model did not solve");
}

void BM_Solve(benchmark::State& state) {
    const auto lines = ChainModel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    kirvos::FEM_kaikki model;
    model.ReadInput("", &lines, 1);
    // The input is read once before timing, so only the repeated Solve on the already read model
    // is measured.
    for (auto _ : state) benchmark::DoNotOptimize(model.Solve());
    if (model.Status != 1) state.SkipWithError("the model did not solve");
}

// Every member under every load case with 5 section-force samples, as an envelope pass does.
void BM_SampleAllMembers(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    const int loadCases = static_cast<int>(state.range(1));
    const auto lines = ChainModel(members, loadCases);
    kirvos::FEM_kaikki model;
    model.ReadInput("", &lines, 1);
    // If this solve fails, the error is set before the timed loop, so Google Benchmark runs no
    // iterations.
    if (model.Solve() != 1) state.SkipWithError("the model did not solve");
    double forces[12];
    double samples[5 * 7];
    for (auto _ : state) {
        for (int lc = 1; lc <= loadCases; ++lc) {
            for (int m = 1; m <= members; ++m) {
                // Each of the 5 sample rows is 7 doubles wide, matching the last argument. Its
                // first entry, the position 0, 0.25 … 1.0, is set again before every call.
                for (int s = 0; s < 5; ++s) samples[s * 7] = 0.25 * s;
                model.MemberForces(m, lc, forces, samples, 5, 7);
                benchmark::DoNotOptimize(samples);
            }
        }
    }
    // One item is one member queried under one load case. With 200 × 20 that is 4000 items per
    // iteration.
    state.SetItemsProcessed(state.iterations() * members * loadCases);
}

}  // namespace

BENCHMARK(BM_ReadAndSolve)->Args({1000, 50})->Args({200, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve)->Args({1000, 50})->Args({200, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleAllMembers)->Args({1000, 50})->Args({200, 20})->Unit(benchmark::kMillisecond);
