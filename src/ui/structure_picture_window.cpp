// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/structure_picture_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "graphics/picture_file.h"
#include "graphics/picture_list.h"
#include "graphics/structure_picture.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

// The window's smallest size (its form's constraint).
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 200;

// The picture as the window shows it: loads in colour, user-interface texts.
void DrawWindowPicture(QPainter& painter, const KAIKKI_data& model, const QRect& target) {
    // The same drawing serves the paint box and both clipboard formats, so a copy matches the
    // window's picture, placed and scaled to the target rectangle.
    PictureOptions options;
    options.left = target.left();
    options.top = target.top();
    options.width = target.width();
    options.height = target.height();
    options.loads = 1;
    options.colour = 1;
    options.textSource = 1;
    DrawStructurePicture(painter, model, options);
}

}  // namespace

// Pairs TKuvaIkkunaFRM with the kStructurePictureWindow code through MakeWindowEntry.
WindowEntry StructurePictureWindowEntry() { return MakeWindowEntry<TKuvaIkkunaFRM>(kStructurePictureWindow); }

StructurePaintBox::StructurePaintBox(const ProjectDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("PaintBox1"));
    setAutoFillBackground(false);
    // paintEvent fills the whole rectangle white before drawing, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The model is read at every paint, so an update() call is enough to show a changed input.
void StructurePaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawWindowPicture(painter, document_.Model(), rect());
}

TKuvaIkkunaFRM::TKuvaIkkunaFRM(ProjectDocument& document, TMainForm& mainForm)
    : QWidget(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TKuvaIkkunaFRM"));
    SetHelpDocument(kHelpStructurePicture);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    copy_ = new QPushButton(top);
    copy_->setObjectName(QStringLiteral("BitBtn3"));
    minimise_ = new QPushButton(top);
    minimise_->setObjectName(QStringLiteral("BitBtn1"));
    // The minimise and help buttons are hidden, but minimise stays connected to BitBtn1Click.
    minimise_->hide();
    help_ = new QPushButton(top);
    help_->setObjectName(QStringLiteral("BitBtn2"));
    help_->hide();
    loadsLabel_ = new QLabel(top);
    loadsLabel_->setObjectName(QStringLiteral("Label1"));
    loadKinds_ = new QComboBox(top);
    loadKinds_->setObjectName(QStringLiteral("ComboBox1"));
    // The load box widens to its longest entry, which can be a wind case added in Refresh.
    loadKinds_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    loadsLabel_->setBuddy(loadKinds_);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(4, 4, 4, 4);
    topLayout->addWidget(copy_);
    topLayout->addWidget(minimise_);
    topLayout->addWidget(help_);
    topLayout->addSpacing(12);
    topLayout->addWidget(loadsLabel_);
    topLayout->addWidget(loadKinds_);
    topLayout->addStretch(1);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);
    auto* left = new QWidget(splitter_);
    left->setObjectName(QStringLiteral("Panel2"));
    // Panel5 holds the view selector with a margin of 5 on each side.
    auto* selector = new QWidget(left);
    selector->setObjectName(QStringLiteral("Panel5"));
    views_ = new QComboBox(selector);
    views_->setObjectName(QStringLiteral("ComboBox2"));
    views_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    views_->setMinimumContentsLength(12);
    auto* selectorLayout = new QHBoxLayout(selector);
    selectorLayout->setContentsMargins(5, 0, 5, 0);
    selectorLayout->addWidget(views_);
    list_ = new QListWidget(left);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setMinimumWidth(120);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(selector);
    leftLayout->addWidget(list_, 1);

    auto* pictureHolder = new QWidget(splitter_);
    pictureHolder->setObjectName(QStringLiteral("Panel3"));
    pictureHolder->setAutoFillBackground(true);
    QPalette white = pictureHolder->palette();
    white.setColor(QPalette::Window, Qt::white);
    pictureHolder->setPalette(white);
    picture_ = new StructurePaintBox(document_, pictureHolder);
    picture_->setMinimumSize(40, 40);
    auto* pictureLayout = new QVBoxLayout(pictureHolder);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(picture_);
    splitter_->addWidget(left);
    splitter_->addWidget(pictureHolder);
    // The list takes a third of the width, the picture the rest, as the window grows or shrinks.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(splitter_, 1);

    connect(copy_, &QPushButton::clicked, this, &TKuvaIkkunaFRM::BitBtn3Click);
    connect(minimise_, &QPushButton::clicked, this, &TKuvaIkkunaFRM::BitBtn1Click);
    connect(loadKinds_, &QComboBox::currentIndexChanged, this, &TKuvaIkkunaFRM::ComboBox1Change);
    connect(views_, &QComboBox::currentIndexChanged, this, &TKuvaIkkunaFRM::ComboBox2Change);
    // The copy key applies only while the focus is in this window or its children, so other
    // windows keep their own copy key.
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    copyKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QShortcut::activated, this, &TKuvaIkkunaFRM::BitBtn3Click);

    // The list shows utilisations and masses only with valid results, and the picture follows every
    // change of the input, whichever windows a change lists for refreshing.
    connect(&document_, &ProjectDocument::resultsChanged, this, &TKuvaIkkunaFRM::FillList);
    // The picture repaints on every input change, even a change whose refresh list leaves out this
    // window.
    connect(&document_, &ProjectDocument::inputChanged, picture_, qOverload<>(&QWidget::update));
}

void TKuvaIkkunaFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(321, 1));
    minimise_->setText(document_.Text(321, 2));
    help_->setText(document_.Text(321, 3));
    copy_->setText(document_.Text(321, 4));
    copy_->setToolTip(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    loadsLabel_->setText(document_.Text(321, 5));
    Refresh();
}

void TKuvaIkkunaFRM::Refresh() {
    const KAIKKI_data& model = document_.Model();
    // Clearing and refilling the boxes changes their current index. refilling_ keeps
    // ComboBox1Change and ComboBox2Change from acting on those changes.
    refilling_ = true;
    // The chosen view survives the refill. It is -1 on the first refresh, so the box then starts
    // at 0.
    const int view = views_->currentIndex();
    views_->clear();
    for (int n = 1; n <= 4; ++n) views_->addItem(document_.Text(322, n));
    views_->setCurrentIndex(view >= 0 && view < views_->count() ? view : 0);

    loadKinds_->clear();
    for (int n = 1; n <= 4; ++n) loadKinds_->addItem(document_.Text(323, n));
    for (int n = 1; n <= model.Loads.WindCaseCount; ++n)
        loadKinds_->addItem(QStringLiteral("%1 %2").arg(document_.Text(323, 5)).arg(n));
    // Entry = kind + 1, so kind -1 is entry 0 and kind 2 is entry 3. A kind whose wind case no
    // longer exists falls back to entry 0, that is, kind -1.
    int entry = model.Loads.PictureLoadKind + 1;
    if (entry < 0 || entry >= loadKinds_->count()) entry = 0;
    loadKinds_->setCurrentIndex(entry);
    refilling_ = false;
    // A fallback is written back only after refilling_ is cleared, and only when it differs from
    // the stored kind.
    if (model.Loads.PictureLoadKind != entry - 1) document_.SetPictureLoadKind(entry - 1);

    // This runs before the list and the picture are built from the model.
    document_.EnsureSheetParts();
    FillList();
    picture_->update();
}

void TKuvaIkkunaFRM::FillList() {
    // The lines come from PictureListLines for the current view. resultsChanged also calls this,
    // so the list follows new results.
    list_->clear();
    for (const std::string& line : PictureListLines(document_.Model(), views_->currentIndex()))
        list_->addItem(QString::fromStdString(line));
}

QMimeData* TKuvaIkkunaFRM::PictureMimeData() const {
    const KAIKKI_data& model = document_.Model();
    auto draw = [&model](QPainter& painter, const QRect& target) { DrawWindowPicture(painter, model, target); };
    auto* mime = new QMimeData;
    // The bitmap uses the paint box's size, logical DPI and device pixel ratio. The SVG uses the
    // same size, so both formats match the window.
    mime->setImageData(PictureImage(picture_->size(), picture_->logicalDpiX(), picture_->devicePixelRatioF(), draw));
    mime->setData(QStringLiteral("image/svg+xml"), PictureSvg(picture_->size(), draw));
    return mime;
}

// The clipboard takes ownership of the mime data made for each copy.
void TKuvaIkkunaFRM::BitBtn3Click() { QGuiApplication::clipboard()->setMimeData(PictureMimeData()); }

void TKuvaIkkunaFRM::BitBtn1Click() {
    // Minimising happens only when the window sits in an MDI sub-window; otherwise the click does
    // nothing.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->showMinimized();
}

void TKuvaIkkunaFRM::ComboBox1Change(int index) {
    if (refilling_ || index < 0) return;
    // Index - 1 maps the entry back to its kind, the inverse of the mapping in Refresh.
    document_.SetPictureLoadKind(index - 1);
    picture_->update();
}

void TKuvaIkkunaFRM::ComboBox2Change(int index) {
    if (refilling_ || index < 0) return;
    FillList();
}

void TKuvaIkkunaFRM::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
    // The split is set only once, on the first show, when the splitter has its width. A width of
    // 600 gives 200 and 400, and later shows keep the user's split.
    if (!splitterPlaced_) {
        const int width = splitter_->width();
        splitter_->setSizes({width / 3, width - width / 3});
        splitterPlaced_ = true;
    }
}

}  // namespace kirvos
