// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, actions, menus, speed bar, status bar, the start-up sequence and
// the events of the frame (hints, close query, dropped project files).

#include "ui/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <optional>

#include "project/data_file_checks.h"
#include "ui/help_key.h"
#include "ui/dialog_places.h"
#include "ui/live_verdict.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/recovery_copy.h"
#include "ui/ui_resources.h"
#include "ui/ui_text.h"
#include "ui/user_settings.h"
#include "ui/welcome_window.h"

namespace kirvos {

namespace {

// How long a hint stays in status panel 3, and as a tool tip, after the mouse leaves, ms.
constexpr int kHintPause = 4000;

bool IsProjectFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("ws1"), Qt::CaseInsensitive) == 0;
}

// The local project files among dropped addresses.
QStringList DroppedProjects(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && IsProjectFile(url.toLocalFile())) files << url.toLocalFile();
    }
    return files;
}

}  // namespace

TMainForm::TMainForm(const std::string& programPath, QWidget* parent)
    : TMainForm(programPath, kirvos::ProgramWindows(), parent) {
}

TMainForm::TMainForm(const std::string& programPath, std::vector<WindowEntry> windows, QWidget* parent)
    : QMainWindow(parent), document_(std::make_unique<ProjectDocument>(programPath)) {
    InitUiResources();
    setObjectName(QStringLiteral("TMainForm"));
    // The object names of the main window and of each created window (see CreateWindows) are
    // gathered in createdWindows_.
    createdWindows_ << objectName();
    setWindowIcon(QIcon(QStringLiteral(":/icons/kirvos.svg")));
    setAcceptDrops(true);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    // The prompts are set first, so every later step that asks a question or shows a message finds
    // them in place.
    SetDefaultPrompts();
    new HelpKey(*this);
    // CreateMenus, CreateSpeedBar and CreateStatusBar look actions up with actions_.at, which
    // throws std::out_of_range on a name not yet made, so CreateActions has to run before all
    // three.
    CreateActions();
    CreateMenus();
    CreateSpeedBar();
    CreateStatusBar();

    ProjectDocument& document = *document_;
    connect(&document, &ProjectDocument::refreshRequested, this, &TMainForm::RefreshChild);
    // Any change of input can change the status panels and which commands are allowed, so both are
    // refreshed together.
    connect(&document, &ProjectDocument::inputChanged, this, [this] {
        UpdateStatusBar();
        UpdateCommandStates();
    });
    connect(&document, &ProjectDocument::fileNameChanged, this, &TMainForm::UpdateCaption);
    // The title's "[*]" shows the unsaved changes (Qt's modified mark).
    connect(&document, &ProjectDocument::modifiedChanged, this, &TMainForm::setWindowModified);
    connect(&document, &ProjectDocument::languageChanged, this, &TMainForm::ApplyLanguage);
    // The undo and redo items take their text and enabled state from the stack, so they are
    // refreshed on each of its three signals.
    connect(&document.UndoStack(), &QUndoStack::indexChanged, this, &TMainForm::UpdateUndoTexts);
    connect(&document.UndoStack(), &QUndoStack::canUndoChanged, this, &TMainForm::UpdateUndoTexts);
    connect(&document.UndoStack(), &QUndoStack::canRedoChanged, this, &TMainForm::UpdateUndoTexts);

    // The windows are made after the actions and the document's connections exist, and before
    // UpdateCommandStates, which enables each command only when its window was created.
    CreateWindows(windows);
    ApplyLanguage();
    UpdateStatusBar();
    UpdateCommandStates();
}

// closing_ is set first so that eventFilter lets a child frame's Close through instead of
// minimising it.
TMainForm::~TMainForm() {
    // The windows go before the project they show.
    closing_ = true;
    // The live verdict was built on the document and the status bar, so it goes before either of
    // them.
    liveVerdict_.reset();
    // Windows are deleted in the reverse of their creation order, and the MDI area with the frames
    // goes next, all before the document they show.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) delete *it;
    windows_.clear();
    delete mdiArea_;
    mdiArea_ = nullptr;
    document_.reset();
}

// The printer is made on first use only, in high resolution, and the same object is returned on
// every later call, so its settings last for the session.
QPrinter& TMainForm::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

// The object name is also the key in actions_, which menus and the speed bar use; an icon name
// "new" gives the path ":/icons/new.svg", and no icon name leaves the action without one.
QAction* TMainForm::MakeAction(const char* objectName, const char* icon) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    if (icon != nullptr) action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    actions_[objectName] = action;
    return action;
}

void TMainForm::CreateActions() {
    auto bind = [this](QAction* action, auto slot) { connect(action, &QAction::triggered, this, slot); };

    bind(MakeAction("FileNewItem", "new"), [this] { FileNew(); });
    bind(MakeAction("FileOpenItem", "open"), [this] { FileOpen(); });
    bind(MakeAction("FileSaveItem", "save"), [this] { FileSave(); });
    bind(MakeAction("FileSaveAsItem", "saveas"), [this] { FileSaveAs(); });
    bind(MakeAction("FilePrintItem", "print"), [this] { FilePrint(); });
    bind(MakeAction("FilePrinterSetupItem"), [this] { FilePrinterSetup(); });
    bind(MakeAction("FileExportItem"), [this] { FileExport(); });
    bind(MakeAction("FileExitItem"), [this] { FileExit(); });
    // Shortcuts are set only after all file actions exist; Save As and Exit have no standard key
    // sequence, so theirs are given explicitly.
    actions_["FileNewItem"]->setShortcut(QKeySequence::New);
    actions_["FileOpenItem"]->setShortcut(QKeySequence::Open);
    actions_["FileSaveItem"]->setShortcut(QKeySequence::Save);
    actions_["FileSaveAsItem"]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actions_["FilePrintItem"]->setShortcut(QKeySequence::Print);
    actions_["FileExitItem"]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Undo and redo go straight to the document's stack; their texts and enabled state are kept by
    // UpdateUndoTexts.
    QUndoStack& undo = document_->UndoStack();
    QAction* undoAction = MakeAction("EditUndoItem", "undo");
    QAction* redoAction = MakeAction("EditRedoItem", "redo");
    connect(undoAction, &QAction::triggered, &undo, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, &undo, &QUndoStack::redo);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // Items with a child-window code go through ShowChildWindow; the others open their window
    // through OpenCommand by its MainCommand.
    bind(MakeAction("InputProjectDataItem", "projectdata"), [this] { OpenCommand(MainCommand::ProjectData); });
    bind(MakeAction("InputSpansItem", "spans"), [this] { ShowChildWindow(kSpansWindow); });
    bind(MakeAction("InputSupportsItem", "supports"), [this] { ShowChildWindow(kSupportsWindow); });
    bind(MakeAction("InputSpanJointsItem", "spanjoints"), [this] { ShowChildWindow(kSpanJointsWindow); });
    bind(MakeAction("InputLoadsItem", "loads"), [this] { ShowChildWindow(kLoadsWindow); });
    bind(MakeAction("InputFastenersItem", "fasteners"), [this] { OpenCommand(MainCommand::Fasteners); });
    bind(MakeAction("DesignItem", "design"), [this] { OpenCommand(MainCommand::Design); });
    // The menu bar shows its own item as text.
    bind(MakeAction("DesignMenuItem"), [this] { OpenCommand(MainCommand::Design); });
    bind(MakeAction("DiaphragmSB", "diaphragm"), [this] { OpenCommand(MainCommand::Diaphragm); });
    bind(MakeAction("ResultsStructureItem", "structure"), [this] { ShowChildWindow(kStructurePictureWindow); });
    bind(MakeAction("ResultsCurvesItem", "curves"), [this] { ShowChildWindow(kCurvesWindow); });
    bind(MakeAction("ResultsUtilisationsItem"), [this] { OpenCommand(MainCommand::Utilisations); });
    bind(MakeAction("ResultsLoadSpanTableItem"), [this] { OpenCommand(MainCommand::LoadSpanTable); });

    bind(MakeAction("WindowsDefaultLayoutItem"), [this] { ApplyWindowLayout(); });
    bind(MakeAction("WindowsCascadeItem"), [this] { CascadeWindows(); });
    bind(MakeAction("WindowsTileItem"), [this] { mdiArea_->tileSubWindows(); });
    bind(MakeAction("WindowsRefreshItem"), [this] { RefreshWindows(); });
    bind(MakeAction("WindowsSaveLayoutItem"), [this] { SaveWindowLayout(); });
    bind(MakeAction("WindowsArrangeIconsItem"), [this] { ArrangeIcons(); });
    // The speed bar starts visible and this item alone hides or shows it, since the bar's own view
    // action is disabled in CreateSpeedBar.
    QAction* speedBar = MakeAction("WindowsSpeedBarItem");
    speedBar->setCheckable(true);
    speedBar->setChecked(true);
    connect(speedBar, &QAction::toggled, this, &TMainForm::SetSpeedBarVisible);
    // Only made checkable here; its starting state and its toggled handler are set in
    // CreateStatusBar, once liveVerdict_ exists.
    QAction* verdict = MakeAction("WindowsLiveVerdictItem");
    verdict->setCheckable(true);

    bind(MakeAction("ToolsCalculatorItem"), [this] { StartTool(1); });
    bind(MakeAction("ToolsNotepadItem"), [this] { StartTool(2); });
    bind(MakeAction("HelpContentsItem", "help"), [this] { ShowHelp(kHelpMainWindow); });
    bind(MakeAction("HelpAboutItem"), [this] { OpenCommand(MainCommand::About); });
    // The menu shows F1, but the key itself belongs to HelpKey, which opens the page of the window
    // with the focus; bound to the item only while its own widget has the focus, the shortcut never
    // competes with it.
    actions_["HelpContentsItem"]->setShortcut(QKeySequence::HelpContents);
    actions_["HelpContentsItem"]->setShortcutContext(Qt::WidgetShortcut);
}

// Menus get only an object name here and an empty title; in the add helper a nullptr entry becomes
// a separator, and an unknown name makes actions_.at throw.
void TMainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name) {
        QMenu* m = bar->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        return m;
    };
    auto add = [this](QMenu* m, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name == nullptr) {
                m->addSeparator();
            } else {
                m->addAction(actions_.at(name));
            }
        }
    };

    fileMenu_ = menu("FileMenu");
    add(fileMenu_, {"FileNewItem", "FileOpenItem", "FileSaveItem", "FileSaveAsItem", nullptr, "FilePrintItem",
                    "FilePrinterSetupItem", "FileExportItem", nullptr});
    // This separator stands between the export items and Exit, and UpdateRecentMenu runs each time
    // the File menu is about to open.
    recentSeparator_ = fileMenu_->addSeparator();
    add(fileMenu_, {"FileExitItem"});
    connect(fileMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateRecentMenu);

    add(menu("EditMenu"), {"EditUndoItem", "EditRedoItem"});
    add(menu("InputMenu"), {"InputProjectDataItem", nullptr, "InputSpansItem", "InputSupportsItem",
                            "InputSpanJointsItem", "InputLoadsItem", nullptr, "InputFastenersItem"});
    // Design is an action placed directly on the menu bar, so it runs at once instead of opening a
    // menu.
    bar->addAction(actions_.at("DesignMenuItem"));
    add(menu("ResultsMenu"),
        {"ResultsStructureItem", "ResultsCurvesItem", "ResultsUtilisationsItem", nullptr, "ResultsLoadSpanTableItem"});
    QMenu* windowsMenu = menu("WindowsMenu");
    add(windowsMenu, {"WindowsDefaultLayoutItem", "WindowsCascadeItem", "WindowsTileItem", "WindowsRefreshItem",
                      "WindowsSaveLayoutItem", "WindowsArrangeIconsItem", nullptr, "WindowsSpeedBarItem",
                      "WindowsLiveVerdictItem"});
    // Below these, the list of the child windows, made anew whenever the menu opens.
    windowListSeparator_ = windowsMenu->addSeparator();
    connect(windowsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowList);
    add(menu("ToolsMenu"), {"ToolsCalculatorItem", "ToolsNotepadItem"});
    CreateLanguageMenu();
    add(menu("HelpMenu"), {"HelpContentsItem", nullptr, "HelpAboutItem"});
}

// The bar can be neither moved nor floated, and its view action is disabled so its context menu
// cannot hide it.
void TMainForm::CreateSpeedBar() {
    speedBar_ = addToolBar(QString());
    speedBar_->setObjectName(QStringLiteral("SpeedBar"));
    speedBar_->setMovable(false);
    speedBar_->setFloatable(false);
    speedBar_->setIconSize(QSize(24, 24));
    speedBar_->toggleViewAction()->setEnabled(false);
    // nullptr: a separator.
    constexpr const char* kButtons[] = {
        "FileNewItem", "FileOpenItem", "FileSaveAsItem", nullptr, "InputProjectDataItem", "DiaphragmSB",
        "InputSpansItem", "InputSupportsItem", "InputSpanJointsItem", "InputLoadsItem", "InputFastenersItem", nullptr,
        "ResultsStructureItem", "DesignItem", "ResultsCurvesItem", nullptr, "FilePrintItem", "HelpContentsItem"};
    for (const char* name : kButtons) {
        if (name == nullptr) {
            speedBar_->addSeparator();
            continue;
        }
        speedBar_->addAction(actions_.at(name));
        // Each button keeps its tool tip for kHintPause, the same time a hint stays in status
        // panel 3.
        if (QWidget* button = speedBar_->widgetForAction(actions_.at(name))) button->setToolTipDuration(kHintPause);
    }
    // The expanding spacer pushes the logo holder to the right end of the bar.
    auto* spacer = new QWidget(speedBar_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    speedBar_->addWidget(spacer);

    // A button placed straight on the speed bar takes the bar's square icon size; the logo is four
    // times as wide, so it stands in a holder of its own.
    auto* holder = new QWidget(speedBar_);
    auto* holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 4, 0);
    auto* logo = new QToolButton(holder);
    logo->setObjectName(QStringLiteral("LogoImage"));
    logo->setIcon(QIcon(QStringLiteral(":/icons/logo.svg")));
    logo->setIconSize(QSize(96, 24));
    logo->setAutoRaise(true);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTipDuration(kHintPause);
    connect(logo, &QToolButton::clicked, this, &TMainForm::LogoClick);
    holderLayout->addWidget(logo);
    speedBar_->addWidget(holder);
    logo_ = logo;
}

// Three panels: the first two keep a minimum width of 260 and 200 pixels and do not stretch, the
// third has stretch 1 and takes the rest of the bar; index 2 is the hint panel.
void TMainForm::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    const int stretch[3] = {0, 0, 1};
    const int width[3] = {260, 200, 0};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        if (width[i] > 0) panel->setMinimumWidth(width[i]);
        bar->addWidget(panel, stretch[i]);
        statusPanels_[i] = panel;
    }
    // The live verdict's switch is the user's setting, kept between sessions.
    constexpr const char* kVerdictKey = "LiveVerdict";
    // The live verdict and the recovery copy are both built on the document; the verdict also gets
    // the status bar.
    liveVerdict_ = std::make_unique<LiveVerdict>(*document_, *bar);
    recovery_ = std::make_unique<RecoveryCopy>(*document_);
    QAction* verdict = actions_.at("WindowsLiveVerdictItem");
    // The stored switch, true when never saved, is applied before the toggled handler is
    // connected, so setting it here writes nothing back to the settings.
    verdict->setChecked(QSettings().value(QLatin1String(kVerdictKey), true).toBool());
    liveVerdict_->SetEnabled(verdict->isChecked());
    connect(verdict, &QAction::toggled, this, [this](bool on) {
        liveVerdict_->SetEnabled(on);
        QSettings().setValue(QLatin1String(kVerdictKey), on);
    });

    // The single-shot timer clears the hint panel kHintPause after it is started by ShowHint.
    hintTimer_ = new QTimer(this);
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(kHintPause);
    connect(hintTimer_, &QTimer::timeout, this, [this] { statusPanels_[2]->clear(); });
}

// A factory may return nullptr; that entry is skipped and gets no slot or command, so its actions
// stay disabled.
void TMainForm::CreateWindows(const std::vector<WindowEntry>& windows) {
    for (const WindowEntry& entry : windows) {
        QWidget* window = entry.create(*document_, *this);
        if (window == nullptr) continue;
        windows_.push_back(window);
        createdWindows_ << window->objectName();
        const int code = entry.childCode;
        // Codes 1 to 6 index children_ directly and become hidden MDI frames watched by
        // eventFilter; any other code makes a separate dialog of the main window.
        if (code >= 1 && code <= 6) {
            QMdiSubWindow* frame = mdiArea_->addSubWindow(window);
            frame->setObjectName(window->objectName() + QStringLiteral("Frame"));
            frame->setWindowIcon(windowIcon());
            frame->installEventFilter(this);
            // The frame stays hidden until it is shown through ShowChildWindow or a window layout.
            frame->hide();
            children_[code].window = window;
            children_[code].frame = frame;
        } else {
            // Qt::Dialog keeps it a top-level window of its own while it still has the main window
            // as parent.
            window->setParent(this, window->windowFlags() | Qt::Dialog);
            // One window can serve several commands; a later entry for the same command replaces
            // the earlier one in commandWindows_.
            for (MainCommand command : entry.commands) commandWindows_[command] = window;
            // DialogPlaces is made with the first dialog only and reads showWelcome_ through the
            // function each time it asks.
            if (dialogPlaces_ == nullptr) dialogPlaces_ = new DialogPlaces(this, [this] { return showWelcome_; });
            dialogPlaces_->Watch(*window);
        }
    }
}

// A code outside 1 to 6 gives nullptr, as does a code whose window was not created.
QWidget* TMainForm::ChildWindow(int code) const {
    return (code >= 1 && code <= 6) ? children_[code].window : nullptr;
}

QMdiSubWindow* TMainForm::ChildFrame(int code) const {
    return (code >= 1 && code <= 6) ? children_[code].frame : nullptr;
}

// A command without a window gives nullptr, which UpdateCommandStates turns into a disabled
// action.
QWidget* TMainForm::CommandWindow(MainCommand command) const {
    const auto it = commandWindows_.find(command);
    return it == commandWindows_.end() ? nullptr : it->second;
}

// Only windows that derive from ProgramWindow are listed, in creation order.
std::vector<ProgramWindow*> TMainForm::ProgramWindows() const {
    std::vector<ProgramWindow*> list;
    for (QWidget* window : windows_) {
        if (auto* program = dynamic_cast<ProgramWindow*>(window)) list.push_back(program);
    }
    return list;
}

// Every action is enabled only when the window behind it exists; the diaphragm button also needs
// DiaphragmOn == 1, and the six layout items need at least one child window.
void TMainForm::UpdateCommandStates() {
    const KAIKKI_data& model = document_->Model();
    auto enable = [this](const char* name, bool on) { actions_.at(name)->setEnabled(on); };
    enable("InputSpansItem", ChildWindow(kSpansWindow) != nullptr);
    enable("InputSupportsItem", ChildWindow(kSupportsWindow) != nullptr);
    enable("InputSpanJointsItem", ChildWindow(kSpanJointsWindow) != nullptr);
    enable("InputLoadsItem", ChildWindow(kLoadsWindow) != nullptr);
    enable("ResultsStructureItem", ChildWindow(kStructurePictureWindow) != nullptr);
    enable("ResultsCurvesItem", ChildWindow(kCurvesWindow) != nullptr);
    enable("InputProjectDataItem", CommandWindow(MainCommand::ProjectData) != nullptr);
    enable("InputFastenersItem", CommandWindow(MainCommand::Fasteners) != nullptr);
    enable("DesignItem", CommandWindow(MainCommand::Design) != nullptr);
    enable("DesignMenuItem", CommandWindow(MainCommand::Design) != nullptr);
    enable("ResultsUtilisationsItem", CommandWindow(MainCommand::Utilisations) != nullptr);
    enable("ResultsLoadSpanTableItem", CommandWindow(MainCommand::LoadSpanTable) != nullptr);
    enable("FilePrintItem", CommandWindow(MainCommand::Print) != nullptr);
    enable("HelpAboutItem", CommandWindow(MainCommand::About) != nullptr);
    // The diaphragm data belong to a project that takes diaphragm action into account.
    enable("DiaphragmSB", model.DiaphragmOn == 1 && CommandWindow(MainCommand::Diaphragm) != nullptr);
    bool anyChild = false;
    for (int code = 1; code <= 6; ++code) anyChild = anyChild || ChildWindow(code) != nullptr;
    for (const char* name : {"WindowsDefaultLayoutItem", "WindowsCascadeItem", "WindowsTileItem", "WindowsRefreshItem",
                             "WindowsSaveLayoutItem", "WindowsArrangeIconsItem"}) {
        enable(name, anyChild);
    }
    UpdateUndoTexts();
}

// The stack's text is joined to the translated prefix with one space, so a command named "Add"
// gives "prefix Add"; with nothing to undo the text is empty and the item shows the prefix alone.
void TMainForm::UpdateUndoTexts() {
    const QUndoStack& undo = document_->UndoStack();
    auto label = [](const QString& prefix, const QString& command) {
        return command.isEmpty() ? prefix : prefix + QLatin1Char(' ') + command;
    };
    QAction* undoAction = actions_.at("EditUndoItem");
    QAction* redoAction = actions_.at("EditRedoItem");
    undoAction->setEnabled(undo.canUndo());
    redoAction->setEnabled(undo.canRedo());
    undoAction->setText(label(document_->Text(208, 2), undo.undoText()));
    redoAction->setText(label(document_->Text(208, 3), undo.redoText()));
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // startupStarted_ makes FormShow run for the first show only, not when the window is shown
    // again after being minimised or hidden.
    if (startupStarted_) return;
    startupStarted_ = true;
    // The rest of the start-up runs once the window is on screen, with its final size.
    QMetaObject::invokeMethod(this, &TMainForm::FormShow, Qt::QueuedConnection);
}

// The order matters: the language is chosen first when the welcome is on, the layout and captions
// come next, the child windows learn the main window is shown, then data-file warnings, the
// recovery offer and last the file given at start-up.
void TMainForm::FormShow() {
    if (showWelcome_) StartLanguage();
    ApplyWindowLayout();
    ApplyLanguage();
    UpdateStatusBar();
    UpdateCommandStates();
    for (ProgramWindow* window : ProgramWindows()) window->MainWindowShown();
    // Values of the data files the calculation cannot use: said once, before any project opens.
    const std::vector<std::string> dataIssues = DataFileMessages(document_->Model());
    if (!dataIssues.empty()) {
        QStringList lines;
        // A badly damaged file could fill the screen: the first lines and their number.
        constexpr std::size_t kShown = 12;
        for (std::size_t i = 0; i < dataIssues.size() && i < kShown; ++i) lines << QString::fromStdString(dataIssues[i]);
        // With 15 problems the message shows the first 12 lines and then "(+3)".
        if (dataIssues.size() > kShown) lines << QStringLiteral("(+%1)").arg(dataIssues.size() - kShown);
        prompts_.message(QMessageBox::Warning, document_->Text(111, 1), lines.join(QLatin1Char('\n')));
    }
    OfferRecovery();
    // The start-up file is skipped when the document already has unsaved changes by now, so they
    // are not set aside unasked.
    if (!startupFile_.isEmpty() && !document_->IsModified()) OpenFile(startupFile_);
    startupDone_ = true;
}

// Nothing happens without a prompt function or a copy left over; a declined copy and a copy opened
// without error are both removed afterwards.
void TMainForm::OfferRecovery() {
    if (!prompts_.offerRecovery) return;
    const std::optional<LeftRecovery> left = RecoveryCopy::FindLeft();
    if (!left) return;
    // A copy with no original name is named by text 316/5; the question is formatted twice, first
    // with the name, then with the time of the change in the locale's short format.
    const QString name = left->originalName.isEmpty() ? document_->Text(316, 5)
                                                      : QDir::toNativeSeparators(left->originalName);
    const QString question =
        FormatText(FormatText(document_->Text(316, 2), name), QLocale().toString(left->changed, QLocale::ShortFormat));
    if (prompts_.offerRecovery(document_->Text(316, 1), question, document_->Text(316, 3), document_->Text(316, 4))) {
        QString message;
        if (document_->OpenRecovered(left->projectFile, left->originalName, message) != 0) {
            ShowMessage(QMessageBox::Information, document_->Text(111, 1), message);
            return;  // the copy stays for another try
        }
        UpdateCaption();
    }
    RecoveryCopy::Remove(*left);
}

bool TMainForm::event(QEvent* event) {
    // Hints go to status panel 3 and stay there a while after the mouse has left.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from putting the tip in the status bar itself.
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// An empty tip means the mouse has left: the timer starts only if a hint is showing, so the hint
// stays kHintPause longer; a new hint stops the old countdown so it is not cleared early.
void TMainForm::ShowHint(const QString& hint) {
    if (hint.isEmpty()) {
        if (!statusPanels_[2]->text().isEmpty()) hintTimer_->start();
        return;
    }
    hintTimer_->stop();
    statusPanels_[2]->setText(hint);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    for (int code = 1; code <= 6; ++code) {
        ChildSlot& slot = children_[code];
        // Only the frames of the six child windows are handled; every event still reaches the base
        // filter, except a Close turned into minimising.
        if (watched != slot.frame) continue;
        switch (event->type()) {
        case QEvent::Close:
            // Child windows live as long as the program: closing one only minimises it.
            if (!closing_) {
                event->ignore();
                slot.frame->showMinimized();
                return true;
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // A minimised, maximised or hidden frame does not overwrite normalGeometry, so the
            // last normal place and size are kept to restore.
            if (!slot.frame->isMinimized() && !slot.frame->isMaximized() && slot.frame->isVisible()) {
                slot.normalGeometry = slot.frame->geometry();
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // What is typed is stored first (a refused value keeps the program open); only unsaved changes are
    // worth a question, and an unchanged project closes at once.
    if (!MaySetProjectAside()) {
        event->ignore();
        return;
    }
    closing_ = true;
    // The main window's geometry is saved only when showWelcome_ is set.
    if (showWelcome_) user_settings::SetMainWindowGeometry(saveGeometry());
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when at least one dropped address is a local .ws1 file.
    if (!DroppedProjects(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedProjects(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    // The drop finishes first; the questions and messages of opening come after it.
    const QString file = files.first();
    QTimer::singleShot(0, this, [this, file] { OpenProjectFile(file); });
}

void TMainForm::ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    prompts_.message(icon, caption, text);
}

// The prompts are function members, so each question or dialog can be replaced; these defaults use
// Qt dialogs owned by the main window.
void TMainForm::SetDefaultPrompts() {
    prompts_.openFileName = [this](const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, folder, filter);
    };
    prompts_.saveFileName = [this](const QString& title, const QString& start, const QString& filter) {
        QFileDialog dialog(this, title, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension takes the filter's first one (a report .pdf, a drawing
        // .dxf, a project .ws1).
        const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
        // A cancelled dialog or an empty selection returns an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().first();
    };
    prompts_.saveChanges = [this] {
        QMessageBox box(QMessageBox::Question, document_->Text(111, 1), document_->Text(309, 1),
                        QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(document_->Text(309, 2), QMessageBox::AcceptRole);
        // Save is the default button; Escape, or closing the box without a click, ends in Cancel,
        // as does the third button.
        QPushButton* discard = box.addButton(document_->Text(309, 3), QMessageBox::DestructiveRole);
        box.addButton(document_->Text(309, 4), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.exec();
        if (box.clickedButton() == save) return SaveChoice::Save;
        if (box.clickedButton() == discard) return SaveChoice::Discard;
        return SaveChoice::Cancel;
    };
    prompts_.message = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
        box.exec();
    };
    prompts_.welcome = [](TWelcomeFRM& welcome) { welcome.exec(); };
    prompts_.offerRecovery = [this](const QString& caption, const QString& text, const QString& open,
                                    const QString& discard) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, this);
        QPushButton* openButton = box.addButton(open, QMessageBox::AcceptRole);
        box.addButton(discard, QMessageBox::RejectRole);
        box.setDefaultButton(openButton);
        box.exec();
        // Only the open button gives true; Escape picks the discard button, so closing the box
        // counts as declining and OfferRecovery then removes the copy.
        return box.clickedButton() == openButton;
    };
    // A QDialog runs modally until closed; any other widget is shown application-modal and the
    // call returns at once.
    prompts_.modal = [](QWidget& window) {
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            dialog->exec();
        } else {
            window.setWindowModality(Qt::ApplicationModal);
            window.show();
        }
    };
    prompts_.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    prompts_.startProgram = [](const QString& program) {
        // A program not found on the search path gives false without trying; otherwise the result
        // of starting it detached is returned.
        if (QStandardPaths::findExecutable(program).isEmpty()) return false;
        return QProcess::startDetached(program, {});
    };
}

}  // namespace kirvos
