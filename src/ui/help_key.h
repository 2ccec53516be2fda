// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 in every window of the program: the help document of the innermost window around the keyboard
// focus that has one (ProgramWindow::HelpDocument), else the main window's. The main window installs
// one HelpKey for the application, so a window only names its document.

#include <QObject>

class QWidget;

namespace kirvos {

class TMainForm;

// The help document of the innermost ProgramWindow around widget (widget itself included) that has
// one; 0 when none has.
int HelpDocumentAt(const QWidget* widget);

class HelpKey : public QObject {
public:
    // Filters the application's key presses for the windows of form; lives as long as form.
    explicit HelpKey(TMainForm& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& form_;
};

}  // namespace kirvos
