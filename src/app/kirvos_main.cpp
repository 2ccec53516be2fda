// kirvos: the desktop program. `kirvos [FILE.ws1]` opens the project file, when given, once the
// welcome window has been answered.

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <exception>

#include "project/data_path.h"
#include "ui/main_form.h"

namespace {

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
    KirvosApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kirvos"));
    QApplication::setApplicationName(QStringLiteral("kirvos"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 2) {
        std::fprintf(stderr, "Usage: kirvos [FILE.ws1]\n");
        return 2;
    }
    // The data files lie beside the executable (links to it are followed to the real file), or in
    // the installed data folder.
    const QString program = QFileInfo(QApplication::applicationFilePath()).canonicalFilePath();

    kirvos::TMainForm form(kirvos::DataProgramPath(program.toStdString(), KIRVOS_INSTALLED_DATA));
    if (arguments.size() == 2) form.SetStartupFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    return QApplication::exec();
}
