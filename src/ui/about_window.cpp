// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "project/data_path.h"
#include "records/program_version.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"

namespace kirvos {

WindowEntry AboutWindowEntry() { return MakeWindowEntry<TAboutFRM>(0, {MainCommand::About}); }

TAboutFRM::TAboutFRM(ProjectDocument& document, TMainForm& mainForm) : QDialog(&mainForm), document_(document) {
    setObjectName(QStringLiteral("TAboutFRM"));
    SetHelpDocument(kHelpContents);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAlignment(Qt::AlignCenter);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Memo1"));
    text_->setReadOnly(true);
    text_->setMinimumSize(420, 110);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("OkBTN"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    ApplyLanguage();
}

void TAboutFRM::ApplyLanguage() {
    const KAIKKI_data& model = document_.Model();
    setWindowTitle(document_.Text(501, 1));
    ok_->setText(document_.Text(501, 2));
    QStringList lines;
    const int count = model.Texts.TextCount(502);
    // "%1" in a line stands for the program's version.
    const QString version = QLatin1String(ProgramVersion());
    for (int n = 1; n <= count; ++n) lines << document_.Text(502, n).replace(QLatin1String("%1"), version);
    text_->setPlainText(lines.join(QLatin1Char('\n')));
    const std::string path = model.DataFilePath("ohjelmasta.bmp");
    picture_->setPixmap(DataFileExists(path) ? QPixmap(QString::fromStdString(path)) : QPixmap());
}

void TAboutFRM::showEvent(QShowEvent* event) {
    ApplyLanguage();
    QDialog::showEvent(event);
    ok_->setFocus();
}

}  // namespace kirvos
