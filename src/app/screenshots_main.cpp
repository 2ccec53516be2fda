// kirvos-screenshots OUTDIR [FILE.ws1]: renders the main window with the project open and designed,
// and every window of the program, to PNG files in OUTDIR (scripts/screenshots.sh runs it on the
// offscreen platform). The main window is main-window.png; every other window is named after its
// class, with "-2", "-3" ... for its further pages.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "design/design_project.h"
#include "project/data_path.h"
#include "ui/main_form.h"
#include "ui/partial_factor_window.h"
#include "ui/project_document.h"
#include "ui/snow_load_window.h"
#include "ui/welcome_window.h"

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "kirvos-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Saves the shown widget once per page of the window's page control (PageControl1): the first page
// as name.png, page n as name-n.png; a window without pages once.
bool SavePages(QWidget& shown, QWidget& window, const QDir& folder, const QString& name)
{
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (pages == nullptr) return Save(shown, folder, name);
    const int current = pages->currentIndex();
    bool ok = true;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        ok = Save(shown, folder, page == 0 ? name : QStringLiteral("%1-%2").arg(name).arg(page + 1)) && ok;
    }
    pages->setCurrentIndex(current);
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KirvosScreenshots"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "Usage: kirvos-screenshots OUTDIR [FILE.ws1]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kirvos-screenshots: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QString program = QFileInfo(QApplication::applicationFilePath()).canonicalFilePath();

    kirvos::TMainForm form(kirvos::DataProgramPath(program.toStdString(), KIRVOS_INSTALLED_DATA));
    form.SetShowWelcome(false);
    if (arguments.size() == 3) form.SetStartupFile(QFileInfo(arguments.at(2)).absoluteFilePath());
    bool failed = false;
    form.Prompts().message = [&failed](QMessageBox::Icon, const QString&, const QString& text) {
        std::fprintf(stderr, "kirvos-screenshots: %s\n", qPrintable(text));
        failed = true;
    };
    form.resize(1280, 800);
    form.show();
    if (!QTest::qWaitFor([&form] { return form.StartupDone(); }, 10000) || failed) return 1;

    // The project designed as the Design button does, so the windows that show results show them.
    if (arguments.size() == 3) {
        kirvos::ProjectDocument& document = form.Document();
        const std::uint64_t revision = document.InputRevision();
        std::unique_ptr<kirvos::KAIKKI_data> work = document.MakeWorkingCopy();
        if (kirvos::DesignProject(*work).Status != kirvos::kDesignComplete ||
            !document.AdoptResults(*work, revision, QStringLiteral("Design"))) {
            std::fprintf(stderr, "kirvos-screenshots: the project could not be designed\n");
            return 1;
        }
    }

    bool ok = Save(form, folder, QStringLiteral("main-window"));
    for (int code = 1; code <= 6; ++code) {
        if (QMdiSubWindow* frame = form.ChildFrame(code)) {
            const bool minimised = frame->isMinimized();
            frame->showNormal();
            QWidget& window = *form.ChildWindow(code);
            ok = SavePages(*frame, window, folder, window.objectName()) && ok;
            if (minimised) frame->showMinimized();
        }
    }
    for (const kirvos::MainCommand command :
         {kirvos::MainCommand::ProjectData, kirvos::MainCommand::Fasteners, kirvos::MainCommand::Design,
          kirvos::MainCommand::Diaphragm, kirvos::MainCommand::Print, kirvos::MainCommand::About}) {
        QWidget* window = form.CommandWindow(command);
        if (window == nullptr) continue;
        window->show();
        ok = SavePages(*window, *window, folder, window->objectName()) && ok;
        window->hide();
    }
    // Windows that other windows open: the pages of the project data window, the factor window on
    // each of its pages, and the snow load window.
    if (QWidget* projectData = form.CommandWindow(kirvos::MainCommand::ProjectData)) {
        projectData->show();
        auto* pages = projectData->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(1);
        ok = Save(*projectData, folder, projectData->objectName() + QStringLiteral("-information")) && ok;
        kirvos::PartialFactors factors = form.Document().Model().Standards;
        const kirvos::KAIKKI_data& model = form.Document().Model();
        kirvos::TVarmuusKerroinFRM factorWindow(form.Document(), projectData, model.StandardIndex, model.AnnexIndex, factors);
        factorWindow.show();
        auto* factorPages = factorWindow.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        const char* const suffixes[] = {"", "-loads", "-combinations"};
        for (int page = 0; page < 3; ++page) {
            factorPages->setCurrentIndex(page);
            ok = Save(factorWindow, folder, factorWindow.objectName() + QLatin1String(suffixes[page])) && ok;
        }
        factorWindow.hide();
        projectData->hide();
    }
    double snowLoad = form.Document().Model().Loads.SnowLoad;
    kirvos::TLumikuormaFRM snowWindow(form.Document(), &form, &snowLoad);
    snowWindow.show();
    ok = Save(snowWindow, folder, snowWindow.objectName()) && ok;
    snowWindow.hide();

    kirvos::TWelcomeFRM welcome(form.Document(), &form);
    welcome.show();
    ok = Save(welcome, folder, welcome.objectName()) && ok;
    welcome.hide();
    return ok ? 0 : 1;
}
