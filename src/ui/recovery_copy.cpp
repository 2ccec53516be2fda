// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recovery_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <signal.h>  // kill: whether the process that wrote a copy still runs

#include <cerrno>
#include <string>
#include <vector>

#include "project/project_model.h"
#include "records/atomic_file.h"
#include "records/sectioned_text.h"
#include "records/text_lines.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

constexpr int kDefaultDelay = 3000;  // ms after the last change
constexpr const char* kInfoHeader = "KIRVOS RECOVERY";

QString CopyName(qint64 pid, const char* extension) {
    return QStringLiteral("recovery-%1.%2").arg(pid).arg(QLatin1String(extension));
}

// Whether the process still runs (then its copy is its own business, not a crash's leftover).
bool Running(qint64 pid) {
    if (pid <= 0) return false;
    if (pid == QCoreApplication::applicationPid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

RecoveryCopy::RecoveryCopy(ProjectDocument& document, QObject* parent) : QObject(parent), document_(document) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultDelay);
    writer_.setMaxThreadCount(1);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::WriteCopy);
    connect(&document_, &ProjectDocument::inputChanged, this, &RecoveryCopy::Changed);
    connect(&document_, &ProjectDocument::modifiedChanged, this, &RecoveryCopy::ModifiedChanged);
}

RecoveryCopy::~RecoveryCopy() {
    timer_.stop();
    RemoveCopy();
    writer_.waitForDone();
}

QString RecoveryCopy::Folder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Only an absolute path counts (the XDG rule); otherwise the default.
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/kirvos");
}

QString RecoveryCopy::ProjectFile() const {
    return Folder() + QLatin1Char('/') + CopyName(QCoreApplication::applicationPid(), "ws1");
}

QString RecoveryCopy::InfoFile() const {
    return Folder() + QLatin1Char('/') + CopyName(QCoreApplication::applicationPid(), "info");
}

void RecoveryCopy::Changed() {
    // Whether the change left the project modified is asked when the copy is due.
    lastChange_ = QDateTime::currentDateTimeUtc();
    timer_.start();  // restarted by every change: the copy follows a few seconds after the last
}

void RecoveryCopy::ModifiedChanged(bool modified) {
    if (modified) {
        if (!lastChange_.isValid()) lastChange_ = QDateTime::currentDateTimeUtc();
        timer_.start();
        return;
    }
    // Saved, or a project without changes: nothing to recover.
    timer_.stop();
    RemoveCopy();
}

void RecoveryCopy::WriteCopy() {
    if (!document_.IsModified()) return;
    CSVTiedosto text;
    document_.Model().BuildProjectText(text);
    std::vector<std::string> info = {kInfoHeader, document_.Model().CurrentFileName(),
                                     lastChange_.toString(Qt::ISODate).toStdString(),
                                     std::to_string(QCoreApplication::applicationPid())};
    const std::string folder = Folder().toStdString();
    const std::string project = ProjectFile().toStdString();
    const std::string infoFile = InfoFile().toStdString();
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = generation_;
    }
    writer_.start([this, lines = text.Lines(), info = std::move(info), folder, project, infoFile, generation] {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != generation_) return;  // saved or closed meanwhile
        QDir().mkpath(QString::fromStdString(folder));
        std::string error;
        // The project first: the info names a copy that is complete.
        if (WriteLinesWhole(project, lines, error)) WriteLinesWhole(infoFile, info, error);
    });
}

void RecoveryCopy::RemoveCopy() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    QFile::remove(InfoFile());
    QFile::remove(ProjectFile());
}

std::optional<LeftRecovery> RecoveryCopy::FindLeft() {
    const QDir folder(Folder());
    std::optional<LeftRecovery> newest;
    const QStringList infos = folder.entryList({QStringLiteral("recovery-*.info")}, QDir::Files);
    for (const QString& name : infos) {
        const QString infoFile = folder.filePath(name);
        std::vector<std::string> lines;
        if (!ReadTextLines(infoFile.toStdString(), lines) || lines.size() < 4 || lines[0] != kInfoHeader) continue;
        bool ok = false;
        const qint64 pid = QString::fromStdString(lines[3]).toLongLong(&ok);
        if (!ok || Running(pid)) continue;
        const QString projectFile = folder.filePath(CopyName(pid, "ws1"));
        if (!QFileInfo(projectFile).isFile()) continue;
        LeftRecovery left;
        left.projectFile = projectFile;
        left.infoFile = infoFile;
        left.originalName = QString::fromStdString(lines[1]);
        left.changed = QDateTime::fromString(QString::fromStdString(lines[2]), Qt::ISODate).toLocalTime();
        if (!newest || left.changed > newest->changed) newest = left;
    }
    return newest;
}

void RecoveryCopy::Remove(const LeftRecovery& left) {
    QFile::remove(left.infoFile);
    QFile::remove(left.projectFile);
}

}  // namespace kirvos
