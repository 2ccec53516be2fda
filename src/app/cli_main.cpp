// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-cli: the command line over the core. The first argument names the command; each command lives
// in its own file and is listed in the table below. --help, --version and `help COMMAND` are answered
// here, on standard output, before any data file is read.
#include <cstdio>   // std::fprintf, std::fputs
#include <cstring>  // std::strcmp

#include "app/cli_commands.h"
#include "app/cli_help.h"
#include "project/data_path.h"
#include "records/program_version.h"

#ifdef KIRVOS_WITH_QT
#include <QString>
#include <QtGlobal>  // qInstallMessageHandler
#endif

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
};

constexpr Command kCommands[] = {
    {"fem", kirvos::RunFemCommand},
    {"design", kirvos::RunDesignCommand},
    {"table", kirvos::RunTableCommand},
    {"profiles", kirvos::RunProfilesCommand},
};

bool IsHelp(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: kirvos-cli COMMAND [ARGS] (commands: design, fem, profiles, table; kirvos-cli --help)\n");
    return kirvos::kCliUsage;
}

int PrintHelp(const char* text) {
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 ? kirvos::kCliSuccess : kirvos::kCliFailure;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef KIRVOS_WITH_QT
    // The drawing and PDF output start Qt on the offscreen platform; its notes about the session
    // (no XDG_RUNTIME_DIR, fonts, ...) are no output of this program. Real failures still reach
    // standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
#endif
    if (argc < 2) return Usage();
    const char* first = argv[1];
    if (IsHelp(first)) return PrintHelp(kirvos::CliProgramHelp());
    if (std::strcmp(first, "--version") == 0 || std::strcmp(first, "-V") == 0) {
        std::printf("kirvos-cli %s\n", kirvos::ProgramVersion());
        return std::fflush(stdout) == 0 ? kirvos::kCliSuccess : kirvos::kCliFailure;
    }
    if (std::strcmp(first, "help") == 0) {
        if (argc == 2) return PrintHelp(kirvos::CliProgramHelp());
        if (const char* text = kirvos::CliCommandHelp(argv[2]); text != nullptr && argc == 3) return PrintHelp(text);
        std::fprintf(stderr, "kirvos-cli help: no command '%s' (commands: design, fem, profiles, table)\n", argv[2]);
        return kirvos::kCliUsage;
    }
    // The designer details of the report are the user's own when the desktop program saved them.
    kirvos::UseUserSettingsFolder(kirvos::UserConfigFolder());
    // The designer's own profiles: --profile-dir DIR, an option of every command, else the user's
    // data folder. It is taken out of the arguments before the command reads them.
    kirvos::UseUserProfileFolder(kirvos::UserProfileFolderByXdg());
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--profile-dir") != 0) continue;
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            std::fprintf(stderr, "kirvos-cli: --profile-dir needs a folder\n");
            return kirvos::kCliUsage;
        }
        kirvos::UseUserProfileFolder(argv[i + 1]);
        for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
        argc -= 2;
        --i;
    }
    for (const Command& command : kCommands) {
        if (std::strcmp(first, command.name) != 0) continue;
        for (int i = 2; i < argc; ++i) {
            if (IsHelp(argv[i])) return PrintHelp(kirvos::CliCommandHelp(command.name));
        }
        return command.run(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "kirvos-cli: unknown command '%s' (commands: design, fem, profiles, table; kirvos-cli --help)\n",
                 first);
    return kirvos::kCliUsage;
}
