// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The welcome window: shown once at start, before the main window shows the project. It lists the
// languages of languages.dat with a picture and a text for the highlighted one, and on OK reads
// that language's text files.

#include <QDialog>

#include "ui/program_window.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kirvos {

class ProjectDocument;

class TWelcomeFRM : public QDialog, public ProgramWindow {
    Q_OBJECT

public:
    // The caption every language shares, with the program's version.
    static QString Caption();

    TWelcomeFRM(ProjectDocument& document, QWidget* parent = nullptr);

    // Shows the picture welcomeN.bmp and the text welcomeN.txt of the selected language N (each when
    // it exists in the program folder).
    void ShowLanguage();
    // Takes the selected language for the user interface and the report and reads its texts. With
    // nothing to choose from, the languages read at start stay.
    void OkBTNClick();

    // The "ask for the language at every start" box: the main window fills it from the user's
    // settings and keeps its state after OK.
    bool AskAtStart() const;
    void SetAskAtStart(bool ask);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillLanguages();

    ProjectDocument& document_;
    QListWidget* languages_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* label_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
    QCheckBox* ask_ = nullptr;
};

}  // namespace kirvos
