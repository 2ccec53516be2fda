// SPDX-License-Identifier: GPL-3.0-or-later
// kirvos-screenshots OUTDIR [FILE.ws1] [--main-window NAME --screen WIDTHxHEIGHT]: renders the main
// window with the project open and designed, and every window of the program, to PNG files in OUTDIR
// (scripts/screenshots.sh runs it on the offscreen platform). With --main-window only the main window
// is rendered, as NAME.png, filling a screen of that many device pixels at the scale factor in force
// (QT_SCALE_FACTOR), with the shipped window layout applied to it. The main window is main-window.png; every other window is named after its
// class, with "-2", "-3" ... for its further pages. The design window before a calculation is
// TMitoitusFRM-before.png, and TLaskentaFRM.png shows the calculation window with the messages of a
// model that cannot be solved.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "design/design_project.h"
#include "project/data_path.h"
#include "ui/calculation_window.h"
#include "ui/joint_dialog.h"
#include "ui/live_verdict.h"
#include "ui/main_form.h"
#include "ui/partial_factor_window.h"
#include "ui/project_document.h"
#include "ui/snow_load_window.h"
#include "ui/support_piece_dialog.h"
#include "ui/welcome_window.h"

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "kirvos-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Shows a dialog, saves it as name and closes it.
bool SaveDialog(QDialog& dialog, const QDir& folder, const QString& name) {
    dialog.show();
    const bool ok = Save(dialog, folder, name);
    dialog.hide();
    return ok;
}

// The dialogs that the supports and span joints windows open, each with a joint or piece that shows
// its fields and picture: a long support piece, an overlap into both spans, two joints in a span.
bool SaveStructureDialogs(kirvos::TMainForm& form, const QDir& folder) {
    using kirvos::TJatkosFRM;
    kirvos::ProjectDocument& document = form.Document();
    kirvos::SupportEdit piece;
    piece.PieceType = 2;
    piece.PieceLength = 1200;
    kirvos::TTukipalaFRM pieceDialog(document, piece, &form);
    bool ok = SaveDialog(pieceDialog, folder, pieceDialog.objectName());

    kirvos::SupportEdit supportJoint{-1, 4, -1.0, -1.0, 0.15, 0.2, 0.0};
    TJatkosFRM supportDialog(document, supportJoint, TJatkosFRM::kSupportJoints, &form);
    ok = SaveDialog(supportDialog, folder, supportDialog.objectName()) && ok;

    kirvos::SupportEdit spanJoint{-1, 3, -1.0, -1.0, 600.0, 900.0, 150.0};
    TJatkosFRM spanDialog(document, spanJoint, TJatkosFRM::kSpanJoints, &form);
    return SaveDialog(spanDialog, folder, spanDialog.objectName() + QStringLiteral("-span")) && ok;
}

// Saves the shown widget once per page of the window's page control (PageControl1): the first page
// as name.png, page n as name-n.png; a window without pages once.
bool SavePages(QWidget& shown, QWidget& window, const QDir& folder, const QString& name) {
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

// The design window before a calculation (the project opened afresh), and the calculation window
// showing the messages of a model that cannot be solved.
bool SaveDesignWindows(kirvos::TMainForm& form, const QDir& folder) {
    QWidget* window = form.CommandWindow(kirvos::MainCommand::Design);
    const QString project = form.Document().FileName();
    if (window == nullptr || project.isEmpty()) return true;
    QString text;
    if (form.Document().OpenProject(project, text) != 0) return false;
    window->show();
    bool ok = Save(*window, folder, window->objectName() + QStringLiteral("-before"));
    window->hide();

    QTemporaryDir temporary;
    kirvos::KAIKKI_data model(form.Document().Model().ProgramPath);
    std::string message;
    const QString path = temporary.filePath(QStringLiteral("unsolvable.ws1"));
    if (!temporary.isValid() || model.ReadProjectFile(project.toStdString(), message) != 0) return false;
    // One sheet part of no length, its thickness left to the search: its analysis model has no nodes,
    // members, supports or loads.
    model.SheetParts.Clear();
    model.SheetParts.Add({"", ""}, {100, 100, 100, 100, -1, -1, -1, -1, -1, -1}, {1, 2, 0, 0, 1});
    if (model.WriteProjectFile(path.toStdString()) != 0) return false;
    if (form.Document().OpenProject(path, text) != 0) return false;
    auto* timer = new QTimer(&form);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &folder, &ok] {
        auto* progress = qobject_cast<kirvos::TLaskentaFRM*>(QApplication::activeModalWidget());
        if (progress == nullptr || progress->Running()) return;
        timer->stop();
        ok = Save(*progress, folder, progress->objectName()) && ok;
        progress->findChild<QPushButton*>(QStringLiteral("CancelBTN"))->click();
    });
    timer->start(20);
    window->show();
    window->findChild<QPushButton*>(QStringLiteral("MitoitaBTN"))->click();
    window->hide();
    delete timer;
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KirvosScreenshots"));
    QStringList arguments = QApplication::arguments();
    QString mainWindowOnly;
    QSize screen(1280, 800);
    const qsizetype option = arguments.indexOf(QStringLiteral("--main-window"));
    if (option >= 0) {
        const qsizetype size = arguments.indexOf(QStringLiteral("--screen"));
        const QStringList parts = size > option && size + 1 < arguments.size()
                                      ? arguments.at(size + 1).split(QLatin1Char('x'))
                                      : QStringList();
        if (option + 1 >= arguments.size() || parts.size() != 2 || parts[0].toInt() < 320 || parts[1].toInt() < 240) {
            std::fprintf(stderr, "kirvos-screenshots: --main-window NAME needs --screen WIDTHxHEIGHT (at least 320x240)\n");
            return 2;
        }
        mainWindowOnly = arguments.at(option + 1);
        screen = QSize(parts[0].toInt(), parts[1].toInt());
        arguments = arguments.mid(0, option);
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "Usage: kirvos-screenshots OUTDIR [FILE.ws1] [--main-window NAME --screen WIDTHxHEIGHT]\n");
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
    // A copy the user's own program left after a crash is not this run's to offer or discard.
    form.Prompts().offerRecovery = nullptr;
    // The screen's device pixels in the device-independent units windows are placed in.
    const double scale = form.devicePixelRatioF();
    form.resize(static_cast<int>(screen.width() / scale), static_cast<int>(screen.height() / scale));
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

    // The status bar with the live verdict of the project.
    if (!QTest::qWaitFor([&form] { return form.Verdict().Current(); }, 10000)) {
        std::fprintf(stderr, "kirvos-screenshots: no live verdict yet\n");
    }

    if (!mainWindowOnly.isEmpty()) return Save(form, folder, mainWindowOnly) ? 0 : 1;
    bool ok = Save(form, folder, QStringLiteral("main-window"));
    for (int code = 1; code <= 6; ++code) {
        if (QMdiSubWindow* frame = form.ChildFrame(code)) {
            const bool minimised = frame->isMinimized();
            frame->showNormal();
            // The picture windows at the size a designer reads them at, not their small place in the layout.
            const QRect layoutPlace = frame->geometry();
            if (code == 1 || code == 5) frame->resize(1100, 620);
            QWidget& window = *form.ChildWindow(code);
            ok = SavePages(*frame, window, folder, window.objectName()) && ok;
            frame->setGeometry(layoutPlace);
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
        if (command == kirvos::MainCommand::Design) {
            // The results page once more with its order list.
            auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
            auto* views = window->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
            if (pages != nullptr && views != nullptr) {
                pages->setCurrentIndex(1);
                views->setCurrentIndex(views->count() - 1);
                ok = Save(*window, folder, window->objectName() + QLatin1String("-order-list")) && ok;
                views->setCurrentIndex(0);
                pages->setCurrentIndex(0);
            }
        }
        window->hide();
    }
    ok = SaveStructureDialogs(form, folder) && ok;
    // Windows that other windows open: the factor window on each of its pages, and the snow load window.
    if (QWidget* projectData = form.CommandWindow(kirvos::MainCommand::ProjectData)) {
        projectData->show();
        kirvos::PartialFactors factors = form.Document().Model().Standards;
        const kirvos::KAIKKI_data& model = form.Document().Model();
        kirvos::TVarmuusKerroinFRM factorWindow(form.Document(), projectData, model.StandardIndex, model.AnnexIndex,
                                                factors);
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
    ok = SaveDesignWindows(form, folder) && ok;
    return ok ? 0 : 1;
}
