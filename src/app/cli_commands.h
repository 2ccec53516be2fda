// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands of kirvos-cli. Each takes the arguments after the command word (argv[0] is the command word
// itself) and returns the process exit code: 0 on success, non-zero on any failure, with a one-line
// message on standard error for usage errors.

#include <string>

namespace kirvos {

// kirvos-cli fem FILE [--json OUT|-] [--samples N]
int RunFemCommand(int argc, char** argv);

// kirvos-cli design FILE.ws1 ...: written in its own file (cli_design.cpp) and added to the command
// table in cli_main.cpp.
int RunDesignCommand(int argc, char** argv);

// kirvos-cli table --profile NAME --spans FROM:TO:STEP ...: the load-span table (cli_table.cpp).
int RunTableCommand(int argc, char** argv);

// kirvos-cli profiles list | import FILE.csv ... | check (cli_profiles.cpp).
int RunProfilesCommand(int argc, char** argv);

// The program path every command hands to KAIKKI_data, by which the data files are found: a file
// name inside programDir (--program-dir) when one is given, else the running executable itself
// (links resolved) when the data lie beside it, else a name in the installed data folder.
std::string CliProgramPath(const std::string& programDir);

}  // namespace kirvos
