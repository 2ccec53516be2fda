// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders the tests and benchmarks read from: the source tree, its data/ folder and the build's bin/.
// KIRVOS_SOURCE_DIR, KIRVOS_DATA_DIR and KIRVOS_BIN_DIR stand for these calls. The folders are compiled
// into one small file of the build (source_paths.cpp, made by CMake), not into every test, so that a
// compiler cache also serves the tests of a clone at another path.

namespace kirvos::test {

const char* SourceDir();
const char* DataDir();
const char* BinDir();

}  // namespace kirvos::test
