// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's results page: the sheet and fastener results as the report's design and
// fastener sections write them, and the order list, in the user-interface language and the
// window's colours; the order list and the checks saved as CSV.

#include <cmath>

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "graphics/rich_text_document.h"
#include "project/project_model.h"
#include "records/atomic_file.h"
#include "report/checks_table.h"
#include "report/order_list_csv.h"
#include "report/report_sections.h"
#include "ui/design_window.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// The result views, in tab order.
enum ResultView { kSheetView = 0, kFastenerView = 1, kOrderView = 2 };

// The results page's texts of group 443 beyond the first seven.
enum ResultsText {
    // Each value is an item number within text group 443, read through document_.Text by
    // ApplyResultsLanguage, CoveredWidthChange and SaveCsv.
    kOrderTab = 8,
    kCoveredWidthLabel = 9,
    kSaveOrderList = 10,
    kSaveChecks = 11,
    kCsvFilter = 12,
    kNotWritten = 13,
    kCoveredWidthHint = 14,
};

// The CSV files are in the report texts, as the command line writes them.
constexpr int kReportTexts = 2;

// The file dialogs start with the project's name and what the file holds.
QString StartName(const ProjectDocument& document, const char* what) {
    // completeBaseName drops the folder and only the last suffix. A project file "hall.x" gives
    // the start name "hall-checks.csv". A document whose file name is empty gives an empty base
    // name, so the start name is just "checks.csv".
    const QString project = QFileInfo(document.FileName()).completeBaseName();
    return (project.isEmpty() ? QString() : project + QLatin1Char('-')) + QLatin1String(what) +
           QLatin1String(".csv");
}

}  // namespace

// Builds the layout selector and the save-checks button above a tab widget of three read-only text
// views, each with a copy button. The order tab also gets the covered-width field and a save-order
// button. Only the order tab's copy button and the new controls are connected here.
void TMitoitusFRM::BuildResultsPage(QWidget* page) {
    layoutLabel_ = new QLabel(page);
    layoutLabel_->setObjectName(QStringLiteral("Label6"));
    layout_ = new QComboBox(page);
    layout_->setObjectName(QStringLiteral("ComboBox3"));
    layout_->setMinimumWidth(200);
    layoutLabel_->setBuddy(layout_);
    saveChecksButton_ = new QPushButton(page);
    saveChecksButton_->setObjectName(QStringLiteral("SaveChecksBTN"));
    auto* top = new QHBoxLayout;
    top->addWidget(layoutLabel_);
    top->addWidget(layout_);
    top->addStretch(1);
    top->addWidget(saveChecksButton_);

    views_ = new QTabWidget(page);
    views_->setObjectName(QStringLiteral("PageControl2"));
    // The pointers are listed in ResultView order. The loop's index v therefore both fills the
    // matching member and becomes the tab index that FillResultView compares with kSheetView,
    // kFastenerView and kOrderView.
    QTextEdit** views[3] = {&sheetView_, &fastenerView_, &orderView_};
    for (int v = 0; v < 3; ++v) {
        auto* sheet = new QWidget(views_);
        // v + 3 names the tabs TabSheet3 to TabSheet5, while views and copy buttons are numbered 1
        // to 3.
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(v + 3));
        auto* view = new QTextEdit(sheet);
        view->setObjectName(QStringLiteral("RichEdit%1").arg(v + 1));
        view->setReadOnly(true);
        view->setLineWrapMode(QTextEdit::NoWrap);
        // Selectable but not editable, so CopyBTNClick can select all and copy while the user
        // cannot change a result.
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        *views[v] = view;
        auto* copy = new QPushButton(sheet);
        copy->setObjectName(QStringLiteral("CopyBTN%1").arg(v + 1));
        // copyButtons_ is indexed by ResultView, which is why ApplyResultsLanguage and the
        // connection below use kOrderView.
        copyButtons_[v] = copy;
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(sheet);
        if (v == kOrderView) {
            // The width the order list counts with, above the list; saving beside copying.
            coveredWidthLabel_ = new QLabel(sheet);
            coveredWidthLabel_->setObjectName(QStringLiteral("CoveredWidthLabel"));
            coveredWidth_ = new QLineEdit(sheet);
            coveredWidth_->setObjectName(QStringLiteral("CoveredWidthEdit"));
            coveredWidth_->setMaximumWidth(120);
            coveredWidthLabel_->setBuddy(coveredWidth_);
            auto* width = new QHBoxLayout;
            width->addWidget(coveredWidthLabel_);
            width->addWidget(coveredWidth_);
            width->addStretch(1);
            layout->addLayout(width);
            saveOrderButton_ = new QPushButton(sheet);
            saveOrderButton_->setObjectName(QStringLiteral("SaveOrderListBTN"));
            buttons->addWidget(saveOrderButton_);
        }
        // The copy button goes after the stretch, and on the order tab after the save button, so
        // the buttons sit at the right.
        buttons->addWidget(copy);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        // Tabs are added with empty titles; ApplyResultsLanguage sets the order tab's title.
        views_->addTab(sheet, QString());
    }

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(views_, 1);

    // The order tab's copy button passes 3, which CopyBTNClick maps to orderView_; these numbers
    // run one above the ResultView indices.
    connect(copyButtons_[kOrderView], &QPushButton::clicked, this, [this] { CopyBTNClick(3); });
    // editingFinished fires on Return or when focus leaves the field, so the width is applied once
    // per edit rather than on every keystroke.
    connect(coveredWidth_, &QLineEdit::editingFinished, this, &TMitoitusFRM::CoveredWidthChange);
    connect(saveOrderButton_, &QPushButton::clicked, this, &TMitoitusFRM::SaveOrderListClick);
    connect(saveChecksButton_, &QPushButton::clicked, this, &TMitoitusFRM::SaveChecksClick);
}

void TMitoitusFRM::ApplyResultsLanguage() {
    views_->setTabText(kOrderView, document_.Text(443, kOrderTab));
    copyButtons_[kOrderView]->setText(document_.Text(443, 5));
    coveredWidthLabel_->setText(document_.Text(443, kCoveredWidthLabel));
    coveredWidth_->setToolTip(document_.Text(443, kCoveredWidthHint));
    saveOrderButton_->setText(document_.Text(443, kSaveOrderList));
    saveChecksButton_->setText(document_.Text(443, kSaveChecks));
}

// Index 1 of pages_ is the results page; it is refilled on each arrival so it shows the current
// model.
void TMitoitusFRM::PageControl1Change(int page) {
    if (page == 1) FillResultView();
}

void TMitoitusFRM::ResultViewChange() {
    // Skipped while filling_ is set, and whenever the results page is not the one shown.
    if (!filling_ && pages_->currentIndex() == 1) FillResultView();
}

// Writes only the shown tab's section into a RichTextTarget and copies it into that tab's
// document; the other tabs keep their old text until they are shown. For example, tab 2 runs
// WriteOrderList into orderView_.
void TMitoitusFRM::FillResultView() {
    const KAIKKI_data& model = document_.Model();
    const int shown = views_->currentIndex();
    ReportOptions options;
    // Any layout index other than 1, including -1 for an empty selector, gives layout 0.
    options.Layout = layout_->currentIndex() == 1 ? 1 : 0;
    options.ColourMode = 1;
    // The views use the interface language; the saved order list below uses ReportLanguage
    // instead.
    options.LanguageNumber = model.UiLanguage;
    options.TextSource = 1;
    options.ShowSupportFasteners = 1;
    options.ShowJointFasteners = 1;
    options.ShowLapFasteners = 1;
    RichTextTarget section;
    QTextEdit* view = sheetView_;
    if (shown == kFastenerView) {
        WriteFasteners(&model, &section, options);
        view = fastenerView_;
    } else if (shown == kOrderView) {
        WriteOrderList(&model, &section, options);
        view = orderView_;
        // The field is left alone while the user is typing in it; otherwise it shows the model's
        // width with no decimals.
        if (!coveredWidth_->hasFocus()) coveredWidth_->setText(FormatNumber(model.CoveredWidth, 0));
    } else {
        WriteDesign(&model, &section, options);
    }
    // The view's document is replaced by the section, then the cursor goes to the start so the
    // view opens at the top.
    FillTextDocument(section, *view->document());
    view->moveCursor(QTextCursor::Start);
    // There is something to save once the design is complete.
    const bool results = model.ResultsValid == 1;
    saveOrderButton_->setEnabled(results);
    saveChecksButton_->setEnabled(results);
}

// 3 selects the order view, 2 the fastener view, and anything else the sheet view. Moving the
// cursor afterwards clears the selection.
void TMitoitusFRM::CopyBTNClick(int view) {
    QTextEdit* edit = view == 3 ? orderView_ : view == 2 ? fastenerView_ : sheetView_;
    edit->selectAll();
    edit->copy();
    edit->moveCursor(QTextCursor::Start);
}

void TMitoitusFRM::CoveredWidthChange() {
    const double before = document_.Model().CoveredWidth;
    double width = before;
    const QString typed = coveredWidth_->text();
    // width starts as the stored value. A non-zero status means the text was refused: the old
    // value is written back into the field and the refusal names the label, the typed text and the
    // millimetre range.
    if (const int status = ParseField(typed, width, 0.0, ProjectInput::kCoveredWidthMax); status != 0) {
        coveredWidth_->setText(FormatNumber(before, 0));
        ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                         RefusalMessage(document_, document_.Text(443, kCoveredWidthLabel), typed, status,
                                        MillimetreRange(0.0, ProjectInput::kCoveredWidthMax)));
        return;
    }
    width = std::round(width);  // whole millimetres, as the project file keeps it
    // If the value is the same after rounding, no edit is made, so retyping the current width adds
    // no undo step.
    if (width != before) {
        document_.Edit(UndoText(443, kCoveredWidthLabel), [width](KAIKKI_data& m) { m.CoveredWidth = width; }, {});
    }
    // Writes the stored value back so the field shows the rounded width, e.g. "1187.6" becomes
    // "1188", and the list is recounted with it.
    if (pages_->currentIndex() == 1 && views_->currentIndex() == kOrderView) {
        coveredWidth_->setText(FormatNumber(document_.Model().CoveredWidth, 0));
        FillResultView();
    }
}

// The dialog title comes from the button's text, with its accelerator removed and any "..."
// removed and trimmed, so "Save checks..." becomes "Save checks".
void TMitoitusFRM::SaveCsv(int titleText, const QString& start, const std::string& text) {
    const QString title = WithoutAccelerator(document_.Text(443, titleText)).remove(QStringLiteral("...")).trimmed();
    const QString path = mainForm_.Prompts().saveFileName(title, start, document_.Text(443, kCsvFilter));
    // An empty path means the dialog was cancelled: nothing is written and no message is shown.
    if (path.isEmpty()) return;
    std::string error;
    // On failure the user sees the path named with the kNotWritten text; the text in error is not
    // shown.
    if (!WriteFileWhole(path.toStdString(), text, error)) {
        mainForm_.Prompts().message(QMessageBox::Critical, document_.Text(111, 1),
                                    NamingFile(path, document_.Text(443, kNotWritten)));
    }
}

void TMitoitusFRM::SaveOrderListClick() {
    const KAIKKI_data& model = document_.Model();
    // The CSV is built from the report texts in the project's report language, independent of the
    // language the view uses.
    SaveCsv(kSaveOrderList, StartName(document_, "order-list"),
            OrderListCsv(model, kReportTexts, model.ReportLanguage));
}

void TMitoitusFRM::SaveChecksClick() {
    // Built from the model at the moment of the click.
    SaveCsv(kSaveChecks, StartName(document_, "checks"), ChecksCsv(document_.Model(), kReportTexts));
}

}  // namespace kirvos
