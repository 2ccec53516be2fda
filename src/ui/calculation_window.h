// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation window: the small progress window in which a design runs. The design window hands
// it a working copy of the project:
//
//   std::unique_ptr<KAIKKI_data> work = document.MakeWorkingCopy();
//   DesignOutcome outcome = calculationWindow.RunCalculation(*work);
//   if (outcome.Status == kDesignComplete) document.AdoptResults(*work, revision, title);
//
// The design (DesignProject) runs on a worker thread over that copy while the window is shown
// modally, so the program keeps repainting and the Cancel button stops the run between its steps.
// The progress bar follows the run's steps (0 to 90, 100 when a thickness search found a passing
// set). A complete or cancelled run closes the window. A run that could not be calculated (an
// analysis model failed its checks or its solution, the input was refused, the product has no data)
// keeps the window open with the messages in readable form, grouped by analysis model and by the
// part of the model they concern, until the designer closes it.
//
// The last run's analysis input texts and failure messages also stay, as written, in the hidden
// text boxes Memo1 (input of the ultimate limit state model), Memo3 (serviceability model), Memo2 and
// Memo4 (their messages).

#include <QDialog>
#include <QThreadPool>

#include <atomic>

#include "design/design_project.h"
#include "ui/program_window.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kirvos {

class KAIKKI_data;
class ProjectDocument;
class TMainForm;

class TLaskentaFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TLaskentaFRM(ProjectDocument& document, TMainForm& mainForm);
    // A window of the design window's own, for a program whose start-up list has none.
    TLaskentaFRM(ProjectDocument& document, QWidget* parent);
    ~TLaskentaFRM() override;

    void ApplyLanguage() override;

    // Designs work (a working copy of the project, which the run changes and fills with results) and
    // returns what the design left, once the run has ended and the window is closed. work must stay
    // untouched by anything else until then.
    DesignOutcome RunCalculation(KAIKKI_data& work);
    // Whether a run is going on.
    bool Running() const { return running_; }
    // The messages of the last run as the window shows them ("" after a complete or cancelled run).
    QString MessageReport() const;

    // Cancel while running (the run stops at its next step, then the window closes); Close after a
    // failed run.
    void CancelBTNClick();
    void reject() override;

private:
    void BuildControls();
    void SetProgress(int step);
    void RunFinished(const DesignOutcome& outcome);
    // The readable report of a run that could not be calculated.
    QString Explain(const DesignOutcome& outcome) const;

    ProjectDocument& document_;
    // The design's own worker: it never waits behind work running in the background.
    QThreadPool pool_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    DesignOutcome outcome_;

    QProgressBar* progressBar_ = nullptr;
    QLabel* label_ = nullptr;
    QTextEdit* messages_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QPlainTextEdit* memos_[4] = {};  // Memo1 to Memo4
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace kirvos
