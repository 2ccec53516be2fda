// SPDX-License-Identifier: GPL-3.0-or-later
// The project data window's controls, texts and information grids, and its buttons other than OK.

#include "ui/project_data_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/input_dialog_support.h"
#include "ui/main_form.h"
#include "ui/partial_factor_window.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

// Registers the window as a modal one (child code 0) opened by the Input, Project data command;
// ProgramWindows calls this at the window's place in the start-up list.
WindowEntry ProjectDataWindowEntry() { return MakeWindowEntry<TPaatiedotFRM>(0, {MainCommand::ProjectData}); }

namespace {


// A grid of named rows with one value each. Enter moves to the next row (after the last, to the
// first) and opens it for editing, whether a row was being edited or not.
class InformationGrid : public QTableWidget {
public:
    // One column of values whose row names are the vertical header labels that ApplyLanguage sets;
    // the horizontal header is hidden and its only section stretches to the grid's width.
    InformationGrid(int rows, QWidget* parent) : QTableWidget(rows, 1, parent) {
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        // Rows keep their height and the vertical scroll bar is off, so the grid shows every row
        // only because sizeHint below sums their heights.
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // AnyKeyPressed lets typing into the current row start its editor without a double-click.
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Tab leaves the grid for the next control instead of moving between cells, so the tab
        // order set in BuildInformationPage holds.
        setTabKeyNavigation(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Tall enough for every row.
    QSize sizeHint() const override {
        // The frame on both sides plus each row's height, with no header height since the
        // horizontal header is hidden: a frame of 1 and six rows of 24 give 2 + 144 = 146.
        int height = 2 * frameWidth();
        for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
        return {QTableWidget::sizeHint().width(), height};
    }
    // A width floor of 200 with the full height, so a layout cannot squeeze rows out of view.
    QSize minimumSizeHint() const override { return {200, sizeHint().height()}; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Only when no editor is open; while editing, Enter goes to the editor and its closing
        // reaches closeEditor below, so each Enter moves one row either way.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
            EditNextRow();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
    // Enter in a row's editor closes it with SubmitModelCache.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        // Other hints, such as Escape reverting the editor, close it without moving to the next
        // row.
        if (hint == QAbstractItemDelegate::SubmitModelCache) EditNextRow();
    }

private:
    void EditNextRow() {
        if (rowCount() == 0) return;
        // Wraps from the last row to the first: with six rows and row 5 current, (5 + 1) % 6 gives
        // 0; with no current row (-1, as after FillGrid) it starts at row 0.
        const int row = (currentRow() + 1) % rowCount();
        setCurrentCell(row, 0);
        editItem(item(row, 0));
    }
};

// An editable list of numbers (typed or picked).
QComboBox* NumberBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // NoInsert keeps typed text as edit text only, so it never joins the picks; Apply reads
    // currentText either way.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setMinimumWidth(110);
    return box;
}

QComboBox* ListBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The box widens to its longest entry, which changes as Refill replaces the entries with the
    // language's and the standards' names.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel* Label(QWidget* parent, const char* name, QWidget* buddy) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The buddy lets the label's accelerator move focus to its field; Refuse strips that
    // accelerator when it names the field in a message.
    label->setBuddy(buddy);
    return label;
}

QStringList Steps(double first, double last, double step, int decimals) {
    QStringList items;
    // The half-step slack keeps the last value despite rounding in the running sum: Steps(0.0,
    // 5.0, 0.5, 1) gives eleven entries 0.0 to 5.0, Steps(100, 500, 50, 0) nine entries 100 to
    // 500.
    for (double v = first; v <= last + step / 2; v += step) items << FormatNumber(v, decimals);
    return items;
}

}  // namespace

// Every control is built before ApplyLanguage writes the captions, which needs all the pointers
// set; values are filled only when the window is shown.
TPaatiedotFRM::TPaatiedotFRM(ProjectDocument& document, TMainForm& mainForm) : QDialog(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TPaatiedotFRM"));
    SetHelpDocument(kHelpProjectData);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    auto* basis = new QWidget(pages_);
    basis->setObjectName(QStringLiteral("TabSheet1"));
    auto* information = new QWidget(pages_);
    information->setObjectName(QStringLiteral("TabSheet2"));
    BuildDesignBasisPage(basis);
    BuildInformationPage(information);
    pages_->addTab(basis, QString());
    pages_->addTab(information, QString());

    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;
    auto* layout = new QVBoxLayout(this);
    setMinimumWidth(640);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons.row);

    // OK runs Apply and commits the working copy; Cancel rejects, leaving the project untouched.
    connect(ok_, &QPushButton::clicked, this, &TPaatiedotFRM::OkBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TPaatiedotFRM::CancelBTNClick);
    connect(help_, &QPushButton::clicked, this, &TPaatiedotFRM::OhjeBTNClick);
    // The window is not yet visible here, so ApplyLanguage skips its Refill.
    ApplyLanguage();
}

void TPaatiedotFRM::BuildDesignBasisPage(QWidget* page) {
    standard_ = ListBox(page, "StandardCB");
    standardLabel_ = Label(page, "StandardLBL", standard_);
    annex_ = ListBox(page, "AnnexCB");
    annexLabel_ = Label(page, "AnnexLBL", annex_);
    type_ = ListBox(page, "StructureTypeCB");
    typeLabel_ = Label(page, "StructureTypeLBL", type_);
    class_ = ListBox(page, "StructureClassCB");
    classLabel_ = Label(page, "StructureClassLBL", class_);
    limitMode_ = ListBox(page, "DeflectionLimitCB");
    limitModeLabel_ = Label(page, "DeflectionLimitLBL", limitMode_);
    // Picks from L/100 to L/500; Apply accepts any divisor from 50 to 1000.
    ownLimit_ = NumberBox(page, "OwnLimitCB", Steps(100, 500, 50, 0));
    limitLabel_ = Label(page, "LimitLBL", ownLimit_);
    limitLabel_->setWordWrap(true);
    // Entries with a bracketed ratio are read by Apply from the text before the bracket only.
    slope_ = NumberBox(page, "SlopeCB",
                       {"0", "5", "8.1 (1:7)", "9.5 (1:6)", "10", "11.3 (1:5)", "14.0 (1:4)", "15", "18.4 (1:3)", "20",
                        "25", "26.6 (1:2)", "30", "35", "40", "45 (1:1)", "50", "55", "60"});
    slopeLabel_ = Label(page, "SlopeLBL", slope_);
    threshold_ = NumberBox(page, "CantileverThresholdCB", Steps(0.0, 5.0, 0.5, 1));
    thresholdLabel_ = Label(page, "CantileverThresholdLBL", threshold_);
    cantileverLimit_ = NumberBox(page, "CantileverLimitCB", Steps(100, 500, 50, 0));
    cantileverLimitLabel_ = Label(page, "CantileverLimitLBL", cantileverLimit_);
    diaphragm_ = new QCheckBox(page);
    diaphragm_->setObjectName(QStringLiteral("DiaphragmCHB"));
    snowFactor_ = new QCheckBox(page);
    snowFactor_->setObjectName(QStringLiteral("SnowFactorCHB"));
    factors_ = new QPushButton(page);
    factors_->setObjectName(QStringLiteral("FactorsBTN"));

    // Column 1 stretches so the fields take the spare width while the labels keep column 0.
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    auto addRow = [&](QLabel* label, QWidget* field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow(standardLabel_, standard_);
    addRow(annexLabel_, annex_);
    addRow(typeLabel_, type_);
    addRow(classLabel_, class_);
    addRow(limitModeLabel_, limitMode_);
    // The limit itself under its mode: the standard's rule as text, or "= L/" and the own divisor.
    auto* limit = new QHBoxLayout;
    limit->addWidget(limitLabel_, 1);
    limit->addWidget(ownLimit_);
    // The limit row has nothing in column 0: limitLabel_ sits beside the divisor field in column
    // 1, and Refill hides the field unless the own limit mode is chosen.
    grid->addLayout(limit, row++, 1);
    addRow(slopeLabel_, slope_);
    addRow(thresholdLabel_, threshold_);
    addRow(cantileverLimitLabel_, cantileverLimit_);
    // An 8-pixel gap before the check boxes and the factors button, which span both columns.
    grid->setRowMinimumHeight(row++, 8);
    grid->addWidget(diaphragm_, row++, 0, 1, 2);
    grid->addWidget(snowFactor_, row++, 0, 1, 2);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(factors_);
    factorRow->addStretch(1);
    grid->addLayout(factorRow, row++, 0, 1, 2);
    // The stretch row after the last control keeps all rows at the top of the page.
    grid->setRowStretch(row, 1);

    // Standard and annex go through StandardOrAnnexChange, which reselects the partial factors;
    // the other lists only Refill, and both handlers return at once while Refill sets busy_.
    connect(standard_, &QComboBox::currentIndexChanged, this, &TPaatiedotFRM::StandardOrAnnexChange);
    connect(annex_, &QComboBox::currentIndexChanged, this, &TPaatiedotFRM::StandardOrAnnexChange);
    connect(type_, &QComboBox::currentIndexChanged, this, &TPaatiedotFRM::ListChange);
    connect(class_, &QComboBox::currentIndexChanged, this, &TPaatiedotFRM::ListChange);
    connect(limitMode_, &QComboBox::currentIndexChanged, this, &TPaatiedotFRM::ListChange);
    connect(factors_, &QPushButton::clicked, this, &TPaatiedotFRM::FactorsBTNClick);
}

void TPaatiedotFRM::BuildInformationPage(QWidget* page) {
    designer_ = new InformationGrid(kDesignerRows, page);
    designer_->setObjectName(QStringLiteral("ValueListEditor1"));
    project_ = new InformationGrid(kProjectRows, page);
    project_->setObjectName(QStringLiteral("ValueListEditor2"));
    defaults_ = new QPushButton(page);
    defaults_->setObjectName(QStringLiteral("DefaultsBTN"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(designer_);
    auto* defaultsRow = new QHBoxLayout;
    defaultsRow->addStretch(1);
    defaultsRow->addWidget(defaults_);
    layout->addLayout(defaultsRow);
    layout->addSpacing(8);
    layout->addWidget(project_);
    layout->addStretch(1);
    // The defaults button stores the rows above it, so it comes next from them.
    setTabOrder(designer_, defaults_);
    setTabOrder(defaults_, project_);
    connect(defaults_, &QPushButton::clicked, this, &TPaatiedotFRM::DefaultsBTNClick);
}

void TPaatiedotFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(401, 1));
    pages_->setTabText(0, document_.Text(401, 2));
    pages_->setTabText(1, document_.Text(401, 3));
    ok_->setText(document_.Text(401, 4));
    cancel_->setText(document_.Text(401, 5));
    help_->setText(document_.Text(401, 6));
    defaults_->setText(document_.Text(401, 7));
    defaults_->setToolTip(document_.Text(402, 12));
    QStringList rows;
    for (int n = 8; n < 8 + kDesignerRows; ++n) rows << document_.Text(401, n);
    designer_->setVerticalHeaderLabels(rows);
    rows.clear();
    for (int n = 14; n < 14 + kProjectRows; ++n) rows << document_.Text(401, n);
    project_->setVerticalHeaderLabels(rows);
    // Both grids' names in one column width, so the values line up.
    const int names = std::max(designer_->verticalHeader()->sizeHint().width(), project_->verticalHeader()->sizeHint().width());
    designer_->verticalHeader()->setFixedWidth(names);
    project_->verticalHeader()->setFixedWidth(names);

    // The order of this array matches texts 1 to 8 of group 402; reordering it puts the wrong
    // caption on a field.
    QLabel* labels[] = {standardLabel_, annexLabel_,    typeLabel_,           classLabel_,
                        limitModeLabel_, slopeLabel_,   thresholdLabel_,      cantileverLimitLabel_};
    for (int n = 1; n <= 8; ++n) labels[n - 1]->setText(document_.Text(402, n));
    diaphragm_->setText(document_.Text(402, 9));
    snowFactor_->setText(document_.Text(402, 10));
    factors_->setText(document_.Text(402, 11));
    // The lists' entries and the limit text follow the language too.
    if (isVisible()) Refill(false);
}

void TPaatiedotFRM::showEvent(QShowEvent* event) {
    // FormShow runs before the base show, so the controls hold the project's values before the
    // dialog appears.
    FormShow();
    QDialog::showEvent(event);
    standard_->setFocus();
}

void TPaatiedotFRM::FormShow() {
    // The window works on a snapshot; nothing reaches the project until OkBTNClick commits input_.
    input_ = document_.Snapshot();
    standards_ = document_.Model().Standards;
    // The last accepted standard and annex, to which StandardOrAnnexChange returns the lists when
    // the chosen standard's factors are refused.
    factorsStandard_ = input_.StandardIndex;
    factorsAnnex_ = input_.AnnexIndex;
    ApplyLanguage();
    FillGrid(designer_, 11);
    FillGrid(project_, 12);
    pages_->setCurrentIndex(0);
    // The snow factor box is cleared at each opening, so Apply recomputes the shape factor only
    // when it is ticked again.
    snowFactor_->setChecked(false);
    Refill(true);
}

void TPaatiedotFRM::FillGrid(QTableWidget* grid, int group) {
    const CSVTiedosto& information = input_.UserData;
    for (int r = 0; r < grid->rowCount(); ++r) {
        // Stored lines are numbered from 1; rows past the stored lines get empty text, and every
        // row gets a fresh item, so GridLines finds an item in each.
        const QString text = r < information.LineCount(group) ? FromUtf8(information.Line(group, r + 1)) : QString();
        grid->setItem(r, 0, new QTableWidgetItem(text));
    }
    // With no current cell the first Enter opens row 0.
    grid->setCurrentItem(nullptr);
}

std::vector<std::string> TPaatiedotFRM::GridLines(const QTableWidget* grid) const {
    std::vector<std::string> lines;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, 0);
        const QString text = item != nullptr ? item->text() : QString();
        // An empty row is written as one space, so the result always has one line per row; the
        // text goes out as UTF-8, which FillGrid reads back with FromUtf8.
        lines.push_back(text.isEmpty() ? std::string(" ") : text.toStdString());
    }
    return lines;
}

void TPaatiedotFRM::CancelBTNClick() { reject(); }

// The document set in the constructor, kHelpProjectData.
void TPaatiedotFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

void TPaatiedotFRM::FactorsBTNClick() {
    // The factor window edits the working copy's factors of the standard and annex chosen here; they
    // reach the project with the rest of the window on OK.
    TVarmuusKerroinFRM window(document_, this, standard_->currentIndex(), annex_->currentIndex(), input_.Standards);
    window.exec();
}

void TPaatiedotFRM::DefaultsBTNClick() {
    designer_->setFocus();  // an open cell editor hands its text over first
    // Stores the designer rows as the user's defaults; only a nonzero result shows a message (text
    // 22 of group 401), and success is silent.
    if (document_.Model().SaveUserDefaults(GridLines(designer_)) != 0) {
        ShowInputMessage(this, QMessageBox::Information, document_.Text(111, 1), document_.Text(401, 22));
    }
}

}  // namespace kirvos
