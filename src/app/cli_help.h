// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts of kirvos-cli: the program's (--help, `help`) and each command's (`help COMMAND`,
// `COMMAND --help`). They go to standard output; help2man builds the manual page kirvos-cli(1) from
// them, so the program's text keeps the sections it reads (Usage, Commands, Exit status).

namespace kirvos {

// The exit codes every command keeps.
enum CliExit {
    kCliSuccess = 0,
    kCliFailure = 1,   // a failure, with a message on standard error
    kCliUsage = 2,     // the arguments were wrong, with the usage on standard error
    kCliCheckAbove = 3 // design: computed, but a check is above 100 %
};

// The whole program's help.
const char* CliProgramHelp();
// The help of one command (fem, design, table); null when there is no such command.
const char* CliCommandHelp(const char* command);

}  // namespace kirvos
