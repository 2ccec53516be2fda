// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own help window: the HTML help pages shown in a text browser when the desktop has no
// program to open them (no browser installed, no desktop session). Links between the pages work; an
// address on the web is handed to the desktop. One window for the session, not modal, so it stays
// open beside the window it explains.

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace kirvos {

class ProjectDocument;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const ProjectDocument& document, QWidget* parent);

    // Shows the page (an HTML file) and brings the window to the front.
    void ShowPage(const QString& path);
    void ApplyLanguage();
    QTextBrowser& Browser() const { return *browser_; }

private:
    void ShowContents();

    const ProjectDocument& document_;
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* contents_;
};

}  // namespace kirvos
