// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own files of an installed program: with the data folder read-only (as installed) and
// HOME at a temporary folder, the window layout and the designer details are saved in the user's
// settings folder ($XDG_CONFIG_HOME/kirvos, here HOME/.config/kirvos), the shipped files stay as they
// are, and the next start reads the user's files. The language chosen at start, whether to ask for
// it and the main window's place are kept alike (kirvos.conf), and the Language menu switches the
// language at any time.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "project/data_path.h"
#include "ui/program_windows.h"
#include "ui/project_data_window.h"
#include "ui/welcome_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class UserFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The program's own settings locations, under a home of the test's own (no test mode).
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("kirvos"));
        QCoreApplication::setApplicationName(QStringLiteral("kirvos"));
        config_ = QDir(home_.filePath(QStringLiteral(".config/kirvos")));
        QCOMPARE(QString::fromStdString(UserConfigFolder()), config_.path());
        UseUserSettingsFolder(UserConfigFolder());

        // A read-only data folder as installed: the build's data files, write permission taken.
        QVERIFY(home_.path() != QString());
        data_ = QDir(home_.filePath(QStringLiteral("share")));
        QVERIFY(data_.mkpath(QStringLiteral(".")));
        const QDir bin(QStringLiteral(KIRVOS_BIN_DIR));
        for (const QString& name : bin.entryList({"*.dat", "*.bmp", "*.txt"}, QDir::Files)) {
            QVERIFY(QFile::copy(bin.filePath(name), data_.filePath(name)));
            QFile::setPermissions(data_.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        shippedUser_ = Bytes(data_.filePath("user.dat"));
        shippedLayout_ = Bytes(data_.filePath("defaults.dat"));
        QVERIFY(!shippedUser_.isEmpty());
        QVERIFY(!shippedLayout_.isEmpty());
    }

    void cleanupTestCase() {
        UseUserSettingsFolder("");
        QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void LayoutAndDesignerDetailsAreTheUsersAndReadAtTheNextStart() {
        const std::string program = data_.filePath(QStringLiteral("kirvos")).toStdString();
        std::vector<WindowEntry> windows{StructurePictureWindowEntry(), SpansWindowEntry(), ProjectDataWindowEntry()};
        {
            test::MainFormFixture f(windows, "roof_three_spans.ws1", program);
            QVERIFY(f.started);
            f.form->ChildFrame(kStructurePictureWindow)->showNormal();
            f.form->ChildFrame(kStructurePictureWindow)->setGeometry(33, 44, 420, 260);
            f.form->SaveWindowLayout();

            auto* window = f.Dialog<TPaatiedotFRM>(MainCommand::ProjectData);
            window->show();
            auto* designer = window->findChild<QTableWidget*>(QStringLiteral("ValueListEditor1"));
            designer->item(0, 0)->setText(QStringLiteral("Rakenne Oy"));
            designer->item(1, 0)->setText(QStringLiteral("Anna Insinööri"));
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("DefaultsBTN")), Qt::LeftButton);
            QVERIFY(f.messages.empty());
            window->hide();
        }
        // Written to the user's folder; the shipped files untouched.
        QCOMPARE(Bytes(data_.filePath("user.dat")), shippedUser_);
        QCOMPARE(Bytes(data_.filePath("defaults.dat")), shippedLayout_);
        const QString user = QString::fromUtf8(Bytes(config_.filePath("user.dat")));
        QVERIFY2(user.startsWith(QStringLiteral("[ ==== 11 ==== ]\nRakenne Oy\nAnna Insinööri\n")), qPrintable(user));
        const QString layout = QString::fromUtf8(Bytes(config_.filePath("defaults.dat")));
        QVERIFY2(layout.contains(QStringLiteral("PictureWindow;1;1;1;0;0;33.000;44.000;420.000;260.000;0.000")),
                 qPrintable(layout));

        // The next start reads them before the shipped ones (no project open: a project file brings
        // its own designer details).
        test::MainFormFixture next(windows, nullptr, program);
        QVERIFY(next.started);
        QCOMPARE(next.form->ChildFrame(kStructurePictureWindow)->geometry(), QRect(33, 44, 420, 260));
        QCOMPARE(QString::fromUtf8(next.document().Model().UserData.Line(11, 2)), QStringLiteral("Anna Insinööri"));
    }

    // The welcome window preselects the language last chosen; turned off, it is not shown and the
    // kept language is taken; the Language menu switches and keeps the language; the main window's
    // place is kept on closing.
    void LanguageAskAtStartAndPlaceAreKept() {
        int welcomed = 0;
        auto start = [&](auto answer) {
            auto form = std::make_unique<TMainForm>(data_.filePath(QStringLiteral("kirvos")).toStdString(),
                                                    std::vector<WindowEntry>{});
            form->Prompts().welcome = [&, answer](TWelcomeFRM& welcome) {
                ++welcomed;
                answer(welcome);
            };
            form->SetShowWelcome(true);
            if (!form->RestoreMainWindowGeometry()) form->resize(1000, 700);
            form->show();
            const bool started = QTest::qWaitFor([&] { return form->StartupDone(); }, 5000);
            return started ? std::move(form) : nullptr;
        };

        // First start: English preselected; Finnish chosen, and no more asking.
        auto form = start([](TWelcomeFRM& welcome) {
            auto* list = welcome.findChild<QListWidget*>(QStringLiteral("LanguageLB"));
            QCOMPARE(list->currentRow(), 0);
            list->setCurrentRow(1);
            welcome.findChild<QCheckBox*>(QStringLiteral("AskCB"))->setChecked(false);
            welcome.OkBTNClick();
        });
        QVERIFY(form != nullptr);
        QCOMPARE(welcomed, 1);
        QCOMPARE(form->Document().Model().UiLanguage, 2);
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("LanguageAskItem"))->isChecked());
        form->setGeometry(40, 50, 900, 640);
        const QRect place = form->geometry();
        QVERIFY(form->close());
        form.reset();
        QVERIFY(QFile::exists(config_.filePath("kirvos.conf")));

        // Second start: not asked, Finnish, at the same place.
        form = start([](TWelcomeFRM&) { QFAIL("the welcome window was not to be shown"); });
        QVERIFY(form != nullptr);
        QCOMPARE(welcomed, 1);
        QCOMPARE(form->Document().Model().UiLanguage, 2);
        QCOMPARE(form->Document().Model().ReportLanguage, 2);
        QCOMPARE(form->geometry(), place);
        QVERIFY(form->findChild<QAction*>(QStringLiteral("LanguageItem2"))->isChecked());
        QCOMPARE(form->menuBar()->findChild<QMenu*>(QStringLiteral("LanguageMenu"))->title(), QStringLiteral("Kieli"));

        // The Language menu: English at once, kept; asking turned on again.
        form->findChild<QAction*>(QStringLiteral("LanguageItem1"))->trigger();
        QCOMPARE(form->Document().Model().UiLanguage, 1);
        QCOMPARE(form->Document().Model().ReportLanguage, 1);
        QCOMPARE(form->menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QStringLiteral("&File"));
        QVERIFY(form->findChild<QAction*>(QStringLiteral("LanguageItem1"))->isChecked());
        form->findChild<QAction*>(QStringLiteral("LanguageAskItem"))->trigger();
        QVERIFY(form->close());
        form.reset();

        // Third start: asked again, with English preselected.
        form = start([](TWelcomeFRM& welcome) {
            QCOMPARE(welcome.findChild<QListWidget*>(QStringLiteral("LanguageLB"))->currentRow(), 0);
            QVERIFY(welcome.findChild<QCheckBox*>(QStringLiteral("AskCB"))->isChecked());
            welcome.OkBTNClick();
        });
        QVERIFY(form != nullptr);
        QCOMPARE(welcomed, 2);
        QVERIFY(form->close());
    }

    // A dialog opens where it was last closed, in this session and at the next start.
    void DialogsOpenWhereTheyWereLastClosed() {
        const std::string program = data_.filePath(QStringLiteral("kirvos")).toStdString();
        const std::vector<WindowEntry> windows{AboutWindowEntry()};
        const QPoint place(130, 95);
        // Opens the about window; where it opened; moved to moveTo (unless null) and closed.
        auto open = [](test::MainFormFixture& f, QPoint moveTo) {
            QPoint opened;
            f.form->Prompts().modal = [&](QWidget& window) {
                window.show();
                opened = window.pos();
                if (!moveTo.isNull()) window.move(moveTo);
                window.hide();
            };
            f.form->findChild<QAction*>(QStringLiteral("HelpAboutItem"))->trigger();
            return opened;
        };
        {
            test::MainFormFixture f(windows, nullptr, program);
            QVERIFY(f.started);
            f.form->SetShowWelcome(true);  // the user's settings take part, as in the program
            QVERIFY(open(f, place) != place);
            QCOMPARE(open(f, {}), place);
            QCOMPARE(open(f, {}), place);
            QVERIFY(f.form->close());
        }
        QVERIFY(QSettings(config_.filePath(QStringLiteral("kirvos.conf")), QSettings::IniFormat)
                    .contains(QStringLiteral("Dialogs/TAboutFRM")));
        test::MainFormFixture next(windows, nullptr, program);
        QVERIFY(next.started);
        next.form->SetShowWelcome(true);
        QCOMPARE(open(next, {}), place);
        QVERIFY(next.form->close());
    }

private:
    QTemporaryDir home_;
    QDir config_;
    QDir data_;
    QByteArray shippedUser_;
    QByteArray shippedLayout_;
};

}  // namespace kirvos

QTEST_MAIN(kirvos::UserFilesTest)
#include "user_files_test.moc"
