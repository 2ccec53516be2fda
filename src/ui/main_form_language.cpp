// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Language menu and the language of the start: the languages of languages.dat,
// one checked; a choice switches the interface and the report language at once and is kept in the
// user's settings, as is whether the welcome window asks at every start.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"
#include "ui/user_settings.h"
#include "ui/welcome_window.h"

namespace kirvos {

void TMainForm::CreateLanguageMenu() {
    languageMenu_ = menuBar()->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    languageGroup_ = new QActionGroup(this);
    languageGroup_->setExclusive(true);
    const KAIKKI_data& model = document_->Model();
    const int count = model.LanguageTable.LineCount(11);
    for (int n = 1; n <= count; ++n) {
        QAction* item = languageMenu_->addAction(FromUtf8(model.LanguageTable.Line(11, n)));
        item->setObjectName(QStringLiteral("LanguageItem%1").arg(n));
        item->setCheckable(true);
        languageGroup_->addAction(item);
        connect(item, &QAction::triggered, this, [this, n] { ChooseLanguage(n); });
    }
    languageMenu_->addSeparator();
    QAction* ask = MakeAction("LanguageAskItem");
    ask->setCheckable(true);
    ask->setChecked(!showWelcome_ || user_settings::AskLanguageAtStart());
    connect(ask, &QAction::triggered, this, [this](bool on) {
        if (showWelcome_) user_settings::SetAskLanguageAtStart(on);
    });
    languageMenu_->addAction(ask);
    UpdateLanguageMenu();
}

void TMainForm::UpdateLanguageMenu() {
    if (languageMenu_ == nullptr) return;
    languageMenu_->setTitle(document_->Text(209, 1));
    actions_.at("LanguageAskItem")->setText(document_->Text(209, 2));
    const int current = document_->Model().UiLanguage;
    for (QAction* item : languageGroup_->actions()) {
        item->setChecked(item->objectName() == QStringLiteral("LanguageItem%1").arg(current));
    }
}

void TMainForm::ChooseLanguage(int language) {
    if (showWelcome_) user_settings::SetLanguage(language);
    if (language == document_->Model().UiLanguage && language == document_->Model().ReportLanguage) return;
    // The document says the language changed, and every window takes its texts anew.
    document_->SetLanguages(language, language);
}

void TMainForm::StartLanguage() {
    const int count = document_->Model().LanguageTable.LineCount(11);
    const int kept = user_settings::Language();
    if (kept >= 1 && kept <= count) document_->SetLanguages(kept, kept);
    if (!user_settings::AskLanguageAtStart()) return;
    // The welcome window preselects the language last chosen.
    TWelcomeFRM welcome(*document_, this);
    welcome.SetAskAtStart(true);
    prompts_.welcome(welcome);
    if (welcome.result() != QDialog::Accepted) return;
    user_settings::SetLanguage(document_->Model().UiLanguage);
    user_settings::SetAskLanguageAtStart(welcome.AskAtStart());
    actions_.at("LanguageAskItem")->setChecked(welcome.AskAtStart());
}

bool TMainForm::RestoreMainWindowGeometry() {
    const QByteArray geometry = user_settings::MainWindowGeometry();
    return !geometry.isEmpty() && restoreGeometry(geometry);
}

}  // namespace kirvos
