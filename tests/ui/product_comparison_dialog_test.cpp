// SPDX-License-Identifier: GPL-3.0-or-later
// The design window's product comparison: the table shows the ranked rows with progress while it
// runs, a row chosen becomes the project's product and thicknesses in one undoable command that
// designs the row's numbers, and a cancel or a close changes nothing.

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include "design/design_project.h"
#include "project/project_model.h"
#include "ui/design_window.h"
#include "ui/product_comparison_dialog.h"
#include "ui/project_document.h"
#include "ui_fixture.h"

namespace kirvos {

class ProductComparisonDialogTest : public QObject {
    Q_OBJECT

private:
    // Starts the comparison in a dialog over the document and waits for its outcome.
    static bool Compare(ProductComparisonDialog& dialog) {
        QSignalSpy finished(&dialog, &ProductComparisonDialog::comparisonFinished);
        dialog.Start();
        return finished.wait(30000);
    }

private slots:
    void initTestCase() { test::Init(); }

    void TableShowsTheRankedRows() {
        auto document = test::OpenExample();
        ProductComparisonDialog dialog(*document);
        QVERIFY(Compare(dialog));
        const ProductComparison& table = dialog.Table();
        QCOMPARE(table.Status, kComparisonComplete);
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("ComparisonGrid"));
        QCOMPARE(grid->rowCount(), static_cast<int>(table.Rows.size()));
        QVERIFY(grid->rowCount() >= 2);
        for (int r = 0; r < grid->rowCount(); ++r) {
            QCOMPARE(grid->item(r, ProductComparisonDialog::kProductColumn)->text(),
                     QString::fromStdString(table.Rows[r].Product));
        }
        QVERIFY(table.Rows.front().Passes);
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("UseProductBTN"))->isEnabled());
        QCOMPARE(document->UndoStack().count(), 0);
        QVERIFY(!document->IsModified());
    }

    // Taken over: one command, the design of the project gives the row's numbers, and undo puts the
    // project back as it was.
    void TakingARowOverIsOneUndoableChange() {
        auto document = test::OpenExample();
        const ProjectInput before = document->Snapshot();
        ProductComparisonDialog dialog(*document);
        QVERIFY(Compare(dialog));
        // The lightest passing product other than the project's own, so that the change shows.
        int chosen = -1;
        for (int r = 0; r < static_cast<int>(dialog.Table().Rows.size()); ++r) {
            const ProductComparisonRow& row = dialog.Table().Rows[r];
            if (row.Passes && row.Profile != document->Model().Profiles.SelectedProfile) {
                chosen = r;
                break;
            }
        }
        QVERIFY(chosen >= 0);
        const ProductComparisonRow row = dialog.Table().Rows[chosen];
        QVERIFY(dialog.TakeRow(chosen));
        QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
        QCOMPARE(document->UndoStack().count(), 1);
        QCOMPARE(document->Model().Profiles.SelectedProfile, row.Profile);

        auto work = document->MakeWorkingCopy();
        const DesignOutcome outcome = DesignProject(*work);
        QCOMPARE(outcome.Status, kDesignComplete);
        QVERIFY(!outcome.Searched);
        const ProductComparisonRow designed = ProductRow(*work, row.Profile, outcome);
        QCOMPARE(designed.SheetUtilisation, row.SheetUtilisation);
        QCOMPARE(designed.FastenerUtilisation, row.FastenerUtilisation);
        QCOMPARE(designed.MeanWeight, row.MeanWeight);

        document->UndoStack().undo();
        QVERIFY(document->Snapshot() == before);
    }

    void CancelAndCloseChangeNothing() {
        auto document = test::OpenExample();
        const ProjectInput before = document->Snapshot();
        {
            ProductComparisonDialog dialog(*document);
            QSignalSpy finished(&dialog, &ProductComparisonDialog::comparisonFinished);
            dialog.Start();
            QVERIFY(dialog.Running());
            dialog.reject();  // Cancel while it runs: stops it, the dialog stays
            QVERIFY(finished.wait(30000));
            // A fast machine may finish before the cancel is read; a stopped comparison has no rows.
            if (dialog.Table().Status == kComparisonCancelled) {
                QVERIFY(dialog.Table().Rows.empty());
                QVERIFY(!dialog.TakeRow(0));
            }
        }
        {
            ProductComparisonDialog dialog(*document);
            QVERIFY(Compare(dialog));
            dialog.reject();
            QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
        }
        QVERIFY(document->Snapshot() == before);
        QCOMPARE(document->UndoStack().count(), 0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::ProductComparisonDialogTest)
#include "product_comparison_dialog_test.moc"
