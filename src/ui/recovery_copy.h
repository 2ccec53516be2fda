// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crash-recovery copy of the open project. While the project has unsaved changes, a copy of it
// is written a few seconds after the last change to the user's state folder
// ($XDG_STATE_HOME/kirvos, else ~/.local/state/kirvos): the project file as a save would write it
// ("recovery-PID.ws1") and beside it what the offer at the next start needs ("recovery-PID.info":
// the project's own file name, the time of the last change, the process). Saving, a new or opened
// project without changes, and a normal exit remove the copy. A copy left by a process that no
// longer runs is what a crash leaves; the next start offers it.
//
// The project text is built on the interface thread (a few kilobytes, no disk); the files are
// written whole (atomic_file.h) on a worker thread of their own, so the interface never waits for
// the disk. A copy being written when the project is saved is never left behind.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <mutex>
#include <optional>

namespace kirvos {

class ProjectDocument;

// A copy left by a process that is gone.
struct LeftRecovery {
    QString projectFile;   // the recovery copy (a project file)
    QString infoFile;      // its companion
    QString originalName;  // the project's own file name; empty for a project never saved
    QDateTime changed;     // the time of the last change, local time
};

class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    explicit RecoveryCopy(ProjectDocument& document, QObject* parent = nullptr);
    // A normal exit: the copy is removed.
    ~RecoveryCopy() override;

    // $XDG_STATE_HOME/kirvos, or ~/.local/state/kirvos when that is not set (not created here).
    static QString Folder();
    // The newest copy left by a process that no longer runs, if any.
    static std::optional<LeftRecovery> FindLeft();
    // Removes a copy left behind (once opened or declined).
    static void Remove(const LeftRecovery& left);

    // Milliseconds from the last change to the copy (3000 unless set).
    void SetDelay(int milliseconds) { timer_.setInterval(milliseconds); }
    // Waits until the copy being written, if any, is on the disk (tests, exit).
    void WaitForWrites() { writer_.waitForDone(); }
    // This process's copy, written or not.
    QString ProjectFile() const;
    QString InfoFile() const;

private:
    void Changed();
    void ModifiedChanged(bool modified);
    void WriteCopy();
    void RemoveCopy();

    ProjectDocument& document_;
    QTimer timer_;
    QDateTime lastChange_;
    QThreadPool writer_;       // one thread: copies are written in order
    std::mutex mutex_;         // a write and a removal never overlap
    std::uint64_t generation_ = 0;  // raised by every removal; a write of an older one is dropped
};

}  // namespace kirvos
