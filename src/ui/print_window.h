// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print window: what goes into the printed report (its language, sections, the date of the page
// header, black and white, the project file name), its preview with printing, and saving it as PDF,
// RTF, OpenDocument text, SVG pages, HTML or text, a PDF also for the archive (PDF/A-1b). The
// report itself is graphics/printed_report.h.

#include <QDialog>
#include <memory>

#include "report/report_bands.h"
#include "ui/program_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

namespace kirvos {

class PrintedReport;
class ProjectDocument;
class TMainForm;

class TTulostusFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TTulostusFRM(ProjectDocument& document, TMainForm& mainForm);
    ~TTulostusFRM() override;

    void ApplyLanguage() override;

    // Whether the section list holds the item with this code, checked.
    bool SectionChecked(int code) const;
    // The choices as the window shows them.
    PrintSelection Selection() const;
    // The print run's start: the report language chosen becomes the project's (its texts are
    // loaded), and the report of the choices is laid out.
    std::unique_ptr<PrintedReport> PrepareReport();

    // Preview, from which the report is printed on the printer of printer set-up.
    void BitBtn1Click();
    // Writes the report to path in the format its extension names; a failure is reported in a
    // message box. true when written.
    bool SaveReport(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // The report language chosen becomes the project's, its texts loaded.
    void SelectReportLanguage();
    void SaveBTNClick();

    ProjectDocument& document_;
    TMainForm& mainForm_;
    QLabel* languageLabel_ = nullptr;
    QComboBox* languages_ = nullptr;
    QLabel* sectionsLabel_ = nullptr;
    QListWidget* sections_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLineEdit* date_ = nullptr;
    QCheckBox* blackAndWhite_ = nullptr;
    QCheckBox* fileName_ = nullptr;
    QCheckBox* archive_ = nullptr;  // a PDF saved for the archive (PDF/A-1b)
    QPushButton* preview_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* printerSetup_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kirvos
