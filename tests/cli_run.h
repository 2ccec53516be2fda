// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built kirvos-cli with arguments through the shell and collects its standard output (and,
// when asked, its standard error) and exit code.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kirvos::testing {

struct CliRun {
    int exitCode;
    std::string out;
};

inline CliRun RunCli(const std::string& arguments, bool withErrors = false) {
    const std::string command =
        std::string(KIRVOS_BIN_DIR) + "/kirvos-cli " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    CliRun run{-1, {}};
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace kirvos::testing
