// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the project file reader, then the calculation and the report on what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entry.h"

using kirvos::fuzz::TargetWorkspace;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TargetWorkspace("fuzz_project_file", KIRVOS_FUZZ_EXAMPLE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return kirvos::fuzz::Finding(TargetWorkspace("fuzz_project_file", KIRVOS_FUZZ_EXAMPLE).ProjectFile(input));
}
