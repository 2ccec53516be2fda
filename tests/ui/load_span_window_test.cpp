// SPDX-License-Identifier: GPL-3.0-or-later
// The load-span table window: it opens from the Results menu, offers the thicknesses of the profile
// chosen in the project, builds the same table as the core under the project's own factors without
// blocking the interface, exports it, and stops when cancelled.

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "design/load_span_table.h"
#include "report/load_span_page.h"
#include "ui/load_span_window.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// Upper bound in milliseconds for `QSignalSpy::wait`, which returns as soon as the signal arrives,
// so a generous limit only delays a failing run.
constexpr int kWait = 60000;  // ms; the tables below take well under a second on these machines

// A file that cannot be opened yields an empty array, so a missing export fails the comparison
// that follows rather than aborting the test.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the first thickness, spans 3 and 4 m, one and two spans.
void SmallTable(TLoadSpanFRM& window) {
    // Rows start checked, so starting the loop at row 1 keeps only the first thickness. Spans 3 to
    // 4 m in steps of 1 m give two spans (3000 and 4000 mm), and clearing the third system box
    // leaves systems 1 and 2, as the request checks below expect.
    auto* thicknesses = window.findChild<QListWidget*>(QStringLiteral("ThicknessLB"));
    for (int row = 1; row < thicknesses->count(); ++row) thicknesses->item(row)->setCheckState(Qt::Unchecked);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("SpanFromED"))->setValue(3.0);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("SpanToED"))->setValue(4.0);
    window.findChild<QDoubleSpinBox*>(QStringLiteral("SpanStepED"))->setValue(1.0);
    window.findChild<QCheckBox*>(QStringLiteral("SystemCB3"))->setChecked(false);
}

}  // namespace

class LoadSpanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void OpensFromTheResultsMenuWithTheChosenProfile() {
        // Triggering the menu action does not run the dialog here; the fixture records the modal's
        // class name in `modals`, and `Dialog` then hands out the same window for direct driving.
        test::MainFormFixture f({LoadSpanTableWindowEntry()});
        QVERIFY(f.started);
        auto* item = f.form->findChild<QAction*>(QStringLiteral("ResultsLoadSpanTableItem"));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("TLoadSpanFRM")});

        auto* window = f.Dialog<TLoadSpanFRM>(MainCommand::LoadSpanTable);
        window->show();
        const KAIKKI_data& model = f.document().Model();
        const ProfiiliArvot* data = model.Profiles.ProfileData(model.Profiles.SelectedProfile);
        QVERIFY(data != nullptr);
        const QString name = QString::fromUtf8(data->Line(1, model.UiLanguage));
        QVERIFY2(window->findChild<QLabel*>(QStringLiteral("ProfileLBL"))->text().contains(name.toHtmlEscaped()),
                 qPrintable(name));
        auto* thicknesses = window->findChild<QListWidget*>(QStringLiteral("ThicknessLB"));
        // The list mirrors line group 11 of the profile: list row 0 holds `Line(11, 1)`, hence the
        // `row + 1`.
        QCOMPARE(thicknesses->count(), data->LineCount(11));
        for (int row = 0; row < thicknesses->count(); ++row) {
            QCOMPARE(thicknesses->item(row)->text(), QString::fromUtf8(data->Line(11, row + 1)));
            QCOMPARE(thicknesses->item(row)->checkState(), Qt::Checked);
        }
        window->reject();
    }

    void BuildsTheCoreTableWithTheProjectsFactors() {
        test::MainFormFixture f({LoadSpanTableWindowEntry()});
        // The project's own factor, as the factor window would leave it.
        f.document().Edit(QStringLiteral("factors"), [](KAIKKI_data& m) { m.Standards.ImposedFactors[1] = 2.5; }, {});
        auto* window = f.Dialog<TLoadSpanFRM>(MainCommand::LoadSpanTable);
        window->show();
        SmallTable(*window);
        QSignalSpy finished(window, &TLoadSpanFRM::tableFinished);
        // `Running()` being true right after the key press shows the build was started in the
        // background rather than finished inside the click.
        QTest::keyClick(window, Qt::Key_Return);  // the default button calculates
        QVERIFY(window->Running());
        QVERIFY(finished.wait(kWait));
        // The first argument of `tableFinished` is the result code of the build.
        QCOMPARE(finished.front().front().toInt(), static_cast<int>(kTableBuilt));
        QCOMPARE(window->Table().basis.variableFactor, 2.5);

        LoadSpanRequest request;
        // `BuildRequest` reads the controls again; spans come back in millimetres, so 3.0 m
        // becomes 3000.0.
        QVERIFY(window->BuildRequest(request));
        QCOMPARE(request.spans, (std::vector<double>{3000.0, 4000.0}));
        QCOMPARE(request.systems, (std::vector<int>{1, 2}));
        LoadSpanTable expected;
        // The core builds the same request directly, and the window's cells must match it cell by
        // cell.
        QCOMPARE(BuildLoadSpanTable(f.document().Model().ProgramPath, request, expected),
                 static_cast<int>(kTableBuilt));
        QCOMPARE(window->Table().cells.size(), expected.cells.size());
        for (std::size_t i = 0; i < expected.cells.size(); ++i) {
            QCOMPARE(window->Table().cells[i].strength.load, expected.cells[i].strength.load);
            QCOMPARE(window->Table().cells[i].deflection[1].load, expected.cells[i].deflection[1].load);
        }
        const QString shown = window->findChild<QTextBrowser*>(QStringLiteral("TableBRW"))->toPlainText();
        QVERIFY2(shown.contains(QString::fromStdString(LoadLimitText(expected.cells[0].strength))), qPrintable(shown));

        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("table.csv"));
        const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
        QVERIFY(window->ExportTo(csv));
        // The CSV export must be byte for byte the core's text for the expected table.
        QCOMPARE(ReadAll(csv), QByteArray::fromStdString(LoadSpanTableCsv(expected, f.document().Model().Texts)));
        QVERIFY(window->ExportTo(pdf));
        // The PDF is checked only by its header bytes.
        QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
        QVERIFY(f.messages.empty());
        // Exporting into a folder that does not exist fails and reports exactly one message, since
        // the list was empty just before.
        QVERIFY(!window->ExportTo(folder.filePath(QStringLiteral("missing/table.html"))));
        QCOMPARE(f.messages.size(), std::size_t{1});
        window->reject();
    }

    void CancelStopsTheWorkers() {
        test::MainFormFixture f({LoadSpanTableWindowEntry()});
        auto* window = f.Dialog<TLoadSpanFRM>(MainCommand::LoadSpanTable);
        window->show();
        // A long table: every thickness, spans every 0.1 m from 1 to 10 m, three systems.
        window->findChild<QDoubleSpinBox*>(QStringLiteral("SpanFromED"))->setValue(1.0);
        window->findChild<QDoubleSpinBox*>(QStringLiteral("SpanToED"))->setValue(10.0);
        window->findChild<QDoubleSpinBox*>(QStringLiteral("SpanStepED"))->setValue(0.1);
        QSignalSpy finished(window, &TLoadSpanFRM::tableFinished);
        // Cancel follows at once, while the many spans of this table keep the build running.
        window->CalculateBTNClick();
        window->CancelBTNClick();
        QVERIFY(finished.wait(kWait));
        // A cancelled build still emits `tableFinished`, with the cancel code, and leaves no cells
        // behind.
        QCOMPARE(finished.front().front().toInt(), static_cast<int>(kTableCancelled));
        QVERIFY(!window->Running());
        QVERIFY(window->Table().cells.empty());  // no table was shown
        window->reject();
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::LoadSpanWindowTest)
#include "load_span_window_test.moc"
