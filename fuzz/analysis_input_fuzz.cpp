// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the analysis input reader, its checks and the solver.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_cases.h"
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return kirvos::fuzz::Finding(kirvos::fuzz::AnalysisInput(input));
}
