// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos: the desktop program. `kirvos [FILE.ws1]` opens the project file, when given, once the
// welcome window has been answered. --help and --version are answered on standard output before
// anything of the desktop starts, so that they work without a display.

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstring>
#include <exception>

#include "project/data_path.h"
#include "records/program_version.h"
#include "ui/main_form.h"

namespace {

constexpr const char* kHelp =
    "Usage: kirvos [OPTIONS] [FILE.ws1]\n"
    "\n"
    "Designs profiled steel sheeting acting as a continuous beam over several spans: the desktop\n"
    "program. It starts with the welcome window (the language), then opens the main window with\n"
    "its child windows and FILE.ws1, when given. kirvos-cli does the same work on the command line.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this text and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "Qt's options for every program (-platform NAME, -style NAME, -reverse, ...) are taken as well.\n"
    "\n"
    "Exit status:\n"
    "  0  the program was closed normally\n"
    "  2  wrong arguments\n"
    "\n"
    "Files:\n"
    "The user's designer details (user.dat), window layout (defaults.dat) and settings (kirvos.conf:\n"
    "language, recent projects, the main window's place) are kept in $XDG_CONFIG_HOME/kirvos\n"
    "(~/.config/kirvos) and read before the shipped files in the data folder, which the program never\n"
    "writes.\n";

bool Is(const char* argument, const char* shortName, const char* longName) {
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

// An exception that escapes a window's handler is shown, and the program goes on.
class KirvosApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(error.what()));
        } catch (...) {
            QMessageBox::critical(activeWindow(), applicationName(), QStringLiteral("Unknown error"));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (Is(argv[i], "-h", "--help")) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (Is(argv[i], "-V", "--version")) {
            std::printf("kirvos %s\n", kirvos::ProgramVersion());
            return 0;
        }
    }
    KirvosApplication application(argc, argv);
    // The settings file is then $XDG_CONFIG_HOME/kirvos/kirvos.conf, beside the user's user.dat and
    // defaults.dat.
    QApplication::setOrganizationName(QStringLiteral("kirvos"));
    QApplication::setApplicationName(QStringLiteral("kirvos"));
    QApplication::setApplicationVersion(QLatin1String(kirvos::ProgramVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral("kirvos"));

    // Qt has taken its own options out; what is left is at most one project file.
    const QStringList arguments = QApplication::arguments();
    const bool option = arguments.size() == 2 && arguments.at(1).startsWith(QLatin1Char('-'));
    if (arguments.size() > 2 || option) {
        std::fprintf(stderr, "kirvos: %s\nUsage: kirvos [--help] [--version] [FILE.ws1]\n",
                     option ? qPrintable(QStringLiteral("unknown option ") + arguments.at(1))
                            : "more than one file given");
        return 2;
    }
    // The data files lie beside the executable (links to it are followed to the real file), or in
    // the installed data folder.
    const QString program = QFileInfo(QApplication::applicationFilePath()).canonicalFilePath();
    // The user's designer details and window layout live in the user's folder: an installed data
    // folder is shared and read-only, and a build tree's is rewritten by every build.
    kirvos::UseUserSettingsFolder(kirvos::UserConfigFolder());

    kirvos::TMainForm form(kirvos::DataProgramPath(program.toStdString(), KIRVOS_INSTALLED_DATA));
    if (arguments.size() == 2) form.SetStartupFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    // Where the user left it; the first time maximised.
    if (form.RestoreMainWindowGeometry()) {
        form.show();
    } else {
        if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
        form.showMaximized();
    }
    return QApplication::exec();
}
