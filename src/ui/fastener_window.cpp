// SPDX-License-Identifier: GPL-3.0-or-later
// The fastener window: its controls and captions, filling the lists from the project and the
// catalogue, the chosen fastener's data, and storing the choices.

#include "ui/fastener_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <string>

#include "project/data_path.h"
#include "ui/fastener_filter.h"
#include "ui/input_dialog_support.h"
#include "ui/input_fields.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Place numbers as in fastener_filter: they index kPlaceNames and tabs_ directly.
constexpr int kSupportPlace = 1;
constexpr int kJointPlace = 2;
constexpr int kSeamPlace = 3;
constexpr int kScrewKind = 0;  // kind entry of a self-drilling screw at joints and side laps

// The help document of the fastener window.

// Thickness of the supporting member accepted on OK, mm.
constexpr double kMinSupportThickness = 1.0;
// The same range goes to ParseField and into the refusal message on OK.
constexpr double kMaxSupportThickness = 100.0;

// Side of the product pictures, pixels (fastener%d.bmp are drawn 120 x 120).
constexpr int kPictureSide = 124;

// Record fields shown (see KiinnikeVektori).
constexpr int kName = 0;
// Text fields (kName, kDescription), integer fields (kClass to kLink) and real fields (kDiameter
// to kTension) are read through Text, Int and Real, so the same number can name fields of
// different kinds.
constexpr int kDescription = 1;
constexpr int kClass = 1;
constexpr int kPicture = 5;
constexpr int kNote = 6;
constexpr int kLink = 7;
constexpr int kDiameter = 0;
constexpr int kClampFrom = 3;
constexpr int kClampTo = 4;
constexpr int kDrilling = 5;
constexpr int kShear = 6;
constexpr int kTension = 7;

// Object names of each place's controls (the form's names).
struct PlaceNames {
    const char* tab;
    const char* group;
    const char* kind;
    const char* material;
    const char* products;
    const char* picture;
    const char* info;
    const char* link;
    // For example joints start at 7: Label7 kind, Label8 material, Label9 product; the supports
    // use 3 to 5 because Label1 and Label2 are grade and thickness and Label6 is the pattern.
    int firstLabel;  // Label<n>: kind, material and product labels in that order
    int textGroup;   // captions of the tab's labels
};

// Entry 0 is empty so that the table is indexed by place.
constexpr PlaceNames kPlaceNames[4] = {
    {},
    {"TabSheet1", "GroupBox2", "ComboBox3", "ComboBox6", "ComboBox4", "Image1", "Memo1", "KiinnikeLinkkiBTN1", 3, 422},
    {"TabSheet2", "GroupBox3", "ComboBox7", "ComboBox10", "ComboBox8", "Image2", "Memo2", "KiinnikeLinkkiBTN2", 7, 423},
    {"TabSheet3", "GroupBox4", "ComboBox9", "ComboBox12", "ComboBox11", "Image3", "Memo3", "KiinnikeLinkkiBTN3", 10,
     424},
};

template <class W>
W* Named(W* widget, const QString& name) {
    // Returns the widget so that it can be created and named in one expression.
    widget->setObjectName(name);
    return widget;
}

QString LabelName(int n) { return QStringLiteral("Label%1").arg(n); }

// Selects entry `value` when the list has it, otherwise the first entry.
void SelectStored(QComboBox* list, int value) {
    // For example a stored 5 in a 4-entry list selects entry 0; in an empty list nothing is
    // selected (-1).
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : (list->count() > 0 ? 0 : -1));
}

}  // namespace

WindowEntry FastenersWindowEntry() { return MakeWindowEntry<TKiinnikeFRM>(0, {MainCommand::Fasteners}); }

TKiinnikeFRM::TKiinnikeFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document), mainForm_(mainForm) {
    setObjectName(QStringLiteral("TKiinnikeFRM"));
    SetHelpDocument(kHelpFasteners);
    pages_ = Named(new QTabWidget(this), QStringLiteral("PageControl1"));
    // Tabs are added in place order, so tab index place - 1 is the one ApplyLanguage captions.
    for (int place = kSupportPlace; place <= kSeamPlace; ++place) pages_->addTab(BuildPlaceTab(place), QString());

    const DialogButtons buttons = MakeDialogButtons(this);
    ok_ = buttons.ok;
    cancel_ = buttons.cancel;
    help_ = buttons.help;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons.row);
    // Room for the longest material names and every line of the product data.
    resize(640, 600);

    connect(ok_, &QPushButton::clicked, this, &TKiinnikeFRM::OkBTNClick);
    connect(cancel_, &QPushButton::clicked, this, &TKiinnikeFRM::CancelBTNClick);
    connect(help_, &QPushButton::clicked, this, &TKiinnikeFRM::OhjeBTNClick);
    for (int place = kSupportPlace; place <= kSeamPlace; ++place) {
        const PlaceTab& tab = tabs_[place];
        // KindChange checks filling_ itself.
        connect(tab.kind, &QComboBox::currentIndexChanged, this, [this, place] { KindChange(place); });
        connect(tab.material, &QComboBox::currentIndexChanged, this, [this, place] {
            // Fill calls FillProducts on its own, so the handler stays idle while the lists are
            // filled.
            if (!filling_) FillProducts(place);
        });
        connect(tab.products, &QComboBox::currentIndexChanged, this, [this, place] {
            if (!filling_) ShowProduct(place);
        });
        connect(tab.link, &QPushButton::clicked, this, [this, place] { OpenLink(place); });
    }
    // Fill sets the captions again at every showing.
    ApplyLanguage();
}

QWidget* TKiinnikeFRM::BuildPlaceTab(int place) {
    const PlaceNames& names = kPlaceNames[place];
    auto* page = Named(new QWidget, QLatin1String(names.tab));
    auto* layout = new QVBoxLayout(page);

    // Only the supports tab has the grade, thickness and pattern controls.
    if (place == kSupportPlace) {
        supportGroup_ = Named(new QGroupBox(page), QStringLiteral("GroupBox1"));
        gradeLabel_ = Named(new QLabel(supportGroup_), LabelName(1));
        grades_ = Named(new QComboBox(supportGroup_), QStringLiteral("ComboBox1"));
        thicknessLabel_ = Named(new QLabel(supportGroup_), LabelName(2));
        thickness_ = Named(new QComboBox(supportGroup_), QStringLiteral("ComboBox2"));
        // Editable so that a thickness not in the list can be typed; NoInsert keeps typed values
        // out of the list.
        thickness_->setEditable(true);
        thickness_->setInsertPolicy(QComboBox::NoInsert);
        gradeLabel_->setBuddy(grades_);
        thicknessLabel_->setBuddy(thickness_);
        auto* support = new QFormLayout(supportGroup_);
        support->addRow(gradeLabel_, grades_);
        support->addRow(thicknessLabel_, thickness_);
        layout->addWidget(supportGroup_);
    }

    PlaceTab& tab = tabs_[place];
    tab.group = Named(new QGroupBox(page), QLatin1String(names.group));
    tab.kindLabel = Named(new QLabel(tab.group), LabelName(names.firstLabel));
    tab.kind = Named(new QComboBox(tab.group), QLatin1String(names.kind));
    tab.materialLabel = Named(new QLabel(tab.group), LabelName(names.firstLabel + 1));
    tab.material = Named(new QComboBox(tab.group), QLatin1String(names.material));
    tab.productLabel = Named(new QLabel(tab.group), LabelName(names.firstLabel + 2));
    tab.products = Named(new QComboBox(tab.group), QLatin1String(names.products));
    tab.picture = Named(new QLabel(tab.group), QLatin1String(names.picture));
    tab.picture->setFixedSize(kPictureSide, kPictureSide);
    tab.picture->setAlignment(Qt::AlignCenter);
    tab.picture->setFrameShape(QFrame::StyledPanel);
    tab.info = Named(new QPlainTextEdit(tab.group), QLatin1String(names.info));
    tab.info->setReadOnly(true);
    tab.info->setMinimumHeight(10 * tab.info->fontMetrics().lineSpacing());
    tab.link = Named(new QPushButton(tab.group), QLatin1String(names.link));
    // Without this, the link button could take Enter while it has focus.
    tab.link->setAutoDefault(false);
    tab.kindLabel->setBuddy(tab.kind);
    tab.materialLabel->setBuddy(tab.material);
    tab.productLabel->setBuddy(tab.products);
    for (QComboBox* list : {tab.kind, tab.material, tab.products}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(30);
    }

    auto* grid = new QGridLayout(tab.group);
    grid->addWidget(tab.kindLabel, 0, 0);
    grid->addWidget(tab.kind, 0, 1);
    grid->addWidget(tab.materialLabel, 1, 0);
    grid->addWidget(tab.material, 1, 1);
    grid->addWidget(tab.productLabel, 2, 0);
    grid->addWidget(tab.products, 2, 1);
    // row counts the rows above the data box: the supports tab has a fourth one for the pattern.
    int row = 3;
    if (place == kSupportPlace) {
        patternLabel_ = Named(new QLabel(tab.group), LabelName(6));
        pattern_ = Named(new QComboBox(tab.group), QStringLiteral("ComboBox5"));
        patternLabel_->setBuddy(pattern_);
        grid->addWidget(patternLabel_, row, 0);
        grid->addWidget(pattern_, row, 1);
        ++row;
    }
    // The picture spans every row above the data box in the third column.
    grid->addWidget(tab.picture, 0, 2, row, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(tab.info, row, 0, 1, 3);
    grid->addWidget(tab.link, row + 1, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // The data box row takes the extra height of the tab.
    grid->setRowStretch(row, 1);
    layout->addWidget(tab.group, 1);
    return page;
}

void TKiinnikeFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(421, 1));
    for (int place = kSupportPlace; place <= kSeamPlace; ++place) {
        pages_->setTabText(place - 1, document_.Text(421, place + 1));
    }
    ok_->setText(document_.Text(421, 5));
    cancel_->setText(document_.Text(421, 6));
    help_->setText(document_.Text(421, 7));

    supportGroup_->setTitle(document_.Text(422, 1));
    gradeLabel_->setText(document_.Text(422, 2));
    thicknessLabel_->setText(document_.Text(422, 3));
    patternLabel_->setText(document_.Text(422, 8));
    for (int place = kSupportPlace; place <= kSeamPlace; ++place) {
        const PlaceTab& tab = tabs_[place];
        const int group = kPlaceNames[place].textGroup;
        // The supports tab numbers its texts after the support data.
        const int first = place == kSupportPlace ? 4 : 1;
        tab.group->setTitle(document_.Text(group, first));
        tab.kindLabel->setText(document_.Text(group, first + 1));
        tab.materialLabel->setText(document_.Text(group, first + 2));
        tab.productLabel->setText(document_.Text(group, first + 3));
        tab.link->setText(document_.Text(group, place == kSupportPlace ? 9 : 5));
    }
}

void TKiinnikeFRM::showEvent(QShowEvent* event) {
    // Filled before the base class shows the window, so every showing starts from the project and
    // edits left by Cancel are gone.
    Fill();
    QDialog::showEvent(event);
}

void TKiinnikeFRM::MainWindowShown() {
    Fill();
    // Storing right after filling puts the window's corrections (for example a grade outside the
    // catalogue replaced by the first) into the project.
    Store(StoreMode::StartUp);
}

void TKiinnikeFRM::Fill() {
    ApplyLanguage();
    // clear() and addItem emit change signals; the flag keeps the handlers from acting on
    // half-filled lists.
    filling_ = true;
    const KAIKKI_data& model = document_.Model();
    const FastenerSelection& chosen = model.Fasteners;

    grades_->clear();
    for (int i = 0; i < model.SteelGrades.Count(); ++i) grades_->addItem(FromUtf8(model.SteelGrades.Text(i, 0)));
    // A stored grade outside the catalogue is never kept: the first grade is offered instead.
    SelectStored(grades_, model.SteelGrades.SelectedGrade);

    thickness_->clear();
    for (const double t : {1.0, 1.5, 2.0, 2.5}) thickness_->addItem(FormatNumber(t, 1));
    for (int t = 3; t <= 10; ++t) thickness_->addItem(FormatNumber(t, 1));
    // The edit text shows the stored thickness even when it is not one of the twelve listed
    // values.
    thickness_->setEditText(FormatNumber(model.SteelGrades.SupportThickness, 1));

    PlaceTab& support = tabs_[kSupportPlace];
    support.kind->clear();
    for (int n = 1; n <= 3; ++n) support.kind->addItem(document_.Text(425, n));
    support.material->clear();
    for (int n = 4; n <= 7; ++n) support.material->addItem(document_.Text(425, n));
    pattern_->clear();
    pattern_->addItems({document_.Text(425, 8), document_.Text(425, 9)});
    SelectStored(support.kind, chosen.SupportFastenerKind());
    SelectStored(support.material, chosen.SupportFastenerMaterial());
    SelectStored(pattern_, chosen.FasteningPattern());
    // The material list is hidden when a nail is chosen, as in KindChange.
    const bool nail = support.kind->currentIndex() == kNailKindEntry;
    support.material->setVisible(!nail);
    support.materialLabel->setVisible(!nail);
    FillProducts(kSupportPlace);

    for (const int place : {kJointPlace, kSeamPlace}) {
        PlaceTab& tab = tabs_[place];
        tab.kind->clear();
        tab.kind->addItems({document_.Text(426, 1), document_.Text(426, 2)});
        // The kind is selected first because FillSeamMaterials picks its list from it.
        SelectStored(tab.kind, place == kJointPlace ? chosen.JointFastenerKind() : chosen.SeamFastenerKind());
        FillSeamMaterials(place, place == kJointPlace ? chosen.JointFastenerMaterial() : chosen.SeamFastenerMaterial());
        FillProducts(place);
    }
    filling_ = false;
}

void TKiinnikeFRM::FillSeamMaterials(int place, int selected) {
    QComboBox* materials = tabs_[place].material;
    // The flag is restored instead of cleared, so a call made inside Fill leaves Fill's flag set.
    const bool wasFilling = filling_;
    filling_ = true;
    materials->clear();
    // Screws by their steel, rivets by the materials of rivet and mandrel.
    const int first = tabs_[place].kind->currentIndex() == kScrewKind ? 3 : 7;
    for (int n = first; n < first + 4; ++n) materials->addItem(document_.Text(426, n));
    SelectStored(materials, selected);
    filling_ = wasFilling;
}

void TKiinnikeFRM::KindChange(int place) {
    if (filling_) return;
    PlaceTab& tab = tabs_[place];
    if (place == kSupportPlace) {
        const bool nail = tab.kind->currentIndex() == kNailKindEntry;
        tab.material->setVisible(!nail);
        tab.materialLabel->setVisible(!nail);
    } else {
        // A new kind gets a different material list, so the first material is chosen rather than
        // the old index.
        FillSeamMaterials(place, 0);
    }
    FillProducts(place);
}

void TKiinnikeFRM::FillProducts(int place) {
    const KAIKKI_data& model = document_.Model();
    const KiinnikeVektori& fasteners = model.Fasteners;
    PlaceTab& tab = tabs_[place];
    const int kind = tab.kind->currentIndex();
    const int material = tab.material->currentIndex();
    // The stored product is selected only when the current kind and material list it.
    const int stored = place == kSupportPlace ? fasteners.SupportFastener
                       : place == kJointPlace ? fasteners.JointFastener
                                              : fasteners.SeamFastener;

    const bool wasFilling = filling_;
    filling_ = true;
    tab.products->clear();
    int selected = -1;
    for (int i = 0; i < fasteners.Count(); ++i) {
        if (!FastenerListed(fasteners, i, place, kind, material)) continue;
        // Each entry keeps its catalogue index: names need not be unique across kinds and materials.
        tab.products->addItem(FromUtf8(fasteners.Text(i, kName)), i);
        if (i == stored) selected = tab.products->count() - 1;
    }
    // Otherwise the first listed product, or none when the list is empty.
    tab.products->setCurrentIndex(selected >= 0 ? selected : (tab.products->count() > 0 ? 0 : -1));
    filling_ = wasFilling;
    // The list's own change signal was muted above, so the data is shown here.
    ShowProduct(place);
}

int TKiinnikeFRM::ChosenProduct(int place) const {
    const QComboBox* products = tabs_[place].products;
    if (products->currentIndex() < 0) return -1;
    bool ok = false;
    // The item data holds the catalogue index; it is checked against the catalogue size before
    // use.
    const int record = products->currentData().toInt(&ok);
    return ok && record >= 0 && record < document_.Model().Fasteners.Count() ? record : -1;
}

void TKiinnikeFRM::ShowProduct(int place) {
    const KAIKKI_data& model = document_.Model();
    const KiinnikeVektori& fasteners = model.Fasteners;
    PlaceTab& tab = tabs_[place];
    tab.info->clear();
    // Reset first, so a product without a link, or no product, leaves the button disabled.
    tab.link->setEnabled(false);
    tab.link->setToolTip(QStringLiteral(" "));
    tab.link->setStatusTip(QString());

    QPixmap picture;
    const int record = ChosenProduct(place);
    if (record >= 0) {
        // The picture file name comes from integer 5: for example 3 gives fastener3.bmp in the
        // data folder.
        const std::string path =
            model.DataFilePath("fastener" + std::to_string(fasteners.Int(record, kPicture)) + ".bmp");
        if (DataFileExists(path)) picture.load(QString::fromStdString(path));

        auto text = [&](int group, int n) { return document_.Text(group, n); };
        QStringList lines;
        lines << FromUtf8(fasteners.Text(record, kDescription));
        // A positive note number picks that text of group 428.
        if (fasteners.Int(record, kNote) > 0) lines << text(428, fasteners.Int(record, kNote));
        // Lengths are shown with one decimal and forces with two.
        lines << QStringLiteral("%1 = %2 mm").arg(text(429, 1), FormatNumber(fasteners.Real(record, kDiameter), 1));
        lines << QStringLiteral("%1 = %2 - %3 mm")
                     .arg(text(429, 2), FormatNumber(fasteners.Real(record, kClampFrom), 1),
                          FormatNumber(fasteners.Real(record, kClampTo), 1));
        // Only a self-drilling screw has a drilling capacity.
        if (fasteners.Int(record, kClass) == 1) {
            lines << QStringLiteral("%1 = %2 mm").arg(text(429, 3), FormatNumber(fasteners.Real(record, kDrilling), 1));
        }
        lines << QStringLiteral(" ") << text(429, 4);
        lines << QStringLiteral("%1 = %2 kN").arg(text(429, 5), FormatNumber(fasteners.Real(record, kShear), 2));
        // A fastener without a tension resistance gets no tension line.
        if (fasteners.Real(record, kTension) > 0.0) {
            lines << QStringLiteral("%1 = %2 kN").arg(text(429, 6), FormatNumber(fasteners.Real(record, kTension), 2));
        }
        tab.info->setPlainText(lines.join(QLatin1Char('\n')));

        // The link's text is kept in the tooltip; OpenLink reads it back from there.
        if (fasteners.Int(record, kLink) > 0) {
            const QString target = text(430, fasteners.Int(record, kLink));
            tab.link->setToolTip(target);
            tab.link->setEnabled(true);
        }
    }
    // This also covers a missing or unreadable picture file and the case of no product.
    if (picture.isNull()) {
        // A fastener without a picture of its own shows the program's "unknown" picture.
        picture = QIcon(QStringLiteral(":/pictures/tuntematon.svg"))
                      .pixmap(tab.picture->size() - QSize(4, 4), devicePixelRatioF());
    }
    tab.picture->setPixmap(picture);
}

void TKiinnikeFRM::OpenLink(int place) {
    // The link names an address on the web or a document in the program folder; anything else is
    // not opened.
    const QString target = tabs_[place].link->toolTip().trimmed();
    // StrictMode makes a malformed address invalid, so it falls through to the file case.
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
        mainForm_.OpenAddress(url);
        return;
    }
    // Any other text is taken as a file name in the data folder and opened only when that file
    // exists.
    const std::string path = document_.Model().DataFilePath(target.toStdString());
    if (DataFileExists(path)) mainForm_.OpenDocument(QString::fromStdString(path));
}

int TKiinnikeFRM::Apply() { return Store(StoreMode::Command); }

int TKiinnikeFRM::Store(StoreMode mode) {
    double thickness = 0.0;
    // A nonzero status is returned unchanged after the message, and nothing is stored.
    const int parsed = ParseField(thickness_->currentText(), thickness, kMinSupportThickness, kMaxSupportThickness);
    if (parsed != 0) {
        ShowMessage(QMessageBox::Question, RefusalMessage(document_, thicknessLabel_->text(), thickness_->currentText(),
                                                          parsed, MillimetreRange(kMinSupportThickness, kMaxSupportThickness)));
        return parsed;
    }
    // The supports product is checked before the other two, each with its own message (427, 1 or
    // 427, 2).
    const int support = ChosenProduct(kSupportPlace);
    if (support < 0) {
        ShowMessage(QMessageBox::Critical, document_.Text(427, 1));
        return -1;
    }
    const int joint = ChosenProduct(kJointPlace);
    const int seam = ChosenProduct(kSeamPlace);
    if (joint < 0 || seam < 0) {
        ShowMessage(QMessageBox::Critical, document_.Text(427, 2));
        return -1;
    }

    // A copy of the whole project input, so fields outside this window keep their values.
    ProjectInput input = document_.Snapshot();
    input.SteelGrades.SelectedGrade = grades_->currentIndex();
    input.SteelGrades.SupportThickness = thickness;
    FastenerSelection& chosen = input.Fasteners;
    chosen.SupportFastenerKind() = tabs_[kSupportPlace].kind->currentIndex();
    chosen.SupportFastenerMaterial() = tabs_[kSupportPlace].material->currentIndex();
    chosen.FasteningPattern() = pattern_->currentIndex();
    chosen.JointFastenerKind() = tabs_[kJointPlace].kind->currentIndex();
    chosen.JointFastenerMaterial() = tabs_[kJointPlace].material->currentIndex();
    chosen.SeamFastenerKind() = tabs_[kSeamPlace].kind->currentIndex();
    chosen.SeamFastenerMaterial() = tabs_[kSeamPlace].material->currentIndex();
    chosen.SupportFastener = support;
    chosen.JointFastener = joint;
    chosen.SeamFastener = seam;
    // At start-up the selection becomes part of the project as opened; after that it is a command.
    if (mode == StoreMode::Command || !document_.SettleStartingInput(input, {})) {
        document_.Commit(document_.Text(421, 1), input, {});
    }
    return 0;
}

void TKiinnikeFRM::OkBTNClick() {
    // The window stays open when Apply reports a refusal.
    if (Apply() >= 0) accept();
}

void TKiinnikeFRM::CancelBTNClick() { reject(); }

void TKiinnikeFRM::OhjeBTNClick() { ShowHelpDocument(this, HelpDocument()); }

void TKiinnikeFRM::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    // Every message of the window uses the caption of text 111, 1.
    ShowInputMessage(this, icon, document_.Text(111, 1), text);
}

}  // namespace kirvos
