// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome window (language choice with its picture and text) and the about box.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "records/program_version.h"
#include "ui/about_window.h"
#include "ui/program_windows.h"
#include "ui/welcome_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// A program folder with the named files of the build copied into it.
struct ProgramFolder {
    // Copies each named file from the build's binary folder into the temporary folder. The result
    // of QFile::copy is not checked, so a name that is not in the build is simply absent from the
    // folder, and a test controls what the program can read by what it lists here.
    explicit ProgramFolder(const QStringList& files) {
        for (const QString& file : files) QFile::copy(QStringLiteral(KIRVOS_BIN_DIR "/") + file, dir.filePath(file));
    }
    // The program path is the folder's path plus "kirvos", and no file by that name is copied. The
    // tests pass it to ProjectDocument and expect only the copied files to be read.
    std::string ProgramPath() const { return dir.filePath("kirvos").toStdString(); }
    // QTemporaryDir removes the folder and the copies when the fixture goes out of scope.
    QTemporaryDir dir;
};

// Returns the trimmed UTF-8 text of a file in the build folder, or an empty string when the file
// cannot be opened. The comparisons below rely on the window's text being trimmed the same way.
QString Shipped(const char* name) {
    QFile file(QStringLiteral(KIRVOS_BIN_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Looks up the welcome window's controls by object name. findChild gives nullptr when a name is
// not found, so a renamed control makes the tests crash where the pointer is used.
struct WelcomeControls {
    explicit WelcomeControls(TWelcomeFRM& w)
        : languages(w.findChild<QListWidget*>("LanguageLB")),
          picture(w.findChild<QLabel*>("Image1")),
          label(w.findChild<QLabel*>("Label1")),
          text(w.findChild<QPlainTextEdit*>("Memo1")) {
    }
    QListWidget* languages;
    QLabel* picture;
    QLabel* label;
    QPlainTextEdit* text;
};

}  // namespace

class WelcomeAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void WelcomeShowsThePictureAndTextOfTheHighlightedLanguage() {
        ProjectDocument document(test::ProgramPath());
        TWelcomeFRM welcome(document);
        WelcomeControls c(welcome);
        QCOMPARE(welcome.windowTitle(), QStringLiteral("KELVORA - KIRVOS ") + QLatin1String(ProgramVersion()));
        QCOMPARE(c.languages->count(), 2);
        QCOMPARE(c.languages->item(1)->text(), QString("Suomi"));
        // List rows count from 0 and UiLanguage counts from 1, so UiLanguage 1 highlights row 0.
        QCOMPARE(c.languages->currentRow(), document.Model().UiLanguage - 1);
        QCOMPARE(c.picture->pixmap().size(), QImage(KIRVOS_BIN_DIR "/welcome1.bmp").size());
        QCOMPARE(c.text->toPlainText(), Shipped("welcome1.txt"));
        QCOMPARE(c.label->text(), Shipped("welcome1.txt"));

        // Changing the highlighted row is enough to reload the picture and the text. No button is
        // clicked.
        c.languages->setCurrentRow(1);
        // The expected image is converted to the pixmap's own format, so only differing pixels
        // fail the comparison and a differing pixel format alone does not.
        QCOMPARE(c.picture->pixmap().toImage(), QImage(KIRVOS_BIN_DIR "/welcome2.bmp").convertToFormat(
                                                    c.picture->pixmap().toImage().format()));
        QCOMPARE(c.label->text(), Shipped("welcome2.txt"));
    }

    void WelcomeOkReadsTheChosenLanguageForInterfaceAndReport() {
        ProjectDocument document(test::ProgramPath());
        TWelcomeFRM welcome(document);
        // Row 1 is the second language. After OK, both the interface language and the report
        // language become 2.
        welcome.findChild<QListWidget*>("LanguageLB")->setCurrentRow(1);
        welcome.findChild<QPushButton*>("OkBTN")->click();
        QCOMPARE(welcome.result(), int(QDialog::Accepted));
        QCOMPARE(document.Model().UiLanguage, 2);
        QCOMPARE(document.Model().ReportLanguage, 2);
        // Text and ReportText now come from the second language's files, so this interface caption
        // and this report heading are the Finnish ones.
        QCOMPARE(document.Text(201, 1), QString("&Tiedosto"));
        QCOMPARE(document.ReportText(121, 1), QString("RAKENNE"));
    }

    void MissingWelcomeTextLeavesTheTextEmpty() {
        // Only the first language's welcome files are copied, so highlighting row 1 finds no text
        // and no picture. The text box is then empty, the label holds a single space and the
        // pixmap is null.
        ProgramFolder folder({"languages.dat", "lang001.dat", "welcome1.txt", "welcome1.bmp"});
        ProjectDocument document(folder.ProgramPath());
        TWelcomeFRM welcome(document);
        WelcomeControls c(welcome);
        QVERIFY(!c.label->text().trimmed().isEmpty());
        c.languages->setCurrentRow(1);
        QVERIFY(c.text->toPlainText().isEmpty());
        QCOMPARE(c.label->text(), QString(" "));
        QVERIFY(c.picture->pixmap().isNull());
    }

    // Without languages.dat there is nothing to choose: OK keeps the languages read at start (the
    // language numbers stay valid for the project files written later).
    void EmptyLanguageListKeepsTheLanguagesReadAtStart() {
        ProgramFolder folder({"lang001.dat", "lang101.dat"});
        ProjectDocument document(folder.ProgramPath());
        const QString caption = document.Text(201, 1);
        TWelcomeFRM welcome(document);
        WelcomeControls c(welcome);
        // With no language list, no row is current and currentRow is -1.
        QCOMPARE(c.languages->count(), 0);
        QCOMPARE(c.languages->currentRow(), -1);
        // Calls the OK slot directly on the empty list, so no row is read from it.
        welcome.OkBTNClick();
        QCOMPARE(document.Model().UiLanguage, 1);
        QCOMPARE(document.Model().ReportLanguage, 1);
        QCOMPARE(document.Text(201, 1), caption);
    }

    void AboutBoxShowsEveryLineOfItsTextGroup() {
        ProgramFolder folder({"ohjelmasta.bmp"});
        // Writes a language file in which group 501 holds the title and the button text, and group
        // 502 holds the body.
        QVERIFY(test::WriteFile(folder.dir.filePath("lang001.dat"),
                                "[ ==== 501 ==== ]\nAbout\nClose\n[ ==== 502 ==== ]\nOne\nTwo\nThree\n"));
        test::MainFormFixture f({AboutWindowEntry()}, nullptr, folder.ProgramPath());
        QAction* about = f.form->findChild<QAction*>("HelpAboutItem");
        QVERIFY(about->isEnabled());
        about->trigger();
        // The fixture records the class name of each dialog it runs modally, so triggering the
        // action must have opened exactly one TAboutFRM.
        QCOMPARE(f.modals, QStringList{"TAboutFRM"});

        auto* box = f.Dialog<TAboutFRM>(MainCommand::About);
        QVERIFY(box != nullptr);
        // The box is shown before its controls are read, as the next test does after each change
        // of language.
        box->show();
        QCOMPARE(box->windowTitle(), QString("About"));
        QCOMPARE(box->findChild<QPushButton*>("OkBTN")->text(), QString("Close"));
        // Every line of group 502 appears, joined by newlines, with no trailing newline.
        QCOMPARE(box->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), QString("One\nTwo\nThree"));
        QVERIFY(!box->findChild<QLabel*>("Image1")->pixmap().isNull());
        box->findChild<QPushButton*>("OkBTN")->click();
        QVERIFY(!box->isVisible());
    }

    // The shipped about box names the program's version (the "%1" of its first line) and its
    // licence, in both languages.
    void ShippedAboutBoxNamesTheVersionAndTheLicence() {
        // Without a folder of its own, the fixture uses the shipped language files.
        test::MainFormFixture f({AboutWindowEntry()});
        auto* box = f.Dialog<TAboutFRM>(MainCommand::About);
        QVERIFY(box != nullptr);
        for (const int language : {1, 2}) {
            // Both the interface language and the report language are set to the same number
            // before each showing.
            f.form->Document().SetLanguages(language, language);
            box->show();
            const QString text = box->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            QVERIFY2(text.startsWith(QStringLiteral("Kirvos ") + QLatin1String(ProgramVersion()) + QLatin1Char('\n')),
                     qPrintable(text));
            QVERIFY2(text.contains(QLatin1String("GPL-3.0-or-later")), qPrintable(text));
            QVERIFY(!text.contains(QLatin1String("%1")));
            // Hidden so that the next pass shows the box again with the other language.
            box->hide();
        }
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::WelcomeAboutTest)
#include "welcome_about_test.moc"
