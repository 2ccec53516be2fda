// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load-span table window (Results, Load-span table): the table of the profile chosen in the
// design window, under the project's standard, annex and factors, for the thicknesses, spans and
// numbers of spans the user picks. The table is computed by the core on worker threads, off the
// interface thread, and can be exported as CSV, HTML or PDF.

#include <QDialog>

#include <atomic>
#include <memory>
#include <thread>

#include "design/load_span_table.h"
#include "ui/program_window.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTextBrowser;

namespace kirvos {

class ProjectDocument;
class TMainForm;

class TLoadSpanFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TLoadSpanFRM(ProjectDocument& document, TMainForm& mainForm);
    ~TLoadSpanFRM() override;

    void ApplyLanguage() override;

    // The request the controls describe, for the project's chosen profile, standard, annex and
    // factors. False when the project has no profile with data.
    bool BuildRequest(LoadSpanRequest& request) const;
    // Starts the table on worker threads; the window shows it when done.
    void CalculateBTNClick();
    // Asks the workers to stop; the window then shows that the table was cancelled.
    void CancelBTNClick();
    bool Running() const { return worker_.joinable(); }
    // The last table shown (empty cells until one is done).
    const LoadSpanTable& Table() const { return *table_; }
    // Writes the last table to path, in the format its extension names (.csv, .html/.htm, .pdf),
    // with the report texts. False (and an error message) when it could not be written.
    bool ExportTo(const QString& path);
    // Closes the window; a table still being built is stopped first.
    void reject() override;

signals:
    void tableFinished(int status);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillFromProject();
    void Finished(int status, double seconds);
    void Export(int filterText, const char* extension);
    void StopWorker();
    void UpdateStates();

    ProjectDocument& document_;
    TMainForm& mainForm_;
    QLabel* profile_ = nullptr;
    QLabel* thicknessLabel_ = nullptr;
    QListWidget* thicknesses_ = nullptr;
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QLabel* systemsLabel_ = nullptr;
    QCheckBox* systems_[kMaxTableSpans] = {};
    QLabel* supportLabel_ = nullptr;
    QSpinBox* supportWidth_ = nullptr;
    QLabel* cantileverLabel_ = nullptr;
    QDoubleSpinBox* cantilever_ = nullptr;
    QLabel* loadLabel_ = nullptr;
    QComboBox* load_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
    QPushButton* exportHtml_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* close_ = nullptr;

    int shownProfile_ = -2;  // catalogue index the thickness list was filled for
    int shownStandard_ = -1;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::shared_ptr<LoadSpanTable> running_;  // filled by the workers
    std::shared_ptr<LoadSpanTable> table_;    // the table shown
};

}  // namespace kirvos
