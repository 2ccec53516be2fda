// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: new, open, save, save as, the recent projects, print and
// printer set-up, exit, and the question that keeps unsaved changes from being lost.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

#include "records/field_parsing.h"
#include "report/strip_dxf.h"
#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// The recent projects live in the user's program settings (not in user.dat, which the project
// data window rewrites with the designer's details only).
constexpr const char* kRecentKey = "RecentProjects";
// The folder of the last file opened or saved, where the next file dialog starts.
constexpr const char* kFolderKey = "Files/LastFolder";

QString ShortName(const QString& fileName, int maxLength) {
    std::string path = QDir::toNativeSeparators(fileName).toStdString();
    ShortenPath(path, maxLength);
    return QString::fromStdString(path);
}

}  // namespace

bool TMainForm::MaySetProjectAside() {
    // What is typed in a window is part of the project before it is saved or set aside.
    if (!document_->CommitPendingEdits()) return false;
    if (!document_->IsModified()) return true;
    switch (prompts_.saveChanges()) {
    case SaveChoice::Save:
        return FileSave();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

QString TMainForm::DialogFolder() const {
    if (document_->HasSavedFile()) return QFileInfo(document_->FileName()).absolutePath();
    const QString last = QSettings().value(QLatin1String(kFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TMainForm::KeepDialogFolder(const QString& fileName) {
    QSettings().setValue(QLatin1String(kFolderKey), QFileInfo(fileName).absolutePath());
}

void TMainForm::ShowStatusMessage(const QString& text) {
    ShowHint(text);
    ShowHint(QString());  // starts the pause after which the panel is cleared
}

void TMainForm::FileNew() {
    if (!MaySetProjectAside()) return;
    document_->NewProject();
    UpdateCaption();
}

void TMainForm::FileOpen() {
    if (!MaySetProjectAside()) return;
    const QString filter = QStringLiteral("%1 (*.ws1 *.WS1)").arg(document_->Text(302, 1));
    const QString fileName = prompts_.openFileName(document_->Text(302, 2), DialogFolder(), filter);
    if (!fileName.isEmpty()) OpenFile(fileName);
}

void TMainForm::OpenProjectFile(const QString& fileName) {
    if (!MaySetProjectAside()) return;
    OpenFile(fileName);
}

bool TMainForm::OpenFile(const QString& fileName) {
    QString message;
    if (document_->OpenProject(fileName, message) != 0) {
        // The open project stays as it was, unsaved changes and all.
        ShowMessage(QMessageBox::Information, document_->Text(111, 1), NamingFile(fileName, message));
        return false;
    }
    AddRecentProject(fileName);
    KeepDialogFolder(fileName);
    UpdateCaption();
    ChooseProfileCopy();
    return true;
}

void TMainForm::ChooseProfileCopy() {
    const ProfileResolution note = document_->Model().ProfileOpenNote;
    if (note.message.empty()) return;
    const QString text = QString::fromStdString(note.message);
    if (note.status != ProfileResolution::kCopyDiffers) {
        ShowMessage(QMessageBox::Information, document_->Text(111, 1), text);
        return;
    }
    // The project designs as saved with its own copy; the folder's values are the designer's to
    // take, as a change that can be undone.
    const bool keepCopy =
        !prompts_.chooseProfile ||
        prompts_.chooseProfile(document_->Text(111, 1), text, document_->Text(592, 3), document_->Text(592, 4));
    if (keepCopy) return;
    const int own = note.userIndex;
    document_->Edit(document_->Text(592, 5), [own](KAIKKI_data& m) {
        m.Profiles.SelectedProfile = own;
        m.Profiles.Carried.clear();
        m.Profiles.RebuildCarried();
    }, {kStructurePictureWindow, kCurvesWindow});
}

bool TMainForm::FileSave() {
    if (!document_->CommitPendingEdits()) return false;
    if (!document_->HasSavedFile()) return FileSaveAs();
    QString reason;
    if (!document_->SaveProject(document_->FileName(), reason)) {
        ShowMessage(QMessageBox::Critical, document_->Text(111, 1), reason);
        // A write-protected file stays as it is: the project may go under another name.
        if (ProjectDocument::IsWriteProtected(document_->FileName())) return FileSaveAs();
        return false;
    }
    AddRecentProject(document_->FileName());
    return true;
}

bool TMainForm::FileSaveAs() {
    if (!document_->CommitPendingEdits()) return false;
    // The current file, or the dialog's folder with no name yet.
    const QString start = document_->HasSavedFile() ? document_->FileName() : DialogFolder() + QLatin1Char('/');
    const QString filter = QStringLiteral("%1 (*.ws1 *.WS1)").arg(document_->Text(303, 2));
    const QString fileName = prompts_.saveFileName(document_->Text(303, 1), start, filter);
    if (fileName.isEmpty()) return false;
    QString reason;
    if (!document_->SaveProject(fileName, reason)) {
        // The project keeps its old name and stays marked as changed.
        ShowMessage(QMessageBox::Critical, document_->Text(111, 1), reason);
        return false;
    }
    AddRecentProject(fileName);
    KeepDialogFolder(fileName);
    UpdateCaption();
    return true;
}

void TMainForm::FilePrint() {
    if (!document_->CommitPendingEdits()) return;
    const KAIKKI_data& model = document_->Model();
    QWidget* window = CommandWindow(MainCommand::Print);
    if (window == nullptr) return;
    if (model.ResultsValid != 1 || model.DesignResults.Count() == 0) {
        ShowMessage(QMessageBox::Information, document_->Text(306, 2), document_->Text(306, 1));
        return;
    }
    prompts_.modal(*window);
}

void TMainForm::FilePrinterSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void TMainForm::FileExport() {
    if (!document_->CommitPendingEdits()) return;
    // The drawing shows the sheet parts as laid out; a new project lays them out first.
    document_->EnsureSheetParts();
    const QString project = QFileInfo(document_->FileName()).completeBaseName();
    const QString start =
        QDir(DialogFolder()).filePath((project.isEmpty() ? QStringLiteral("strip") : project) + QStringLiteral(".dxf"));
    const QString title = WithoutAccelerator(document_->Text(201, 9)).remove(QStringLiteral("...")).trimmed();
    const QString path = prompts_.saveFileName(title, start, document_->Text(201, 10));
    if (path.isEmpty()) return;
    if (!WriteStripDxf(document_->Model(), path.toStdString())) {
        ShowMessage(QMessageBox::Critical, document_->Text(111, 1), NamingFile(path, document_->Text(201, 11)));
        return;
    }
    ShowStatusMessage(document_->Text(213, 1).arg(QDir::toNativeSeparators(path)));
}

void TMainForm::FileExit() { close(); }

void TMainForm::UpdateCaption() {
    // "roof.ws1[*] — Kirvos" after the desktop's custom: the document first, its unsaved changes
    // marked where "[*]" stands; the File menu's recent projects show the folders.
    const QString program = document_->Text(301, 1);
    const QString name = document_->HasSavedFile() ? QFileInfo(document_->FileName()).fileName() : QString();
    setWindowTitle(name.isEmpty() ? program + QStringLiteral("[*]") : name + QStringLiteral("[*] \u2014 ") + program);
    setWindowModified(document_->IsModified());
}

QStringList TMainForm::RecentProjects() const {
    QStringList list = QSettings().value(QLatin1String(kRecentKey)).toStringList();
    while (list.size() > kRecentCount) list.removeLast();
    return list;
}

void TMainForm::AddRecentProject(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList list = RecentProjects();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecentCount) list.removeLast();
    QSettings().setValue(QLatin1String(kRecentKey), list);
}

void TMainForm::UpdateRecentMenu() {
    for (QAction* action : fileMenu_->actions()) {
        if (action->property("recentProject").isValid()) {
            fileMenu_->removeAction(action);
            action->deleteLater();
        }
    }
    int number = 1;
    for (const QString& file : RecentProjects()) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(number++).arg(ShortName(file, 60)), fileMenu_);
        action->setProperty("recentProject", file);
        action->setStatusTip(QDir::toNativeSeparators(file));
        connect(action, &QAction::triggered, this, [this, file] { OpenProjectFile(file); });
        fileMenu_->insertAction(recentSeparator_, action);
    }
}

}  // namespace kirvos
