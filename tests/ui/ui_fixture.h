// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the window tests (QtTest, offscreen platform).
//
//   std::unique_ptr<ProjectDocument> document = test::OpenExample();      // example open, unchanged
//   test::MainFormFixture f({MakeWindowEntry<TJanneIkkunaFRM>(2)});       // main window with that
//   TJanneIkkunaFRM* w = f.Child<TJanneIkkunaFRM>(2);                     // window, example open
//   QCOMPARE(f.messages.size(), 0);                                       // message boxes shown
//
// The document reads the data files of the build (beside the executables in KIRVOS_BIN_DIR), as
// the program does. Call test::Init() first in initTestCase() (QStandardPaths test mode, so the
// recent-projects list never touches the user's settings).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "design/design_project.h"
#include "records/sectioned_text.h"
#include "ui/main_form.h"
#include "ui/program_window.h"
#include "ui/project_document.h"

namespace kirvos::test {

inline void Init() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("KirvosTests"));
    QCoreApplication::setApplicationName(QStringLiteral("kirvos-ui-tests"));
}

// The program path whose folder holds the build's data files.
inline std::string ProgramPath() { return std::string(KIRVOS_BIN_DIR) + "/kirvos"; }

// An example project of examples/ by file name.
inline QString ExamplePath(const char* name = "roof_three_spans.ws1") {
    return QStringLiteral(KIRVOS_SOURCE_DIR "/examples/") + QLatin1String(name);
}

// The project file text the project would be saved as, one line a line.
inline QString ProjectFileText(const ProjectDocument& document) {
    CSVTiedosto text;
    document.Model().BuildProjectText(text);
    QStringList lines;
    for (const std::string& line : text.Lines()) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
}

// A document over the build's data files with the example open and unchanged (the test fails
// when it does not open).
inline std::unique_ptr<ProjectDocument> OpenExample(const char* name = "roof_three_spans.ws1") {
    auto document = std::make_unique<ProjectDocument>(ProgramPath());
    QString message;
    const int result = document->OpenProject(ExamplePath(name), message);
    if (result != 0) qFatal("example %s did not open: %s", name, qPrintable(message));
    return document;
}

// Writes a file of the given bytes (a project file that does not read, say); false when it cannot.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The design run on a working copy of the document's project, with the input revision the copy was
// made at, ready for AdoptResults.
struct Calculation {
    std::unique_ptr<KAIKKI_data> work;
    std::uint64_t revision = 0;
};

inline Calculation Calculate(const ProjectDocument& document) {
    Calculation calculation{document.MakeWorkingCopy(), document.InputRevision()};
    DesignProject(*calculation.work);
    return calculation;
}

// A message box the main window showed.
struct ShownMessage {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// A main window over the build's data files with the given windows (ProgramWindows() for the
// program's own list), the example open (none when example is null), started without the welcome
// window and shown at 1280 x 800. Message boxes are recorded in `messages` instead of shown;
// modal windows are recorded in `modals` and not shown; every other question fails the test
// unless the test answers it through form->Prompts().
struct MainFormFixture {
    explicit MainFormFixture(std::vector<WindowEntry> windows, const char* example = "roof_three_spans.ws1",
                             const std::string& programPath = ProgramPath())
        : form(std::make_unique<TMainForm>(programPath, std::move(windows))) {
        MainFormPrompts& prompts = form->Prompts();
        prompts.message = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
            messages.push_back({icon, caption, text});
        };
        prompts.modal = [this](QWidget& window) { modals << window.objectName(); };
        prompts.openFileName = [](const QString&, const QString&, const QString&) {
            qWarning("unexpected open dialog");
            return QString();
        };
        prompts.saveFileName = [](const QString&, const QString&, const QString&) {
            qWarning("unexpected save dialog");
            return QString();
        };
        prompts.saveChanges = [] {
            qWarning("unexpected save-changes question");
            return SaveChoice::Cancel;
        };
        prompts.offerRecovery = nullptr;  // a crash copy of another run is no test's business
        prompts.openUrl = [this](const QUrl& url) {
            openedUrls << url;
            return true;
        };
        prompts.startProgram = [this](const QString& program) {
            startedPrograms << program;
            return true;
        };
        form->SetShowWelcome(false);
        if (example != nullptr) form->SetStartupFile(ExamplePath(example));
        form->resize(1280, 800);
        form->show();
        started = QTest::qWaitFor([this] { return form->StartupDone(); }, 5000);
    }

    ProjectDocument& document() { return form->Document(); }

    template <class W>
    W* Child(int code) const {
        return dynamic_cast<W*>(form->ChildWindow(code));
    }
    template <class W>
    W* Dialog(MainCommand command) const {
        return dynamic_cast<W*>(form->CommandWindow(command));
    }

    std::unique_ptr<TMainForm> form;
    bool started = false;
    std::vector<ShownMessage> messages;
    QStringList modals;
    QList<QUrl> openedUrls;
    QStringList startedPrograms;
};

}  // namespace kirvos::test
