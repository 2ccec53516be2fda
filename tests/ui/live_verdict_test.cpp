// SPDX-License-Identifier: GPL-3.0-or-later
// The live verdict in the main window's status bar: the same highest utilisation and governing
// check as the Design button, computed on a copy without touching the project or its results,
// one verdict for a burst of changes, "no design" for input that cannot be calculated, the Windows
// menu switch, and how soon it follows a change on the 20-span sheeting, also after a burst of
// changes with the thickness search.

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

#include "design_projects.h"
#include "ui/calculation_window.h"
#include "ui/design_window.h"
#include "ui/input_dialog_support.h"
#include "ui/live_verdict.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {

// A quiet spell, ms: long enough for the verdict of the example project to follow a change.
constexpr int kQuiet = 200;

class LiveVerdictTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::MainFormFixture> f;
    QTemporaryDir folder;

    LiveVerdict& Verdict() { return f->form->Verdict(); }
    ProjectDocument& Document() { return f->document(); }
    bool WaitForVerdict(int timeout = 20000) {
        return QTest::qWaitFor([this] { return Verdict().Current(); }, timeout);
    }
    void Open(const QString& path) {
        QString message;
        QCOMPARE(Document().OpenProject(path, message), 0);
    }
    void SnowLoad(double value) {
        Document().Edit(QStringLiteral("Loads"), [value](KAIKKI_data& m) { m.Loads.SnowLoad = value; }, {});
    }

private slots:
    void initTestCase() {
        test::Init();
        QVERIFY(folder.isValid());
        f = std::make_unique<test::MainFormFixture>(
            std::vector<WindowEntry>{DesignWindowEntry(), CalculationWindowEntry()});
        QVERIFY(f->started);
        QVERIFY(Verdict().IsEnabled());
    }
    void cleanupTestCase() { f.reset(); }

    // The verdict is the Design button's highest utilisation with its governing check, and getting
    // it leaves the project, its results and its history as they were.
    void SameAsTheDesignButton_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("colour");
        QTest::newRow("three spans") << "roof_three_spans.ws1" << "#1b7d3a";  // 74.3 %
        QTest::newRow("floor") << "floor_imposed.ws1" << "#1b7d3a";  // 89.6 %
    }
    void SameAsTheDesignButton() {
        QFETCH(QString, example);
        QFETCH(QString, colour);
        Open(test::ExamplePath(example.toLatin1().constData()));
        const QString before = test::ProjectFileText(Document());
        const int commands = Document().UndoStack().count();
        QVERIFY(WaitForVerdict());
        QCOMPARE(Document().Model().ResultsValid, 0);
        QCOMPARE(Document().Model().DesignResults.Count(), 0);
        QCOMPARE(test::ProjectFileText(Document()), before);
        QCOMPARE(Document().UndoStack().count(), commands);
        const LiveVerdict::Verdict verdict = Verdict().Shown();
        QVERIFY(verdict.Designed);

        auto* window = f->Dialog<TMitoitusFRM>(MainCommand::Design);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MitoitaBTN")), Qt::LeftButton);
        QCOMPARE(Document().Model().ResultsValid, 1);
        const QString sheetUse = window->findChild<QLabel*>(QStringLiteral("SheetUseLabel"))->text();
        window->hide();
        QCOMPARE(FormatNumber(verdict.Utilisation, 1) + QStringLiteral(" %"), sheetUse);
        const PiirtoOsatVektori& parts = Document().Model().SheetParts;
        const QString check = QString::fromUtf8(parts.Text(parts.GoverningPart(), PiirtoOsatVektori::kCheckName));
        QCOMPARE(verdict.Check, check);
        // The product designed is named first.
        const ProfiilitVektori& profiles = Document().Model().Profiles;
        const QString product =
            QString::fromStdString(profiles.DisplayName(profiles.SelectedProfile, Document().Model().UiLanguage));
        QVERIFY2(verdict.Product.startsWith(product), qPrintable(verdict.Product));
        QCOMPARE(Verdict().Label().text(), verdict.Product + QStringLiteral(": ") + sheetUse + QStringLiteral(" \u2014 ") + check);
        QVERIFY(Verdict().Label().styleSheet().contains(colour));
    }

    // The wall's support screws sit in a 0.46 mm core sheet under suction, outside the tension range
    // of the EN screw table: not verified is the verdict, red, whatever the table's figure (the sheets
    // reach 99.9 %, the screws' figures far less).
    void AFastenerOutsideItsRuleIsARedVerdict() {
        Open(test::ExamplePath("wall_wind.ws1"));
        QVERIFY(WaitForVerdict());
        const LiveVerdict::Verdict verdict = Verdict().Shown();
        QVERIFY(verdict.Designed);
        QVERIFY(verdict.NotVerified);
        QVERIFY2(verdict.Utilisation < 99.9, qPrintable(QString::number(verdict.Utilisation)));
        QVERIFY(Verdict().Label().styleSheet().contains(QStringLiteral("#c62828")));
    }

    // Where a fastener governs, the verdict is the fastener's figure, the design window's highest of
    // sheets and fasteners, and names the fastener check.
    void AFastenerThatGovernsIsTheVerdict() {
        Open(test::ExamplePath());
        // Strong suction on a roof with few fasteners: the fasteners' pull-through governs.
        Document().Edit(QStringLiteral("Loads"), [](KAIKKI_data& m) {
            m.Loads.WindLoad = 1.6;
            m.Loads.WindCoefficients[0] = -1.0;
        }, {});
        QVERIFY(WaitForVerdict());
        const LiveVerdict::Verdict verdict = Verdict().Shown();
        QVERIFY(verdict.Designed);

        auto* window = f->Dialog<TMitoitusFRM>(MainCommand::Design);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MitoitaBTN")), Qt::LeftButton);
        const QString sheetUse = window->findChild<QLabel*>(QStringLiteral("SheetUseLabel"))->text();
        const QString fastenerUse = window->findChild<QLabel*>(QStringLiteral("FastenerUseLabel"))->text();
        window->hide();
        const double sheets = sheetUse.section(QLatin1Char(' '), 0, 0).toDouble();
        const double fasteners = fastenerUse.section(QLatin1Char(' '), 0, 0).toDouble();
        QVERIFY2(fasteners > sheets, qPrintable(sheetUse + " / " + fastenerUse));
        QCOMPARE(FormatNumber(verdict.Utilisation, 1) + QStringLiteral(" %"), fastenerUse);
        QVERIFY(Verdict().Label().text().contains(fastenerUse + QStringLiteral(" \u2014 ")));
        QVERIFY(!verdict.Check.isEmpty());
    }

    // A project without loads shows "no loads", not a figure.
    void NoLoads() {
        Document().NewProject();
        QVERIFY(WaitForVerdict());
        QVERIFY(Verdict().Shown().NoLoads);
        QCOMPARE(Verdict().Label().text(), Document().Text(651, 5));
    }

    // Over 100 % is red; input that cannot be calculated shows "no design".
    void ExceededAndNoDesign() {
        Open(test::ExamplePath());
        QVERIFY(WaitForVerdict());
        SnowLoad(12.0);
        QVERIFY(WaitForVerdict());
        QVERIFY(Verdict().Shown().Utilisation > 100.0);
        QVERIFY(Verdict().Label().styleSheet().contains(QLatin1String("#c62828")));
        QVERIFY(!Verdict().Label().text().contains(Document().Text(651, 6)));
        // A figure above 1000 % (a 50 m cantilever) asks for the input units to be checked.
        Document().Edit(QStringLiteral("Spans"), [](KAIKKI_data& m) {
            m.Spans.SetReal(0, 0, 50000.0);
            m.SheetParts.Clear();
        }, {});
        QVERIFY(WaitForVerdict());
        QVERIFY(Verdict().Shown().Utilisation > 1000.0);
        QVERIFY2(Verdict().Label().text().endsWith(QStringLiteral("(%1)").arg(Document().Text(651, 6))),
                 qPrintable(Verdict().Label().text()));

        Open(test::WriteZeroLengthProject(folder.path()));
        QVERIFY(WaitForVerdict());
        QVERIFY(!Verdict().Shown().Designed);
        QCOMPARE(Verdict().Label().text(), Document().Text(212, 1));
    }

    // A burst of changes (made before the program's event loop runs again) gives one verdict, for
    // the input the burst ends with: the run the first change started is stopped and never shown.
    void BurstOfChangesGivesOneVerdict() {
        Open(test::ExamplePath());
        QVERIFY(WaitForVerdict());
        QSignalSpy shown(&Verdict(), &LiveVerdict::verdictShown);
        for (double snow : {2.0, 2.2, 2.4, 2.6, 2.8, 3.0}) SnowLoad(snow);
        QVERIFY(WaitForVerdict());
        QTest::qWait(3 * kQuiet);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(Verdict().Shown().Revision, Document().InputRevision());
    }

    // The Windows menu switch: off hides the verdict and runs nothing; on brings it back for the
    // input as it stands; the choice is kept for the next session.
    void WindowsMenuSwitch() {
        Open(test::ExamplePath());
        QVERIFY(WaitForVerdict());
        auto* item = f->form->findChild<QAction*>(QStringLiteral("WindowsLiveVerdictItem"));
        QVERIFY(item != nullptr && item->isCheckable() && item->isChecked());
        QCOMPARE(item->text(), Document().Text(205, 8));
        item->trigger();
        QVERIFY(!Verdict().IsEnabled());
        QVERIFY(Verdict().Label().isHidden());
        QSignalSpy shown(&Verdict(), &LiveVerdict::verdictShown);
        SnowLoad(3.5);
        QTest::qWait(4 * kQuiet);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!Verdict().Current());
        QCOMPARE(QSettings().value(QStringLiteral("LiveVerdict")).toBool(), false);

        item->trigger();
        QVERIFY(!Verdict().Label().isHidden());
        // The figure from before the change is shown as stale until the new one comes.
        QVERIFY(Verdict().Label().styleSheet().contains(QLatin1String("italic")));
        QVERIFY(WaitForVerdict());
        QVERIFY(!Verdict().Label().styleSheet().contains(QLatin1String("italic")));
        QCOMPARE(QSettings().value(QStringLiteral("LiveVerdict")).toBool(), true);
    }

    // How soon the verdict follows a change on the 20-span sheeting: within 300 ms with the
    // thicknesses chosen (one pass). With the thicknesses left to the search (five passes) the time is
    // measured and reported.
    void FollowsAChangeQuickly_data() {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("limit");  // ms; 0: measured only
        QTest::newRow("thicknesses chosen") << 3 << 300;
        QTest::newRow("thickness search") << 0 << 0;
    }
    void FollowsAChangeQuickly() {
        QFETCH(int, thickness);
        QFETCH(int, limit);
        const QString path = test::WriteManySpansProject(folder.path(), thickness);
        QVERIFY(!path.isEmpty());
        Open(path);
        QVERIFY(WaitForVerdict(60000));
        QVERIFY(Verdict().Shown().Designed);
        qint64 fastest = -1;
        QElapsedTimer clock;
        for (double snow : {2.6, 2.7, 2.8}) {
            // After a quiet spell, as when the designer has typed a value and pressed Enter.
            QTest::qWait(2 * kQuiet);
            clock.start();
            SnowLoad(snow);
            QVERIFY(WaitForVerdict(60000));
            const qint64 elapsed = clock.elapsed();
            fastest = fastest < 0 ? elapsed : std::min(fastest, elapsed);
        }
        qInfo("live verdict on 20 spans (%s): %lld ms from the change to the label (fastest of 3)",
              QTest::currentDataTag(), static_cast<long long>(fastest));
        if (limit > 0) QVERIFY2(fastest < limit, qPrintable(QStringLiteral("%1 ms").arg(fastest)));
    }

    // Twenty changes in quick succession on the 20-span sheeting with every thickness left to the
    // search (the largest project the speed measurements use): the verdict that follows the last one
    // is the Design button's result for the input as it then stands. The time from the last change to
    // the verdict is reported.
    void AfterRapidChangesEqualsTheDesignButton() {
        const QString path = test::WriteManySpansProject(folder.path(), 0);
        QVERIFY(!path.isEmpty());
        Open(path);
        QVERIFY(WaitForVerdict(60000));
        QElapsedTimer clock;
        for (int i = 0; i < 20; ++i) {
            SnowLoad(2.0 + 0.05 * i);
            clock.start();
            QTest::qWait(10);  // as fast as a designer types
        }
        QVERIFY(WaitForVerdict(60000));
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(Verdict().Shown().Revision, Document().InputRevision());
        const LiveVerdict::Verdict verdict = Verdict().Shown();
        QVERIFY(verdict.Designed);
        qInfo("live verdict on 20 spans with the thickness search: %lld ms from the last of 20 changes to the label",
              static_cast<long long>(elapsed));

        auto* window = f->Dialog<TMitoitusFRM>(MainCommand::Design);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("MitoitaBTN")), Qt::LeftButton);
        QCOMPARE(Document().Model().ResultsValid, 1);
        const QString sheetUse = window->findChild<QLabel*>(QStringLiteral("SheetUseLabel"))->text();
        const QString fastenerUse = window->findChild<QLabel*>(QStringLiteral("FastenerUseLabel"))->text();
        window->hide();
        const double sheets = sheetUse.section(QLatin1Char(' '), 0, 0).toDouble();
        const double fasteners = fastenerUse.section(QLatin1Char(' '), 0, 0).toDouble();
        QCOMPARE(FormatNumber(verdict.Utilisation, 1) + QStringLiteral(" %"), fasteners > sheets ? fastenerUse : sheetUse);
        if (fasteners <= sheets) {
            const PiirtoOsatVektori& parts = Document().Model().SheetParts;
            QCOMPARE(verdict.Check, QString::fromUtf8(parts.Text(parts.GoverningPart(), PiirtoOsatVektori::kCheckName)));
        }
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::LiveVerdictTest)
#include "live_verdict_test.moc"
