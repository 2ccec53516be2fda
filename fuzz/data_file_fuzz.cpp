// libFuzzer target: one data file (KIRVOS_FUZZ_DATA_FILE) read at start-up, then a design and its
// report over what was read. Built once per data file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fuzz/fuzz_cases.h"
#include "fuzz/fuzz_entry.h"

namespace {

std::unique_ptr<kirvos::fuzz::Workspace> workspace;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    workspace = std::make_unique<kirvos::fuzz::Workspace>(kirvos::fuzz::RunningProgramDataFolder(),
                                                          KIRVOS_FUZZ_EXAMPLE);
    if (!workspace->Ready()) {
        std::fprintf(stderr, "fuzz %s: no data folder beside the program\n", KIRVOS_FUZZ_DATA_FILE);
        std::exit(1);
    }
    std::atexit([] { workspace.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return kirvos::fuzz::Finding(workspace->DataFile(KIRVOS_FUZZ_DATA_FILE, input));
}
