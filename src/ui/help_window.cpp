// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <string>

#include "ui/program_window.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Help window texts (language files): caption, Back, Forward, Contents.
constexpr int kHelpTexts = 317;

}  // namespace

HelpWindow::HelpWindow(const ProjectDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Window), document_(document) {
    setObjectName(QStringLiteral("HelpWindow"));
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to other pages open here; addresses on the web go to the desktop's browser, if any.
    browser_->setOpenLinks(true);
    // Links with a web address are handed to the desktop browser instead of being loaded in the
    // browser widget.
    browser_->setOpenExternalLinks(true);
    back_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("BackBTN"));
    forward_ = new QPushButton(this);
    forward_->setObjectName(QStringLiteral("ForwardBTN"));
    contents_ = new QPushButton(this);
    contents_->setObjectName(QStringLiteral("ContentsBTN"));
    // Both start disabled and then follow the history signals connected below.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this, &HelpWindow::ShowContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // For example a page titled "Loads" gives "Loads — " followed by the help caption; a page
    // without a title gives the caption alone.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? document_.Text(kHelpTexts, 1)
                                       : title + QStringLiteral(" — ") + document_.Text(kHelpTexts, 1));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);
    // Device-independent pixels: the same share of the screen at every scale factor.
    resize(760, 620);
    ApplyLanguage();
}

void HelpWindow::ApplyLanguage() {
    // This plain caption holds only until the next page is loaded.
    setWindowTitle(document_.Text(kHelpTexts, 1));
    back_->setText(document_.Text(kHelpTexts, 2));
    forward_->setText(document_.Text(kHelpTexts, 3));
    contents_->setText(document_.Text(kHelpTexts, 4));
}

void HelpWindow::ShowPage(const QString& path) {
    // Loading a local file lets relative links in the page resolve against its folder.
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    // The same window is reused: show, raise and activate bring it to the front even when it was
    // already open.
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContents() {
    std::string path;
    // When HelpDocumentPath gives no path, the window is left as it is.
    if (document_.Model().HelpDocumentPath(kHelpContents, path)) ShowPage(QString::fromStdString(path));
}

}  // namespace kirvos
