// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calculation_window.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "project/project_model.h"
#include "ui/main_form.h"
#include "ui/program_windows.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// The part of the analysis model a message group concerns: text (604, n) for the check groups 100
// to 700 of the model and the solver's group.
int MessageGroupText(int group) {
    if (group == kSolverMessageGroup) return 8;
    if (group >= 100 && group <= 700 && group % 100 == 0) return group / 100;
    return 0;
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list.join(QLatin1Char('\n'));
}

}  // namespace

WindowEntry CalculationWindowEntry() { return MakeWindowEntry<TLaskentaFRM>(0); }

TLaskentaFRM::TLaskentaFRM(ProjectDocument& document, TMainForm& mainForm) : TLaskentaFRM(document, &mainForm) {}

TLaskentaFRM::TLaskentaFRM(ProjectDocument& document, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      document_(document) {
    setObjectName(QStringLiteral("TLaskentaFRM"));
    SetHelpDocument(kHelpDesign);
    pool_.setMaxThreadCount(1);
    BuildControls();
    ApplyLanguage();
}

TLaskentaFRM::~TLaskentaFRM() = default;

void TLaskentaFRM::BuildControls() {
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setRange(0, 100);
    progressBar_->setMinimumWidth(380);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));

    messages_ = new QTextEdit(this);
    messages_->setObjectName(QStringLiteral("MessagesMemo"));
    messages_->setReadOnly(true);
    messages_->setMinimumSize(560, 260);
    messages_->hide();

    // The run's texts as written: kept for whoever looks into a failed model, never shown.
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    const char* pageNames[2] = {"TabSheet1", "TabSheet2"};
    for (int page = 0; page < 2; ++page) {
        auto* sheet = new QWidget(pages_);
        sheet->setObjectName(QLatin1String(pageNames[page]));
        auto* layout = new QVBoxLayout(sheet);
        // TabSheet1: Memo1 and Memo3 (input texts); TabSheet2: Memo2 and Memo4 (messages).
        for (int memo : {page + 1, page + 3}) {
            auto* edit = new QPlainTextEdit(sheet);
            edit->setObjectName(QStringLiteral("Memo%1").arg(memo));
            edit->setReadOnly(true);
            layout->addWidget(edit);
            memos_[memo - 1] = edit;
        }
        pages_->addTab(sheet, QString());
    }
    pages_->hide();

    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("CancelBTN"));
    connect(cancelButton_, &QPushButton::clicked, this, &TLaskentaFRM::CancelBTNClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(progressBar_);
    layout->addWidget(messages_, 1);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    // A fixed window that grows only to show the messages of a failed run.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLaskentaFRM::ApplyLanguage() {
    setWindowTitle(document_.Text(601, 1));
    label_->setText(document_.Text(601, 2));
    cancelButton_->setText(document_.Text(601, running_ || messages_->isHidden() ? 3 : 4));
}

DesignOutcome TLaskentaFRM::RunCalculation(KAIKKI_data& work) {
    outcome_ = DesignOutcome();
    cancel_ = false;
    running_ = true;
    progressBar_->setValue(0);
    messages_->clear();
    messages_->hide();
    label_->show();
    for (QPlainTextEdit* memo : memos_) memo->clear();
    cancelButton_->setEnabled(true);
    ApplyLanguage();

    QFutureWatcher<DesignOutcome> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, this, [this, &watcher] { RunFinished(watcher.result()); });
    // The steps come from the worker; the bar moves on this thread. Steps still queued when the
    // window is gone are dropped with it.
    auto progress = [this](int step) {
        QMetaObject::invokeMethod(this, [this, step] { SetProgress(step); }, Qt::QueuedConnection);
    };
    watcher.setFuture(
        QtConcurrent::run(&pool_, [&work, progress, this] { return DesignProject(work, progress, &cancel_); }));
    exec();
    // The window closes only once the run has ended; should it have been closed otherwise, the copy
    // must still not be left to a running worker.
    watcher.waitForFinished();
    if (running_) RunFinished(watcher.result());
    return outcome_;
}

void TLaskentaFRM::SetProgress(int step) {
    if (running_) progressBar_->setValue(step);
}

void TLaskentaFRM::RunFinished(const DesignOutcome& outcome) {
    running_ = false;
    outcome_ = outcome;
    memos_[0]->setPlainText(Lines(outcome.UltimateInput));
    memos_[1]->setPlainText(Lines(outcome.UltimateMessages));
    memos_[2]->setPlainText(Lines(outcome.ServiceInput));
    memos_[3]->setPlainText(Lines(outcome.ServiceMessages));
    if (outcome.Status == kDesignComplete || outcome.Status == kDesignCancelled) {
        if (isVisible()) accept();
        return;
    }
    // The designer reads why, and closes the window.
    messages_->setHtml(Explain(outcome));
    messages_->show();
    label_->hide();
    cancelButton_->setEnabled(true);
    ApplyLanguage();
    cancelButton_->setFocus();
}

QString TLaskentaFRM::MessageReport() const { return messages_->isHidden() ? QString() : messages_->toPlainText(); }

QString TLaskentaFRM::Explain(const DesignOutcome& outcome) const {
    auto paragraph = [](const QString& text, bool bold = false) {
        const QString escaped = text.toHtmlEscaped();
        return QStringLiteral("<p>%1</p>").arg(bold ? QStringLiteral("<b>%1</b>").arg(escaped) : escaped);
    };
    if (outcome.Status == kDesignNoProfile) return paragraph(document_.Text(601, 9), true);
    // Input refused before the analysis: one line of its own.
    if (outcome.Status == kDesignRefused) {
        return paragraph(document_.Text(601, 10), true) + paragraph(QString::fromStdString(outcome.Refusal));
    }

    static const QRegularExpression header(QStringLiteral("^\\[ ==== (\\d+) ==== \\]$"));
    QString html;
    bool grouped = false;
    const std::vector<std::string>* models[2] = {&outcome.UltimateMessages, &outcome.ServiceMessages};
    for (int m = 0; m < 2; ++m) {
        if (models[m]->empty()) continue;
        QString items;
        QString title;
        for (const std::string& text : *models[m]) {
            const QString line = QString::fromStdString(text).trimmed();
            const QRegularExpressionMatch match = header.match(line);
            if (match.hasMatch()) {
                const int n = MessageGroupText(match.captured(1).toInt());
                title = n > 0 ? document_.Text(604, n) : line;
                grouped = true;
                continue;
            }
            if (line.isEmpty()) continue;
            items += QStringLiteral("<li>%1</li>")
                         .arg(title.isEmpty() ? line.toHtmlEscaped()
                                              : QStringLiteral("%1: %2").arg(title.toHtmlEscaped(), line.toHtmlEscaped()));
        }
        html += paragraph(document_.Text(601, m == 0 ? 6 : 7), true) + QStringLiteral("<ul>%1</ul>").arg(items);
    }
    // Model messages come in groups; lines without one are shown as they are.
    if (!grouped) {
        QString lines;
        for (const std::string& text : outcome.UltimateMessages) lines += paragraph(QString::fromStdString(text));
        return paragraph(document_.Text(601, 10), true) + lines;
    }
    return paragraph(document_.Text(601, 5), true) + html + paragraph(document_.Text(601, 8));
}

void TLaskentaFRM::CancelBTNClick() { reject(); }

void TLaskentaFRM::reject() {
    if (running_) {
        // The run stops at its next step; the window closes when it has.
        cancel_ = true;
        cancelButton_->setEnabled(false);
        return;
    }
    QDialog::reject();
}

}  // namespace kirvos
