// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ui_text.h"

#include <QDir>

namespace kirvos {

QString WithoutAccelerator(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        result += text[i];
    }
    return result;
}

QString NamingFile(const QString& path, const QString& message) {
    const QString native = QDir::toNativeSeparators(path);
    if (message.contains(native)) return message;
    return native + QStringLiteral(":\n") + message;
}

}  // namespace kirvos
