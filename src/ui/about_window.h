// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: a picture of the program and the lines of its about text.

#include <QDialog>

#include "ui/program_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kirvos {

class ProjectDocument;
class TMainForm;

class TAboutFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    TAboutFRM(ProjectDocument& document, TMainForm& mainForm);

    // Caption, button, every text of the about group and the picture ohjelmasta.bmp (when it exists).
    void ApplyLanguage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectDocument& document_;
    QLabel* picture_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kirvos
