// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphics/printed_report.h"
#include "project/project_model.h"
#include "report/report_file.h"
#include "ui/input_dialog_support.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Text group 461 holds this window's captions and messages. Group 462 holds the report section
// names, picked by each section's TextNumber.
constexpr int kTexts = 461;
constexpr int kSectionTexts = 462;
// Each list item carries its section's code in this role. ApplyLanguage, SectionChecked and
// Selection find sections by this code, not by row.
constexpr int kCodeRole = Qt::UserRole;

}  // namespace

// Registers the window as the one that MainCommand::Print opens.
WindowEntry PrintWindowEntry() { return MakeWindowEntry<TTulostusFRM>(0, {MainCommand::Print}); }

// The main form is the parent. It also supplies the printer, the prompts and the folder the file
// dialogs start in.
TTulostusFRM::TTulostusFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TTulostusFRM"));
    SetHelpDocument(kHelpPrint);
    // A fixed dialog without the window system's extra buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Names the widget and hands back the same pointer with its own type, so each member is made
    // and named in one line.
    auto make = [this](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    languageLabel_ = make(new QLabel(this), "Label2");
    languages_ = make(new QComboBox(this), "ComboBox1");
    sectionsLabel_ = make(new QLabel(this), "Label1");
    sections_ = make(new QListWidget(this), "CheckListBox1");
    // Leaves room for about eleven rows of twenty pixels.
    sections_->setMinimumHeight(11 * 20);
    dateLabel_ = make(new QLabel(this), "Label3");
    date_ = make(new QLineEdit(this), "EditPaivays");
    blackAndWhite_ = make(new QCheckBox(this), "CheckBoxMustaValko");
    fileName_ = make(new QCheckBox(this), "CheckBoxFileName");
    archive_ = make(new QCheckBox(this), "CheckBoxPDFA");
    preview_ = make(new QPushButton(this), "BitBtn1");
    save_ = make(new QPushButton(this), "SaveBTN");
    printerSetup_ = make(new QPushButton(this), "Button1");
    close_ = make(new QPushButton(this), "CancelBTN");
    help_ = make(new QPushButton(this), "OhjeBTN");
    // As the default button, the preview button is pressed by Enter in the window.
    preview_->setDefault(true);
    languageLabel_->setBuddy(languages_);
    sectionsLabel_->setBuddy(sections_);
    dateLabel_->setBuddy(date_);

    connect(preview_, &QPushButton::clicked, this, &TTulostusFRM::BitBtn1Click);
    connect(save_, &QPushButton::clicked, this, &TTulostusFRM::SaveBTNClick);
    // Printer setup is the main form's own command, run on the same printer the preview uses.
    connect(printerSetup_, &QPushButton::clicked, &mainForm_, &TMainForm::FilePrinterSetup);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, [this] { ShowHelpDocument(this, HelpDocument()); });
    // Space toggles the current section, as a click on its box does.
    connect(sections_, &QListWidget::itemActivated, this, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    auto* choices = new QVBoxLayout;
    choices->addWidget(languageLabel_);
    choices->addWidget(languages_);
    choices->addSpacing(6);
    choices->addWidget(sectionsLabel_);
    choices->addWidget(sections_, 1);
    choices->addSpacing(6);
    choices->addWidget(dateLabel_);
    choices->addWidget(date_);
    choices->addSpacing(6);
    choices->addWidget(blackAndWhite_);
    choices->addWidget(fileName_);
    choices->addWidget(archive_);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {preview_, save_, printerSetup_}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(help_);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The section list is still empty here, so only the captions are set. FormShow later fills and
    // names the sections.
    ApplyLanguage();
}

TTulostusFRM::~TTulostusFRM() = default;

// Each listed section is named again by matching its stored code against ReportSectionItems; an
// item whose code is not found keeps its text. Texts 12 and 13 of the group are the save dialog's
// filter and the save error.
void TTulostusFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(kTexts, 1));
    languageLabel_->setText(document_.Text(kTexts, 2));
    sectionsLabel_->setText(document_.Text(kTexts, 3));
    dateLabel_->setText(document_.Text(kTexts, 4));
    preview_->setText(document_.Text(kTexts, 5));
    printerSetup_->setText(document_.Text(kTexts, 6));
    blackAndWhite_->setText(document_.Text(kTexts, 7));
    close_->setText(document_.Text(kTexts, 8));
    help_->setText(document_.Text(kTexts, 9));
    fileName_->setText(document_.Text(kTexts, 10));
    save_->setText(document_.Text(kTexts, 11));
    archive_->setText(document_.Text(kTexts, 14));
    for (int i = 0; i < sections_->count(); ++i) {
        QListWidgetItem* item = sections_->item(i);
        const int code = item->data(kCodeRole).toInt();
        for (const ReportSectionItem& section : ReportSectionItems(document_.Model()))
            if (section.Code == code) item->setText(document_.Text(kSectionTexts, section.TextNumber));
    }
}

// FormShow runs on every show. The languages, section checks, date and file-name box are therefore
// reset from the project each time the window opens.
void TTulostusFRM::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    preview_->setFocus();
}

void TTulostusFRM::FormShow() {
    const KAIKKI_data& model = document_.Model();
    // The report languages; the project's own report language is chosen, so that a project is
    // printed in the language it was last printed in.
    languages_->clear();
    // Group 21 of the language table lists the report languages, and ReportLanguage counts from 1.
    // The clamp keeps the index within the list: with three languages, ReportLanguage 5 gives
    // clamp(4, 0, 2) = 2, and ReportLanguage 0 gives 0.
    const int count = model.LanguageTable.LineCount(21);
    for (int n = 1; n <= count; ++n) languages_->addItem(QString::fromStdString(model.LanguageTable.Line(21, n)));
    languages_->setCurrentIndex(std::clamp(model.ReportLanguage - 1, 0, std::max(0, count - 1)));

    sections_->clear();
    for (const ReportSectionItem& section : ReportSectionItems(model)) {
        auto* item = new QListWidgetItem(document_.Text(kSectionTexts, section.TextNumber), sections_);
        item->setData(kCodeRole, section.Code);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(section.Checked ? Qt::Checked : Qt::Unchecked);
    }
    sections_->setCurrentRow(0);

    date_->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The file-name option is offered, and ticked, only when the project's file name is longer
    // than three characters. Otherwise the box is hidden and Selection ignores it.
    const bool saved = model.CurrentFileName().size() > 3;
    fileName_->setChecked(saved);
    fileName_->setVisible(saved);
    ApplyLanguage();
}

// Returns false for a code that no item carries, the same as for an unchecked section.
bool TTulostusFRM::SectionChecked(int code) const {
    for (int i = 0; i < sections_->count(); ++i) {
        const QListWidgetItem* item = sections_->item(i);
        if (item->data(kCodeRole).toInt() == code) return item->checkState() == Qt::Checked;
    }
    return false;
}

// Section codes follow the list's order. Colour 1 means colour and 0 means black and white. The
// date is passed on as typed.
PrintSelection TTulostusFRM::Selection() const {
    PrintSelection selection;
    for (int i = 0; i < sections_->count(); ++i) {
        const QListWidgetItem* item = sections_->item(i);
        if (item->checkState() == Qt::Checked) selection.Sections.push_back(item->data(kCodeRole).toInt());
    }
    selection.Colour = blackAndWhite_->isChecked() ? 0 : 1;
    selection.ShowFileName = fileName_->isChecked() && !fileName_->isHidden() ? 1 : 0;
    selection.Date = date_->text().toStdString();
    selection.Archive = archive_->isChecked() ? 1 : 0;
    return selection;
}

void TTulostusFRM::SelectReportLanguage() {
    // currentIndex is -1 on an empty list, which gives 0 and is skipped. The document is changed
    // only when the choice differs from the project's report language.
    const int language = languages_->currentIndex() + 1;
    if (language >= 1 && language != document_.Model().ReportLanguage) document_.SetReportLanguage(language);
}

// The language is set first, because the report is built from the model, which then holds that
// language.
std::unique_ptr<PrintedReport> TTulostusFRM::PrepareReport() {
    SelectReportLanguage();
    return std::make_unique<PrintedReport>(document_.Model(), Selection());
}

void TTulostusFRM::BitBtn1Click() {
    // The report lives until this method returns. The paintRequested lambda holds it by reference,
    // and the modal preview has closed before then.
    const std::unique_ptr<PrintedReport> report = PrepareReport();
    // The main form's printer carries the printer setup's choices into the preview.
    QPrintPreviewDialog preview(&mainForm_.Printer(), this);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.setWindowTitle(windowTitle());
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&report](QPrinter* printer) { report->Print(*printer); });
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    mainForm_.Prompts().modal(preview);
}

void TTulostusFRM::SaveBTNClick() {
    // The project's name with the format's extension, in the project's folder (else where the file
    // dialogs start).
    const QString base = document_.HasSavedFile() ? QFileInfo(document_.FileName()).completeBaseName()
                                                  : QStringLiteral("report");
    const QString start = QDir(mainForm_.DialogFolder()).filePath(base + QStringLiteral(".pdf"));
    // Text 11, without its accelerator and trailing dots, titles the dialog, and text 12 is its
    // filter. An empty path writes nothing.
    const QString path = mainForm_.Prompts().saveFileName(
        WithoutAccelerator(document_.Text(kTexts, 11)).remove(QStringLiteral("...")), start, document_.Text(kTexts, 12));
    // Only a report that was written is announced in the status bar, with its path in native
    // separators.
    if (!path.isEmpty() && SaveReport(path)) {
        mainForm_.ShowStatusMessage(document_.Text(213, 1).arg(QDir::toNativeSeparators(path)));
    }
}

// Returns true only when WritePrintedReport gives kReportWritten; otherwise it shows an error
// naming the file.
bool TTulostusFRM::SaveReport(const QString& path) {
    SelectReportLanguage();
    // A name typed without an extension is saved as PDF.
    const QString file = QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
    const int status = WritePrintedReport(document_.Model(), file.toStdString(), Selection());
    if (status == kReportWritten) return true;
    mainForm_.Prompts().message(QMessageBox::Critical, document_.Text(111, 1), NamingFile(file, document_.Text(kTexts, 13)));
    return false;
}

}  // namespace kirvos
