// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts (menus, hints, caption, status bar) and its commands that leave the
// program: help documents, the logo's address, the calculator and notepad, and the modal windows.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "project/data_path.h"
#include "ui/desktop_tools.h"
#include "ui/dialog_places.h"
#include "ui/help_window.h"
#include "ui/live_verdict.h"
#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui/qt_translations.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Menu and item texts: (group, n) of the user-interface texts for each menu and action.
struct TextPlace {
    const char* name;
    int group;
    int n;
};

constexpr TextPlace kMenuTexts[] = {
    {"FileMenu", 201, 1},
    {"EditMenu", 208, 1},
    {"InputMenu", 202, 1},
    {"ResultsMenu", 204, 1},
    {"WindowsMenu", 205, 1},
    {"ToolsMenu", 206, 1},
    {"HelpMenu", 207, 1},
};

constexpr TextPlace kItemTexts[] = {
    {"FileNewItem", 201, 2},
    {"FileOpenItem", 201, 3},
    {"FileSaveItem", 201, 4},
    {"FileSaveAsItem", 201, 5},
    {"FilePrintItem", 201, 6},
    {"FilePrinterSetupItem", 201, 7},
    {"FileExportItem", 201, 9},
    {"FileExitItem", 201, 8},
    {"InputProjectDataItem", 202, 2},
    {"InputSpansItem", 202, 3},
    {"InputSupportsItem", 202, 4},
    {"InputSpanJointsItem", 202, 5},
    {"InputLoadsItem", 202, 6},
    {"InputFastenersItem", 202, 7},
    {"DesignItem", 203, 1},
    {"DesignMenuItem", 203, 1},
    {"ResultsStructureItem", 204, 2},
    {"ResultsCurvesItem", 204, 3},
    {"ResultsUtilisationsItem", 204, 4},
    {"ResultsLoadSpanTableItem", 204, 5},
    {"WindowsDefaultLayoutItem", 205, 2},
    {"WindowsCascadeItem", 205, 3},
    {"WindowsTileItem", 205, 9},
    {"WindowsRefreshItem", 205, 4},
    {"WindowsSaveLayoutItem", 205, 5},
    {"WindowsArrangeIconsItem", 205, 6},
    {"WindowsSpeedBarItem", 205, 7},
    {"WindowsLiveVerdictItem", 205, 8},
    {"ToolsCalculatorItem", 206, 2},
    {"ToolsNotepadItem", 206, 3},
    {"HelpContentsItem", 207, 2},
    {"HelpAboutItem", 207, 3},
};

// The hints of the speed buttons, group 211 in this order; the logo's is number 15.
constexpr const char* kHintedActions[] = {
    "FileOpenItem", "FileSaveAsItem", "InputProjectDataItem", "DiaphragmSB", "InputSpansItem",
    "InputSupportsItem", "InputSpanJointsItem", "InputLoadsItem", "InputFastenersItem",
    "ResultsStructureItem", "DesignItem", "ResultsCurvesItem", "FilePrintItem", "HelpContentsItem",
    nullptr, "FileNewItem",
};
constexpr int kLogoHint = 15;

}  // namespace

void TMainForm::ApplyLanguage() {
    const ProjectDocument& document = *document_;
    // Qt's own texts (message box buttons, file dialogs) follow the interface language too.
    UseQtTranslations(QtTranslationLocale(document.Model(), document.Model().UiLanguage));
    for (const TextPlace& place : kMenuTexts) {
        if (auto* menu = menuBar()->findChild<QMenu*>(QLatin1String(place.name))) {
            menu->setTitle(document.Text(place.group, place.n));
        }
    }
    for (const TextPlace& place : kItemTexts) actions_.at(place.name)->setText(document.Text(place.group, place.n));

    int n = 1;
    for (const char* name : kHintedActions) {
        const QString hint = document.Text(211, n++);
        if (name == nullptr) continue;
        QAction* action = actions_.at(name);
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    // The diaphragm data have a button only; its hint names it.
    actions_.at("DiaphragmSB")->setText(document.Text(211, 4));
    logo_->setToolTip(document.Text(211, kLogoHint));
    logo_->setStatusTip(document.Text(211, kLogoHint));
    speedBar_->setWindowTitle(WithoutAccelerator(document.Text(205, 7)));

    UpdateCaption();
    UpdateLanguageMenu();
    UpdateUndoTexts();
    liveVerdict_->ApplyLanguage();
    if (helpWindow_ != nullptr) helpWindow_->ApplyLanguage();
    for (ProgramWindow* window : ProgramWindows()) window->ApplyLanguage();
}

void TMainForm::UpdateStatusBar() {
    const KAIKKI_data& model = document_->Model();
    std::string name;
    if (!model.Standards.StandardName(model.StandardIndex + 1, name)) name = " ?";
    statusPanels_[0]->setText(FromUtf8(name.c_str()));
    std::string annex;
    if (model.StandardIndex == 1) model.Standards.AnnexName(1, model.AnnexIndex + 1, annex);
    statusPanels_[1]->setText(FromUtf8(annex.c_str()));
}

void TMainForm::OpenCommand(MainCommand command) {
    QWidget* window = CommandWindow(command);
    if (window == nullptr) return;
    // A window never opens over a value typed elsewhere that is neither stored nor refused: the
    // design, for one, must see what the input windows show.
    if (!document_->CommitPendingEdits()) return;
    // Where the user last closed it (the user's settings; not in tests).
    if (dialogPlaces_ != nullptr) dialogPlaces_->Restore(*window);
    prompts_.modal(*window);
    // What the windows changed is already refreshed through the document; the main window's own
    // state follows the project.
    switch (command) {
    case MainCommand::ProjectData:
        UpdateStatusBar();
        UpdateCommandStates();
        document_->ListRefresh({kStructurePictureWindow, kLoadsWindow, kCurvesWindow});
        document_->RefreshWindows();
        break;
    case MainCommand::Design:
    case MainCommand::Utilisations:
        document_->ListRefresh({kStructurePictureWindow, kCurvesWindow});
        document_->RefreshWindows();
        break;
    default:
        break;
    }
}

void TMainForm::ShowHelp(int number) {
    std::string path;
    if (!document_->Model().HelpDocumentPath(number, path)) {
        ShowMessage(QMessageBox::Information, document_->Text(111, 1),
                    FormatText(document_->Text(310, 6), document_->Text(304, 1)));
        return;
    }
    OpenDocument(QString::fromStdString(path));
}

void TMainForm::OpenDocument(const QString& path) {
    if (prompts_.openUrl(QUrl::fromLocalFile(path))) return;
    // No browser, or no desktop session: the help pages are simple HTML the program shows itself.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(*document_, this);
        helpWindow_->ShowPage(path);
        return;
    }
    ShowMessage(QMessageBox::Information, document_->Text(111, 1),
                FormatText(document_->Text(317, 7), QDir::toNativeSeparators(path)));
}

void TMainForm::OpenAddress(const QUrl& url) {
    if (prompts_.openUrl(url)) return;
    ShowMessage(QMessageBox::Information, document_->Text(111, 1),
                FormatText(document_->Text(317, 7), url.toDisplayString()));
}

void TMainForm::LogoClick() {
    // The logo names an address on the web, or a document in the program folder.
    const QString target = document_->Text(305, 1).trimmed();
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
        OpenAddress(url);
        return;
    }
    const std::string path = document_->Model().DataFilePath(target.toStdString());
    if (!DataFileExists(path)) {
        ShowMessage(QMessageBox::Information, document_->Text(111, 1), FormatText(document_->Text(310, 6), target));
        return;
    }
    OpenDocument(QString::fromStdString(path));
}

void TMainForm::StartTool(int textNumber) {
    // Programs are looked for on PATH and started by their path, never through a shell.
    const QString named = document_->Text(307, textNumber).trimmed();
    if (textNumber == 1) {
        const QStringList calculators = QStringList{named} + KnownCalculators();
        const QString program = FindInstalledProgram(calculators);
        if (program.isEmpty() || !prompts_.startProgram(program)) {
            QStringList known = KnownCalculators();
            if (!named.isEmpty() && !known.contains(named)) known.prepend(named);
            ShowMessage(QMessageBox::Information, document_->Text(111, 1),
                        FormatText(document_->Text(317, 5), known.join(QStringLiteral(", "))));
        }
        return;
    }
    // The notes file in the editor the desktop opens text files with; without one, the language
    // file's editor on its own.
    const QString notes = NotesFile();
    if (!notes.isEmpty() && prompts_.openUrl(QUrl::fromLocalFile(notes))) return;
    const QString editor = FindInstalledProgram({named});
    if (!editor.isEmpty() && prompts_.startProgram(editor)) return;
    ShowMessage(QMessageBox::Information, document_->Text(111, 1),
                FormatText(document_->Text(317, 6), QDir::toNativeSeparators(notes.isEmpty() ? named : notes)));
}

}  // namespace kirvos
