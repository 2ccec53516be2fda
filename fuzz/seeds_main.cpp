// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-fuzz-seeds OUTDIR FILE.ws1...: the analysis input texts the calculation writes for each
// project, one file per analysis model, as seeds of the analysis input fuzzer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/design_project.h"
#include "fuzz/fuzz_cases.h"
#include "project/project_model.h"

namespace {

// Writes each line followed by a newline, in binary mode so no line-end translation occurs. The
// result is the stream's state after the last line, so a file that cannot be opened or written
// gives false.
bool Write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // At least OUTDIR and one project file are needed. A usage error exits with 2, and every later
    // failure exits with 1.
    if (argc < 3) {
        std::fprintf(stderr, "Usage: kirvos-fuzz-seeds OUTDIR FILE.ws1...\n");
        return 2;
    }
    const std::string data = kirvos::fuzz::RunningProgramDataFolder();
    if (data.empty()) {
        std::fprintf(stderr, "kirvos-fuzz-seeds: no data folder beside the program\n");
        return 1;
    }
    const std::filesystem::path out(argv[1]);
    // An output folder that already exists is accepted as it is.
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        // Each project gets a fresh model, so nothing carries over from the one before. Its
        // program path is a name inside the data folder, which is how the data files are found.
        kirvos::KAIKKI_data model(data + "/kirvos-fuzz-seeds");
        std::string message;
        // The first project that fails to open stops the run, and seed files already written stay.
        if (model.OpenProjectFile(argv[i], message) != 0) {
            std::fprintf(stderr, "kirvos-fuzz-seeds: %s: %s\n", argv[i], message.c_str());
            return 1;
        }
        const kirvos::DesignOutcome outcome = kirvos::DesignProject(model);
        // For example, "examples/roof_three_spans.ws1" gives "roof_three_spans-ultimate.txt" and
        // "roof_three_spans-service.txt". Projects with the same stem overwrite each other's
        // seeds.
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        if (!Write(out / (stem + "-ultimate.txt"), outcome.UltimateInput) ||
            !Write(out / (stem + "-service.txt"), outcome.ServiceInput)) {
            std::fprintf(stderr, "kirvos-fuzz-seeds: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
