// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_settings.h"

#include <QSettings>
#include <QString>

namespace kirvos::user_settings {

namespace {

constexpr const char* kLanguage = "Language/Interface";
constexpr const char* kAskLanguage = "Language/AskAtStart";
constexpr const char* kGeometry = "MainWindow/Geometry";
// One key a dialog: "Dialogs/TMitoitusFRM".
constexpr const char* kDialogs = "Dialogs/";

}  // namespace

int Language() {
    bool ok = false;
    const int language = QSettings().value(QLatin1String(kLanguage)).toInt(&ok);
    return ok && language > 0 ? language : 0;
}

void SetLanguage(int language) {
    QSettings().setValue(QLatin1String(kLanguage), language);
}

bool AskLanguageAtStart() {
    return QSettings().value(QLatin1String(kAskLanguage), true).toBool();
}

void SetAskLanguageAtStart(bool ask) {
    QSettings().setValue(QLatin1String(kAskLanguage), ask);
}

QByteArray MainWindowGeometry() {
    return QSettings().value(QLatin1String(kGeometry)).toByteArray();
}

void SetMainWindowGeometry(const QByteArray& geometry) {
    QSettings().setValue(QLatin1String(kGeometry), geometry);
}

QByteArray DialogGeometry(const QString& dialog) {
    if (dialog.isEmpty()) return {};
    return QSettings().value(QLatin1String(kDialogs) + dialog).toByteArray();
}

void SetDialogGeometry(const QString& dialog, const QByteArray& geometry) {
    if (dialog.isEmpty()) return;
    QSettings().setValue(QLatin1String(kDialogs) + dialog, geometry);
}

}  // namespace kirvos::user_settings
