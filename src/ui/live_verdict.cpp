// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/live_verdict.h"

#include <QLabel>
#include <QStatusBar>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include "design/design_project.h"
#include "design/governing_check.h"
#include "design/plausibility.h"
#include "project/project_model.h"
#include "report/check_names.h"
#include "ui/input_dialog_support.h"
#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

namespace {

// Whether the project carries any load: a basic load or a load record.
bool HasLoads(const KuormaVektori& loads) {
    return loads.Count() > 0 || loads.DeadLoad != 0.0 || loads.SnowLoad != 0.0 || loads.ImposedLoad != 0.0 ||
           loads.WindLoad != 0.0;
}

// The product designed, with its thickness when every sheet part has the same one: "KP 45/900 1.00 mm".
QString ProductText(const KAIKKI_data& model) {
    QString text = FromUtf8(model.Profiles.DisplayName(model.Profiles.SelectedProfile, model.UiLanguage).c_str()).trimmed();
    const PiirtoOsatVektori& parts = model.SheetParts;
    QString thickness;
    for (int i = 0; i < parts.Count(); ++i) {
        if (parts.Int(i, PiirtoOsatVektori::kNumber) <= 0) continue;
        const QString label = FromUtf8(parts.Text(i, PiirtoOsatVektori::kLabel)).trimmed();
        if (thickness.isNull()) {
            thickness = label;
        } else if (label != thickness) {
            return text;
        }
    }
    bool number = false;
    thickness.toDouble(&number);
    if (number) text += QStringLiteral(" %1 mm").arg(thickness);
    return text;
}

}  // namespace

LiveVerdict::LiveVerdict(ProjectDocument& document, QStatusBar& statusBar, QObject* parent)
    : QObject(parent), document_(document) {
    label_ = new QLabel(&statusBar);
    label_->setObjectName(QStringLiteral("LiveVerdictLabel"));
    label_->setFrameShape(QFrame::StyledPanel);
    label_->setFrameShadow(QFrame::Sunken);
    label_->setMinimumWidth(300);
    label_->setTextFormat(Qt::PlainText);
    statusBar.addPermanentWidget(label_);
    pool_.setMaxThreadCount(1);

    connect(&document_, &ProjectDocument::inputChanged, this, &LiveVerdict::InputChanged);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &LiveVerdict::RunFinished);
    label_->setToolTip(document_.Text(212, 2));
    InputChanged();
}

LiveVerdict::~LiveVerdict() {
    watcher_.disconnect(this);
    if (running_) cancel_->store(true);
    watcher_.waitForFinished();
}

void LiveVerdict::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    label_->setVisible(on);
    // What was shown before it was switched off belongs to an input that may have changed since.
    if (on) SetStyle(!Current());
    if (!on) {
        pending_ = false;
        if (running_) cancel_->store(true);
        return;
    }
    if (running_) {
        pending_ = true;
    } else {
        Start();
    }
}

void LiveVerdict::ApplyLanguage() {
    label_->setToolTip(document_.Text(212, 2));
    ShowVerdict();
    // The check name shown is in the language of its run: a new run brings the new language.
    if (shown_.Designed) InputChanged();
}

bool LiveVerdict::Current() const { return anyShown_ && shown_.Revision == document_.InputRevision() && !running_; }

void LiveVerdict::InputChanged() {
    if (!enabled_) return;
    SetStyle(true);
    if (running_) {
        // A run of input that no longer stands is of no use: it stops, and the input as it stands
        // then is run when it has returned.
        cancel_->store(true);
        pending_ = true;
        return;
    }
    Start();
}

void LiveVerdict::Start() {
    pending_ = false;
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t revision = document_.InputRevision();
    std::shared_ptr<KAIKKI_data> work(document_.MakeWorkingCopy());
    watcher_.setFuture(QtConcurrent::run(&pool_, [work, cancel = cancel_, revision] {
        Verdict verdict;
        verdict.Revision = revision;
        if (!HasLoads(work->Loads)) {
            verdict.NoLoads = true;
            return verdict;
        }
        const DesignOutcome outcome = DesignProject(*work, {}, cancel.get());
        if (outcome.Status == kDesignCancelled) {
            verdict.Stopped = true;
            return verdict;
        }
        if (outcome.Status == kDesignComplete) {
            verdict.Designed = true;
            // Counted as the design window's overall figures count: a fastener that governs is
            // the verdict.
            const GoverningCheck governing = FindGoverningCheck(*work);
            verdict.Utilisation = governing.Utilisation;
            verdict.NotVerified = governing.NotVerified;
            if (governing.Source == GoverningCheck::From::SheetPart) {
                verdict.Check = FromUtf8(work->SheetParts.Text(governing.Part, PiirtoOsatVektori::kCheckName)).trimmed();
            } else if (governing.Source == GoverningCheck::From::Fastener) {
                const LiitosTulosVektori& connections = work->ConnectionResults;
                const int fastener = governing.Record;
                const std::string check = ConnectionCheckText(*work, 1, connections.Int(fastener, LiitosTulosVektori::kType),
                                                              connections.Int(fastener, LiitosTulosVektori::kCheck));
                const std::string place = PlaceText(*work, 1, ConnectionCheckPlace(*work, fastener));
                verdict.Check = FromUtf8(check.c_str()).trimmed();
                if (!place.empty()) verdict.Check += QStringLiteral(", ") + FromUtf8(place.c_str()).trimmed();
            }
            verdict.Product = ProductText(*work);
        }
        return verdict;
    }));
}

void LiveVerdict::RunFinished() {
    running_ = false;
    const Verdict verdict = watcher_.result();
    if (!enabled_) return;
    if (!verdict.Stopped && verdict.Revision == document_.InputRevision()) {
        shown_ = verdict;
        anyShown_ = true;
        ShowVerdict();
        emit verdictShown();
    }
    if (pending_) Start();
}

void LiveVerdict::ShowVerdict() {
    QString text;
    colour_ = QStringLiteral("#6b6b6b");
    if (anyShown_ && shown_.NoLoads) {
        text = document_.Text(651, 5);
    } else if (anyShown_ && shown_.Designed) {
        text = FormatNumber(shown_.Utilisation, 1) + QStringLiteral(" %");
        if (!shown_.Product.isEmpty()) text = shown_.Product + QStringLiteral(": ") + text;
        if (!shown_.Check.isEmpty()) text += QStringLiteral(" \u2014 ") + shown_.Check;
        // A figure like this comes from input in the wrong units, not from a weak sheet.
        if (shown_.Utilisation > kPlausibleUtilisation) text += QStringLiteral(" (%1)").arg(document_.Text(651, 6));
        // A place the fastener rules could not verify fails whatever the figure its expressions give.
        colour_ = QLatin1String(shown_.NotVerified                   ? "#c62828"
                                : shown_.Utilisation <= kComfortable ? "#1b7d3a"
                                : shown_.Utilisation <= kLimit       ? "#a86400"
                                                                     : "#c62828");
    } else if (anyShown_) {
        text = document_.Text(212, 1);
    }
    label_->setText(text);
    SetStyle(!Current());
}

void LiveVerdict::SetStyle(bool stale) {
    label_->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; font-style: %2; padding: 0 6px; }")
                              .arg(colour_, QLatin1String(stale ? "italic" : "normal")));
}

}  // namespace kirvos
