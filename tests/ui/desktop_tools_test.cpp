// SPDX-License-Identifier: GPL-3.0-or-later
// Help and the Tools menu on a desktop that may lack a browser, a calculator or an editor: a help
// page the desktop cannot open is shown in the program's help window with its links working; Tools
// finds an installed calculator on PATH and opens the notes file with the desktop's editor, or says
// that none is installed.

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "ui/desktop_tools.h"
#include "ui/help_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// PATH for the test's life; the old one back at the end.
class PathFor {
public:
    explicit PathFor(const QString& path) : old_(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathFor() { qputenv("PATH", old_); }

private:
    QByteArray old_;
};

// A program file in folder: executable or not.
void MakeProgram(const QString& folder, const QString& name, bool executable = true) {
    QFile file(folder + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

// The first link of the page to another local page, as a point of the browser's viewport.
bool FirstPageLink(QTextBrowser& browser, QString& href, QPoint& at) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString link = fragment.charFormat().anchorHref();
            if (link.isEmpty() || link.startsWith(QLatin1Char('#')) || link.contains(QLatin1String("://"))) continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + 1);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            href = link;
            at = browser.cursorRect(cursor).center();
            return true;
        }
    }
    return false;
}

}  // namespace

class DesktopToolsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void HelpPageTheDesktopCannotOpenIsShownWithWorkingLinks() {
        test::MainFormFixture f({}, nullptr);
        QVERIFY(f.started);
        f.form->Prompts().openUrl = [](const QUrl&) { return false; };
        f.form->findChild<QAction*>(QStringLiteral("HelpContentsItem"))->trigger();
        auto* help = f.form->findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QCOMPARE(f.messages.size(), 0u);
        QTextBrowser& browser = help->Browser();
        const QUrl page = browser.source();
        QVERIFY2(page.toLocalFile().endsWith(QLatin1String("/help/en/main_window.html")), qPrintable(page.toString()));
        QVERIFY(!browser.toPlainText().trimmed().isEmpty());

        // A link to another page opens it in the window; Back returns.
        QString href;
        QPoint at;
        QVERIFY(FirstPageLink(browser, href, at));
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(browser.source() != page);
        QVERIFY2(browser.source().toLocalFile().endsWith(QUrl(href).path()), qPrintable(browser.source().toString()));
        QVERIFY(QFile::exists(browser.source().toLocalFile()));
        auto* back = help->findChild<QPushButton*>(QStringLiteral("BackBTN"));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(browser.source(), page);

        // A window's own page comes into the same window.
        f.form->ShowHelp(kHelpLoads);
        QCOMPARE(f.form->findChildren<HelpWindow*>().size(), 1);
        QVERIFY(browser.source().toLocalFile().endsWith(QLatin1String("/help/en/loads.html")));

        // An address on the web that no browser takes is said, naming it.
        f.form->OpenAddress(QUrl(QStringLiteral("https://kirvos.fi/")));
        QCOMPARE(f.messages.size(), 1u);
        QVERIFY(f.messages[0].text.contains(QLatin1String("https://kirvos.fi/")));
        QVERIFY(f.form->close());
    }

    void CalculatorIsLookedForOnPath() {
        QTemporaryDir bin;
        const struct {
            const char* name;
            QStringList executables;  // programs put on PATH
            QStringList notExecutable;
            const char* started;  // "" when none is
        } cases[] = {
            {"PATH empty", {}, {}, ""},
            {"a known calculator", {QStringLiteral("kcalc")}, {}, "kcalc"},
            {"the language file's first", {QStringLiteral("xcalc"), QStringLiteral("gnome-calculator")}, {}, "gnome-calculator"},
            {"a file that cannot run is passed over", {}, {QStringLiteral("galculator")}, ""},
        };
        for (const auto& c : cases) {
            QTemporaryDir folder;
            for (const QString& name : c.executables) MakeProgram(folder.path(), name);
            for (const QString& name : c.notExecutable) MakeProgram(folder.path(), name, false);
            PathFor path(folder.path());
            test::MainFormFixture f({}, nullptr);
            QVERIFY(f.started);
            f.form->findChild<QAction*>(QStringLiteral("ToolsCalculatorItem"))->trigger();
            if (*c.started == '\0') {
                QVERIFY2(f.startedPrograms.isEmpty(), c.name);
                QCOMPARE(f.messages.size(), 1u);
                QVERIFY2(f.messages[0].text.contains(QLatin1String("kcalc")), qPrintable(f.messages[0].text));
            } else {
                QCOMPARE(f.startedPrograms, QStringList{folder.filePath(QLatin1String(c.started))});
                QCOMPARE(f.messages.size(), 0u);
            }
            QVERIFY(f.form->close());
        }
    }

    void NotesOpenInTheDesktopsEditorOrAreSaidToBeImpossible() {
        QTemporaryDir folder;
        PathFor path(folder.path());
        test::MainFormFixture f({}, nullptr);
        QVERIFY(f.started);
        QAction* notepad = f.form->findChild<QAction*>(QStringLiteral("ToolsNotepadItem"));

        // The desktop opens the notes file, made when missing.
        notepad->trigger();
        QCOMPARE(f.openedUrls.size(), 1);
        const QString notes = f.openedUrls[0].toLocalFile();
        QVERIFY2(notes.endsWith(QLatin1String("/kirvos/notes.txt")), qPrintable(notes));
        QVERIFY(QFile::exists(notes));

        // No program for text files and no editor on PATH: said, naming the file.
        f.form->Prompts().openUrl = [](const QUrl&) { return false; };
        notepad->trigger();
        QCOMPARE(f.messages.size(), 1u);
        QVERIFY(f.messages[0].text.contains(notes));
        QVERIFY(f.startedPrograms.isEmpty());

        // The language file's editor, when installed, opens instead.
        MakeProgram(folder.path(), QStringLiteral("gedit"));
        notepad->trigger();
        QCOMPARE(f.startedPrograms, QStringList{folder.filePath(QStringLiteral("gedit"))});
        QVERIFY(f.form->close());
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::DesktopToolsTest)
#include "desktop_tools_test.moc"
