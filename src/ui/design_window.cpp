// SPDX-License-Identifier: GPL-3.0-or-later
// The design window: construction, texts, opening, the perforation choice, the product list and
// panel, and the design run.

#include "ui/design_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

#include "design/plausibility.h"
#include "project/data_file_checks.h"
#include "project/data_path.h"
#include "project/project_model.h"
#include "report/plausibility_text.h"
#include "ui/calculation_window.h"
#include "ui/input_dialog_support.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// The product picture's room on screen: the catalogue's pictures are 320 x 120.
constexpr QSize kPictureSize(240, 90);

// Windows that show the sheet parts: the commands of this window refresh them when undone.
const RefreshCodes kSheetPartWindows = {kStructurePictureWindow, kCurvesWindow};

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

WindowEntry DesignWindowEntry() {
    return MakeWindowEntry<TMitoitusFRM>(0, {MainCommand::Design, MainCommand::Utilisations});
}

TMitoitusFRM::TMitoitusFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TMitoitusFRM"));
    SetHelpDocument(kHelpDesign);
    setMinimumSize(750, 500);
    resize(1240, 660);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    auto* designPage = new QWidget(pages_);
    designPage->setObjectName(QStringLiteral("TabSheet1"));
    auto* resultsPage = new QWidget(pages_);
    resultsPage->setObjectName(QStringLiteral("TabSheet2"));
    BuildDesignPage(designPage);
    BuildResultsPage(resultsPage);
    pages_->addTab(designPage, QString());
    pages_->addTab(resultsPage, QString());

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("SuljeBTN"));
    helpButton_ = new QPushButton(this);
    helpButton_->setObjectName(QStringLiteral("OhjeBTN"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    buttons->addWidget(helpButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // Enter runs nothing by itself: in the grid it opens the choice of the column.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    setTabOrder(plainRadio_, perforatedRadio_);
    setTabOrder(perforatedRadio_, products_);
    setTabOrder(products_, infoButton_);
    setTabOrder(infoButton_, grid_);
    setTabOrder(grid_, thickness_);
    setTabOrder(thickness_, layers_);
    setTabOrder(layers_, designButton_);
    setTabOrder(designButton_, closeButton_);
    setTabOrder(closeButton_, helpButton_);

    connect(plainRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButtonClick(0);
    });
    connect(perforatedRadio_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButtonClick(1);
    });
    connect(products_, &QListWidget::currentRowChanged, this, &TMitoitusFRM::ListBox1Click);
    // activated: a pick counts even when it repeats the entry shown, for other rows.
    connect(thickness_, &QComboBox::activated, this, &TMitoitusFRM::ComboBox1Change);
    connect(layers_, &QComboBox::activated, this, &TMitoitusFRM::ComboBox2Change);
    connect(designButton_, &QPushButton::clicked, this, &TMitoitusFRM::MitoitaBTNClick);
    connect(compareButton_, &QPushButton::clicked, this, &TMitoitusFRM::CompareProductsClick);
    connect(infoButton_, &QPushButton::clicked, this, &TMitoitusFRM::InfoBTNClick);
    connect(pages_, &QTabWidget::currentChanged, this, &TMitoitusFRM::PageControl1Change);
    connect(views_, &QTabWidget::currentChanged, this, &TMitoitusFRM::ResultViewChange);
    connect(layout_, &QComboBox::currentIndexChanged, this, &TMitoitusFRM::ResultViewChange);
    connect(copyButtons_[0], &QPushButton::clicked, this, [this] { CopyBTNClick(1); });
    connect(copyButtons_[1], &QPushButton::clicked, this, [this] { CopyBTNClick(2); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton_, &QPushButton::clicked, this, &TMitoitusFRM::OhjeBTNClick);
    ApplyLanguage();
}

void TMitoitusFRM::BuildDesignPage(QWidget* page) {
    // Left: the product. Right: the sheet parts and the verdict.
    plainRadio_ = new QRadioButton(page);
    plainRadio_->setObjectName(QStringLiteral("RadioButton1"));
    perforatedRadio_ = new QRadioButton(page);
    perforatedRadio_->setObjectName(QStringLiteral("RadioButton2"));
    productsLabel_ = MakeLabel(page, "Label1");
    products_ = new QListWidget(page);
    products_->setObjectName(QStringLiteral("ListBox1"));
    productsLabel_->setBuddy(products_);
    picture_ = MakeLabel(page, "Image1");
    picture_->setFixedSize(kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    infoButton_ = new QPushButton(page);
    infoButton_->setObjectName(QStringLiteral("InfoBTN"));
    description_ = MakeLabel(page, "Memo1");
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* left = new QVBoxLayout;
    left->addWidget(plainRadio_);
    left->addWidget(perforatedRadio_);
    left->addSpacing(6);
    left->addWidget(productsLabel_);
    left->addWidget(products_, 1);
    left->addWidget(picture_);
    left->addWidget(infoButton_, 0, Qt::AlignLeft);
    left->addWidget(description_);
    auto* leftHolder = new QWidget(page);
    leftHolder->setLayout(left);
    leftHolder->setFixedWidth(kPictureSize.width() + 44);
    left->setContentsMargins(0, 0, 0, 0);

    legend_ = MakeLabel(page, "Label4");
    legend_->setWordWrap(true);
    grid_ = new QTableWidget(page);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setColumnCount(kColumnCount);
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAlternatingRowColors(true);
    grid_->setWordWrap(false);
    // The governing check takes the room the numbers leave.
    grid_->horizontalHeader()->setSectionResizeMode(kCheckColumn, QHeaderView::Stretch);
    grid_->installEventFilter(this);

    thicknessLabel_ = MakeLabel(page, "Label2");
    thickness_ = new QComboBox(page);
    thickness_->setObjectName(QStringLiteral("ComboBox1"));
    thickness_->setMinimumWidth(180);
    thicknessLabel_->setBuddy(thickness_);
    layersLabel_ = MakeLabel(page, "Label3");
    layers_ = new QComboBox(page);
    layers_->setObjectName(QStringLiteral("ComboBox2"));
    layers_->setMinimumWidth(200);
    layersLabel_->setBuddy(layers_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(thicknessLabel_);
    choices->addWidget(thickness_);
    choices->addSpacing(16);
    choices->addWidget(layersLabel_);
    choices->addWidget(layers_);
    choices->addStretch(1);

    weightCaption_ = MakeLabel(page, "WeightCaption");
    weight_ = MakeLabel(page, "WeightLabel");
    sheetUseCaption_ = MakeLabel(page, "SheetUseCaption");
    sheetUseIcon_ = MakeLabel(page, "SheetUseImage");
    sheetUse_ = MakeLabel(page, "SheetUseLabel");
    fastenerUseCaption_ = MakeLabel(page, "FastenerUseCaption");
    fastenerUseIcon_ = MakeLabel(page, "FastenerUseImage");
    fastenerUse_ = MakeLabel(page, "FastenerUseLabel");
    QFont strong = sheetUse_->font();
    strong.setBold(true);
    for (QLabel* value : {weight_, sheetUse_, fastenerUse_}) {
        value->setFont(strong);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    designButton_ = new QPushButton(page);
    designButton_->setObjectName(QStringLiteral("MitoitaBTN"));
    designButton_->setIcon(QIcon(QStringLiteral(":/icons/design.svg")));
    designButton_->setIconSize(QSize(24, 24));
    designButton_->setMinimumSize(140, 40);

    auto* verdict = new QGridLayout;
    verdict->addWidget(weightCaption_, 0, 0);
    verdict->addWidget(weight_, 0, 2);
    verdict->addWidget(sheetUseCaption_, 1, 0);
    verdict->addWidget(sheetUseIcon_, 1, 1);
    verdict->addWidget(sheetUse_, 1, 2);
    verdict->addWidget(fastenerUseCaption_, 2, 0);
    verdict->addWidget(fastenerUseIcon_, 2, 1);
    verdict->addWidget(fastenerUse_, 2, 2);
    verdict->setColumnStretch(3, 1);
    verdict->addWidget(designButton_, 0, 4, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    compareButton_ = new QPushButton(page);
    compareButton_->setObjectName(QStringLiteral("CompareProductsBTN"));
    verdict->addWidget(compareButton_, 0, 5, 3, 1, Qt::AlignRight | Qt::AlignVCenter);

    auto* right = new QVBoxLayout;
    right->addWidget(legend_);
    right->addWidget(grid_, 1);
    right->addLayout(choices);
    right->addSpacing(6);
    right->addLayout(verdict);
    // Warnings of input that is allowed but hardly meant; they never block the design.
    warnings_ = new QLabel(page);
    warnings_->setObjectName(QStringLiteral("PlausibilityLBL"));
    warnings_->setWordWrap(true);
    warnings_->setTextFormat(Qt::PlainText);
    warnings_->setStyleSheet(QStringLiteral("QLabel { color: #c62828; }"));
    warnings_->hide();
    right->addWidget(warnings_);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(leftHolder);
    layout->addLayout(right, 1);
}

void TMitoitusFRM::FillWarnings() {
    // The length of a sheet that can be delivered is the user's setting (mm).
    const double deliverable =
        QSettings().value(QStringLiteral("DeliverableSheetLength"), kDeliverableSheetLength).toDouble();
    const KAIKKI_data& model = document_.Model();
    QStringList lines;
    for (const PlausibilityWarning& warning : PlausibilityWarnings(model, deliverable)) {
        lines << FromUtf8(PlausibilityText(model, 1, warning).c_str());
    }
    warnings_->setText(lines.isEmpty() ? QString() : document_.Text(652, 1) + QLatin1Char('\n') + lines.join('\n'));
    warnings_->setVisible(!lines.isEmpty());
}

void TMitoitusFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(441, 1));
    pages_->setTabText(0, document_.Text(441, 2));
    pages_->setTabText(1, document_.Text(441, 3));
    closeButton_->setText(document_.Text(441, 4));
    compareButton_->setText(document_.Text(451, 1));
    helpButton_->setText(document_.Text(441, 5));
    weightCaption_->setText(document_.Text(441, 6));
    plainRadio_->setText(document_.Text(442, 1));
    perforatedRadio_->setText(document_.Text(442, 2));
    designButton_->setText(document_.Text(442, 3));
    sheetUseCaption_->setText(document_.Text(442, 4));
    legend_->setText(document_.Text(442, 5));
    fastenerUseCaption_->setText(document_.Text(442, 6));
    infoButton_->setText(document_.Text(442, 7));
    views_->setTabText(0, document_.Text(443, 1));
    views_->setTabText(1, document_.Text(443, 2));
    copyButtons_[0]->setText(document_.Text(443, 3));
    layoutLabel_->setText(document_.Text(443, 4));
    copyButtons_[1]->setText(document_.Text(443, 5));
    ApplyResultsLanguage();
    const int layoutChoice = layout_->currentIndex();
    const bool wasFilling = filling_;
    filling_ = true;
    layout_->clear();
    layout_->addItems({document_.Text(443, 6), document_.Text(443, 7)});
    layout_->setCurrentIndex(layoutChoice < 0 ? 0 : layoutChoice);
    filling_ = wasFilling;
    thicknessLabel_->setText(document_.Text(445, 2));
    layersLabel_->setText(document_.Text(445, 3));
    QStringList header;
    for (int n = 1; n <= kColumnCount; ++n) header << document_.Text(445, n);
    grid_->setHorizontalHeaderLabels(header);
}

QString TMitoitusFRM::UndoText(int group, int n) const {
    return WithoutAccelerator(document_.Text(group, n)).remove(QLatin1Char(':')).trimmed();
}

void TMitoitusFRM::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TMitoitusFRM::FormShow() {
    filling_ = true;
    ApplyLanguage();
    pages_->setCurrentIndex(0);
    views_->setCurrentIndex(0);
    layout_->setCurrentIndex(0);
    // Opening the window is no edit: sheet parts that are missing are laid out from the input alone.
    document_.EnsureSheetParts();
    SettlePerforation();
    FillProducts();
    FillProductPanel();
    FillSheetParts();
    filling_ = false;
    grid_->setFocus();
}

void TMitoitusFRM::SettlePerforation() {
    const KAIKKI_data& model = document_.Model();
    // Perforated products: only when the catalogue has one for this structure, and never for a
    // sheeting that acts as a diaphragm.
    const bool offered = model.DiaphragmOn != 1 && model.Profiles.HasProfileFor(model.StructureType);
    if (!offered && model.PerforatedWeb != 0) {
        document_.Edit(UndoText(441, 1), [](KAIKKI_data& m) { m.PerforatedWeb = 0; }, kSheetPartWindows);
    }
    const bool wasFilling = filling_;
    filling_ = true;
    perforatedRadio_->setEnabled(offered);
    (model.PerforatedWeb == 1 ? perforatedRadio_ : plainRadio_)->setChecked(true);
    filling_ = wasFilling;
}

namespace {

// Whether catalogue profile i is offered for the project's perforation choice and structure type.
bool Offered(const KAIKKI_data& model, int i) {
    const ProfiilitVektori& profiles = model.Profiles;
    return i >= 0 && i < profiles.Count() && profiles.Int(i, 0) == model.PerforatedWeb &&
           SuitsStructureType(profiles.ProfileData(i), model.StructureType);
}

}  // namespace

void TMitoitusFRM::RadioButtonClick(int perforated) {
    if (filling_ || document_.Model().PerforatedWeb == perforated) return;
    QRadioButton* radio = perforated == 1 ? perforatedRadio_ : plainRadio_;
    document_.Edit(WithoutAccelerator(radio->text()), [perforated](KAIKKI_data& m) {
        m.PerforatedWeb = perforated;
        // The product designed is one of the group chosen: the first that suits the structure, or
        // none (Design then asks for one).
        if (!Offered(m, m.Profiles.SelectedProfile)) {
            int chosen = -1;
            for (int i = 0; i < m.Profiles.Count() && chosen < 0; ++i) {
                if (Offered(m, i)) chosen = i;
            }
            m.Profiles.SelectedProfile = chosen;
        }
        m.BuildSheetParts(1);
    }, kSheetPartWindows);
    FillProducts();
    FillProductPanel();
    FillSheetParts();
}

void TMitoitusFRM::FillProducts() {
    const KAIKKI_data& model = document_.Model();
    const ProfiilitVektori& profiles = model.Profiles;
    const bool wasFilling = filling_;
    filling_ = true;
    productsLabel_->setText(QStringLiteral("%1 / %2:").arg(document_.Text(444, 1),
                                                           document_.Text(444, model.StructureType + 2)));
    products_->clear();
    for (int i = 0; i < profiles.Count(); ++i) {
        if (profiles.Int(i, 0) != model.PerforatedWeb) continue;
        if (!SuitsStructureType(profiles.ProfileData(i), model.StructureType)) continue;
        // A profile none of whose thicknesses may be designed with is not offered.
        if (!profiles.Offered(i)) continue;
        auto* item = new QListWidgetItem(FromUtf8(profiles.DisplayName(i, model.UiLanguage).c_str()), products_);
        item->setData(Qt::UserRole, i);
        if (i == profiles.SelectedProfile) products_->setCurrentItem(item);
    }
    filling_ = wasFilling;
}

void TMitoitusFRM::ListBox1Click(int row) {
    if (filling_ || row < 0) return;
    const int profile = products_->item(row)->data(Qt::UserRole).toInt();
    if (profile == document_.Model().Profiles.SelectedProfile) return;
    // Another product: its thicknesses are other ones, so the sheet parts start over.
    document_.Edit(UndoText(444, 1), [profile](KAIKKI_data& m) {
        m.Profiles.SelectedProfile = profile;
        m.BuildSheetParts(1);
    }, kSheetPartWindows);
    FillProductPanel();
    FillSheetParts();
}

void TMitoitusFRM::FillProductPanel() {
    const KAIKKI_data& model = document_.Model();
    const ProfiilitVektori& profiles = model.Profiles;
    const int profile = profiles.SelectedProfile;
    const ProfiiliArvot* values = profiles.ProfileData(profile);
    const bool wasFilling = filling_;
    filling_ = true;

    // The product's own picture, or the picture that says there is none (never a picture left from
    // another product).
    QPixmap picture;
    const char* pictureName = profiles.Text(profile, 2);
    const std::string picturePath = model.DataFilePath(pictureName ? pictureName : "");
    if (!picturePath.empty() && DataFileExists(picturePath)) picture.load(QString::fromStdString(picturePath));
    const qreal ratio = devicePixelRatioF();
    if (picture.isNull()) {
        picture = QIcon(QStringLiteral(":/icons/tuntematon.svg")).pixmap(kPictureSize, ratio);
        picture_->setProperty("placeholder", true);
    } else {
        picture = picture.scaled(kPictureSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        picture_->setProperty("placeholder", false);
    }
    picture_->setPixmap(picture);

    const int information = profiles.Int(profile, 1);
    const QString target = information > 0 ? document_.Text(431, information) : QStringLiteral(" ");
    infoButton_->setEnabled(information > 0);
    infoButton_->setToolTip(target);
    infoButton_->setStatusTip(target);

    thickness_->clear();
    thickness_->addItem(document_.Text(446, 1));
    if (values != nullptr) {
        for (int n = 1; n <= values->LineCount(11); ++n) {
            thickness_->addItem(FromUtf8(values->Line(11, n)));
            // A thickness whose data failed stays in its place (item n is thickness line n) but
            // cannot be chosen; its tip says why.
            if (values->ThicknessUsable(n)) continue;
            if (auto* items = qobject_cast<QStandardItemModel*>(thickness_->model())) {
                if (QStandardItem* item = items->item(n)) {
                    item->setEnabled(false);
                    item->setToolTip(FromUtf8(ThicknessIssueMessage(model, profile, n).c_str()));
                }
            }
        }
    }
    thickness_->setCurrentIndex(0);

    layers_->clear();
    const int most = ProfileGroup3Value(values);
    for (int m = 0; m <= most; ++m) {
        if (m == 0) {
            layers_->addItem(document_.Text(446, 3));
        } else if (m == 1) {
            layers_->addItem(document_.Text(446, 4));
        } else {
            layers_->addItem(QStringLiteral("+ %1 %2").arg(m).arg(document_.Text(446, 5)));
        }
    }
    layers_->addItem(document_.Text(446, 2));
    layers_->setCurrentIndex(0);

    QStringList lines;
    if (values != nullptr) {
        for (int n = 1; n <= values->LineCount(4); ++n) lines << document_.Text(101, ProfileInt(values, 4, n));
    }
    double smallest = 0.0;
    double largest = 0.0;
    DimensionRange(values, smallest, largest);
    if (smallest < largest) {
        lines << QStringLiteral("%1 %2 - %3 mm")
                     .arg(document_.Text(446, 6), FormatNumber(smallest, 2), FormatNumber(largest, 2));
    }
    description_->setText(lines.join(QStringLiteral("\n\n")));
    description_->setVisible(!lines.isEmpty());
    filling_ = wasFilling;
}

void TMitoitusFRM::InfoBTNClick() {
    // The information target is the button's hint: an address on the web, or a document named
    // relative to the program folder (or by its full path); a document that does not exist is
    // passed over silently.
    const QString target = infoButton_->toolTip().trimmed();
    if (target.isEmpty()) return;
    if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        mainForm_.OpenAddress(QUrl(target));
        return;
    }
    const QString folder = QFileInfo(QString::fromStdString(document_.Model().ProgramPath)).absolutePath();
    const QString path = QDir::isAbsolutePath(target) ? target : QDir(folder).filePath(target);
    if (QFileInfo(path).isFile()) mainForm_.OpenDocument(path);
}

void TMitoitusFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

TLaskentaFRM& TMitoitusFRM::CalculationWindow() {
    if (auto* window = mainForm_.findChild<TLaskentaFRM*>(QString(), Qt::FindDirectChildrenOnly)) return *window;
    if (ownCalculationWindow_ == nullptr) ownCalculationWindow_ = new TLaskentaFRM(document_, this);
    return *ownCalculationWindow_;
}

void TMitoitusFRM::MitoitaBTNClick() {
    // The product designed is the one the list shows chosen.
    if (!Offered(document_.Model(), document_.Model().Profiles.SelectedProfile)) {
        ShowInputMessage(this, QMessageBox::Information, document_.Text(111, 1), document_.Text(651, 4));
        return;
    }
    const std::uint64_t revision = document_.InputRevision();
    std::unique_ptr<KAIKKI_data> work = document_.MakeWorkingCopy();
    outcome_ = CalculationWindow().RunCalculation(*work);
    // Only a complete design changes the project: a failed or cancelled run chooses no thickness,
    // and a search that ran without results would otherwise leave thicknesses nothing has checked.
    if (outcome_.Status == kDesignComplete) document_.AdoptResults(*work, revision, UndoText(441, 1));
    FillSheetParts();
}

bool TMitoitusFRM::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the thickness or doubling column opens that column's choices for the selected rows.
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QComboBox* choice = grid_->currentColumn() == kThicknessColumn ? thickness_
                                : grid_->currentColumn() == kLayersColumn  ? layers_
                                                                           : nullptr;
            if (choice != nullptr) {
                pickFromGrid_ = true;
                choice->setFocus();
                choice->showPopup();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kirvos
