// SPDX-License-Identifier: GPL-3.0-or-later
// Crash recovery: the program killed with SIGKILL after an unsaved edit offers the edit back at the
// next start, naming the project and the time of the change; a normal exit and a save leave no copy.
// The killed program is this test's executable started again with --child: the main window, one
// edit, and then it waits to be killed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "project/project_model.h"
#include "ui/main_form.h"
#include "ui/project_document.h"
#include "ui/recovery_copy.h"
#include "ui_fixture.h"

namespace kirvos {
namespace {

constexpr double kEditedSpan = 4321.0;  // mm, the middle span after the edit

void QuietPrompts(TMainForm& form) {
    form.SetShowWelcome(false);
    form.Prompts().message = [](QMessageBox::Icon, const QString&, const QString&) {};
    form.Prompts().saveChanges = [] { return SaveChoice::Discard; };
}

void EditSpan(TMainForm& form) {
    form.Document().Edit(QStringLiteral("span"), [](KAIKKI_data& m) { m.Spans.SetReal(1, 0, kEditedSpan); }, {});
}

// The program to be killed: an unsaved edit, its copy on the disk, then nothing until the kill.
int RunChild() {
    TMainForm form(test::ProgramPath());
    QuietPrompts(form);
    form.Prompts().offerRecovery = nullptr;
    form.show();
    if (!QTest::qWaitFor([&] { return form.StartupDone(); }, 10000)) return 2;
    form.Recovery().SetDelay(100);
    EditSpan(form);
    if (!QTest::qWaitFor([&] { return QFile::exists(form.Recovery().InfoFile()); }, 10000)) return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 4;
}

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(state_.isValid());
        qputenv("XDG_STATE_HOME", state_.path().toUtf8());
    }

    void KilledProgramOffersItsEditAtTheNextStart() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QVERIFY(child.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        child.kill();  // SIGKILL: nothing of the program runs after it
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = QDir(state_.path() + "/kirvos").entryList(QDir::Files);
        QCOMPARE(left.size(), 2);  // recovery-PID.ws1 and recovery-PID.info

        TMainForm form(test::ProgramPath());
        QuietPrompts(form);
        QString question;
        QStringList buttons;
        form.Prompts().offerRecovery = [&](const QString&, const QString& text, const QString& open,
                                           const QString& discard) {
            question = text;
            buttons = {open, discard};
            return true;
        };
        form.show();
        QVERIFY(QTest::qWaitFor([&] { return form.StartupDone(); }, 10000));
        QVERIFY2(question.startsWith("Kirvos was not closed normally. A recovery copy of the project (a new project) "
                                     "with its unsaved changes of "),
                 qPrintable(question));
        QCOMPARE(buttons, QStringList({form.Document().Text(316, 3), form.Document().Text(316, 4)}));
        QCOMPARE(form.Document().Model().Spans.Real(1, 0), kEditedSpan);
        QVERIFY(form.Document().IsModified());          // recovered, not saved
        QVERIFY(form.Document().FileName().isEmpty());  // a project never saved stays so
        // Taken back: the copy is gone, and no second start offers it again.
        QVERIFY(!RecoveryCopy::FindLeft());
    }

    void SaveAndNormalExitLeaveNoCopy() {
        const QString folder = state_.path() + "/kirvos";
        {
            TMainForm form(test::ProgramPath());
            QuietPrompts(form);
            form.Prompts().offerRecovery = [](const QString&, const QString&, const QString&, const QString&) {
                return false;
            };
            form.show();
            QVERIFY(QTest::qWaitFor([&] { return form.StartupDone(); }, 10000));
            form.Recovery().SetDelay(50);
            EditSpan(form);
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(form.Recovery().ProjectFile()); }, 5000));
            // A save removes it; the next change writes it again; the exit removes it.
            QString reason;
            QVERIFY(form.Document().SaveProject(QDir(saved_.path()).filePath("saved.ws1"), reason));
            form.Recovery().WaitForWrites();
            QVERIFY(!QFile::exists(form.Recovery().ProjectFile()));
            EditSpan(form);
            form.Document().Edit(QStringLiteral("span"), [](KAIKKI_data& m) { m.Spans.SetReal(1, 0, 5000.0); }, {});
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(form.Recovery().InfoFile()); }, 5000));
        }
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }

private:
    QTemporaryDir state_;
    QTemporaryDir saved_;
};

}  // namespace
}  // namespace kirvos

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return kirvos::RunChild();
    kirvos::RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
