// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/input_dialog_support.h"
#include "ui/main_form.h"
#include "ui/program_window.h"

namespace kirvos {

int HelpDocumentAt(const QWidget* widget) {
    // Walks from the widget itself up through its parents, so a dialog's document wins over the
    // main window's.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const auto* window = dynamic_cast<const ProgramWindow*>(w);
        if (window != nullptr && window->HelpDocument() > 0) return window->HelpDocument();
    }
    return 0;
}

HelpKey::HelpKey(TMainForm& form) : QObject(&form), form_(form) {
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a plain F1 press counts; held keys and F1 with modifiers pass on.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) return false;
    // Key presses reach the filter once per receiver: the focus widget first, which decides.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of another main form are left to that form's own HelpKey.
    if (widget == nullptr || OwningMainForm(widget) != &form_) return false;
    const int document = HelpDocumentAt(widget);
    form_.ShowHelp(document > 0 ? document : kHelpMainWindow);
    // Returning true stops the press here, so no widget receives it.
    return true;
}

}  // namespace kirvos
