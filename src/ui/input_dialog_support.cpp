// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_dialog_support.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

#include "records/field_parsing.h"
#include "records/number_format.h"
#include "ui/main_form.h"

namespace kirvos {

// The buttons are parented to the dialog, but the row layout has no parent, so the caller must add
// buttons.row to the dialog's layout for it to be owned and shown. The stretch added before the
// buttons pushes all three to the right edge.
DialogButtons MakeDialogButtons(QDialog* dialog) {
    DialogButtons buttons{new QPushButton(dialog), new QPushButton(dialog), new QPushButton(dialog), new QHBoxLayout};
    buttons.ok->setObjectName(QStringLiteral("OkBTN"));
    // As the default button, OK is pressed by Enter from any field of the dialog.
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("CancelBTN"));
    buttons.help->setObjectName(QStringLiteral("OhjeBTN"));
    buttons.row->addStretch(1);
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.cancel);
    buttons.row->addWidget(buttons.help);
    return buttons;
}

QString FormatNumber(double value, int decimals) {
    return QString::fromStdString(FormatReal(value, decimals));
}

// The status from ParseNumber is passed through unchanged, so callers such as RefusalMessage can
// test for -1 directly.
int ParseField(const QString& text, double& value, double min, double max) {
    return ParseNumber(text.toStdString(), value, min, max);
}

TMainForm* OwningMainForm(QWidget* widget) {
    // The walk starts at the widget itself, so a main form passed in returns itself. It ends with
    // null at a widget that has no parent.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* form = qobject_cast<TMainForm*>(w)) return form;
    }
    return nullptr;
}

void ShowInputMessage(QWidget* from, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // A main window is found, so the message goes to its Prompts and the plain box below is not
    // shown.
    if (TMainForm* form = OwningMainForm(from)) {
        form->Prompts().message(icon, caption, text);
        return;
    }
    // The box is modal and exec blocks until it is closed with OK.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, from);
    box.exec();
}

void ShowHelpDocument(QWidget* from, int document) {
    // With no main window among the parents, the Help button does nothing.
    if (TMainForm* form = OwningMainForm(from)) form->ShowHelp(document);
}

}  // namespace kirvos
