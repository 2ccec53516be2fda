// SPDX-License-Identifier: GPL-3.0-or-later
// The profile window: it opens from the Tools menu, takes rows pasted from a spreadsheet, saves a
// profile that passes the checks into the user folder (the design window then offers it), and
// refuses one that does not, naming the row and value, without writing a file.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "project/data_path.h"
#include "ui/profile_window.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// A supplier's 35/207 table as a spreadsheet copies it: a header row, then tab-separated rows.
const QString kPasted = QStringLiteral(
    "t nom\tt core\tfy\tmass\tI+\tI-\tM+\tM-\tbearing\tR int\tR end\tV\n"
    "0.63\t0.59\t320\t6.0\t12.93\t9.66\t1.47\t1.42\t40\t9.83\t6.76\t20\n"
    "0.75\t0.71\t320\t7.2\t16.38\t12.26\t1.96\t1.87\t40\t14.05\t9.52\t28\n"
    "0.88\t0.84\t320\t8.4\t20.31\t15.21\t2.47\t2.42\t40\t19.40\t12.96\t36\n"
    "1.00\t0.96\t320\t9.6\t23.43\t18.06\t2.97\t2.94\t40\t25.04\t16.54\t44\n");

void FillGeometry(TProfileFRM& window) {
    window.findChild<QLineEdit*>(QStringLiteral("NameED"))->setText(QStringLiteral("Supplier 35/207"));
    const char* fields[] = {"CoverED", "PitchED", "HeightED", "WebAngleED", "TopFlangeED", "BottomFlangeED"};
    const char* values[] = {"1035", "207", "35", "60", "40", "126.6"};
    for (int f = 0; f < 6; ++f) window.findChild<QLineEdit*>(QLatin1String(fields[f]))->setText(QLatin1String(values[f]));
}

}  // namespace

class ProfileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::Init();
        QVERIFY(folder_.isValid());
        UseUserProfileFolder(folder_.filePath(QStringLiteral("profiles")).toStdString());
    }
    void cleanupTestCase() { UseUserProfileFolder(""); }

    void PastedRowsAreSavedAndOffered() {
        test::MainFormFixture f({ProfileWindowEntry()});
        QVERIFY(f.started);
        auto* item = f.form->findChild<QAction*>(QStringLiteral("ToolsProfilesItem"));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("TProfileFRM")});
        auto* window = f.form->findChild<TProfileFRM*>(QStringLiteral("TProfileFRM"));
        QVERIFY(window != nullptr);
        window->resize(1100, 620);
        window->show();

        FillGeometry(*window);
        QApplication::clipboard()->setText(kPasted);
        window->findChild<QPushButton*>(QStringLiteral("PasteBTN"))->click();
        auto* rows = window->findChild<QTableWidget*>(QStringLiteral("RowsSG"));
        QCOMPARE(rows->rowCount(), 4);
        QCOMPARE(rows->item(2, 6)->text(), QStringLiteral("2.47"));
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("SignLBL"))->text().contains(QStringLiteral("sagging")));

        // Row 3's positive moment typed a digit off: refused, named, and nothing written.
        rows->item(2, 6)->setText(QStringLiteral("24.7"));
        QVERIFY(!window->SaveBTNClick());
        QVERIFY2(window->Messages().contains(QStringLiteral("row 3 (0.88 mm): M_pos_kNm_m = 24.7")),
                 qPrintable(window->Messages()));
        const std::filesystem::path file = folder_.filePath(QStringLiteral("profiles/supplier_35_207.dat")).toStdString();
        QVERIFY(!std::filesystem::exists(file));

        rows->item(2, 6)->setText(QStringLiteral("2.47"));
        QVERIFY2(window->SaveBTNClick(), qPrintable(window->Messages()));
        QVERIFY(std::filesystem::exists(file));
        QCOMPARE(window->findChild<QListWidget*>(QStringLiteral("ProfilesLB"))->count(), 1);
        const ProfiilitVektori& profiles = f.document().Model().Profiles;
        const int own = profiles.FindByCatalogueName("Supplier 35/207", kPlaceUser);
        QVERIFY(own >= 0);
        QVERIFY(profiles.Offered(own));

        // The picture of the documentation: the window with its pasted table.
        if (const QByteArray shots = qgetenv("KIRVOS_SCREENSHOTS"); !shots.isEmpty()) {
            QVERIFY(window->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/TProfileFRM.png")));
        }
        window->close();
    }

private:
    QTemporaryDir folder_;
};

}  // namespace kirvos

QTEST_MAIN(kirvos::ProfileWindowTest)
#include "profile_window_test.moc"
