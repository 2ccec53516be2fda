// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every libFuzzer target shares: a problem a case reports is a finding, like a crash; the cases
// that need the program's data run in one workspace made before the first input.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_cases.h"

namespace kirvos::fuzz {

inline int Finding(const std::string& problem) {
    if (problem.empty()) return 0;
    std::fprintf(stderr, "kirvos fuzz finding: %s\n", problem.c_str());
    std::abort();
}

// The target's workspace over the data folder beside it and the example project (KIRVOS_FUZZ_EXAMPLE),
// made at the first call and removed when the target ends. A target without data stops at once.
inline Workspace& TargetWorkspace(const char* target, const char* exampleProject) {
    static Workspace workspace(RunningProgramDataFolder(), exampleProject);
    if (!workspace.Ready()) {
        std::fprintf(stderr, "%s: no data folder beside the program\n", target);
        std::exit(1);
    }
    return workspace;
}

}  // namespace kirvos::fuzz
