// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's frame window: a document area with the six child windows (structure
// picture, spans, supports, loads, curves, span joints) that live for the whole session, the
// menus, the speed bar, the status bar of three panels, the file commands and the commands that
// open the modal windows. It owns the project document and creates every window of the start-up
// list once, in order.

#include <QMainWindow>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/program_window.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;
class QToolButton;
class QUrl;

namespace kirvos {

class DOFvektori;
class DialogPlaces;
class HelpWindow;
class LiveVerdict;
class ProjectDocument;
class TWelcomeFRM;
class RecoveryCopy;

// The answers of the "Save changes?" question.
enum class SaveChoice { Save, Discard, Cancel };

// Every question, file dialog, message and outside program of the main window goes through these,
// so that tests can answer them. The main window fills each with the real dialog.
struct MainFormPrompts {
    // Open dialog: title, starting folder, filter; the chosen file or "" when cancelled.
    std::function<QString(const QString& title, const QString& folder, const QString& filter)> openFileName;
    // Save dialog: title, starting file or folder, filter; the chosen file or "" when cancelled.
    std::function<QString(const QString& title, const QString& start, const QString& filter)> saveFileName;
    // The project has unsaved changes: save them, discard them, or cancel the command.
    std::function<SaveChoice()> saveChanges;
    // A message box with the icon, caption and text.
    std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)> message;
    // A copy of a project left by a crash: true opens it, false discards it (caption, question and
    // the two buttons' texts). Null: no copy is looked for at start.
    std::function<bool(const QString& caption, const QString& text, const QString& open, const QString& discard)>
        offerRecovery;
    // Shows the welcome window modally.
    std::function<void(TWelcomeFRM& welcome)> welcome;
    // Shows a modal window (the project data, fastener, design, print, diaphragm and about windows).
    std::function<void(QWidget& window)> modal;
    // Hands a document or address to the desktop; false when it could not.
    std::function<bool(const QUrl& url)> openUrl;
    // Starts an outside program by name, without a shell; false when it could not be started.
    std::function<bool(const QString& program)> startProgram;
};

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The program: the project document over the data files beside programPath (the executable's
    // absolute path) and every window of the start-up list.
    explicit TMainForm(const std::string& programPath, QWidget* parent = nullptr);
    // The same with another window list (tests).
    TMainForm(const std::string& programPath, std::vector<WindowEntry> windows, QWidget* parent = nullptr);
    ~TMainForm() override;

    ProjectDocument& Document() { return *document_; }
    QMdiArea& MdiArea() { return *mdiArea_; }
    // The highest utilisation of the current input in the status bar (Windows menu switch).
    LiveVerdict& Verdict() { return *liveVerdict_; }
    // The crash-recovery copy of the open project.
    RecoveryCopy& Recovery() { return *recovery_; }
    MainFormPrompts& Prompts() { return prompts_; }
    // The printer that printer set-up adjusts and the print window prints on (made on first use).
    QPrinter& Printer();

    // The child window with code 1 to 6 and its frame in the document area; null when that window
    // does not exist.
    QWidget* ChildWindow(int code) const;
    QMdiSubWindow* ChildFrame(int code) const;
    // The modal window a command opens; null when none is registered.
    QWidget* CommandWindow(MainCommand command) const;
    // Object names of the windows created at start-up, in creation order (the main window first).
    const QStringList& CreatedWindows() const { return createdWindows_; }

    // Start-up options: whether the welcome window is shown when the main window is first shown,
    // and a project file to open after it (the command line's file). With the welcome window the
    // user's settings take part (user_settings.h): the language last chosen, whether to ask for it,
    // the main window's geometry kept on closing. Without it (tests) they are neither read nor
    // written.
    void SetShowWelcome(bool show) { showWelcome_ = show; }
    // Places the main window where the user's settings keep it; false when they keep nothing (the
    // program then shows it maximised).
    bool RestoreMainWindowGeometry();
    void SetStartupFile(const QString& fileName) { startupFile_ = fileName; }
    // Whether the start-up steps that follow the first show have run.
    bool StartupDone() const { return startupDone_; }

    // Last opened or saved projects, newest first (at most kRecentCount).
    static constexpr int kRecentCount = 8;
    QStringList RecentProjects() const;

    // ---- Commands ----
    void FileNew();
    void FileOpen();
    bool FileSave();
    bool FileSaveAs();
    void FilePrint();
    void FilePrinterSetup();
    // Writes the strip as a drawing file (DXF) chosen in a save dialog; a failure is said.
    void FileExport();
    void FileExit();
    // Opens fileName (a recent project, a dropped file): asks to save unsaved changes first.
    void OpenProjectFile(const QString& fileName);
    void OpenCommand(MainCommand command);
    // Restores, brings to front and focuses child window code.
    void ShowChildWindow(int code);
    void ApplyWindowLayout();
    void SaveWindowLayout();
    void CascadeWindows();
    // The Windows menu's list of the child windows: one item each, the active one checked.
    void UpdateWindowList();
    void ArrangeIcons();
    void RefreshWindows();
    void SetSpeedBarVisible(bool visible);
    void ShowHelp(int document);
    // A document of the program folder (a help page, product information) handed to the desktop;
    // an HTML page the desktop cannot open is shown in the program's help window, anything else
    // that cannot be opened is said.
    void OpenDocument(const QString& path);
    // An address on the web handed to the desktop; said when no browser takes it.
    void OpenAddress(const QUrl& url);
    void LogoClick();
    // Tools: 1 a calculator (the language file's, else the first installed of the known ones),
    // 2 the designer's notes file in the desktop's text editor (else the language file's editor).
    void StartTool(int textNumber);
    void ApplyLanguage();
    void UpdateCaption();
    void UpdateStatusBar();
    // Where a file dialog starts: the current project's folder, else the folder last used, else the
    // user's documents folder.
    QString DialogFolder() const;
    // A short confirmation in the status bar's hint panel (a file written), gone after a while.
    void ShowStatusMessage(const QString& text);

    // The window layout as written by Save window layout (one record a child window).
    void BuildWindowLayout(DOFvektori& layout) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateSpeedBar();
    void CreateStatusBar();
    // The Language menu (main_form_language.cpp): one item a language of languages.dat and "ask at
    // start"; the start-up's language choice with the user's settings.
    void CreateLanguageMenu();
    void UpdateLanguageMenu();
    void ChooseLanguage(int language);
    void StartLanguage();
    void CreateWindows(const std::vector<WindowEntry>& windows);
    void SetDefaultPrompts();
    void FormShow();
    void UpdateCommandStates();
    void UpdateUndoTexts();
    void UpdateRecentMenu();
    void AddRecentProject(const QString& fileName);
    // Asks to save unsaved changes; false when the command is to stop.
    bool MaySetProjectAside();
    bool OpenFile(const QString& fileName);
    // Remembers the folder of a file opened or saved, for the next file dialog.
    void KeepDialogFolder(const QString& fileName);
    void ShowHint(const QString& hint);
    void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);
    // At start: offers the copy a crash left, if any (open or discard).
    void OfferRecovery();
    QAction* MakeAction(const char* objectName, const char* icon = nullptr);
    void RefreshChild(int code);
    std::vector<ProgramWindow*> ProgramWindows() const;

    std::unique_ptr<ProjectDocument> document_;
    MainFormPrompts prompts_;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* speedBar_ = nullptr;
    QLabel* statusPanels_[3] = {};
    QToolButton* logo_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;  // made when the desktop first cannot open a help page
    DialogPlaces* dialogPlaces_ = nullptr;  // where the modal windows were last closed
    QTimer* hintTimer_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    std::map<std::string, QAction*> actions_;  // by object name
    QAction* recentSeparator_ = nullptr;
    QAction* windowListSeparator_ = nullptr;

    struct ChildSlot {
        QWidget* window = nullptr;
        QMdiSubWindow* frame = nullptr;
        QRect normalGeometry;  // last position and size while shown normally
    };
    ChildSlot children_[7];  // index = window code, 0 unused
    std::map<MainCommand, QWidget*> commandWindows_;
    std::vector<QWidget*> windows_;  // every window of the start-up list, in order
    QStringList createdWindows_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<LiveVerdict> liveVerdict_;
    std::unique_ptr<RecoveryCopy> recovery_;  // before the document goes: its copy is removed

    bool showWelcome_ = true;
    QString startupFile_;
    bool startupStarted_ = false;
    bool startupDone_ = false;
    bool closing_ = false;
};

}  // namespace kirvos
