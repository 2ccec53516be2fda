// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one owner of the open project in the desktop program.
//
// ProjectDocument owns the project model (KAIKKI_data) for the whole session. Windows read the
// project only through Model() and change it only through the document, so that every accepted
// change of the project input is one undoable command, the results never outlive the input they
// were computed from, and the program always knows whether the project differs from its file.
//
// Reading:   const KAIKKI_data& m = document.Model();  m.Spans.Count() ...
//            document.Text(341, 1)   user-interface text (group, n) as a QString
//
// Changing the input (spans, supports, loads, fasteners, project data, factors, sheet parts ...):
//   - a window that edits in place:
//         document.Edit(document.Text(341, 1), [&](KAIKKI_data& m) { m.Spans.SetReal(i, 6, length); },
//                       {kStructurePictureWindow, kSpansWindow, kSupportsWindow});
//     The change runs on the live model between two snapshots of the project input. When the input
//     changed, one command holding both snapshots goes onto the undo stack; when it did not,
//     nothing happens and Edit returns false.
//   - a dialog that edits a copy and writes back on OK:
//         ProjectInput input = document.Snapshot();   ... edit input ...   on OK:
//         document.Commit(windowTitle(), input, {1, 4, 5});
// Every command, when it is done, undone or redone: the model takes the command's snapshot (only
// when undoing or redoing; a new command's change is already in the model), the results are
// cleared and ResultsValid becomes 0 (except for a change the design does not read, the covered
// width of the order list: SameDesignInput), the command's window codes are listed in RefreshList
// and the refresh protocol runs. Nothing else may change the project input.
//
// Refresh protocol: RefreshList (20 entries in the model) holds window codes in order, 0 ending the
// list. RefreshWindows() empties the list and emits refreshRequested(code) once per listed code in
// list order (a code listed twice is emitted twice); the main window answers each with the
// Refresh() of the child window of that code. Codes: 1 structure picture, 2 spans, 3 supports,
// 4 loads, 5 curves, 6 span joints. A child window's own "refresh windows" command is
// document.RefreshWindows().
//
// Results: a calculation runs on a working copy, never on the live model (on a worker thread if
// need be: the copy shares nothing with the document):
//     const std::uint64_t revision = document.InputRevision();
//     std::unique_ptr<KAIKKI_data> work = document.MakeWorkingCopy();
//     DesignProject(*work, progress, &cancel);          // design/design_project.h
//     document.AdoptResults(*work, revision, undoText);  // back on the interface thread
// AdoptResults refuses (returns false) when the input changed after `revision`. Otherwise, when the
// design changed the input (sheet parts laid out, thicknesses chosen by the search), that change
// becomes one command first; then the results are moved into the model (TakeOverDesign) and
// resultsChanged() is emitted. Results are not part of undo: any later command clears them.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/project_input.h"
#include "project/project_model.h"

class QUndoStack;

namespace kirvos {

// Codes of the child windows in RefreshList.
enum ChildWindowCode : int {
    kStructurePictureWindow = 1,
    kSpansWindow = 2,
    kSupportsWindow = 3,
    kLoadsWindow = 4,
    kCurvesWindow = 5,
    kSpanJointsWindow = 6,
};

// Window codes to refresh after a change, in order: {kStructurePictureWindow, kSpansWindow}.
using RefreshCodes = std::vector<int>;

class ProjectDocument : public QObject {
    Q_OBJECT

public:
    // Commands kept for Undo (the oldest are dropped beyond this).
    static constexpr int kUndoLimit = 100;

    // Builds the project model over the data files beside programPath (the absolute path of the
    // executable) and holds the new project the model starts with, unchanged.
    explicit ProjectDocument(const std::string& programPath, QObject* parent = nullptr);
    ~ProjectDocument() override;

    // ---- Reading ----
    const KAIKKI_data& Model() const { return *model_; }
    // User-interface text (group, n) and report text (group, n) of the loaded languages, UTF-8
    // decoded; "NO TEXT" when absent.
    QString Text(int group, int n) const;
    QString ReportText(int group, int n) const;
    // The project input as it stands now (copy it, edit it, Commit it).
    ProjectInput Snapshot() const;

    // ---- Changing the input ----
    // Runs change on the live model; when the project input differs afterwards, pushes one command
    // named undoText and refreshes the windows listed. Returns whether a command was pushed. The
    // change must touch only the project input.
    bool Edit(const QString& undoText, const std::function<void(KAIKKI_data&)>& change,
              const RefreshCodes& refresh);
    // Makes `after` the project input as one command named undoText (nothing when it equals the
    // input now). Returns whether a command was pushed.
    bool Commit(const QString& undoText, const ProjectInput& after, const RefreshCodes& refresh);
    // The commands (Edit, Undo and Redo actions: QUndoStack::createUndoAction/createRedoAction).
    QUndoStack& UndoStack() { return *undoStack_; }
    // Changes what the windows show without changing the design: the selected span, span joint and
    // support, and the loads window's active load, kind and type and what the structure picture
    // draws (Loads.ActiveLoad, ActiveKind, ActiveType, PictureLoadKind, DrawBasicLoads,
    // DrawRecordLoads). The project file keeps them, but they are no command, keep the results
    // and do not mark the project changed; the windows listed are refreshed. A change that touches
    // anything else becomes an ordinary command named undoText (and false is returned).
    bool SetViewState(const QString& undoText, const std::function<void(KAIKKI_data&)>& change,
                      const RefreshCodes& refresh);
    // Start-up only: makes `input` part of the state the session starts from, without a command,
    // so that the project stays unchanged (the fastener window settles its selections so when the
    // main window is first shown). Results are cleared and the windows listed refreshed. Returns
    // false, and changes nothing, once a command has been done or the project is changed.
    bool SettleStartingInput(const ProjectInput& input, const RefreshCodes& refresh);

    // ---- Values typed but not yet confirmed ----
    // Before anything acts on the project (design, print, save, new, open, exit): asks every window
    // to confirm what is typed into its fields (pendingEditsRequested), so each typed value is
    // stored, or refused with its message and the stored value shown again. Returns false when a
    // window refused a value (RefuseTypedValue): the caller then does not act.
    bool CommitPendingEdits();
    // A window refused a typed value (its message is shown, the field shows the stored value).
    void RefuseTypedValue() { refusedTyped_ = true; }

    // ---- Refresh protocol ----
    // Appends codes to RefreshList (entries past the 20th are dropped).
    void ListRefresh(const RefreshCodes& codes);
    // Empties RefreshList and emits refreshRequested once per listed code, in list order.
    void RefreshWindows();

    // ---- Project files ----
    // A new project (the design basis stays); the undo history is emptied and the project is
    // unchanged; every window is refreshed.
    void NewProject();
    // Opens a project file. On success the undo history is emptied, the project is unchanged and
    // every window is refreshed; returns 0. On failure returns the file's negative code with its
    // message, and the open project, its changes and its undo history stay exactly as they were.
    int OpenProject(const QString& fileName, QString& message);
    // Opens a crash-recovery copy (recovery_copy.h) as the project of originalName (empty: a
    // project never saved), with its changes unsaved. Same result and message as OpenProject.
    int OpenRecovered(const QString& copyFile, const QString& originalName, QString& message);
    // Saves the project under fileName, which becomes the current file name, and marks the project
    // unchanged. On failure returns false with the reason in `reason`; the file name, the project
    // and its changed state stay as they were.
    bool SaveProject(const QString& fileName, QString& reason);
    // Whether fileName is an existing file that no one may write (a save refuses it).
    static bool IsWriteProtected(const QString& fileName);
    // The current project file name ("" for a project never saved).
    QString FileName() const;
    // Whether the current file name is longer than 3 characters and names an existing file (Save
    // writes it directly; otherwise Save asks for a name).
    bool HasSavedFile() const;
    // Whether the project input differs from what was last opened, saved or begun new.
    bool IsModified() const;

    // ---- Results ----
    // Counts every change of the project input (commands, undo, redo, new, open).
    std::uint64_t InputRevision() const { return revision_; }
    // A second model over the same data files holding the current project input and the
    // user-interface language, for a calculation to run on.
    std::unique_ptr<KAIKKI_data> MakeWorkingCopy() const;
    // Takes over the results of a calculation run on a working copy made at `revision` (see the top
    // of this file). false, and nothing changes, when the input changed since.
    bool AdoptResults(KAIKKI_data& work, std::uint64_t revision, const QString& undoText);

    // ---- Layout and view choices that are not edits ----
    // Neither pushes a command, clears the results or marks the project changed.
    // Lays out the sheet parts when there are none (a new project has none), as the structure
    // picture and the design window need them; the layout follows from the input alone.
    void EnsureSheetParts();
    // The load kind the structure picture shows (Loads.PictureLoadKind, -1 all kinds). It is saved
    // with the project but chooses a view, not the design, so the results stay valid.
    void SetPictureLoadKind(int kind);

    // ---- Settings that are not project input ----
    // Sets both language numbers and reads their text files (the welcome window). A missing file
    // keeps the texts read before. Emits languageChanged.
    void SetLanguages(int uiLanguage, int reportLanguage);
    // Sets the report language and reads its text file only; the user-interface texts, and every
    // text pointer taken from them, stay valid (the print window). Emits languageChanged.
    void SetReportLanguage(int reportLanguage);
    // Replaces the window layout (the main window's Save window layout) and writes defaults.dat when
    // it exists and may be written: true when written.
    bool SaveWindowLayout(const DOFvektori& layout);
    // The user profile folder changed (the profile window saved or deleted a profile): the
    // catalogue is read again keeping the selected profile (KAIKKI_data::ReloadProfiles). The
    // results no longer count, since the selected profile's values may have changed.
    void ReloadProfiles();

signals:
    // The project input changed (a command, undo, redo, new project, opened file).
    void inputChanged();
    // The results were cleared or taken over.
    void resultsChanged();
    // The refresh protocol asks the child window with this code to rebuild itself.
    void refreshRequested(int code);
    // The current file name changed (new project, opened or saved under a new name).
    void fileNameChanged(const QString& fileName);
    // The project became unchanged (clean) or changed against its file.
    void modifiedChanged(bool modified);
    // The user-interface or report language changed.
    void languageChanged();
    // Every window stores (or refuses) what is typed into its fields now (CommitPendingEdits).
    void pendingEditsRequested();

private:
    friend class ProjectInputCommand;
    // The model takes a command's snapshot (undo, redo) or keeps the change already made (first
    // redo); then results are cleared (unless keepResults: the change is one the design does not
    // read, SameDesignInput) and the windows refreshed.
    void ApplyInput(const ProjectInput* input, const RefreshCodes& refresh, bool keepResults = false);
    void ClearResults();
    void StartClean();
    void SetModifiedSignal();

    std::unique_ptr<KAIKKI_data> model_;
    std::unique_ptr<QUndoStack> undoStack_;
    std::uint64_t revision_ = 0;
    bool modified_ = false;  // last state signalled by modifiedChanged
    bool refusedTyped_ = false;  // a typed value was refused during CommitPendingEdits
};

}  // namespace kirvos
