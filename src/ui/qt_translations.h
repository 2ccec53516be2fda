// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print dialogs, context menus of
// text fields) in the interface language. The program's texts come from its language files; Qt's come
// from Qt's translation catalogues (Debian: qt6-translations-l10n), found where this Qt keeps them.

#include <QString>

namespace kirvos {

class KAIKKI_data;

// The locale name of interface language n ("fi"), line n of languages.dat group 31; "" when that line
// is missing or is no plain locale name, and then Qt's texts stay in English.
QString QtTranslationLocale(const KAIKKI_data& model, int language);

// Makes Qt's texts those of `locale` ("" or "en": Qt's own English). The catalogue used before is
// removed first, so a switch back to English takes effect. True when Qt's texts are now in that
// language; false (Qt's English kept) when its catalogue is not installed.
bool UseQtTranslations(const QString& locale);

// The folder Qt's translation catalogues are read from (QLibraryInfo's TranslationsPath).
QString QtTranslationsFolder();

}  // namespace kirvos
