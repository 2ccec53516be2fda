// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "project/project_model.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Languages.dat group 31: the locale of each interface language, for Qt's catalogues.
constexpr int kLocaleGroup = 31;

// The one translator of Qt's texts, owned by the application (gone with it).
QTranslator* installed = nullptr;

}  // namespace

QString QtTranslationLocale(const KAIKKI_data& model, int language) {
    if (language < 1 || language > model.LanguageTable.LineCount(kLocaleGroup)) return {};
    const QString name = FromUtf8(model.LanguageTable.Line(kLocaleGroup, language)).trimmed();
    // A language, optionally with its territory ("fi", "pt_BR"): nothing that could name another file.
    static const QRegularExpression plain(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    return plain.match(name).hasMatch() ? name : QString();
}

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool UseQtTranslations(const QString& locale) {
    if (QCoreApplication::instance() == nullptr) return false;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    if (locale.isEmpty() || locale == QLatin1String("en")) return true;
    auto translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + locale, QtTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace kirvos
