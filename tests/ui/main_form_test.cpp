// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up order, the child windows' layout and refresh, caption and status bar,
// the file commands with the question that keeps unsaved work, print refusal, and the commands
// that leave the program.

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "records/field_parsing.h"
#include "ui/program_windows.h"
#include "ui/welcome_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// What the test windows saw, shared by all of them.
struct WindowLog {
    // Refresh appends one entry per call, so a window refreshed twice appears twice and the tests
    // compare the whole ordered list.
    QStringList refreshed;   // object names, in refresh order
    // Each test window adds its object name when told that the main window is shown, so the size
    // counts the windows that got the start-up step: seven with the extra dialog, six with only
    // the children.
    QStringList shown;       // MainWindowShown calls
    // Starts true and is only set false by a TestChild that finds an existing child frame still
    // hidden when it hears the main window is shown.
    bool laidOutWhenShown = true;
};

// Points at the running test's log_; init() sets it before each test function, and the test
// windows write through it, so it must be set before any of them is refreshed or shown.
WindowLog* gLog = nullptr;

// A child window that records its refreshes and its start-up call, and uses the form to check the
// frames' visibility at that moment.
class TestChild : public QWidget, public ProgramWindow {
public:
    // The object name set here is what CreatedWindows, the refresh log and the Windows menu tests
    // see.
    TestChild(const QString& name, TMainForm& form) : QWidget(&form), form_(form) {
        setObjectName(name);
        setWindowTitle(name);
    }
    void Refresh() override { gLog->refreshed << objectName(); }
    // Runs once per window during start-up; a frame code with no window gives a null ChildFrame
    // and is skipped, so the check works with fewer than six children.
    void MainWindowShown() override {
        gLog->shown << objectName();
        // The layout is applied before the windows hear that the main window is shown.
        for (int code = 1; code <= 6; ++code) {
            if (form_.ChildFrame(code) && !form_.ChildFrame(code)->isVisible()) gLog->laidOutWhenShown = false;
        }
    }

private:
    // Held by reference; the widget is parented to this form, so the form outlives it.
    TMainForm& form_;
};

// A dialog reached through its commands; it overrides only the start-up call, so the refresh log
// never names it.
class TestDialog : public QDialog, public ProgramWindow {
public:
    TestDialog(const QString& name, TMainForm& form) : QDialog(&form) { setObjectName(name); }
    void MainWindowShown() override { gLog->shown << objectName(); }
};

// Builds an entry placed as a child frame under the given code; the name is a string literal, so
// capturing the pointer in the factory stays valid for the whole run.
WindowEntry Child(int code, const char* name) {
    WindowEntry entry;
    entry.childCode = code;
    // The factory ignores the document and only needs the form as parent.
    entry.create = [name](ProjectDocument&, TMainForm& form) -> QWidget* { return new TestChild(name, form); };
    return entry;
}

// Builds an entry with no child code, reached only through the listed main commands, such as Print
// or ProjectData.
WindowEntry Dialog(const char* name, std::vector<MainCommand> commands) {
    WindowEntry entry;
    entry.commands = std::move(commands);
    entry.create = [name](ProjectDocument&, TMainForm& form) -> QWidget* { return new TestDialog(name, form); };
    return entry;
}

// The six child windows with their program names.
std::vector<WindowEntry> SixChildren() {
    // Codes 1 to 6 in order; the layout tests index frames and layout rows by these codes.
    return {Child(1, "TKuvaIkkunaFRM"), Child(2, "TJanneIkkunaFRM"), Child(3, "TTuetFRM"),
            Child(4, "TKuormaFRM"),     Child(5, "TKayratFRM"),      Child(6, "TAukkoJatkosFRM")};
}

// The program's windows in the order it creates them.
const QStringList kStartupOrder{"TMainForm",      "TKuvaIkkunaFRM", "TJanneIkkunaFRM",  "TTuetFRM",
                                "TKuormaFRM",     "TPaatiedotFRM",  "TKiinnikeFRM",     "TMitoitusFRM",
                                "TTulostusFRM",   "TKayratFRM",     "TAboutFRM",        "TAukkoJatkosFRM",
                                "TLevyvaikutusFRM", "TLaskentaFRM", "TQuickReport1",    "TRTFtulosFRM",
                                "TLoadSpanFRM"};

// Finds an action anywhere below the form by its object name, the same names the program gives its
// menu and tool bar items.
QAction* Action(TMainForm& form, const char* name) { return form.findChild<QAction*>(QLatin1String(name)); }

// A program folder of its own, with the data files named copied from the build.
struct ProgramFolder {
    // Each named file is copied from the build folder into a fresh temporary folder and made
    // owner-writable, so the form can overwrite a copy even when the build's file is read-only.
    explicit ProgramFolder(const QStringList& files = {}) {
        for (const QString& file : files) {
            QFile::copy(QStringLiteral(KIRVOS_BIN_DIR "/") + file, dir.filePath(file));
            QFile::setPermissions(dir.filePath(file), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    // A program path inside the temporary folder; the form looks for its data files, such as
    // defaults.dat, beside it.
    std::string ProgramPath() const { return dir.filePath("kirvos").toStdString(); }
    // QVERIFY in a void helper records the failure and returns from Write only; the calling test
    // continues.
    void Write(const QString& name, const QByteArray& text) { QVERIFY(test::WriteFile(dir.filePath(name), text)); }
    // Removed with its contents when the ProgramFolder goes out of scope.
    QTemporaryDir dir;
};

// A file that cannot be opened reads as an empty string, which splits into no lines.
QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The roof slope saved in a project file.
double SavedRoofSlope(const QString& path) {
    // A fresh document reads what is on disk, not the form's model, so the result shows only what
    // a save really wrote.
    ProjectDocument document(test::ProgramPath());
    QString message;
    // OpenProjectFile is treated as succeeding only on 0; on any error -1 is returned, a slope no
    // test expects.
    if (document.OpenProject(path, message) != 0) return -1.0;
    return document.Model().RoofSlope;
}

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }
    // Runs before every test function and every data row, so no test sees another's refreshes or
    // start-up calls.
    void init() { gLog = &log_; log_ = WindowLog(); }

    void WindowsAreCreatedOnceInStartupOrder() {
        std::vector<WindowEntry> windows = SixChildren();
        // Inserting at position 4 puts the dialog after the fourth child, where it stands in the
        // program's start-up order.
        windows.insert(windows.begin() + 4, Dialog("TPaatiedotFRM", {MainCommand::ProjectData}));
        test::MainFormFixture f(windows);
        QCOMPARE(f.form->CreatedWindows(),
                 (QStringList{"TMainForm", "TKuvaIkkunaFRM", "TJanneIkkunaFRM", "TTuetFRM", "TKuormaFRM",
                              "TPaatiedotFRM", "TKayratFRM", "TAukkoJatkosFRM"}));
        // Six children and one dialog get the start-up step; the main form itself is not counted.
        QCOMPARE(log_.shown.size(), 7);

        // The program's own list is the start-up order, whichever of its windows exist yet.
        TMainForm program(test::ProgramPath());
        const QStringList created = program.CreatedWindows();
        // Each name is searched from just after the previous match, so the created list must be a
        // subsequence of kStartupOrder: "TMainForm" found at 0 moves the search to 1, and a name
        // out of order or not listed gives -1.
        int at = 0;
        for (const QString& name : created) {
            const int found = kStartupOrder.indexOf(name, at);
            QVERIFY2(found >= 0, qPrintable(name + " out of start-up order"));
            at = found + 1;
        }
        // A command whose window does not exist is disabled.
        QCOMPARE(Action(program, "InputSpansItem")->isEnabled(), program.ChildWindow(kSpansWindow) != nullptr);
        QCOMPARE(Action(program, "DesignItem")->isEnabled(), program.CommandWindow(MainCommand::Design) != nullptr);
        QCOMPARE(Action(program, "FilePrintItem")->isEnabled(), program.CommandWindow(MainCommand::Print) != nullptr);
        // About is expected enabled regardless of which windows exist.
        QVERIFY(Action(program, "HelpAboutItem")->isEnabled());
    }

    // Showing the main window: the welcome window first (nothing laid out, no file open yet); then
    // the layout, the texts of the language chosen there, the windows' start-up step and the file
    // of the command line.
    void WelcomeComesBeforeLayoutLanguageAndTheCommandLineFile() {
        TMainForm form(test::ProgramPath(), SixChildren());
        // Any message box fails the test: opening the command-line file must not report anything.
        form.Prompts().message = [](QMessageBox::Icon, const QString&, const QString& text) {
            QFAIL(qPrintable(text));
        };
        bool welcomed = false;
        // Runs during show, before the layout and the start-up step, which is why the first frame
        // must still be hidden and the log empty.
        form.Prompts().welcome = [&](TWelcomeFRM& welcome) {
            welcomed = true;
            QVERIFY(!form.ChildFrame(1)->isVisible());
            QVERIFY(form.Document().FileName().isEmpty());
            QVERIFY(log_.shown.isEmpty());
            // Choosing row 1 is expected to make the document's UiLanguage 2, as checked after
            // start-up.
            welcome.findChild<QListWidget*>("LanguageLB")->setCurrentRow(1);  // Finnish
            welcome.OkBTNClick();
        };
        // Set before show, because the file is opened as the last start-up step.
        form.SetStartupFile(test::ExamplePath());
        form.resize(1280, 800);
        form.show();
        // Start-up goes on after show returns; qWaitFor keeps processing events for up to 5000 ms
        // until the form reports it is done.
        QVERIFY(QTest::qWaitFor([&] { return form.StartupDone(); }, 5000));

        QVERIFY(welcomed);
        QVERIFY(log_.laidOutWhenShown);
        // Only the six children exist here, so six start-up calls are expected.
        QCOMPARE(log_.shown.size(), 6);
        QCOMPARE(form.Document().FileName(), test::ExamplePath());
        const ProjectDocument& document = form.Document();
        QCOMPARE(document.Model().UiLanguage, 2);
        QCOMPARE(form.menuBar()->findChild<QMenu*>("FileMenu")->title(), QString("&Tiedosto"));
        QCOMPARE(Action(form, "FileExitItem")->text(), document.Text(201, 8));
        QCOMPARE(Action(form, "WindowsSpeedBarItem")->text(), document.Text(205, 7));
        QCOMPARE(Action(form, "HelpAboutItem")->text(), document.Text(207, 3));
        QCOMPARE(Action(form, "DiaphragmSB")->toolTip(), document.Text(211, 4));
        QCOMPARE(Action(form, "FileNewItem")->statusTip(), document.Text(211, 16));
        QCOMPARE(form.findChild<QToolButton*>("LogoImage")->toolTip(), document.Text(211, 15));
        // The shipped layout: the picture, spans, supports and loads shown, curves and joints minimised.
        for (int code = 1; code <= 6; ++code) QCOMPARE(form.ChildFrame(code)->isMinimized(), code >= 5);
    }

    void WithoutALayoutFileSixWindowsStartMinimisedAt200() {
        ProgramFolder folder;
        // With an empty program folder there is no defaults.dat, so every frame falls back to its
        // default place.
        test::MainFormFixture f(SixChildren(), nullptr, folder.ProgramPath());
        QVERIFY(f.started);
        DOFvektori layout(20, 20);
        f.form->BuildWindowLayout(layout);
        // One layout record per child window, all six.
        QCOMPARE(layout.Count(), 6);
        for (int code = 1; code <= 6; ++code) {
            QVERIFY(f.form->ChildFrame(code)->isMinimized());
            std::string text;
            // Rows are zero-based while frame codes start at 1.
            layout.WriteLine(code - 1, &text);
            const QString line = QString::fromStdString(text);
            // Fields 1 to 3 are the record kind 1, the frame code and the shown flag, with 0
            // meaning minimised.
            QCOMPARE(line.section(';', 1, 3), QString("1;%1;0").arg(code));
            // Fields 6 to 9 are x, y, width and height, written with three decimals.
            QCOMPARE(line.section(';', 6, 9), QString("0.000;0.000;200.000;200.000"));
        }
        // Nothing is written where there is no defaults.dat.
        f.form->SaveWindowLayout();
        // Saving only writes into an existing defaults.dat and does not create one.
        QVERIFY(!QFile::exists(folder.dir.filePath("defaults.dat")));
    }

    void LayoutRecordsPlaceTheWindows() {
        ProgramFolder folder;
        // Fields 6 to 9 give x, y, width and height; -1 as a size means stretch, and the fourth
        // field 0 leaves the window minimised.
        folder.Write("defaults.dat",
                     "PictureWindow;1;1;1;0;0;5.000;6.000;300.000;210.000;0.000\n"
                     "SpanWindow;1;2;1;0;0;40.000;30.000;-1.000;-1.000;0.000\n"
                     "SupportWindow;1;3;1;0;0;10.000;10.000;12.000;25.000;0.000\n"
                     "LoadingWindow;1;4;1;0;0;0.000;0.000;400.000;300.000;0.000\n"
                     "LoadingWindow;1;4;0;0;0;50.000;60.000;350.000;250.000;0.000\n"
                     "CurvesWindow;2;5;1;0;0;50.000;60.000;350.000;250.000;0.000\n");
        // The form reads defaults.dat from the folder beside this program path.
        test::MainFormFixture f(SixChildren(), nullptr, folder.ProgramPath());
        TMainForm& form = *f.form;

        // The first record gives geometry (5, 6) of size 300 by 210.
        QCOMPARE(form.ChildFrame(1)->geometry(), QRect(5, 6, 300, 210));
        // Width and height -1 reach to 20 pixels from the right edge and from the status bar.
        QMdiSubWindow* spans = form.ChildFrame(2);
        QVERIFY(!spans->isMinimized());
        QCOMPARE(spans->geometry().topLeft(), QPoint(40, 30));
        // The speed bar's width stands in for the form's client width, so the right edge must end
        // 20 pixels short of it.
        QCOMPARE(spans->x() + spans->width(), form.findChild<QToolBar*>("SpeedBar")->width() - 20);
        // The bottom edge is mapped into form coordinates and must sit 20 pixels above the status
        // bar's top.
        QCOMPARE(spans->mapTo(&form, QPoint(0, spans->height())).y(), form.statusBar()->y() - 20);
        // Sizes below 30 become 200; the last record of a window wins; other record kinds are not read.
        QCOMPARE(form.ChildFrame(3)->geometry().size(), QSize(200, 200));
        // The second LoadingWindow record has shown flag 0, and being last it wins.
        QVERIFY(form.ChildFrame(4)->isMinimized());
        // The CurvesWindow record has kind 2, so it is ignored despite its shown flag 1, and the
        // window keeps its default minimised state.
        QVERIFY(form.ChildFrame(5)->isMinimized());

        // Saved back: shown state, position and size of each window (a minimised one its last
        // normal place).
        folder.Write("defaults.dat", "");
        // A negative x is saved as 0.000, as the expected first line shows, while y 15 is kept.
        form.ChildFrame(1)->move(-20, 15);
        form.SaveWindowLayout();
        const QStringList lines = ReadFile(folder.dir.filePath("defaults.dat")).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QString("PictureWindow;1;1;1;0;0;0.000;15.000;300.000;210.000;0.000"));
        // Saved with the size the window really got, 200 by 200, not the 12 by 25 it was given.
        QCOMPARE(lines[2], QString("SupportWindow;1;3;1;0;0;10.000;10.000;200.000;200.000;0.000"));
        // A minimised window keeps the normal place from its last record, 50, 60, 350 by 250.
        QCOMPARE(lines[3], QString("LoadingWindow;1;4;0;0;0;50.000;60.000;350.000;250.000;0.000"));
        // The sixth window had no record, so its defaults are written under the form's own record
        // name.
        QCOMPARE(lines[5], QString("SpanJointWindow;1;6;0;0;0;0.000;0.000;200.000;200.000;0.000"));
        // The saved layout is the one "arrange by default layout" applies.
        form.ChildFrame(1)->move(100, 100);
        // The default-layout command reads defaults.dat again, so the picture returns to the saved
        // (0, 15).
        Action(form, "WindowsDefaultLayoutItem")->trigger();
        QCOMPARE(form.ChildFrame(1)->pos(), QPoint(0, 15));
    }

    // The Windows menu lists the child windows (the active one checked) and brings the chosen one
    // back; Tile lays the windows side by side.
    void WindowsMenuListsTheWindows() {
        test::MainFormFixture f(SixChildren());
        auto* menu = f.form->menuBar()->findChild<QMenu*>("WindowsMenu");
        // The list is built on aboutToShow, so emitting the signal fills the menu without opening
        // it.
        emit menu->aboutToShow();
        QStringList listed;
        for (QAction* action : menu->actions()) {
            if (action->objectName().startsWith("WindowListItem")) listed << action->objectName();
        }
        QCOMPARE(listed.size(), 6);
        // The shipped layout starts the curves window minimised, so restoring it is visible.
        QVERIFY(f.form->ChildFrame(kCurvesWindow)->isMinimized());
        // List items are numbered by frame code, so item 5 is the curves window.
        menu->findChild<QAction*>("WindowListItem5")->trigger();
        QVERIFY(!f.form->ChildFrame(kCurvesWindow)->isMinimized());
        QCOMPARE(f.form->MdiArea().activeSubWindow(), f.form->ChildFrame(kCurvesWindow));
        // A second build must replace the six items, not append six more.
        emit menu->aboutToShow();  // made anew, not added to
        QCOMPARE(menu->findChildren<QAction*>(QRegularExpression("^WindowListItem")).size(), 6);
        // The item of the active window is the checked one, here the window just restored.
        QVERIFY(menu->findChild<QAction*>("WindowListItem5")->isChecked());
        Action(*f.form, "WindowsTileItem")->trigger();
        const QRect area = f.form->MdiArea().viewport()->rect();
        for (QMdiSubWindow* frame : f.form->MdiArea().subWindowList()) {
            // Minimised or hidden frames are not tiled, so only frames showing at full size must
            // fit in the viewport.
            if (frame->isVisible() && !frame->isMinimized()) QVERIFY(area.contains(frame->geometry()));
        }
    }

    void ChildWindowsCloseToAnIconAndComeBackOnTheirCommand() {
        test::MainFormFixture f(SixChildren());
        QMdiSubWindow* spans = f.form->ChildFrame(kSpansWindow);
        // close returns false because the close is refused; the frame is minimised instead.
        QVERIFY(spans->close() == false);
        QVERIFY(spans->isMinimized());
        // The window's own menu command restores it and makes it active.
        Action(*f.form, "InputSpansItem")->trigger();
        QVERIFY(!spans->isMinimized());
        QCOMPARE(f.form->MdiArea().activeSubWindow(), spans);
    }

    void RefreshRebuildsTheListedWindowsInOrder() {
        test::MainFormFixture f(SixChildren());
        log_.refreshed.clear();
        // The same window listed twice is refreshed twice, in list order.
        f.document().ListRefresh({kSupportsWindow, kStructurePictureWindow, kSupportsWindow});
        Action(*f.form, "WindowsRefreshItem")->trigger();
        QCOMPARE(log_.refreshed, (QStringList{"TTuetFRM", "TKuvaIkkunaFRM", "TTuetFRM"}));

        // An accepted change refreshes the windows it names; undo refreshes them again.
        log_.refreshed.clear();
        // The edit refreshes windows 2 and 1 once on doing and once on undo, giving the four-entry
        // list below.
        f.document().Edit("Spans", [](KAIKKI_data& m) { m.Spans.SetReal(1, 0, 4200.0); }, {2, 1});
        Action(*f.form, "EditUndoItem")->trigger();
        QCOMPARE(log_.refreshed, (QStringList{"TJanneIkkunaFRM", "TKuvaIkkunaFRM", "TJanneIkkunaFRM", "TKuvaIkkunaFRM"}));
    }

    void UndoAndRedoItemsNameTheCommand() {
        test::MainFormFixture f({});
        QAction* undo = Action(*f.form, "EditUndoItem");
        QAction* redo = Action(*f.form, "EditRedoItem");
        // The undo stack is empty after the fixture opens its project.
        QVERIFY(!undo->isEnabled());
        f.document().Edit("Loads", [](KAIKKI_data& m) { m.Loads.SnowLoad = 2.0; }, {});
        QVERIFY(undo->isEnabled());
        // The item's text is the translated undo word, a space and the edit's name.
        QCOMPARE(undo->text(), f.document().Text(208, 2) + " Loads");
        QVERIFY(undo->shortcuts().contains(QKeySequence("Ctrl+Z")));
        QVERIFY(redo->shortcuts().contains(QKeySequence("Ctrl+Y")));
        undo->trigger();
        // 2.5 is the snow load the fixture's project held before the edit.
        QCOMPARE(f.document().Model().Loads.SnowLoad, 2.5);
        QVERIFY(redo->isEnabled());
        QCOMPARE(redo->text(), f.document().Text(208, 3) + " Loads");
    }

    void CommandsHaveTheUsualShortcuts() {
        test::MainFormFixture f({}, nullptr);
        const std::pair<const char*, const char*> keys[] = {
            {"FileNewItem", "Ctrl+N"},          {"FileOpenItem", "Ctrl+O"}, {"FileSaveItem", "Ctrl+S"},
            {"FileSaveAsItem", "Ctrl+Shift+S"}, {"FilePrintItem", "Ctrl+P"}, {"HelpContentsItem", "F1"},
            {"FileExitItem", "Ctrl+Q"},
        };
        // shortcut() gives the primary key sequence of each command.
        for (const auto& [name, key] : keys) QCOMPARE(Action(*f.form, name)->shortcut(), QKeySequence(key));
    }

    void CaptionNamesTheProjectFileAndItsUnsavedChanges() {
        QTemporaryDir folder;
        // A long folder path checks that the caption shows only the file's name.
        const QString deep = folder.filePath("a_rather_long_folder_name/for_the_roof_projects/of_the_year");
        QVERIFY(QDir().mkpath(deep));
        const QString file = deep + "/roof.ws1";
        QVERIFY(QFile::copy(test::ExamplePath(), file));

        test::MainFormFixture f({}, nullptr);
        const QString program = f.document().Text(301, 1);
        // With no file the caption is the program's name and Qt's "[*]" placeholder, which shows
        // only while the window is marked modified.
        QCOMPARE(f.form->windowTitle(), program + "[*]");
        f.form->OpenProjectFile(file);
        // "roof.ws1[*] — Kirvos": the file's name first, Qt's modified mark while changes are unsaved.
        QCOMPARE(f.form->windowTitle(), QString("roof.ws1[*] \u2014 ") + program);
        QVERIFY(!f.form->isWindowModified());
        f.document().Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 4.0; }, {});
        QVERIFY(f.form->isWindowModified());
        // Undoing back to the saved state clears the modified mark.
        f.document().UndoStack().undo();
        QVERIFY(!f.form->isWindowModified());
        // A file that has gone is not named.
        QFile::remove(file);
        // The caption is rebuilt on request and checks whether the file still exists.
        f.form->UpdateCaption();
        QCOMPARE(f.form->windowTitle(), program + "[*]");
    }

    void StatusBarShowsStandardAnnexAndHints() {
        // The example project's standard is the second one, so its name is looked up with 2.
        test::MainFormFixture f({});  // the example uses the second standard
        const KAIKKI_data& model = f.document().Model();
        std::string standard, annex;
        model.Standards.StandardName(2, standard);
        // The annex name is looked up with AnnexIndex + 1, as the form does for its panel.
        model.Standards.AnnexName(1, model.AnnexIndex + 1, annex);
        QCOMPARE(f.form->findChild<QLabel*>("StatusPanel1")->text(), QString::fromStdString(standard));
        QCOMPARE(f.form->findChild<QLabel*>("StatusPanel2")->text(), QString::fromStdString(annex));
        // With standard index 0 the annex panel is left empty.
        f.document().Edit("standard", [](KAIKKI_data& m) { m.StandardIndex = 0; }, {});
        QVERIFY(f.form->findChild<QLabel*>("StatusPanel2")->text().isEmpty());

        QLabel* hint = f.form->findChild<QLabel*>("StatusPanel3");
        // A status tip, as sent when the mouse moves over an action, goes to the third panel.
        QStatusTipEvent over(QStringLiteral("Loads"));
        QCoreApplication::sendEvent(f.form.get(), &over);
        QCOMPARE(hint->text(), QString("Loads"));
        // An empty tip, as sent when the mouse leaves, does not clear the panel at once.
        QStatusTipEvent left{QString()};
        QCoreApplication::sendEvent(f.form.get(), &left);
        QCOMPARE(hint->text(), QString("Loads"));  // stays a while after the mouse has left
        // Tips are not shown as the status bar's own message.
        QCOMPARE(f.form->statusBar()->currentMessage(), QString());
    }

    void PrintIsRefusedWithoutResults() {
        test::MainFormFixture f({Dialog("TTulostusFRM", {MainCommand::Print})});
        Action(*f.form, "FilePrintItem")->trigger();
        // Without results no dialog is opened; one information message explains why.
        QVERIFY(f.modals.isEmpty());
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, QMessageBox::Information);
        QCOMPARE(f.messages[0].text, f.document().Text(306, 1));
        QCOMPARE(f.messages[0].caption, f.document().Text(306, 2));

        test::Calculation calculation = test::Calculate(f.document());
        // Results adopted for the current revision are what Print requires.
        QVERIFY(f.document().AdoptResults(*calculation.work, calculation.revision, "Design"));
        Action(*f.form, "FilePrintItem")->trigger();
        QCOMPARE(f.modals, QStringList{"TTulostusFRM"});
    }

    // Every way of putting the open project aside asks about its unsaved changes: Save writes them
    // first, Discard goes on without them, Cancel keeps everything as it was.
    void UnsavedChangesAreAskedAbout_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("choice");
        // Five ways of setting the project aside times three answers gives 15 rows, named like
        // "Open-Cancel".
        for (const char* path : {"New", "Open", "Recent", "Drop", "Exit"}) {
            for (const auto& [name, choice] : {std::pair{"Save", SaveChoice::Save}, {"Discard", SaveChoice::Discard},
                                               {"Cancel", SaveChoice::Cancel}}) {
                // The choice is stored as an int, which QFETCH can read without registering
                // SaveChoice.
                QTest::addRow("%s-%s", path, name) << QString(path) << int(choice);
            }
        }
    }

    void UnsavedChangesAreAskedAbout() {
        QFETCH(QString, path);
        QFETCH(int, choice);
        QTemporaryDir folder;
        const QString file = folder.filePath("roof.ws1");
        const QString other = folder.filePath("wall.ws1");
        QVERIFY(QFile::copy(test::ExamplePath(), file));
        QVERIFY(QFile::copy(test::ExamplePath("wall_wind.ws1"), other));
        // The copy must be writable, or a Save answer could not write it.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);

        test::MainFormFixture f({}, nullptr);
        TMainForm& form = *f.form;
        form.OpenProjectFile(file);
        // 9 differs from the example's slope of 0, so the file on disk shows whether a save
        // happened.
        f.document().Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 9.0; }, {});
        int asked = 0;
        form.Prompts().saveChanges = [&] {
            ++asked;
            // Counts questions, so a path that asked twice or never fails below.
            return SaveChoice(choice);
        };
        // The Open command's file dialog answers with the other project.
        form.Prompts().openFileName = [&](const QString&, const QString&, const QString&) { return other; };

        bool closed = false;
        if (path == "New") form.FileNew();
        if (path == "Open") Action(form, "FileOpenItem")->trigger();
        if (path == "Recent") form.OpenProjectFile(other);
        // close returns false when the close event is ignored, as after Cancel.
        if (path == "Exit") closed = form.close();
        if (path == "Drop") {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(other)});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &enter);
            // The drop is only delivered when the drag enter is accepted.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&form, &drop);
            // The drop is handled after the event returns, so the test waits until the question
            // has been asked, then lets the open finish.
            QTRY_COMPARE(asked, 1);
            QTest::qWait(10);
        }

        QCOMPARE(asked, 1);
        const SaveChoice answer = SaveChoice(choice);
        // The file keeps the example's 0 unless Save was chosen.
        QCOMPARE(SavedRoofSlope(file), answer == SaveChoice::Save ? 9.0 : 0.0);
        // After Cancel the model, its unsaved changes, the file name and the window stay as they
        // were.
        if (answer == SaveChoice::Cancel) {
            QVERIFY(f.document().IsModified());
            QCOMPARE(f.document().Model().RoofSlope, 9.0);
            QCOMPARE(f.document().FileName(), file);
            QVERIFY(!closed);
            return;
        }
        if (path == "New") QVERIFY(f.document().FileName().isEmpty());
        if (path == "Open" || path == "Recent" || path == "Drop") QCOMPARE(f.document().FileName(), other);
        if (path == "Exit") QVERIFY(closed);
        // After Save or Discard the new state is unchanged; after Exit the form is closed, so that
        // is not checked.
        if (path != "Exit") QVERIFY(!f.document().IsModified());
    }

    // Only unsaved changes are asked about: an unchanged project (just opened, or just saved) is set
    // aside and closed without a question.
    void UnchangedProjectClosesWithoutAQuestion() {
        test::MainFormFixture f({});
        QTemporaryDir folder;
        // A question here would print a warning and, by returning Cancel, make the final close
        // fail.
        f.form->Prompts().saveChanges = [] {
            qWarning("nothing to save");
            return SaveChoice::Cancel;
        };
        // The fixture's just-opened project is unchanged, so New must not ask.
        f.form->FileNew();
        f.document().Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 4.0; }, {});
        QVERIFY(f.form->isWindowModified());
        f.form->Prompts().saveFileName = [&](const QString&, const QString&, const QString&) {
            return folder.filePath("roof.ws1");
        };
        QVERIFY(f.form->FileSave());
        QVERIFY(!f.form->isWindowModified());
        // After saving the project is unchanged, so close must succeed without a question.
        QVERIFY(f.form->close());
    }

    void FailedOpenKeepsTheProjectAndSaysWhy() {
        QTemporaryDir folder;
        const QString bad = folder.filePath("bad.ws1");
        // The file is written so that opening it fails, and the error shown must name it.
        QVERIFY(test::WriteFile(bad, "[ ==== 1 ==== ]\nKIRVOS\nINPUTFILE\n1.5\n2.0\n"));

        test::MainFormFixture f({});
        f.document().Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 4.0; }, {});
        // The project text before the attempt, compared afterwards to show the model was not
        // touched.
        const QString before = test::ProjectFileText(f.document());
        const QString caption = f.form->windowTitle();
        // Even after Discard, a failed open leaves the current project and its unsaved changes in
        // place.
        f.form->Prompts().saveChanges = [] { return SaveChoice::Discard; };
        f.form->Prompts().openFileName = [&](const QString&, const QString&, const QString&) { return bad; };
        f.form->FileOpen();

        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].caption, f.document().Text(111, 1));
        // The message names the file it is about.
        QCOMPARE(f.messages[0].text, QDir::toNativeSeparators(bad) + QString(":\nError number = 3"));
        QCOMPARE(test::ProjectFileText(f.document()), before);
        QVERIFY(f.document().IsModified());
        QCOMPARE(f.form->windowTitle(), caption);
        // A file that failed to open is not added to the recent projects.
        QVERIFY(!f.form->RecentProjects().contains(bad));
    }

    void SaveAsThatFailsSaysWhyAndKeepsTheName() {
        test::MainFormFixture f({});
        f.document().Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 4.0; }, {});
        QTemporaryDir folder;
        f.form->Prompts().saveFileName = [&](const QString&, const QString&, const QString&) {
            // A folder that does not exist makes the save fail.
            return folder.filePath("missing/roof.ws1");
        };
        QVERIFY(!f.form->FileSaveAs());
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
        QVERIFY(f.messages[0].text.contains("roof.ws1"));
        // The failed save keeps the old file name and the unsaved mark.
        QCOMPARE(f.document().FileName(), test::ExamplePath());
        QVERIFY(f.document().IsModified());

        // Saved under a new name: the caption and the recent projects follow.
        f.form->Prompts().saveFileName = [&](const QString&, const QString&, const QString&) {
            return folder.filePath("roof.ws1");
        };
        QVERIFY(f.form->FileSaveAs());
        QVERIFY(f.form->windowTitle().startsWith("roof.ws1[*]"));
        // The new name goes to the front of the recent projects.
        QCOMPARE(f.form->RecentProjects().first(), folder.filePath("roof.ws1"));
        QVERIFY(!f.document().IsModified());
    }

    // File, Export writes the strip as a drawing file where the designer chooses; a new project's
    // sheet parts are laid out first; a failed write is said.
    void ExportWritesTheDrawing() {
        test::MainFormFixture f({}, nullptr);
        QTemporaryDir folder;
        QString offered;
        // The suggested start path's file name is kept, so the test's file name shows what the
        // form offered.
        f.form->Prompts().saveFileName = [&](const QString&, const QString& start, const QString& filter) {
            offered = filter;
            return folder.filePath(QFileInfo(start).fileName());
        };
        f.form->FileExport();
        QVERIFY(offered.contains("*.dxf"));
        // A project without sheet parts gets them laid out before the drawing is written.
        QVERIFY(f.document().Model().SheetParts.Count() > 0);
        QFile drawing(folder.filePath("strip.dxf"));
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        const QByteArray text = drawing.readAll();
        QVERIFY(text.contains("SHEETS-2"));
        // A DXF file ends with an EOF marker.
        QVERIFY(text.trimmed().endsWith("EOF"));
        QVERIFY(f.messages.empty());

        f.form->Prompts().saveFileName = [&](const QString&, const QString&, const QString&) {
            return folder.filePath("missing/strip.dxf");
        };
        f.form->FileExport();
        QCOMPARE(f.messages.size(), size_t(1));
        QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
        // Nothing left behind beside the drawing written before.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("strip.dxf")});
    }

    // File dialogs start in the project's folder, else in the folder used last, and a new project's
    // Save as offers that folder with no name yet; a drawing written is confirmed in the status bar.
    void DialogsStartInTheFolderUsedLast() {
        QTemporaryDir folder;
        const QString file = folder.filePath("roof.ws1");
        QVERIFY(QFile::copy(test::ExamplePath(), file));
        test::MainFormFixture f({}, nullptr);
        QString started;
        f.form->Prompts().openFileName = [&](const QString&, const QString& start, const QString&) {
            started = start;
            return file;
        };
        f.form->FileOpen();
        QCOMPARE(f.document().FileName(), file);
        // The second dialog starts in the open project's folder.
        f.form->FileOpen();
        QCOMPARE(started, folder.path());  // the project's folder
        f.form->FileNew();
        // After New there is no project folder, so the folder used last is offered.
        f.form->FileOpen();
        QCOMPARE(started, folder.path());  // the folder used last
        f.form->FileNew();
        f.form->Prompts().saveFileName = [&](const QString&, const QString& start, const QString&) {
            started = start;
            return QString();
        };
        QVERIFY(!f.form->FileSaveAs());
        // A new project's Save as offers the folder with a trailing separator and no name; the
        // empty answer cancels and FileSaveAs returns false.
        QCOMPARE(started, folder.path() + "/");

        f.form->OpenProjectFile(file);
        f.form->Prompts().saveFileName = [&](const QString&, const QString& start, const QString&) {
            started = start;
            return folder.filePath("roof.dxf");
        };
        f.form->FileExport();
        // Export suggests the project's name with .dxf in its folder.
        QCOMPARE(started, folder.filePath("roof.dxf"));
        QVERIFY(f.messages.empty());
        const QString panel = f.form->findChild<QLabel*>("StatusPanel3")->text();
        // The written drawing's path, with native separators, is confirmed in the third panel.
        QVERIFY2(panel.contains(QDir::toNativeSeparators(folder.filePath("roof.dxf"))), qPrintable(panel));
    }

    void SaveOfAProjectWithoutAFileAsksForAName() {
        test::MainFormFixture f({}, nullptr);
        int asked = 0;
        QString filter;
        f.form->Prompts().saveFileName = [&](const QString&, const QString&, const QString& offered) {
            ++asked;
            filter = offered;
            return QString();
        };
        // With no file, Save falls through to the name dialog; an empty answer cancels quietly.
        QVERIFY(!f.form->FileSave());
        QCOMPARE(asked, 1);
        QVERIFY(filter.contains("*.ws1"));
        QVERIFY(f.messages.empty());
    }

    void RecentProjectsKeepTheLastEight() {
        QTemporaryDir folder;
        test::MainFormFixture f({}, nullptr);
        // After ten opens the list holds p10 down to p3, eight entries.
        for (int i = 1; i <= 10; ++i) {
            const QString file = folder.filePath(QString("p%1.ws1").arg(i));
            QVERIFY(QFile::copy(test::ExamplePath(), file));
            f.form->OpenProjectFile(file);
        }
        // Reopening p5 moves it to the front: p5, p10, p9, p8, p7, p6, p4, p3, so p1 and p2 stay
        // out.
        f.form->OpenProjectFile(folder.filePath("p5.ws1"));
        const QStringList recent = f.form->RecentProjects();
        QCOMPARE(recent.size(), 8);
        QCOMPARE(recent.first(), folder.filePath("p5.ws1"));
        QCOMPARE(recent.at(1), folder.filePath("p10.ws1"));
        QVERIFY(!recent.contains(folder.filePath("p2.ws1")));
    }

    // The Tools menu: desktop_tools_test.cpp.

    void HelpAndLogoOpenTheirDocuments() {
        test::MainFormFixture f({});
        Action(*f.form, "HelpContentsItem")->trigger();
        f.form->findChild<QToolButton*>("LogoImage")->click();
        // Both commands open a local help page, recorded in order.
        QCOMPARE(f.openedUrls.size(), 2);
        // Help, Contents opens document 2, the main window's page; the logo the contents.
        QCOMPARE(f.openedUrls[0], QUrl::fromLocalFile(KIRVOS_BIN_DIR "/help/en/main_window.html"));
        QCOMPARE(f.openedUrls[1], QUrl::fromLocalFile(KIRVOS_BIN_DIR "/help/en/index.html"));
    }

    void SpeedBarCanBeHidden() {
        test::MainFormFixture f({});
        QToolBar* bar = f.form->findChild<QToolBar*>("SpeedBar");
        QAction* item = Action(*f.form, "WindowsSpeedBarItem");
        QVERIFY(item->isChecked());
        QVERIFY(bar->isVisible());
        // The item is checkable; triggering it hides the bar and clears the check, and triggering
        // again shows it.
        item->trigger();
        QVERIFY(!bar->isVisible());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(bar->isVisible());
    }

private:
    // Reset by init() before each test; gLog points here while a test runs.
    WindowLog log_;
};

}  // namespace kirvos

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(kirvos::MainFormTest)
#include "main_form_test.moc"
