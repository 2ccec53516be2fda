// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the input dialogs share: numbers shown in and read from their fields, the message box that
// refuses a value, and their help button.

#include <QMessageBox>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kirvos {

class TMainForm;

// The OK, Cancel and Help buttons of an input dialog, right-aligned in a row: OkBTN the default
// button (Enter), CancelBTN (Escape closes the dialog as Cancel does), OhjeBTN (F1 opens the same
// page anywhere in the dialog, help_key.h).
struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
    QHBoxLayout* row;
};
DialogButtons MakeDialogButtons(QDialog* dialog);

// value as printf's "%.*f" with "." as the decimal separator, whatever the locale.
QString FormatNumber(double value, int decimals);

// ParseNumber of the field's text in [min, max]: 0 with value set, -1 not a number, -2 out of range
// (value untouched on failure). "." and "," are both decimal separators.
int ParseField(const QString& text, double& value, double min, double max);

// The main window that owns the widget (through its parents), or null.
TMainForm* OwningMainForm(QWidget* widget);

// A message box over `from`, shown through the owning main window's prompts so the program and its
// tests see every message alike; a plain modal box when there is no main window.
void ShowInputMessage(QWidget* from, QMessageBox::Icon icon, const QString& caption, const QString& text);

// Opens help document n of the program through the owning main window (a dialog's Help button
// passes its HelpDocument()).
void ShowHelpDocument(QWidget* from, int document);

}  // namespace kirvos
