// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live verdict: after every accepted change of the project input, the main window's status bar
// shows the highest utilisation the input would give, counted as the design window's overall
// figures count it (sheets, with the diaphragm when it is on, and fasteners), with the product and
// the governing check ("KP 45/900 1.00 mm: 104.2 % — support fastener, support C"), coloured green
// up to 90 %, amber up to 100 % and red above; "no loads" for a project without loads, or "no
// design" when the input cannot be calculated.
//
// It is the Design button's calculation (DesignProject, with the thickness search where a part's
// thickness is left open) run on a working copy of the project on a worker thread; the project, its
// results and ResultsValid are never touched. A change starts a run at once; a change during a run
// stops that run (it stops within a few load combinations) and a run for the input as it then
// stands starts as soon as the stopped one has returned, so the verdict follows the last change of
// a burst by one run and a burst of changes shows one verdict. A stopped run's verdict is never
// shown. A verdict that does not belong to the input as it stands (until the new one arrives, or
// while the verdict was switched off) is shown in italics.

#include <QObject>
#include <QFutureWatcher>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>

class QLabel;
class QStatusBar;

namespace kirvos {

class ProjectDocument;

class LiveVerdict : public QObject {
    Q_OBJECT

public:
    // Colour bands of the highest utilisation, %.
    static constexpr double kComfortable = 90.0;
    static constexpr double kLimit = 100.0;

    // What a run found for one input revision.
    struct Verdict {
        std::uint64_t Revision = 0;
        bool Designed = false;    // the design is complete (its utilisations may exceed 100 %)
        bool NoLoads = false;     // the project has no loads: nothing to design for
        double Utilisation = 0.0; // highest overall utilisation of the sheet parts and fasteners, %
        QString Product;          // the product designed, with the thickness when all parts share it
        QString Check;            // its governing check, as the sheet or fastener checks name it
        bool NotVerified = false; // a fastener place outside its rule's range of validity governs
        bool Stopped = false;     // the run was stopped on request: nothing to show
    };

    // Shows the verdict in a label at the right of the status bar and follows the document's input.
    LiveVerdict(ProjectDocument& document, QStatusBar& statusBar, QObject* parent = nullptr);
    // Stops a run that is going and waits for its worker.
    ~LiveVerdict() override;

    // Switches the verdict on (a run starts for the input as it stands) or off (any run is stopped,
    // the label hidden).
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled_; }
    // Texts after a change of the user-interface language; the check names come from the next run.
    void ApplyLanguage();

    // The verdict shown, and whether it belongs to the input as it stands now.
    const Verdict& Shown() const { return shown_; }
    bool Current() const;
    QLabel& Label() const { return *label_; }

signals:
    // A verdict has been put into the label.
    void verdictShown();

private:
    void InputChanged();
    void Start();
    void RunFinished();
    void ShowVerdict();
    // The label in the verdict's colour; italic while the verdict no longer belongs to the input.
    void SetStyle(bool stale);

    ProjectDocument& document_;
    QLabel* label_ = nullptr;
    QThreadPool pool_;  // one worker of its own, beside the program's other background work
    QFutureWatcher<Verdict> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    Verdict shown_;
    QString colour_;
    bool anyShown_ = false;
    bool enabled_ = true;
    bool running_ = false;
    bool pending_ = false;  // the input changed during a run: start again when it has returned
};

}  // namespace kirvos
