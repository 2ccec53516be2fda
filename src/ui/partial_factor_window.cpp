// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/partial_factor_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "project/factor_ranges.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Grid numbers index grids_, memos_ and the tab pages alike, in tab order. ReadValues reports a
// bad value as this number plus one, so that 0 can mean success.
constexpr int kMaterialGrid = 0;
constexpr int kLoadGrid = 1;
constexpr int kCombinationGrid = 2;

// Load grid rows of the two limit states' headings.
constexpr int kUltimateHeadingRow = 0;
// The ultimate heading is row 0, with the four loads in rows 1 to 4. The serviceability heading is
// row 5, with its loads in rows 6 to 9. That makes ten rows, to match the ten row labels FillGrids
// reads.
constexpr int kServiceHeadingRow = 5;

// A grid cell that holds no factor: shown, never edited.
QTableWidgetItem* FixedItem(const QString& text = QString()) {
    // The item is only enabled, so it can't be selected or edited. FillGrids greys every item that
    // lacks the editable flag.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// The table as large as its contents, so every cell is seen without scrolling.
void FitTable(QTableWidget* table) {
    table->resizeColumnsToContents();
    // Every column is at least 72 pixels wide, even when its heading and numbers are narrower.
    for (int c = 0; c < table->columnCount(); ++c) table->setColumnWidth(c, std::max(table->columnWidth(c), 72));
    table->resizeRowsToContents();
    // Scroll bars are always off, so the fixed size must hold the row labels, both frame edges and
    // every column and row. For example, labels of 60, a frame of 1 and columns of 72 and 80 give
    // 60 + 2 + 152 = 214.
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
    table->setFixedSize(width, height);
}

}  // namespace

// The constructor only builds and lays out the widgets; the texts, cells and values come from
// FormShow when the window is shown. factors_ refers to the caller's block and is written only by
// OK.
TVarmuusKerroinFRM::TVarmuusKerroinFRM(ProjectDocument& document, QWidget* parent, int standard, int annex,
                                       PartialFactors& factors)
    : QDialog(parent), document_(document), standard_(standard), annex_(annex), factors_(factors) {
    setObjectName(QStringLiteral("TVarmuusKerroinFRM"));
    SetHelpDocument(kHelpPartialFactors);
    standardLabel_ = new QLabel(this);
    standardLabel_->setObjectName(QStringLiteral("Label1"));
    standardName_ = new QLabel(this);
    standardName_->setObjectName(QStringLiteral("Label2"));
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // There are three pages, each a note above its grid. The tab texts stay empty until FormShow.
    for (int g = 0; g < 3; ++g) {
        auto* page = new QWidget(pages_);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(g + 1));
        memos_[g] = new QLabel(page);
        memos_[g]->setObjectName(QStringLiteral("Memo%1").arg(g + 1));
        memos_[g]->setWordWrap(true);
        memos_[g]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grids_[g] = new QTableWidget(page);
        grids_[g]->setObjectName(QStringLiteral("StringGrid%1").arg(g + 1));
        grids_[g]->setSelectionMode(QAbstractItemView::SingleSelection);
        grids_[g]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grids_[g]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Typing on a cell starts editing it, as a double click or the edit key does.
        grids_[g]->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
        // Tab moves on to the next widget instead of from cell to cell.
        grids_[g]->setTabKeyNavigation(false);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(memos_[g]);
        layout->addWidget(grids_[g], 0, Qt::AlignLeft);
        layout->addStretch(1);
        pages_->addTab(page, QString());
    }
    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;

    auto* top = new QHBoxLayout;
    top->addWidget(standardLabel_);
    top->addWidget(standardName_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons.row);

    connect(ok_, &QPushButton::clicked, this, &TVarmuusKerroinFRM::OkBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TVarmuusKerroinFRM::CancelBTNClick);
    connect(help_, &QPushButton::clicked, this, &TVarmuusKerroinFRM::OhjeBTNClick);
}

// FormShow runs on every show, before the base handler. The grids are therefore rebuilt from the
// factor block each time, and edits left from an earlier showing are dropped.
void TVarmuusKerroinFRM::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    pages_->setCurrentIndex(0);
    grids_[kMaterialGrid]->setFocus();
}

// Lists every editable cell with its factor number, which PartialFactorIndex finds from the member
// of work_ passed by address; only the addresses of work_ are used here. The push order is the
// order ReadValues checks in, so it decides which bad value is reported first.
void TVarmuusKerroinFRM::BuildCells() {
    cells_.clear();
    auto add = [this](int grid, int row, int column, const double& member) {
        cells_.push_back({grid, row, column, PartialFactorIndex(work_, &member)});
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) add(kMaterialGrid, r, c, work_.FactorGrid[r][c]);
    }
    // Row 3 of the material grid holds one factor, in column 2; its other cells stay fixed.
    add(kMaterialGrid, 3, 2, work_.SingleFactor1);

    // Loads column pair by column pair, each load's ultimate row then its serviceability row.
    const double* loads[4] = {work_.PermanentFactors, work_.SnowFactors, work_.ImposedFactors, work_.WindFactors};
    for (int pair = 0; pair < 2; ++pair) {
        for (int k = 0; k < 4; ++k) {
            add(kLoadGrid, kUltimateHeadingRow + 1 + k, pair, loads[k][pair]);
            if (standard_ == 0) add(kLoadGrid, kUltimateHeadingRow + 1 + k, 2 + pair, loads[k][2 + pair]);
            add(kLoadGrid, kServiceHeadingRow + 1 + k, pair, loads[k][4 + pair]);
        }
    }

    // Combination factors are read column by column. Standard 0 has snow, wind and imposed in rows
    // 0 to 2. Other standards leave row 2 as a label only and use rows 3 to 10 for categories A to
    // H, which are ImposedPsi rows 0 to 7.
    for (int c = 0; c < 3; ++c) {
        add(kCombinationGrid, 0, c, work_.SnowPsi[c]);
        add(kCombinationGrid, 1, c, work_.WindPsi[c]);
        if (standard_ == 0) {
            add(kCombinationGrid, 2, c, work_.ImposedPsi[0][c]);
        } else {
            for (int category = 0; category < 8; ++category) add(kCombinationGrid, 3 + category, c, work_.ImposedPsi[category][c]);
        }
    }
}

// Texts come from groups 621 to 627. The standard's name is looked up by standard_ + 1. For any
// standard but 0, the annex name is joined to it with a comma when that name is found.
void TVarmuusKerroinFRM::FormShow() {
    setWindowTitle(document_.Text(621, 1));
    standardLabel_->setText(document_.Text(621, 2));
    const NormiVektori& standards = document_.Model().Standards;
    std::string name;
    standards.StandardName(standard_ + 1, name);
    QString shown = FromUtf8(name.c_str());
    if (standard_ != 0) {
        std::string annex;
        if (standards.AnnexName(standard_, annex_ + 1, annex)) shown += QStringLiteral(", ") + FromUtf8(annex.c_str());
    }
    standardName_->setText(shown);
    for (int g = 0; g < 3; ++g) pages_->setTabText(g, document_.Text(621, 3 + g));
    ok_->setText(document_.Text(621, 6));
    cancel_->setText(document_.Text(621, 7));
    help_->setText(document_.Text(621, 8));

    QStringList notes;
    for (int n = 1; n <= 4; ++n) notes << document_.Text(622, n);
    memos_[kMaterialGrid]->setText(notes.join(QLatin1Char('\n')));
    // The loads note gets a second line only under standard 0.
    memos_[kLoadGrid]->setText(standard_ == 0 ? document_.Text(624, 1) + QLatin1Char('\n') + document_.Text(624, 2)
                                              : document_.Text(624, 1));
    notes.clear();
    for (int n = 1; n <= 3; ++n) notes << document_.Text(626, n);
    memos_[kCombinationGrid]->setText(notes.join(QLatin1Char('\n')));

    // BuildCells must come first, because FillGrids places its editable items at the cells it
    // lists.
    BuildCells();
    FillGrids();
}

// The label lists set each grid's size. Materials are 4 by 4; loads are 10 rows by 4 columns under
// standard 0 and by 2 otherwise; combination factors are 3 by 3 under standard 0 and 11 by 3
// otherwise. Every cell first gets a fixed item, and then the cells in cells_ are replaced by
// editable ones.
void TVarmuusKerroinFRM::FillGrids() {
    QStringList rows[3];
    QStringList columns[3];
    for (int n = 1; n <= 4; ++n) rows[kMaterialGrid] << document_.Text(623, n);
    for (int n = 5; n <= 8; ++n) columns[kMaterialGrid] << document_.Text(623, n);
    for (int n = 1; n <= 10; ++n) rows[kLoadGrid] << document_.Text(625, n);
    if (standard_ == 0) {
        for (int n = 13; n <= 16; ++n) columns[kLoadGrid] << document_.Text(625, n);
    } else {
        for (int n = 11; n <= 12; ++n) columns[kLoadGrid] << document_.Text(625, n);
    }
    rows[kCombinationGrid] << document_.Text(627, 1) << document_.Text(627, 2)
                           << document_.Text(627, standard_ == 0 ? 3 : 4);
    if (standard_ != 0) {
        const QString category = document_.Text(627, 5);
        // Eight labels, A to H, go with ImposedPsi rows 0 to 7 in BuildCells. The trailing colon
        // is cut off again when ReadValues names a bad factor.
        for (char letter = 'A'; letter <= 'H'; ++letter)
            rows[kCombinationGrid] << category + QLatin1Char(' ') + QLatin1Char(letter) + QLatin1Char(':');
    }
    for (int n = 6; n <= 8; ++n) columns[kCombinationGrid] << document_.Text(627, n);

    for (int g = 0; g < 3; ++g) {
        QTableWidget* grid = grids_[g];
        // clear drops the items and header labels of an earlier showing before the grid is
        // resized.
        grid->clear();
        grid->setRowCount(static_cast<int>(rows[g].size()));
        grid->setColumnCount(static_cast<int>(columns[g].size()));
        grid->setVerticalHeaderLabels(rows[g]);
        grid->setHorizontalHeaderLabels(columns[g]);
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) grid->setItem(r, c, FixedItem());
        }
    }
    // The limit states' heading rows of the load grid read as headings.
    for (int row : {kUltimateHeadingRow, kServiceHeadingRow}) {
        // The header items exist because setVerticalHeaderLabels made one per row.
        if (QTableWidgetItem* header = grids_[kLoadGrid]->verticalHeaderItem(row)) {
            QFont font = header->font();
            font.setBold(true);
            header->setFont(font);
        }
    }
    for (const Cell& cell : cells_) {
        // Values are shown from the caller's block with two decimals; work_ is not filled until
        // ReadValues runs.
        auto* item = new QTableWidgetItem(FormatNumber(factors_.Factor(cell.factor), 2));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        grids_[cell.grid]->setItem(cell.row, cell.column, item);
    }
    for (QTableWidget* grid : grids_) {
        // The cells that hold no factor are greyed, so the ones to fill in stand out.
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                QTableWidgetItem* item = grid->item(r, c);
                // Every cell got an item in the loop above, so item is never null here.
                if (!(item->flags() & Qt::ItemIsEditable)) item->setBackground(palette().window());
            }
        }
        // The table is fitted after the items are set, so the widths include the shown numbers.
        FitTable(grid);
    }
    // Each grid starts on its first factor.
    for (int g = 0; g < 3; ++g) {
        // A grid's first factor is its first entry in cells_; for the load grid that is row 1,
        // column 0.
        const auto first = std::find_if(cells_.begin(), cells_.end(), [g](const Cell& c) { return c.grid == g; });
        if (first != cells_.end()) grids_[g]->setCurrentCell(first->row, first->column);
    }
}

// Starts from a default-made block, so any factor that is not shown takes the defaults of
// PartialFactors. SingleFactor2 is carried over from the caller's block, since no cell shows it.
// Cells are parsed in cells_ order, and the first refusal ends the reading, leaving work_ partly
// filled.
int TVarmuusKerroinFRM::ReadValues() {
    work_ = PartialFactors{};
    work_.SingleFactor2 = factors_.SingleFactor2;
    for (const Cell& cell : cells_) {
        QTableWidget* grid = grids_[cell.grid];
        const QTableWidgetItem* item = grid->item(cell.row, cell.column);
        const FactorRange range = PartialFactorRange(cell.factor);
        double value = 0.0;
        const QString typed = item != nullptr ? item->text() : QString();
        // ParseField gives 0 for a number within the range. Any other status goes to
        // RefusalMessage, which words the refusal.
        if (const int status = ParseField(typed, value, range.min, range.max); status != 0) {
            // The factor is named by its row and column: "Fasteners, γM2 = 0,05 (allowed 0.10 - 10.00)".
            QString row = grid->verticalHeaderItem(cell.row)->text().trimmed();
            if (row.endsWith(QLatin1Char(':'))) row.chop(1);
            const QTableWidgetItem* column = grid->horizontalHeaderItem(cell.column);
            const QString name = column != nullptr ? row + QStringLiteral(", ") + column->text().trimmed() : row;
            ShowInputMessage(this, QMessageBox::Question, document_.Text(111, 1),
                             RefusalMessage(document_, name, typed, status, NumberRange(range.min, range.max, 2)));
            // The refused cell's page is brought up and its editor opened on the typed text, so
            // the user can correct it at once.
            pages_->setCurrentIndex(cell.grid);
            grid->setFocus();
            grid->setCurrentCell(cell.row, cell.column);
            grid->editItem(grid->item(cell.row, cell.column));
            // Grid numbers start at 1 here, so that 0 stays free for success.
            return cell.grid + 1;
        }
        work_.Factor(cell.factor) = value;
    }
    // Standard 0 has one row of imposed-load combination factors for every category: the
    // calculation picks the row of the project's category, so every row carries the one shown.
    if (standard_ == 0) {
        // ImposedPsi has ten rows of three values. Row 0, the one shown, is copied over rows 1 to
        // 9.
        for (int category = 1; category < 10; ++category) std::copy_n(work_.ImposedPsi[0], 3, work_.ImposedPsi[category]);
    }
    return 0;
}

// The whole work block replaces the caller's block, but only when every cell was good. A refusal
// keeps the window open and leaves the block unchanged.
void TVarmuusKerroinFRM::OkBTNClick() {
    if (ReadValues() != 0) return;
    factors_ = work_;
    accept();
}

void TVarmuusKerroinFRM::CancelBTNClick() { reject(); }

// Opens the help document set by the constructor.
void TVarmuusKerroinFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

}  // namespace kirvos
