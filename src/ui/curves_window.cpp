// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curves_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <algorithm>

#include "graphics/curves_chart.h"
#include "graphics/picture_file.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 200;
constexpr int kLeftMargin = 8;  // Panel2

}  // namespace

WindowEntry CurvesWindowEntry() { return MakeWindowEntry<TKayratFRM>(kCurvesWindow); }

TKayratFRM::TKayratFRM(ProjectDocument& document, TMainForm& mainForm) : QWidget(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TKayratFRM"));
    SetHelpDocument(kHelpCurves);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    copy_ = new QPushButton(top);
    copy_->setObjectName(QStringLiteral("BitBtn3"));
    quantity_ = new QComboBox(top);
    quantity_->setObjectName(QStringLiteral("ComboBox1"));
    quantity_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    parts_ = new QComboBox(top);
    parts_->setObjectName(QStringLiteral("ComboBox2"));
    parts_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 4);
    topLayout->addWidget(copy_);
    topLayout->addSpacing(12);
    topLayout->addWidget(quantity_);
    topLayout->addWidget(parts_);
    topLayout->addStretch(1);

    auto* margin = new QWidget(this);
    margin->setObjectName(QStringLiteral("Panel2"));
    margin->setFixedWidth(kLeftMargin);
    chart_ = new CurvesChart;
    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("Chart1"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setRubberBand(QChartView::NoRubberBand);
    view_->setFocusPolicy(Qt::NoFocus);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(margin);
    body->addWidget(view_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(body, 1);

    connect(copy_, &QPushButton::clicked, this, &TKayratFRM::BitBtn3Click);
    connect(quantity_, &QComboBox::currentIndexChanged, this, &TKayratFRM::ComboBox1Change);
    connect(parts_, &QComboBox::currentIndexChanged, this, &TKayratFRM::ComboBox2Change);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    copyKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QShortcut::activated, this, &TKayratFRM::BitBtn3Click);
    // The curves are the results: when they are taken over or cleared, the chart follows.
    connect(&document_, &ProjectDocument::resultsChanged, this, &TKayratFRM::Refresh);
}

void TKayratFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(481, 1));
    copy_->setText(document_.Text(481, 2));
    copy_->setToolTip(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    refilling_ = true;
    quantity_->clear();
    for (int n = 3; n <= 5; ++n) quantity_->addItem(document_.Text(481, n));
    quantity_->setCurrentIndex(0);
    refilling_ = false;
    Refresh();
}

void TKayratFRM::FillPartSelector() {
    const PiirtoOsatVektori& parts = document_.Model().SheetParts;
    refilling_ = true;
    const int chosen = parts_->currentIndex();
    parts_->clear();
    parts_->addItem(document_.Text(482, 1), 0);
    for (int i = 0; i < parts.Count(); ++i) {
        const int number = parts.Int(i, PiirtoOsatVektori::kNumber);
        if (number > 0) parts_->addItem(QStringLiteral("%1 %2").arg(document_.Text(482, 2)).arg(number), number);
    }
    parts_->setCurrentIndex(chosen >= 0 && chosen < parts_->count() ? chosen : 0);
    refilling_ = false;
}

void TKayratFRM::Refresh() {
    FillPartSelector();
    DrawCurves(-1, -1);
}

void TKayratFRM::DrawCurves(int quantity, int part) {
    const int textSource = quantity < 0 ? 1 : 2;
    if (quantity < 0) quantity = std::max(quantity_->currentIndex(), 0);
    const int entry = part < 0 ? parts_->currentIndex() : part;
    const int partNumber = entry > 0 && entry < parts_->count() ? parts_->itemData(entry).toInt() : 0;
    chart_->DrawCurves(document_.Model(), quantity, partNumber, textSource);
}

QMimeData* TKayratFRM::ChartMimeData() const {
    auto draw = [this](QPainter& painter, const QRect& target) {
        painter.setRenderHint(QPainter::Antialiasing);
        view_->render(&painter, target, view_->viewport()->rect());
    };
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), PictureSvg(view_->viewport()->size(), draw));
    mime->setImageData(PictureImage(view_->viewport()->size(), view_->logicalDpiX(), view_->devicePixelRatioF(), draw));
    return mime;
}

void TKayratFRM::BitBtn3Click() { QGuiApplication::clipboard()->setMimeData(ChartMimeData()); }

void TKayratFRM::ComboBox1Change(int index) {
    if (refilling_ || index < 0) return;
    parts_->setVisible(index <= 2);
    DrawCurves(-1, -1);
}

void TKayratFRM::ComboBox2Change(int index) {
    if (refilling_ || index < 0) return;
    DrawCurves(-1, -1);
}

void TKayratFRM::showEvent(QShowEvent* event) {
    FillPartSelector();
    QWidget::showEvent(event);
}

}  // namespace kirvos
