// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's choices of the user that are no project data: the interface language, whether
// the welcome window asks for it at every start, and the places and sizes of the main window and the
// dialogs. They live in
// the program's QSettings file, which for the program (organisation and application "kirvos") is
// $XDG_CONFIG_HOME/kirvos/kirvos.conf, beside the user's user.dat and defaults.dat.

#include <QByteArray>
#include <QString>

namespace kirvos::user_settings {

// The interface language last chosen (its number in languages.dat, from 1); 0 when none was.
int Language();
void SetLanguage(int language);

// Whether the welcome window asks for the language at start (true until the user turns it off).
bool AskLanguageAtStart();
void SetAskLanguageAtStart(bool ask);

// The main window's geometry as QWidget::saveGeometry wrote it; empty when none was kept.
QByteArray MainWindowGeometry();
void SetMainWindowGeometry(const QByteArray& geometry);

// Where a dialog (by its object name) was last closed, as QWidget::saveGeometry wrote it; empty when
// it was never closed.
QByteArray DialogGeometry(const QString& dialog);
void SetDialogGeometry(const QString& dialog, const QByteArray& geometry);

}  // namespace kirvos::user_settings
