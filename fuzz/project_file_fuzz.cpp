// libFuzzer target: the project file reader, then the calculation and the report on what it read.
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
        std::fprintf(stderr, "fuzz_project_file: no data folder beside the program\n");
        std::exit(1);
    }
    std::atexit([] { workspace.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return kirvos::fuzz::Finding(workspace->ProjectFile(input));
}
