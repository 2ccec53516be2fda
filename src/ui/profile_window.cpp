// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <limits>

#include "project/project_model.h"
#include "records/field_parsing.h"
#include "ui/main_form.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

// Twelve columns of the rows table; RowValue is indexed by column 0..11, and the headers are texts
// 1..12 of group 593.
constexpr int kColumns = 12;
// The order of this enum indexes buttons_, kButtonTexts and kButtonNames, so all three have to
// keep the same order; kButtons is the count, nine.
enum Button { kNew, kDuplicate, kDelete, kAddRow, kDuplicateRow, kDeleteRow, kPaste, kSave, kClose, kButtons };
// Text numbers in group 591, one per button in enum order; for example, kAddRow takes text 17.
constexpr int kButtonTexts[kButtons] = {3, 4, 5, 17, 18, 19, 20, 21, 22};
constexpr const char* kButtonNames[kButtons] = {"NewBTN",          "DuplicateBTN", "DeleteBTN",
                                                "AddRowBTN",       "DuplicateRowBTN", "DeleteRowBTN",
                                                "PasteBTN",        "SaveBTN",      "CloseBTN"};

// The value starts as NaN and the result of ParseNumber is ignored, so NaN comes back unless
// ParseNumber stores a number within ±1e300.
double Number(const QString& text) {
    double value = std::numeric_limits<double>::quiet_NaN();
    ParseNumber(text.toStdString(), value, -1.0e300, 1.0e300);
    return value;
}

// Non-finite values show as empty text, so a NaN read from a blank cell shows blank again. Up to
// 10 significant digits are used; for example, 0.75 shows as "0.75".
QString Shown(double value) {
    return std::isfinite(value) ? QString::number(value, 'g', 10) : QString();
}

}  // namespace

// Two ribs of the profile drawn from its geometry, to scale: the top flange, the sloping webs and the
// bottom flange of each pitch.
class ProfileOutline : public QWidget {
public:
    explicit ProfileOutline(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("OutlinePB"));
        setMinimumSize(260, 90);
    }
    void SetGeometry(const ProfileGeometry& g) {
        geometry_ = g;
        update();
    }

protected:
    // Nothing but the background is drawn unless pitch, height and top flange are positive and the
    // web in plan is finite and not negative; NaN from an unparsed field fails these comparisons.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        const ProfileGeometry& g = geometry_;
        const double web = g.WebInPlan();
        if (!(g.pitch > 0.0 && g.height > 0.0 && g.topFlange > 0.0 && web >= 0.0 && std::isfinite(web))) return;
        constexpr int kRibs = 2;
        const double width = kRibs * g.pitch;
        // The smaller of the horizontal and vertical fits, each leaving 8 px margins. Example:
        // pitch 200 (width 400), height 50 and a 276×90 widget give min(260/400, 74/50) = 0.65.
        const double scale = std::min((width - 8.0 > 0 ? (this->width() - 16.0) / width : 1.0), (height() - 16.0) / g.height);
        QPainterPath path;
        double x = 0.0;
        auto point = [&](double px, double py) {
            // The model y axis points up, so y is measured up from 8 px above the widget's bottom
            // edge.
            return QPointF(8.0 + px * scale, height() - 8.0 - py * scale);
        };
        // From half a bottom flange: up the web, along the top flange, down the web.
        const double bottom = std::max(0.0, g.pitch - g.topFlange - 2.0 * web);
        path.moveTo(point(x, 0.0));
        // Each rib advances x by bottom/2 + web + topFlange + web + bottom/2, which equals one
        // pitch unless the bottom flange was clamped, so two ribs span the width used for the
        // scale.
        for (int rib = 0; rib < kRibs; ++rib) {
            x += bottom / 2.0;
            path.lineTo(point(x, 0.0));
            x += web;
            path.lineTo(point(x, g.height));
            x += g.topFlange;
            path.lineTo(point(x, g.height));
            x += web;
            path.lineTo(point(x, 0.0));
            x += bottom / 2.0;
            path.lineTo(point(x, 0.0));
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().text().color(), 2.0));
        painter.drawPath(path);
    }

private:
    ProfileGeometry geometry_;
};

WindowEntry ProfileWindowEntry() { return MakeWindowEntry<TProfileFRM>(0, {MainCommand::Profiles}); }

// The widgets are built and laid out, then ApplyLanguage gives them their texts; the list itself
// is filled in showEvent.
TProfileFRM::TProfileFRM(ProjectDocument& document, TMainForm& mainForm)
    : QDialog(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TProfileFRM"));
    setSizeGripEnabled(true);

    listLabel_ = new QLabel(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ProfilesLB"));
    listLabel_->setBuddy(list_);
    // Making a row current loads that profile's file into the form, replacing whatever was being
    // edited.
    connect(list_, &QListWidget::currentRowChanged, this, &TProfileFRM::ListClick);

    for (int b = 0; b < kButtons; ++b) {
        buttons_[b] = new QPushButton(this);
        buttons_[b]->setObjectName(QLatin1String(kButtonNames[b]));
        // Without auto-default, Enter in an edit field does not press a button such as Save.
        buttons_[b]->setAutoDefault(false);
    }
    connect(buttons_[kNew], &QPushButton::clicked, this, &TProfileFRM::NewBTNClick);
    connect(buttons_[kDuplicate], &QPushButton::clicked, this, &TProfileFRM::DuplicateBTNClick);
    connect(buttons_[kDelete], &QPushButton::clicked, this, &TProfileFRM::DeleteBTNClick);
    connect(buttons_[kAddRow], &QPushButton::clicked, this, [this] { AddRow(nullptr); });
    // The copy is read back through CurrentTable, whose rows match the grid one for one, so the
    // index is valid; cells that do not parse become NaN and are copied as empty.
    connect(buttons_[kDuplicateRow], &QPushButton::clicked, this, [this] {
        const int row = rows_->currentRow();
        if (row < 0) return;
        const ProfileTable table = CurrentTable();
        AddRow(&table.rows[static_cast<std::size_t>(row)]);
    });
    connect(buttons_[kDeleteRow], &QPushButton::clicked, this, [this] {
        // Only the grid changes; nothing reaches the file until Save.
        if (rows_->currentRow() >= 0) rows_->removeRow(rows_->currentRow());
    });
    connect(buttons_[kPaste], &QPushButton::clicked, this,
            [this] { PasteRows(QApplication::clipboard()->text()); });
    connect(buttons_[kSave], &QPushButton::clicked, this, &TProfileFRM::SaveBTNClick);
    connect(buttons_[kClose], &QPushButton::clicked, this, &QDialog::reject);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("NameED"));
    auto* form = new QFormLayout;
    // Label 0 belongs to the name, labels 1 to 6 to the geometry fields and label 7 to the origin.
    for (int l = 0; l < 8; ++l) labels_[l] = new QLabel(this);
    form->addRow(labels_[0], name_);
    labels_[0]->setBuddy(name_);
    // This order (cover, pitch, height, web angle, top flange, bottom flange) has to match the
    // pointer and value arrays in CurrentTable and ShowTable.
    const char* names[6] = {"CoverED", "PitchED", "HeightED", "WebAngleED", "TopFlangeED", "BottomFlangeED"};
    for (int f = 0; f < 6; ++f) {
        geometry_[f] = new QLineEdit(this);
        geometry_[f]->setObjectName(QLatin1String(names[f]));
        form->addRow(labels_[f + 1], geometry_[f]);
        labels_[f + 1]->setBuddy(geometry_[f]);
        // Each edit of a geometry field re-reads the form and redraws the outline.
        connect(geometry_[f], &QLineEdit::textChanged, this, &TProfileFRM::UpdateOutline);
    }
    origin_ = new QComboBox(this);
    origin_->setObjectName(QStringLiteral("OriginCB"));
    // Two blank items whose texts come from ApplyLanguage; index 1 means a calculated origin,
    // index 0 a user table.
    origin_->addItems({QString(), QString()});
    form->addRow(labels_[7], origin_);
    labels_[7]->setBuddy(origin_);
    outline_ = new ProfileOutline(this);

    sign_ = new QLabel(this);
    sign_->setObjectName(QStringLiteral("SignLBL"));
    sign_->setWordWrap(true);
    rows_ = new QTableWidget(0, kColumns, this);
    rows_->setObjectName(QStringLiteral("RowsSG"));
    rows_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    messages_ = new QLabel(this);
    messages_->setObjectName(QStringLiteral("MessagesLBL"));
    messages_->setWordWrap(true);
    messages_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel_);
    left->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    for (int b : {kNew, kDuplicate, kDelete}) listButtons->addWidget(buttons_[b]);
    left->addLayout(listButtons);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(outline_, 1);
    auto* rowButtons = new QHBoxLayout;
    for (int b : {kAddRow, kDuplicateRow, kDeleteRow, kPaste}) rowButtons->addWidget(buttons_[b]);
    rowButtons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(sign_);
    right->addWidget(rows_, 1);
    right->addLayout(rowButtons);
    right->addWidget(messages_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(buttons_[kSave]);
    bottom->addWidget(buttons_[kClose]);
    right->addLayout(bottom);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 3);
    resize(1000, 600);
    ApplyLanguage();
}

// Geometry label f+1 takes text 7+f, so texts 7 to 12; the column headers come from group 593.
void TProfileFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(591, 1));
    listLabel_->setText(document_.Text(591, 2));
    labels_[0]->setText(document_.Text(591, 6));
    for (int f = 0; f < 6; ++f) labels_[f + 1]->setText(document_.Text(591, 7 + f));
    labels_[7]->setText(document_.Text(591, 13));
    origin_->setItemText(0, document_.Text(591, 14));
    origin_->setItemText(1, document_.Text(591, 15));
    sign_->setText(document_.Text(591, 16));
    for (int b = 0; b < kButtons; ++b) buttons_[b]->setText(document_.Text(591, kButtonTexts[b]));
    QStringList headers;
    for (int c = 0; c < kColumns; ++c) headers << document_.Text(593, c + 1);
    rows_->setHorizontalHeaderLabels(headers);
}

// The list is refilled before each show, so it reflects profile files that changed while the
// window was hidden.
void TProfileFRM::showEvent(QShowEvent* event) {
    FillList();
    QDialog::showEvent(event);
}

// Only profiles placed as user profiles are listed. Item text is column 0 and the stored data is
// column 1, used as the file name. The earlier selection is found again by that file name with
// signals blocked, so ListClick does not reload it over unsaved edits.
void TProfileFRM::FillList() {
    const ProfiilitVektori& profiles = document_.Model().Profiles;
    const QString current = list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toString() : QString();
    list_->blockSignals(true);
    list_->clear();
    for (int i = 0; i < profiles.Count(); ++i) {
        if (profiles.Place(i) != kPlaceUser) continue;
        auto* item = new QListWidgetItem(QString::fromUtf8(profiles.Text(i, 0)), list_);
        item->setData(Qt::UserRole, QString::fromUtf8(profiles.Text(i, 1)));
        if (item->data(Qt::UserRole).toString() == current) list_->setCurrentItem(item);
    }
    list_->blockSignals(false);
}

// If the file fails to load or convert, the form and editedFile_ are left as they were.
void TProfileFRM::ListClick(int row) {
    if (row < 0) return;
    const std::string file = list_->item(row)->data(Qt::UserRole).toString().toStdString();
    ProfiiliArvot values;
    ProfileTable table;
    const std::string folder = document_.Model().ProfileFolder;
    if (values.LoadFile(folder + "/" + file) != 0 || !ProfileTableFromData(values, table)) return;
    ShowTable(table);
    // Set only after a successful load; Save compares it with the file name of the profile's name
    // to choose between replacing and renaming.
    editedFile_ = file;
    messages_->clear();
}

// Clearing editedFile_ makes the next Save create a new file rather than replace the one last
// loaded.
void TProfileFRM::NewBTNClick() {
    ShowTable(ProfileTable{});
    editedFile_.clear();
    list_->clearSelection();
}

// The form's contents are copied with " (2)" added to the name, so "Roof 45" becomes "Roof 45
// (2)"; editedFile_ is cleared so the copy cannot replace the original.
void TProfileFRM::DuplicateBTNClick() {
    ProfileTable table = CurrentTable();
    table.name += " (2)";
    ShowTable(table);
    editedFile_.clear();
    list_->clearSelection();
}

// The question is text 25 with %s replaced by the shown name. The error_code overload reports a
// failure through error instead of throwing, and error is not checked. The profiles are then
// reloaded and the form emptied.
void TProfileFRM::DeleteBTNClick() {
    QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return;
    const QString question = document_.Text(591, 25).replace(QStringLiteral("%s"), item->text());
    if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes) return;
    std::error_code error;
    std::filesystem::remove(document_.Model().ProfileFolder + "/" + item->data(Qt::UserRole).toString().toStdString(),
                            error);
    document_.ReloadProfiles();
    NewBTNClick();
    FillList();
}

// A null row gives an empty row. The new row is added at the end and made current.
void TProfileFRM::AddRow(const ProfileRow* row) {
    const int r = rows_->rowCount();
    rows_->insertRow(r);
    for (int c = 0; c < kColumns; ++c)
        rows_->setItem(r, c, new QTableWidgetItem(row ? Shown(RowValue(*row, c)) : QString()));
    rows_->setCurrentCell(r, 0);
}

// Unparsed geometry fields and cells become NaN. A cell without an item reads as empty text.
// Origin index 1 gives kOriginCalculated; any other index gives kOriginUserTable.
ProfileTable TProfileFRM::CurrentTable() const {
    ProfileTable table;
    table.name = name_->text().trimmed().toStdString();
    table.origin = origin_->currentIndex() == 1 ? kOriginCalculated : kOriginUserTable;
    double* values[6] = {&table.geometry.cover,    &table.geometry.pitch,     &table.geometry.height,
                         &table.geometry.webAngle, &table.geometry.topFlange, &table.geometry.bottomFlange};
    for (int f = 0; f < 6; ++f) *values[f] = Number(geometry_[f]->text());
    for (int r = 0; r < rows_->rowCount(); ++r) {
        ProfileRow row;
        for (int c = 0; c < kColumns; ++c) {
            const QTableWidgetItem* item = rows_->item(r, c);
            RowValue(row, c) = Number(item ? item->text() : QString());
        }
        table.rows.push_back(row);
    }
    return table;
}

// Geometry values that are not positive (zero, negative or NaN) show as empty fields. The grid
// rows are replaced, and the outline is redrawn from the fields just set.
void TProfileFRM::ShowTable(const ProfileTable& table) {
    name_->setText(QString::fromStdString(table.name));
    origin_->setCurrentIndex(table.origin == kOriginCalculated ? 1 : 0);
    const double values[6] = {table.geometry.cover,    table.geometry.pitch,     table.geometry.height,
                              table.geometry.webAngle, table.geometry.topFlange, table.geometry.bottomFlange};
    for (int f = 0; f < 6; ++f) geometry_[f]->setText(values[f] > 0.0 ? Shown(values[f]) : QString());
    rows_->setRowCount(0);
    for (const ProfileRow& row : table.rows) AddRow(&row);
    UpdateOutline();
}

// When ReadProfileRows returns any message, none of the pasted rows is added and the messages are
// shown under heading 24.
bool TProfileFRM::PasteRows(const QString& text) {
    std::vector<ProfileRow> rows;
    const std::vector<std::string> messages = ReadProfileRows(text.toStdString(), true, rows);
    if (!messages.empty()) {
        ShowMessages(document_.Text(591, 24), messages);
        return false;
    }
    for (const ProfileRow& row : rows) AddRow(&row);
    messages_->clear();
    return true;
}

// Replacing happens only when a loaded file is being edited and the name still maps to that file.
// On failure the messages are shown and editedFile_ stays as it was.
bool TProfileFRM::SaveBTNClick() {
    const ProfileTable table = CurrentTable();
    const KAIKKI_data& model = document_.Model();
    // The profile being edited is replaced; a new one never overwrites another's file.
    const bool replace = !editedFile_.empty() && ProfileFileName(table.name) == editedFile_;
    std::string path;
    std::vector<std::string> messages;
    if (SaveUserProfile(model.ProfileFolder, table, replace, path, messages) != 0) {
        ShowMessages(document_.Text(591, 24), messages);
        return false;
    }
    // A profile renamed leaves its old file behind no longer.
    if (!editedFile_.empty() && editedFile_ != ProfileFileName(table.name)) {
        std::error_code error;
        std::filesystem::remove(model.ProfileFolder + "/" + editedFile_, error);
    }
    // Later saves of this profile replace the file just written.
    editedFile_ = ProfileFileName(table.name);
    document_.ReloadProfiles();
    FillList();
    // Text 23 with %s replaced by the path SaveUserProfile reported.
    messages_->setText(document_.Text(591, 23).replace(QStringLiteral("%s"), QString::fromStdString(path)));
    return true;
}

QString TProfileFRM::Messages() const { return messages_->text(); }

// The fields are parsed afresh on each call, so the outline always matches what the form shows.
void TProfileFRM::UpdateOutline() { outline_->SetGeometry(CurrentTable().geometry); }

// The heading comes first, then each message on its own line.
void TProfileFRM::ShowMessages(const QString& heading, const std::vector<std::string>& messages) {
    QString text = heading;
    for (const std::string& message : messages) text += QLatin1Char('\n') + QString::fromStdString(message);
    messages_->setText(text);
}

}  // namespace kirvos
