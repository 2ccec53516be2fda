// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the standard buttons of message boxes) follow the interface language, at start and
// through the Language menu; the locale names of languages.dat are checked before they name a file.

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "project/project_model.h"
#include "ui/qt_translations.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

QString YesButtonText() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

}  // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void MessageBoxButtonsFollowTheLanguageMenu() {
        if (!QFileInfo::exists(QtTranslationsFolder() + QStringLiteral("/qtbase_fi.qm"))) {
            QSKIP("Qt's Finnish texts are not installed (Debian package qt6-translations-l10n)");
        }
        test::MainFormFixture f({}, nullptr);
        QVERIFY(f.started);
        auto* english = f.form->findChild<QAction*>(QStringLiteral("LanguageItem1"));
        auto* finnish = f.form->findChild<QAction*>(QStringLiteral("LanguageItem2"));
        QVERIFY(english != nullptr && finnish != nullptr);
        english->trigger();
        QCOMPARE(YesButtonText(), QStringLiteral("Yes"));
        finnish->trigger();
        QCOMPARE(YesButtonText(), QStringLiteral("Kyllä"));
        // Back to English: Finnish catalogue removed, not just covered.
        english->trigger();
        QCOMPARE(YesButtonText(), QStringLiteral("Yes"));
        QVERIFY(f.form->close());
        UseQtTranslations(QString());
    }

    void LocaleNamesAreCheckedBeforeUse() {
        KAIKKI_data model(test::ProgramPath());
        QCOMPARE(QtTranslationLocale(model, 1), QStringLiteral("en"));
        QCOMPARE(QtTranslationLocale(model, 2), QStringLiteral("fi"));
        QCOMPARE(QtTranslationLocale(model, 3), QString());  // no such language
        QCOMPARE(QtTranslationLocale(model, 0), QString());

        // A line that is no plain locale name could make Qt read another file: it is not used.
        const struct {
            const char* line;
            const char* locale;
        } cases[] = {{"pt_BR", "pt_BR"}, {" sv ", "sv"}, {"../../tmp/x", ""}, {"/etc/fi", ""},
                     {"fi.qm", ""},      {"", ""},         {"FI", ""}};
        for (const auto& c : cases) {
            model.LanguageTable.ClearGroup(31, 0);
            model.LanguageTable.AppendLine(31, c.line);
            QCOMPARE(QtTranslationLocale(model, 1), QString::fromUtf8(c.locale));
        }
        QVERIFY(!UseQtTranslations(QStringLiteral("xx")));  // no catalogue: Qt's English stays
        QCOMPARE(YesButtonText(), QStringLiteral("Yes"));
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::QtTranslationsTest)
#include "qt_translations_test.moc"
