// SPDX-License-Identifier: GPL-3.0-or-later
// The windows over damaged data files: the main window says at start which value of which file
// failed, and the design window offers neither the thickness nor the profile that cannot be
// designed with (a thickness stays in its place, greyed out, with the reason as its tip).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "ui/design_window.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {
namespace {

// The build's data files, with the example's profile (KP 135/930) given a first moment resistance
// of 0 and KP 153/840 without its moment resistances at all.
struct DamagedFolder {
    DamagedFolder() {
        const QDir bin(QString::fromUtf8(KIRVOS_BIN_DIR));
        for (const QString& file : bin.entryList({"*.dat", "*.bmp"}, QDir::Files)) {
            QFile::copy(bin.filePath(file), dir.filePath(file));
        }
        Edit("kp135.dat", [](QString& text) {
            const qsizetype at = text.indexOf("[ ==== 41 ==== ]\n") + 17;
            text.replace(at, text.indexOf('\n', at) - at, "0");
        });
        Edit("kp153.dat", [](QString& text) { text.truncate(text.indexOf("[ ==== 41 ==== ]")); });
    }
    template <class Change>
    void Edit(const QString& name, Change change) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(name));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        change(text);
        QFile::remove(dir.filePath(name));
        if (!test::WriteFile(dir.filePath(name), text.toUtf8())) qFatal("cannot write %s", qPrintable(name));
    }
    std::string ProgramPath() const { return dir.filePath("kirvos").toStdString(); }
    QTemporaryDir dir;
};

class DamagedDataWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void StartupSaysWhatFailedAndTheDesignWindowLeavesItOut() {
        DamagedFolder folder;
        test::MainFormFixture f({DesignWindowEntry()}, "roof_three_spans.ws1", folder.ProgramPath());
        QVERIFY(f.started);
        QCOMPARE(f.messages.size(), size_t(1));
        const QString& shown = f.messages[0].text;
        QVERIFY2(shown.startsWith("Profile data file kp135.dat, group 41, line 1: the value \"0\" is not a number in "
                                  "0.01 - 1000; the thickness "),
                 qPrintable(shown));
        QVERIFY2(shown.contains("Profile data file kp153.dat, group 41, line 1: the value is missing"), qPrintable(shown));

        auto* window = f.Dialog<TMitoitusFRM>(MainCommand::Design);
        QVERIFY(window != nullptr);
        window->show();
        QStringList products;
        const auto* list = window->findChild<QListWidget*>("ListBox1");
        for (int i = 0; i < list->count(); ++i) products << list->item(i)->text();
        QVERIFY2(products.contains("KP 135/930"), qPrintable(products.join(", ")));
        QVERIFY2(!products.contains("KP 153/840"), qPrintable(products.join(", ")));

        // Item n is thickness line n (item 0 is "search"): line 1 is there but cannot be chosen.
        const auto* thickness = window->findChild<QComboBox*>("ComboBox1");
        const auto* items = qobject_cast<QStandardItemModel*>(thickness->model());
        QVERIFY(items != nullptr);
        QVERIFY(!items->item(1)->isEnabled());
        QVERIFY(items->item(1)->toolTip().contains("group 41, line 1"));
        QVERIFY(items->item(2)->isEnabled());
        window->hide();
    }
};

}  // namespace
}  // namespace kirvos

QTEST_MAIN(kirvos::DamagedDataWindowTest)
#include "damaged_data_window_test.moc"
