// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/project_document.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

#include <type_traits>
#include <utility>

#include "design/design_project.h"
#include "project/data_path.h"
#include "ui/ui_text.h"

namespace kirvos {

// One accepted change of the project input: the input before and after it. Undo and redo restore
// a whole snapshot, so an undo can never apply a wrong inverse. A change the design does not read
// (the covered width) keeps the results either way.
class ProjectInputCommand : public QUndoCommand {
public:
    ProjectInputCommand(ProjectDocument& document, const QString& text, ProjectInput before,
                        ProjectInput after, RefreshCodes refresh)
        : QUndoCommand(text),
          document_(document),
          before_(std::move(before)),
          after_(std::move(after)),
          refresh_(std::move(refresh)),
          keepResults_(SameDesignInput(before_, after_)) {}

    void undo() override { document_.ApplyInput(&before_, refresh_, keepResults_); }
    void redo() override {
        // The change of a new command is already in the model.
        document_.ApplyInput(firstRedo_ ? nullptr : &after_, refresh_, keepResults_);
        firstRedo_ = false;
    }

private:
    ProjectDocument& document_;
    const ProjectInput before_;
    const ProjectInput after_;
    const RefreshCodes refresh_;
    const bool keepResults_;
    bool firstRedo_ = true;
};

ProjectDocument::ProjectDocument(const std::string& programPath, QObject* parent)
    : QObject(parent),
      model_(std::make_unique<KAIKKI_data>(programPath)),
      undoStack_(std::make_unique<QUndoStack>()) {
    undoStack_->setUndoLimit(kUndoLimit);
    connect(undoStack_.get(), &QUndoStack::cleanChanged, this, &ProjectDocument::SetModifiedSignal);
}

ProjectDocument::~ProjectDocument() {
    // Emptying the stack on the way out tells no one: the windows may be gone already.
    undoStack_->disconnect();
    undoStack_->blockSignals(true);
    blockSignals(true);
}

QString ProjectDocument::Text(int group, int n) const { return FromUtf8(model_->Texts.Text(group, n)); }

QString ProjectDocument::ReportText(int group, int n) const {
    return FromUtf8(model_->Texts.ReportText(group, n));
}

ProjectInput ProjectDocument::Snapshot() const { return model_->Snapshot(); }

bool ProjectDocument::Edit(const QString& undoText, const std::function<void(KAIKKI_data&)>& change,
                           const RefreshCodes& refresh) {
    ProjectInput before = model_->Snapshot();
    change(*model_);
    ProjectInput after = model_->Snapshot();
    if (after == before) return false;
    undoStack_->push(new ProjectInputCommand(*this, undoText, std::move(before), std::move(after), refresh));
    return true;
}

namespace {

// Copies what the windows show (selections, what is drawn) from one input to another.
void CopyViewState(const ProjectInput& from, ProjectInput& to) {
    to.Spans.SelectedSpan = from.Spans.SelectedSpan;
    to.Spans.SelectedSpanJoint = from.Spans.SelectedSpanJoint;
    to.Supports.SelectedSupport = from.Supports.SelectedSupport;
    to.Loads.ActiveLoad = from.Loads.ActiveLoad;
    to.Loads.ActiveKind = from.Loads.ActiveKind;
    to.Loads.ActiveType = from.Loads.ActiveType;
    to.Loads.PictureLoadKind = from.Loads.PictureLoadKind;
    to.Loads.DrawBasicLoads = from.Loads.DrawBasicLoads;
    to.Loads.DrawRecordLoads = from.Loads.DrawRecordLoads;
}

}  // namespace

bool ProjectDocument::SetViewState(const QString& undoText, const std::function<void(KAIKKI_data&)>& change,
                                   const RefreshCodes& refresh) {
    ProjectInput before = model_->Snapshot();
    change(*model_);
    ProjectInput after = model_->Snapshot();
    ProjectInput design = before;
    CopyViewState(after, design);
    if (!(design == after)) {
        undoStack_->push(new ProjectInputCommand(*this, undoText, std::move(before), std::move(after), refresh));
        return false;
    }
    ListRefresh(refresh);
    RefreshWindows();
    return true;
}

bool ProjectDocument::Commit(const QString& undoText, const ProjectInput& after, const RefreshCodes& refresh) {
    ProjectInput before = model_->Snapshot();
    if (after == before) return false;
    // A change of what the design does not read keeps the results (Restore would discard them).
    if (SameDesignInput(before, after)) {
        CopyNonDesignInput(after, *model_);
    } else {
        model_->Restore(after);
    }
    undoStack_->push(new ProjectInputCommand(*this, undoText, std::move(before), after, refresh));
    return true;
}

bool ProjectDocument::SettleStartingInput(const ProjectInput& input, const RefreshCodes& refresh) {
    if (undoStack_->count() != 0 || IsModified()) return false;
    if (input == model_->Snapshot()) return true;
    model_->Restore(input);
    ApplyInput(nullptr, refresh);
    return true;
}

void ProjectDocument::ApplyInput(const ProjectInput* input, const RefreshCodes& refresh, bool keepResults) {
    if (keepResults) {
        // Only what the design does not read changed (the covered width, the designer's details,
        // the site and customer texts): the results still hold.
        if (input != nullptr) CopyNonDesignInput(*input, *model_);
        ++revision_;
        emit inputChanged();
        ListRefresh(refresh);
        RefreshWindows();
        return;
    }
    if (input != nullptr) {
        // The report language is the print window's choice, not an edit: undo and redo keep it.
        const int reportLanguage = model_->ReportLanguage;
        model_->Restore(*input);
        model_->ReportLanguage = reportLanguage;
    }
    model_->DiscardResults();
    ++revision_;
    emit inputChanged();
    emit resultsChanged();
    ListRefresh(refresh);
    RefreshWindows();
}

bool ProjectDocument::CommitPendingEdits() {
    refusedTyped_ = false;
    emit pendingEditsRequested();
    const bool refused = refusedTyped_;
    refusedTyped_ = false;
    return !refused;
}

void ProjectDocument::ListRefresh(const RefreshCodes& codes) {
    int* list = model_->RefreshList;
    constexpr int kSize = static_cast<int>(std::extent_v<decltype(KAIKKI_data::RefreshList)>);
    int end = 0;
    while (end < kSize && list[end] != 0) ++end;
    for (int code : codes) {
        if (end == kSize) break;
        list[end++] = code;
    }
}

void ProjectDocument::RefreshWindows() {
    // The list is emptied before the windows run, so a window that lists codes while it refreshes
    // starts a refresh of its own instead of losing them.
    std::vector<int> codes;
    for (int& code : model_->RefreshList) {
        if (code != 0) codes.push_back(code);
        code = 0;
    }
    for (int code : codes) emit refreshRequested(code);
}

void ProjectDocument::NewProject() {
    const QString oldName = FileName();
    model_->NewProject();
    StartClean();
    if (oldName != FileName()) emit fileNameChanged(FileName());
    RefreshWindows();
}

int ProjectDocument::OpenProject(const QString& fileName, QString& message) {
    const QString oldName = FileName();
    const int reportLanguage = model_->ReportLanguage;
    std::string text;
    const int result = model_->OpenProjectFile(fileName.toStdString(), text);
    message = FromUtf8(text.c_str());
    if (result != 0) return result;
    if (model_->ReportLanguage != reportLanguage) model_->LoadLanguageFiles(0, 1);
    StartClean();
    if (oldName != FileName()) emit fileNameChanged(FileName());
    RefreshWindows();
    return 0;
}

int ProjectDocument::OpenRecovered(const QString& copyFile, const QString& originalName, QString& message) {
    const int result = OpenProject(copyFile, message);
    if (result != 0) return result;
    model_->ProjectText.SetFileName(originalName.toStdString());
    emit fileNameChanged(FileName());
    // The changes are not saved anywhere yet: the clean state can no longer be reached.
    undoStack_->resetClean();
    return 0;
}

void ProjectDocument::StartClean() {
    model_->DiscardResults();
    undoStack_->clear();
    ++revision_;
    emit inputChanged();
    emit resultsChanged();
}

bool ProjectDocument::SaveProject(const QString& fileName, QString& reason) {
    reason.clear();
    if (model_->WriteProjectFile(fileName.toStdString()) == 0) {
        undoStack_->setClean();
        emit fileNameChanged(FileName());
        return true;
    }
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    QString why;
    if (IsWriteProtected(fileName)) {
        why = Text(316, 6);
    } else if (!folder.isDir()) {
        why = Text(310, 3);
    } else if (!folder.isWritable()) {
        why = Text(310, 4);
    } else {
        why = Text(310, 5);
    }
    reason = FormatText(Text(310, 2), QDir::toNativeSeparators(fileName)) + "\n" + why;
    return false;
}

bool ProjectDocument::IsWriteProtected(const QString& fileName) {
    // The permission bits, not access(): a save refuses a file that no one may write, even where
    // the system would let this user write it.
    const QFileInfo file(fileName);
    const QFileDevice::Permissions kWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return file.exists() && file.isFile() && !(file.permissions() & kWrite);
}

QString ProjectDocument::FileName() const { return FromUtf8(model_->CurrentFileName().c_str()); }

bool ProjectDocument::HasSavedFile() const {
    const std::string& name = model_->CurrentFileName();
    return name.size() > 3 && DataFileExists(name);
}

bool ProjectDocument::IsModified() const { return !undoStack_->isClean(); }

void ProjectDocument::SetModifiedSignal() {
    const bool modified = IsModified();
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

std::unique_ptr<KAIKKI_data> ProjectDocument::MakeWorkingCopy() const {
    auto work = std::make_unique<KAIKKI_data>(model_->ProgramPath);
    // The design writes the governing check of every sheet part in the user's language, which the
    // new model would otherwise take from languages.dat.
    if (work->UiLanguage != model_->UiLanguage) {
        work->UiLanguage = model_->UiLanguage;
        work->LoadLanguageFiles(1, 0);
    }
    work->Restore(model_->Snapshot());
    return work;
}

bool ProjectDocument::AdoptResults(KAIKKI_data& work, std::uint64_t revision, const QString& undoText) {
    if (revision != revision_) return false;
    // A thickness search chooses thicknesses and a first design lays out the sheet parts: that is
    // a change of the input, undone like any other; the results then follow it into the model.
    const ProjectInput designed = work.Snapshot();
    Commit(undoText, designed, {});
    if (TakeOverDesign(*model_, designed, work) != 0) return false;
    emit resultsChanged();
    return true;
}

void ProjectDocument::EnsureSheetParts() {
    if (model_->SheetParts.Count() == 0) model_->BuildSheetParts(0);
}

void ProjectDocument::SetPictureLoadKind(int kind) { model_->Loads.PictureLoadKind = kind; }

void ProjectDocument::SetLanguages(int uiLanguage, int reportLanguage) {
    model_->UiLanguage = uiLanguage;
    model_->ReportLanguage = reportLanguage;
    model_->LoadLanguageFiles(1, 1);
    emit languageChanged();
}

void ProjectDocument::SetReportLanguage(int reportLanguage) {
    model_->ReportLanguage = reportLanguage;
    model_->LoadLanguageFiles(0, 1);
    emit languageChanged();
}

void ProjectDocument::ReloadProfiles() {
    model_->ReloadProfiles();
    model_->DiscardResults();
    emit resultsChanged();
}

bool ProjectDocument::SaveWindowLayout(const DOFvektori& layout) {
    model_->WindowLayout.AssignRecords(layout);
    return model_->SaveWindowLayout() == 0;
}

}  // namespace kirvos
