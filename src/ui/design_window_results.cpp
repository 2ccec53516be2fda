// The design window's results page: the sheet and fastener results as the report's design and
// fastener sections write them, in the user-interface language and the window's colours.

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "graphics/rich_text_document.h"
#include "project/project_model.h"
#include "report/report_sections.h"
#include "ui/design_window.h"
#include "ui/project_document.h"

namespace kirvos {

void TMitoitusFRM::BuildResultsPage(QWidget* page) {
    layoutLabel_ = new QLabel(page);
    layoutLabel_->setObjectName(QStringLiteral("Label6"));
    layout_ = new QComboBox(page);
    layout_->setObjectName(QStringLiteral("ComboBox3"));
    layout_->setMinimumWidth(200);
    layoutLabel_->setBuddy(layout_);
    auto* top = new QHBoxLayout;
    top->addWidget(layoutLabel_);
    top->addWidget(layout_);
    top->addStretch(1);

    views_ = new QTabWidget(page);
    views_->setObjectName(QStringLiteral("PageControl2"));
    QTextEdit** views[2] = {&sheetView_, &fastenerView_};
    for (int v = 0; v < 2; ++v) {
        auto* sheet = new QWidget(views_);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(v + 3));
        auto* view = new QTextEdit(sheet);
        view->setObjectName(QStringLiteral("RichEdit%1").arg(v + 1));
        view->setReadOnly(true);
        view->setLineWrapMode(QTextEdit::NoWrap);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        *views[v] = view;
        auto* copy = new QPushButton(sheet);
        copy->setObjectName(QStringLiteral("CopyBTN%1").arg(v + 1));
        copyButtons_[v] = copy;
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(copy);
        auto* layout = new QVBoxLayout(sheet);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        views_->addTab(sheet, QString());
    }

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(views_, 1);
}

void TMitoitusFRM::PageControl1Change(int page) {
    if (page == 1) FillResultView();
}

void TMitoitusFRM::ResultViewChange() {
    if (!filling_ && pages_->currentIndex() == 1) FillResultView();
}

void TMitoitusFRM::FillResultView() {
    const KAIKKI_data& model = document_.Model();
    const bool fasteners = views_->currentIndex() == 1;
    ReportOptions options;
    options.Layout = layout_->currentIndex() == 1 ? 1 : 0;
    options.ColourMode = 1;
    options.LanguageNumber = model.UiLanguage;
    options.TextSource = 1;
    options.ShowSupportFasteners = 1;
    options.ShowJointFasteners = 1;
    options.ShowLapFasteners = 1;
    RichTextTarget section;
    if (fasteners) {
        WriteFasteners(&model, &section, options);
    } else {
        WriteDesign(&model, &section, options);
    }
    QTextEdit* view = fasteners ? fastenerView_ : sheetView_;
    FillTextDocument(section, *view->document());
    view->moveCursor(QTextCursor::Start);
}

void TMitoitusFRM::CopyBTNClick(int view) {
    QTextEdit* edit = view == 2 ? fastenerView_ : sheetView_;
    edit->selectAll();
    edit->copy();
    edit->moveCursor(QTextCursor::Start);
}

}  // namespace kirvos
