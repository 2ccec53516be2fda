// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: one data file (KIRVOS_FUZZ_DATA_FILE) read at start-up, then a design and its
// report over what was read. Built once per data file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entry.h"

using kirvos::fuzz::TargetWorkspace;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TargetWorkspace(KIRVOS_FUZZ_DATA_FILE, KIRVOS_FUZZ_EXAMPLE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return kirvos::fuzz::Finding(
        TargetWorkspace(KIRVOS_FUZZ_DATA_FILE, KIRVOS_FUZZ_EXAMPLE).DataFile(KIRVOS_FUZZ_DATA_FILE, input));
}
