// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_tools.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace kirvos {

// The order of this list is the order in which FindInstalledProgram tries the names.
QStringList KnownCalculators() {
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
            QStringLiteral("speedcrunch"),      QStringLiteral("xcalc")};
}

// Names are trimmed first. The first name findExecutable resolves wins, so an empty list, or one
// where nothing is found, returns an empty string.
QString FindInstalledProgram(const QStringList& programs) {
    for (const QString& program : programs) {
        const QString name = program.trimmed();
        // Skipping names containing '/' keeps the lookup to a search of PATH.
        if (name.isEmpty() || name.contains(QLatin1Char('/'))) continue;
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return {};
}

QString NotesFile() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kirvos");
    if (!QDir().mkpath(folder)) return {};
    const QString path = folder + QStringLiteral("/notes.txt");
    QFile file(path);
    // Append mode: made when missing, never emptied.
    if (!file.open(QIODevice::Append | QIODevice::Text)) return {};
    return path;
}

}  // namespace kirvos
