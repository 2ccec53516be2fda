// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/welcome_window.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "project/data_path.h"
#include "records/program_version.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// A data file of the program folder, or "" when it does not exist.
QString ExistingDataFile(const KAIKKI_data& model, const QString& name) {
    const std::string path = model.DataFilePath(name.toStdString());
    return DataFileExists(path) ? QString::fromStdString(path) : QString();
}

}  // namespace

QString TWelcomeFRM::Caption() {
    return QStringLiteral("KELVORA - KIRVOS ") + QLatin1String(ProgramVersion());
}

TWelcomeFRM::TWelcomeFRM(ProjectDocument& document, QWidget* parent) : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TWelcomeFRM"));
    SetHelpDocument(kHelpContents);
    setWindowTitle(Caption());

    languages_ = new QListWidget(this);
    languages_->setObjectName(QStringLiteral("LanguageLB"));
    languages_->setFixedWidth(150);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(420, 240);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMinimumHeight(60);
    // The text file is read into the text area; the label shows it.
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setReadOnly(true);
    text_->hide();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OkBTN"));
    ok_->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(picture_);
    right->addWidget(label_, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(languages_);
    top->addLayout(right, 1);
    ask_ = new QCheckBox(document_.Text(209, 2), this);
    ask_->setObjectName(QStringLiteral("AskCB"));
    ask_->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ask_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(languages_, &QListWidget::currentRowChanged, this, &TWelcomeFRM::ShowLanguage);
    connect(languages_, &QListWidget::itemDoubleClicked, this, &TWelcomeFRM::OkBTNClick);
    connect(ok_, &QPushButton::clicked, this, &TWelcomeFRM::OkBTNClick);
    FillLanguages();
}

void TWelcomeFRM::FillLanguages() {
    const KAIKKI_data& model = document_.Model();
    const QSignalBlocker block(languages_);
    languages_->clear();
    const int count = model.LanguageTable.LineCount(11);
    for (int n = 1; n <= count; ++n) languages_->addItem(FromUtf8(model.LanguageTable.Line(11, n)));
    const int selected = model.UiLanguage - 1;
    if (selected >= 0 && selected < count) languages_->setCurrentRow(selected);
    ShowLanguage();
}

void TWelcomeFRM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    languages_->setFocus();
}

void TWelcomeFRM::ShowLanguage() {
    const KAIKKI_data& model = document_.Model();
    const int n = languages_->currentRow() + 1;

    const QString picture = ExistingDataFile(model, QStringLiteral("welcome%1.bmp").arg(n));
    picture_->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));

    text_->clear();
    label_->setText(QStringLiteral(" "));
    const QString textFile = ExistingDataFile(model, QStringLiteral("welcome%1.txt").arg(n));
    QFile file(textFile);
    if (!textFile.isEmpty() && file.open(QIODevice::ReadOnly)) {
        text_->setPlainText(QString::fromUtf8(file.readAll()).trimmed());
        label_->setText(text_->toPlainText());
    }
    setWindowTitle(Caption());
}

bool TWelcomeFRM::AskAtStart() const {
    return ask_->isChecked();
}

void TWelcomeFRM::SetAskAtStart(bool ask) {
    ask_->setChecked(ask);
}

void TWelcomeFRM::OkBTNClick() {
    const int selected = languages_->currentRow();
    if (selected >= 0) document_.SetLanguages(selected + 1, selected + 1);
    accept();
}

}  // namespace kirvos
