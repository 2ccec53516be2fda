// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outside programs of the Tools menu as a Linux desktop has them: a calculator looked for among
// the ones desktops ship, and the designer's notes file, opened with the desktop's text editor.

#include <QString>
#include <QStringList>

namespace kirvos {

// Calculators of the common desktops (GNOME, KDE, Xfce, MATE, Cinnamon, LXQt and others), the most
// common first.
QStringList KnownCalculators();

// The absolute path of the first of `programs` that is an executable on PATH; "" when none is.
// Names with a path separator are not looked for: a program comes from PATH only.
QString FindInstalledProgram(const QStringList& programs);

// The designer's notes (Tools, Notepad): $XDG_DATA_HOME/kirvos/notes.txt, made empty when missing.
// "" when it cannot be made (the folder cannot be written).
QString NotesFile();

}  // namespace kirvos
