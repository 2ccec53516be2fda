// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window knows of each window it creates at start-up: the six child windows that live
// in its document area for the whole session, and the modal windows its commands open.

#include <functional>
#include <vector>

class QWidget;

namespace kirvos {

class ProjectDocument;
class TMainForm;

// The help documents: document n is the n-th user-interface text of group 304, the name of a page
// in the data folder (KAIKKI_data::HelpDocumentPath). A missing page opens the contents page.
enum HelpDocumentNumber : int {
    kHelpContents = 1,           // contents and working order; welcome and about windows
    kHelpMainWindow = 2,         // main window (Help, Contents)
    kHelpProjectData = 3,        // TPaatiedotFRM
    kHelpFasteners = 4,          // TKiinnikeFRM
    kHelpDesign = 5,             // TMitoitusFRM and its calculation
    kHelpPrint = 6,              // TTulostusFRM
    kHelpSupportPiece = 7,       // TTukipalaFRM
    kHelpJoint = 8,              // TJatkosFRM
    kHelpDiaphragm = 9,          // TLevyvaikutusFRM
    kHelpPartialFactors = 10,    // TVarmuusKerroinFRM
    kHelpSnowLoad = 11,          // TLumikuormaFRM
    kHelpSpans = 12,             // TJanneIkkunaFRM
    kHelpSupports = 13,          // TTuetFRM
    kHelpSpanJoints = 14,        // TAukkoJatkosFRM
    kHelpLoads = 15,             // TKuormaFRM
    kHelpStructurePicture = 16,  // TKuvaIkkunaFRM
    kHelpCurves = 17,            // TKayratFRM
    kHelpEngineeringBasis = 18,  // the checks, their rules, units and limits (no window of its own)
    kHelpLoadSpanTable = 19,     // TLoadSpanFRM
};

// Every window of the program implements this beside its Qt base class (QWidget for a child
// window, QDialog for a modal one); a dialog that another window opens may implement it for its
// help document alone.
class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;
    // Sets captions, labels and hints from the user-interface texts. Called once the welcome window
    // has chosen the language, and again whenever the language changes.
    virtual void ApplyLanguage() {}
    // Child windows: rebuilds the contents from the project. Called by the refresh protocol for the
    // window's code; a code listed twice refreshes twice.
    virtual void Refresh() {}
    // Called once when the main window has been shown and the window layout applied (the fastener
    // window fills itself from the project and applies its selection here).
    virtual void MainWindowShown() {}

    // The window's help document (HelpDocumentNumber), 0 when it has none of its own. F1 anywhere in
    // the window opens it (help_key.h: the main window handles the key for every window, so no
    // window binds F1 itself), and the window's Help button opens the same document.
    int HelpDocument() const { return helpDocument_; }

protected:
    // Called by the window's constructor.
    void SetHelpDocument(int document) { helpDocument_ = document; }

private:
    int helpDocument_ = 0;
};

// Commands of the main window that open a modal window. A command is enabled once a window is
// registered for it.
enum class MainCommand {
    None,
    ProjectData,   // Input, Project data
    Fasteners,     // Input, Fasteners
    Design,        // Design
    Utilisations,  // Results, Utilisations
    Diaphragm,     // the diaphragm data button
    Print,         // File, Print (refused until there are results)
    PrinterSetup,  // File, Printer setup
    About,         // Help, About
    LoadSpanTable, // Results, Load-span table
    Profiles,      // Tools, Profiles: the designer's own profiles
};

// One entry of the start-up list.
struct WindowEntry {
    // Child window code 1 to 6 (1 structure picture, 2 spans, 3 supports, 4 loads, 5 curves, 6 span
    // joints), or 0 for a modal window.
    int childCode = 0;
    // Commands that open this modal window (none for a child window or a window that other windows
    // open themselves).
    std::vector<MainCommand> commands;
    // Creates the window. A child window gets the main window as parent and is placed in its
    // document area by the main window; a modal window is parented to the main window. The widget
    // must also be a ProgramWindow.
    std::function<QWidget*(ProjectDocument& document, TMainForm& mainForm)> create;
};

// Builds a start-up entry for window class W, which has the constructor
// W(ProjectDocument& document, TMainForm& mainForm).
template <class W>
WindowEntry MakeWindowEntry(int childCode, std::vector<MainCommand> commands = {}) {
    WindowEntry entry;
    entry.childCode = childCode;
    entry.commands = std::move(commands);
    entry.create = [](ProjectDocument& document, TMainForm& mainForm) -> QWidget* {
        return new W(document, mainForm);
    };
    return entry;
}

}  // namespace kirvos
