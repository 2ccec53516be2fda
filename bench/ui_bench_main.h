// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main function of a benchmark of the desktop program: a QApplication (on the offscreen
// platform unless another is set) around Google Benchmark's run.
//
//   int main(int argc, char** argv) { return kirvos::RunUiBenchmarks(argc, argv); }

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

namespace kirvos {

inline int RunUiBenchmarks(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kirvos
