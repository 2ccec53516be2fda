// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/load_span_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <string>

#include "graphics/html_pdf.h"
#include "project/project_model.h"
#include "report/load_span_page.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

// Texts of this window are read as document_.Text(kTexts, n), with n taken from WindowText below.
constexpr int kTexts = 242;      // this window's texts
constexpr int kPageTexts = 241;  // the table page's texts, shared with the report
// The most span columns a table may have; BuildRequest collects at most one more than this and
// empties the span list when that many were collected.
constexpr int kMaxSpanColumns = 100;
// The line group of the profile data that lists the profile's thicknesses; line n of it is
// thickness number n in the request.
constexpr int kThicknessGroup = 11;

// Texts of group 242.
enum WindowText {
    kCaption = 1,
    kThicknesses = 2,
    kSpansFrom = 3,
    kSpansTo = 4,
    kSpansStep = 5,
    kSystems = 6,
    kOneSpan = 7,  // 8 and 9: two and three spans
    kSupportWidth = 10,
    kCantilever = 11,
    kLoad = 12,
    kImposed = 13,
    kSnow = 14,
    kCalculate = 15,
    kCancel = 16,
    kExportCsv = 17,
    kExportHtml = 18,
    kExportPdf = 19,
    kClose = 20,
    kNoProfile = 21,
    kNotWritten = 22,
    kCsvFilter = 23,
    kHtmlFilter = 24,
    kPdfFilter = 25,
    kCalculating = 26,
    kCancelled = 27,
    kNotBuilt = 28,
    kCells = 29,
    kRuns = 30,
    kSeconds = 31,
    kNoMass = 32,
};

// A spin box in metres with two decimals and steps of 0.1 m; BuildRequest turns its value into
// whole millimetres.
QDoubleSpinBox* MetreBox(QWidget* parent, const char* name, double min, double max, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(min, max);
    box->setSingleStep(0.1);
    box->setValue(value);
    return box;
}

}  // namespace

WindowEntry LoadSpanTableWindowEntry() { return MakeWindowEntry<TLoadSpanFRM>(0, {MainCommand::LoadSpanTable}); }

// table_ starts as an empty table, so Table(), UpdateStates and Export can dereference it before
// any table has been built.
TLoadSpanFRM::TLoadSpanFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document), mainForm_(mainForm), table_(std::make_shared<LoadSpanTable>()) {
    setObjectName(QStringLiteral("TLoadSpanFRM"));
    SetHelpDocument(kHelpLoadSpanTable);
    setSizeGripEnabled(true);

    profile_ = new QLabel(this);
    profile_->setObjectName(QStringLiteral("ProfileLBL"));
    profile_->setWordWrap(true);

    thicknessLabel_ = new QLabel(this);
    thicknesses_ = new QListWidget(this);
    thicknesses_->setObjectName(QStringLiteral("ThicknessLB"));
    // Room for the seven or so thicknesses of a profile without a scroll bar.
    thicknesses_->setMaximumHeight(thicknesses_->fontMetrics().height() * 10);
    thicknessLabel_->setBuddy(thicknesses_);
    fromLabel_ = new QLabel(this);
    // The span limits are held in millimetres and shown here in metres.
    from_ = MetreBox(this, "SpanFromED", kMinTableSpan / 1000.0, kMaxTableSpan / 1000.0, 2.0);
    fromLabel_->setBuddy(from_);
    toLabel_ = new QLabel(this);
    to_ = MetreBox(this, "SpanToED", kMinTableSpan / 1000.0, kMaxTableSpan / 1000.0, 6.2);
    toLabel_->setBuddy(to_);
    stepLabel_ = new QLabel(this);
    step_ = MetreBox(this, "SpanStepED", 0.05, 10.0, 0.3);
    stepLabel_->setBuddy(step_);
    systemsLabel_ = new QLabel(this);
    auto* systems = new QHBoxLayout;
    // Check box i stands for a system of i + 1 spans; all are ticked at first.
    for (int i = 0; i < kMaxTableSpans; ++i) {
        systems_[i] = new QCheckBox(this);
        systems_[i]->setObjectName(QStringLiteral("SystemCB%1").arg(i + 1));
        systems_[i]->setChecked(true);
        systems->addWidget(systems_[i]);
    }
    systems->addStretch(1);
    supportLabel_ = new QLabel(this);
    supportWidth_ = new QSpinBox(this);
    supportWidth_->setObjectName(QStringLiteral("SupportWidthED"));
    // Support width in whole millimetres, passed to the request as it stands.
    supportWidth_->setRange(static_cast<int>(kMinSupportWidth), static_cast<int>(kMaxSupportWidth));
    supportWidth_->setValue(100);
    supportLabel_->setBuddy(supportWidth_);
    cantileverLabel_ = new QLabel(this);
    cantilever_ = MetreBox(this, "CantileverED", 0.0, kMaxTableSpan / 1000.0, 0.0);
    cantileverLabel_->setBuddy(cantilever_);
    loadLabel_ = new QLabel(this);
    load_ = new QComboBox(this);
    load_->setObjectName(QStringLiteral("LoadCB"));
    // Two empty items whose texts ApplyLanguage sets; BuildRequest reads index 1 as snow and
    // anything else as imposed load.
    load_->addItems({QString(), QString()});
    loadLabel_->setBuddy(load_);

    calculate_ = new QPushButton(this);
    calculate_->setObjectName(QStringLiteral("CalculateBTN"));
    // Enter starts the calculation; Close is kept from becoming the default button when it has
    // focus.
    calculate_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("CancelBTN"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    // An empty bar until the worker's first progress report sets the real range.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLBL"));
    status_->setWordWrap(true);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("TableBRW"));
    browser_->setMinimumSize(640, 420);

    exportCsv_ = new QPushButton(this);
    exportCsv_->setObjectName(QStringLiteral("ExportCsvBTN"));
    exportHtml_ = new QPushButton(this);
    exportHtml_->setObjectName(QStringLiteral("ExportHtmlBTN"));
    exportPdf_ = new QPushButton(this);
    exportPdf_->setObjectName(QStringLiteral("ExportPdfBTN"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("CloseBTN"));
    close_->setAutoDefault(false);

    connect(calculate_, &QPushButton::clicked, this, &TLoadSpanFRM::CalculateBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TLoadSpanFRM::CancelBTNClick);
    connect(exportCsv_, &QPushButton::clicked, this, [this] { Export(kCsvFilter, ".csv"); });
    connect(exportHtml_, &QPushButton::clicked, this, [this] { Export(kHtmlFilter, ".html"); });
    connect(exportPdf_, &QPushButton::clicked, this, [this] { Export(kPdfFilter, ".pdf"); });
    // Close goes through reject, which stops a running worker before the dialog closes.
    connect(close_, &QPushButton::clicked, this, &TLoadSpanFRM::reject);

    auto* form = new QFormLayout;
    form->addRow(thicknessLabel_, thicknesses_);
    form->addRow(fromLabel_, from_);
    form->addRow(toLabel_, to_);
    form->addRow(stepLabel_, step_);
    form->addRow(systemsLabel_, systems);
    form->addRow(supportLabel_, supportWidth_);
    form->addRow(cantileverLabel_, cantilever_);
    form->addRow(loadLabel_, load_);
    auto* run = new QHBoxLayout;
    run->addWidget(calculate_);
    run->addWidget(cancel_);
    run->addStretch(1);
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(form);
    inputs->addLayout(run);
    inputs->addWidget(progress_);
    inputs->addWidget(status_);
    inputs->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(inputs);
    middle->addWidget(browser_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportCsv_);
    buttons->addWidget(exportHtml_);
    buttons->addWidget(exportPdf_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(profile_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1180, 680);
    // ApplyLanguage also fills the profile line and thickness list; UpdateStates then enables the
    // controls to match.
    ApplyLanguage();
    UpdateStates();
}

// The worker's lambda uses this window, so the thread must have returned before the members go
// away.
TLoadSpanFRM::~TLoadSpanFRM() { StopWorker(); }

void TLoadSpanFRM::ApplyLanguage() {
    auto text = [this](int n) { return document_.Text(kTexts, n); };
    setWindowTitle(text(kCaption));
    thicknessLabel_->setText(text(kThicknesses));
    fromLabel_->setText(text(kSpansFrom));
    toLabel_->setText(text(kSpansTo));
    stepLabel_->setText(text(kSpansStep));
    systemsLabel_->setText(text(kSystems));
    for (int i = 0; i < kMaxTableSpans; ++i) systems_[i]->setText(text(kOneSpan + i));
    supportLabel_->setText(text(kSupportWidth));
    cantileverLabel_->setText(text(kCantilever));
    loadLabel_->setText(text(kLoad));
    load_->setItemText(0, text(kImposed));
    load_->setItemText(1, text(kSnow));
    calculate_->setText(text(kCalculate));
    cancel_->setText(text(kCancel));
    exportCsv_->setText(text(kExportCsv));
    exportHtml_->setText(text(kExportHtml));
    exportPdf_->setText(text(kExportPdf));
    close_->setText(text(kClose));
    // The project may have changed since the last fill, so the header and, when needed, the
    // thicknesses are refreshed here.
    FillFromProject();
    // A table already shown is rendered again in the new language; before the first table the
    // browser stays as it is.
    if (!table_->cells.empty()) {
        browser_->setHtml(QString::fromStdString(LoadSpanTableHtml(*table_, document_.Model().Texts, kUiTexts)));
    }
}

void TLoadSpanFRM::FillFromProject() {
    const KAIKKI_data& model = document_.Model();
    const int profile = model.Profiles.SelectedProfile;
    // A negative selection or a profile without data gives no profile data, and the header says
    // so.
    const ProfiiliArvot* profileData = profile >= 0 ? model.Profiles.ProfileData(profile) : nullptr;
    if (profileData == nullptr) {
        profile_->setText(document_.Text(kTexts, kNoProfile));
    } else {
        std::string standard, annex;
        // The standard's name takes a one-based index; an annex name is looked up only for a
        // standard index other than 0, otherwise annex stays empty and no ", annex" is added.
        model.Standards.StandardName(model.StandardIndex + 1, standard);
        if (model.StandardIndex != 0) model.Standards.AnnexName(model.StandardIndex, model.AnnexIndex + 1, annex);
        const char* name = profileData->LineCount(1) >= model.UiLanguage ? profileData->Line(1, model.UiLanguage)
                                                                         : model.Profiles.Text(profile, 0);
        profile_->setText(QStringLiteral("<b>%1: %2</b> &nbsp; %3%4")
                              .arg(document_.Text(kPageTexts, 2), QString::fromUtf8(name).toHtmlEscaped(),
                                   QString::fromStdString(standard).toHtmlEscaped(),
                                   annex.empty() ? QString() : QStringLiteral(", ") + QString::fromStdString(annex)));
    }
    // A new profile or standard offers its own thicknesses, all chosen.
    if (profile == shownProfile_ && model.StandardIndex == shownStandard_ && profileData != nullptr) return;
    // Without profile data -1 is kept, so the list is filled again as soon as a profile with data
    // is chosen.
    shownProfile_ = profileData != nullptr ? profile : -1;
    shownStandard_ = model.StandardIndex;
    thicknesses_->clear();
    const int lines = profileData != nullptr ? profileData->LineCount(kThicknessGroup) : 0;
    for (int line = 1; line <= lines; ++line) {
        // Row r of the list stands for thickness line r + 1, which BuildRequest relies on.
        auto* item = new QListWidgetItem(QString::fromUtf8(profileData->Line(kThicknessGroup, line)), thicknesses_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    UpdateStates();
}

bool TLoadSpanFRM::BuildRequest(LoadSpanRequest& request) const {
    const KAIKKI_data& model = document_.Model();
    // Starting from an empty request keeps nothing of an earlier call.
    request = LoadSpanRequest{};
    request.profile = model.Profiles.SelectedProfile;
    if (request.profile < 0 || model.Profiles.ProfileData(request.profile) == nullptr) return false;
    request.standard = model.StandardIndex;
    // Standard 0 always gets annex 0, as FillFromProject shows no annex for it.
    request.annex = model.StandardIndex == 0 ? 0 : model.AnnexIndex;
    // Only the PartialFactors part of the standards data is copied into the request.
    request.factors = static_cast<const PartialFactors&>(model.Standards);
    for (int row = 0; row < thicknesses_->count(); ++row) {
        // Thicknesses are one-based; with none ticked the list stays empty and the request is
        // still returned.
        if (thicknesses_->item(row)->checkState() == Qt::Checked) request.thicknesses.push_back(row + 1);
    }
    // Whole millimetres, as the spans window takes them.
    const double step = step_->value();
    // Example: 2.0 to 6.2 m in steps of 0.3 m gives 15 spans, 2000, 2300, … 6200 mm; the 1e-9 lets
    // the last span in when 2.0 + 14 × 0.3 falls just short of 6.2. A start above the end gives no
    // spans.
    for (int i = 0; from_->value() + i * step <= to_->value() + 1e-9 && i <= kMaxSpanColumns; ++i) {
        request.spans.push_back(std::round((from_->value() + i * step) * 1000.0));
    }
    if (static_cast<int>(request.spans.size()) > kMaxSpanColumns) request.spans.clear();  // refused below
    for (int i = 0; i < kMaxTableSpans; ++i) {
        // Systems are numbered by their count of spans, 1 upwards.
        if (systems_[i]->isChecked()) request.systems.push_back(i + 1);
    }
    request.supportWidth = supportWidth_->value();
    request.cantilever = std::round(cantilever_->value() * 1000.0);
    request.load = load_->currentIndex() == 1 ? TableLoad::Snow : TableLoad::Imposed;
    return true;
}

void TLoadSpanFRM::CalculateBTNClick() {
    // A second click while the worker thread is joinable does nothing.
    if (Running()) return;
    LoadSpanRequest request;
    if (!BuildRequest(request)) {
        // The only way BuildRequest fails is a project without a profile with data.
        mainForm_.Prompts().message(QMessageBox::Critical, document_.Text(111, 1), document_.Text(kTexts, kNoProfile));
        return;
    }
    // The flag is cleared before the new thread starts, and the new table goes to running_, so the
    // table shown stays until the new one is built.
    stop_ = false;
    running_ = std::make_shared<LoadSpanTable>();
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_->setText(document_.Text(kTexts, kCalculating));
    const std::string programPath = document_.Model().ProgramPath;
    // The request and program path are copied into the thread; the table is held by its own shared
    // pointer, so it lives as long as the thread needs it.
    worker_ = std::thread([this, request, programPath, table = running_] {
        LoadSpanOptions options;
        // The worker reads the window's stop flag, which Cancel, StopWorker and the destructor
        // set.
        options.cancel = &stop_;
        // Progress comes from the worker's side, so it is posted to the window's thread with the
        // counts copied, and the bar is only touched there.
        options.progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    progress_->setRange(0, total);
                    progress_->setValue(done);
                },
                Qt::QueuedConnection);
        };
        const auto start = std::chrono::steady_clock::now();
        // The status code from the core decides in Finished whether the table is shown, reported
        // as cancelled, or refused.
        const int status = BuildLoadSpanTable(programPath, request, *table, options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Finished is posted as the thread's last work and runs on the window's thread.
        QMetaObject::invokeMethod(
            this, [this, status, seconds] { Finished(status, seconds); }, Qt::QueuedConnection);
    });
    UpdateStates();
}

// Only sets the flag; the worker returns on its own and Finished reports the outcome.
void TLoadSpanFRM::CancelBTNClick() { stop_ = true; }

// Blocks until the worker thread has returned; a window without a worker returns at once.
void TLoadSpanFRM::StopWorker() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void TLoadSpanFRM::Finished(int status, double seconds) {
    // The thread is joined first, so Running() is false for UpdateStates below and a new
    // calculation can start.
    if (worker_.joinable()) worker_.join();
    // Only a built table replaces the one shown; a cancelled or failed run leaves the previous
    // table, its browser page and its exports in place.
    if (status == kTableBuilt && running_ != nullptr) {
        table_ = running_;
        browser_->setHtml(QString::fromStdString(LoadSpanTableHtml(*table_, document_.Model().Texts, kUiTexts)));
        // The status reads as the cell count, the run count and the seconds with two decimals in
        // the user's locale, each followed by its text.
        status_->setText(QStringLiteral("%1 %2, %3 %4, %5 %6")
                             .arg(table_->cells.size())
                             .arg(document_.Text(kTexts, kCells))
                             .arg(table_->runs)
                             .arg(document_.Text(kTexts, kRuns))
                             .arg(QLocale().toString(seconds, 'f', 2), document_.Text(kTexts, kSeconds)));
    } else if (status == kTableCancelled) {
        status_->setText(document_.Text(kTexts, kCancelled));
    } else {
        status_->clear();
        // A missing-mass result has its own message; any other status gets the general not-built
        // message.
        mainForm_.Prompts().message(QMessageBox::Critical, document_.Text(111, 1),
                                    document_.Text(kTexts, status == kTableNoMass ? kNoMass : kNotBuilt));
    }
    // The worker's table is dropped here; a built one lives on as table_.
    running_.reset();
    UpdateStates();
    // The signal comes after the controls are updated, so a receiver sees the final state.
    emit tableFinished(status);
}

void TLoadSpanFRM::UpdateStates() {
    const bool running = Running();
    const KAIKKI_data& model = document_.Model();
    const int profile = model.Profiles.SelectedProfile;
    const bool hasProfile = profile >= 0 && model.Profiles.ProfileData(profile) != nullptr;
    for (QWidget* input : std::initializer_list<QWidget*>{thicknesses_, from_, to_, step_, supportWidth_, cantilever_,
                                                          load_, systems_[0], systems_[1], systems_[2]}) {
        input->setEnabled(!running);
    }
    // Calculate needs the same profile with data that BuildRequest requires.
    calculate_->setEnabled(!running && hasProfile);
    cancel_->setEnabled(running);
    // Export is offered only when no worker runs and the last table has cells.
    const bool hasTable = !running && !table_->cells.empty();
    exportCsv_->setEnabled(hasTable);
    exportHtml_->setEnabled(hasTable);
    exportPdf_->setEnabled(hasTable);
}

void TLoadSpanFRM::Export(int filterText, const char* extension) {
    // The suggested file name is the table's profile name with each '/' made '-', so it cannot
    // name a directory, plus the button's extension.
    const QString start =
        QString::fromStdString(table_->basis.profileName).replace(QLatin1Char('/'), QLatin1Char('-')) +
        QLatin1String(extension);
    const QString path =
        mainForm_.Prompts().saveFileName(document_.Text(kTexts, kCaption), start, document_.Text(kTexts, filterText));
    // An empty path from the dialog writes nothing and shows no message.
    if (!path.isEmpty()) ExportTo(path);
}

bool TLoadSpanFRM::ExportTo(const QString& path) {
    const KieliSanasto& texts = document_.Model().Texts;
    // The format follows the suffix of the path chosen, not the button pressed; any other suffix
    // leaves written false and brings the error message.
    const QString extension = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (extension == QLatin1String("pdf")) {
        // Exports use the report texts, while the browser page is rendered with the interface
        // texts.
        written = WriteHtmlPdf(LoadSpanTableHtml(*table_, texts), path.toStdString(), table_->basis.profileName, true);
    } else if (extension == QLatin1String("csv") || extension == QLatin1String("html") ||
               extension == QLatin1String("htm")) {
        const std::string text =
            extension == QLatin1String("csv") ? LoadSpanTableCsv(*table_, texts) : LoadSpanTableHtml(*table_, texts);
        QFile file(path);
        // Written is true only when the file opens and every byte is written; Truncate drops any
        // older content.
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    }
    if (!written) {
        mainForm_.Prompts().message(QMessageBox::Critical, document_.Text(111, 1), document_.Text(kTexts, kNotWritten));
    }
    return written;
}

void TLoadSpanFRM::showEvent(QShowEvent* event) {
    // Texts and project data are refreshed on every showing, so the window follows project changes
    // made while it was hidden.
    ApplyLanguage();
    QDialog::showEvent(event);
    calculate_->setFocus();
}

void TLoadSpanFRM::reject() {
    // The worker is stopped and waited for before the dialog closes.
    StopWorker();
    QDialog::reject();
}

}  // namespace kirvos
