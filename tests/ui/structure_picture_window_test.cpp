// SPDX-License-Identifier: GPL-3.0-or-later
// The structure picture window: its selectors and lists from the project, the load kind it shows
// (a choice of view that keeps the results), the list following the results, the sheet layout of a
// new project, and the copy to the clipboard.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "graphics/picture_list.h"
#include "picture_window_helpers.h"
#include "ui/program_windows.h"
#include "ui/structure_picture_window.h"

namespace kirvos {

namespace {

// Turns the std::string lines that PictureListLines returns into a QStringList, so QCOMPARE can
// set them against the items the list widget shows.
QStringList Lines(const std::vector<std::string>& lines) {
    QStringList items;
    for (const std::string& line : lines) items << QString::fromStdString(line);
    return items;
}

}  // namespace

// Each slot builds its own MainFormFixture holding only the structure picture window, so nothing
// chosen or calculated in one slot carries over into the next.
class StructurePictureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    // ComboBox2 holds the four views and ComboBox1 the load kinds; their items, the hidden BitBtn1
    // and the Copy caption are all checked before any view is changed.
    void SelectorsAndListsComeFromTheProject() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        QVERIFY(f.started);
        auto* window = f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow);
        QVERIFY(window);
        f.form->ShowChildWindow(kStructurePictureWindow);
        QCOMPARE(window->windowTitle(), QStringLiteral("Structure model"));
        auto* views = window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        auto* kinds = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QVERIFY(views && kinds && list);
        QCOMPARE(test::Items(*views),
                 QStringList({"Sheet parts", "Sheet parts by thickness", "Sheeting totals", "Overlaps"}));
        QCOMPARE(test::Items(*kinds),
                 QStringList({"All loads", "Dead load", "Snow load", "Imposed load", "Wind load, case 1"}));
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isVisibleTo(window));
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->text(), QStringLiteral("Copy"));

        // For every view index 0-3 the window's list must equal PictureListLines for the same
        // model and index, so the window adds no lines of its own.
        for (int view = 0; view < 4; ++view) {
            views->setCurrentIndex(view);
            QCOMPARE(test::Items(*list), Lines(PictureListLines(f.document().Model(), view)));
        }
        views->setCurrentIndex(0);
        QCOMPARE(test::Items(*list), QStringList({"1: thickness not chosen, single sheet, L=9250 mm",
                                                  "2: thickness not chosen, single sheet, L=4200 mm"}));
        // The view chosen stays over a refresh.
        views->setCurrentIndex(3);
        // A refresh rebuilds the list from the project but must leave view 3 selected rather than
        // going back to the first view.
        window->Refresh();
        QCOMPARE(views->currentIndex(), 3);
        QCOMPARE(window->minimumSize(), QSize(300, 200));
    }

    // Combo index is load kind + 1, with index 0 ("All loads") standing for -1: kind 3 shows as
    // index 4, and kind 5, past the project's one wind case, is reset to -1 and shows as index 0.
    void ALoadKindBeyondTheWindCasesShowsAllKinds() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        auto* window = f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow);
        auto* kinds = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        f.document().SetPictureLoadKind(5);  // wind case 3 of a project with one
        window->Refresh();
        QCOMPARE(kinds->currentIndex(), 0);
        QCOMPARE(f.document().Model().Loads.PictureLoadKind, -1);
        f.document().SetPictureLoadKind(3);  // wind case 1
        window->Refresh();
        QCOMPARE(kinds->currentIndex(), 4);
    }

    // Changing the shown load kind is a choice of view, so the undo stack count, the modified flag
    // and ResultsValid must all be the same before and after.
    void ChoosingTheLoadKindKeepsTheResults() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        auto* window = f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow);
        QVERIFY(test::AdoptCalculation(f.document()));
        const int commands = f.document().UndoStack().count();
        const bool modified = f.document().IsModified();
        // Index 2 ("Snow load") stores kind 1, following the same index = kind + 1 rule.
        window->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);
        QCOMPARE(f.document().Model().Loads.PictureLoadKind, 1);
        QCOMPARE(f.document().Model().ResultsValid, 1);
        QCOMPARE(f.document().UndoStack().count(), commands);
        QCOMPARE(f.document().IsModified(), modified);
    }

    // View 2 (sheeting totals) lists the product and the highest utilisation only after a
    // calculation is adopted; an edit with an empty refresh list must still cut it back to the two
    // lines that do not depend on results.
    void TheListShowsResultsOnlyWhileTheyAreValid() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        auto* window = f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow);
        auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        window->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(2);
        QVERIFY(test::AdoptCalculation(f.document()));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Product: KP 135/930"));
        QVERIFY(test::Items(*list).last().startsWith(QStringLiteral("Highest utilisation = ")));
        // A change that lists no window to refresh still takes the results' lines away.
        QVERIFY(f.document().Edit(QStringLiteral("slope"), [](KAIKKI_data& m) { m.RoofSlope = 3.0; }, {}));
        // The thicknesses the search chose stay, and with them the mean weight.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Covered length = 13150 mm"));
        QVERIFY(list->item(1)->text().startsWith(QStringLiteral("Mean weight = ")));
    }

    // NewProject lays out one sheet part without pushing an undo command or marking the project
    // modified, and the list already shows that single part.
    void ANewProjectIsLaidOutWithoutAnEdit() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        f.document().NewProject();
        QCOMPARE(f.document().Model().SheetParts.Count(), 1);
        QCOMPARE(f.document().UndoStack().count(), 0);
        QVERIFY(!f.document().IsModified());
        auto* list =
            f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow)->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QCOMPARE(test::Items(*list), QStringList({"1: thickness not chosen, single sheet, L=6050 mm"}));
    }

    // Pressing Copy must put both a raster image, the size of the PaintBox1 widget in
    // device-independent pixels, and an SVG version of the same picture on the clipboard.
    void CopyPutsTheImageAndTheSvgOnTheClipboard() {
        test::MainFormFixture f({StructurePictureWindowEntry()});
        f.form->ShowChildWindow(kStructurePictureWindow);
        auto* window = f.Child<TKuvaIkkunaFRM>(kStructurePictureWindow);
        QWidget* picture = window->findChild<QWidget*>(QStringLiteral("PaintBox1"));
        QVERIFY(picture && picture->width() > 100);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BitBtn3")), Qt::LeftButton);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.deviceIndependentSize().toSize(), picture->size());
        // The picture, not a blank sheet: the sheet colour is in it.
        bool sheet = false;
        // Both loops stop at the first pixel in the sheet colour, so an image that has it anywhere
        // passes without every remaining pixel being read.
        for (int y = 0; y < image.height() && !sheet; ++y)
            for (int x = 0; x < image.width() && !sheet; ++x) sheet = image.pixelColor(x, y) == QColor(76, 79, 156);
        QVERIFY(sheet);
        // The SVG must hold real text elements, here the dead load label, and not only an embedded
        // bitmap.
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains(">Dead load 0.40 kN/m2</text>"));
    }
};

}  // namespace kirvos

// QTEST_MAIN supplies main(), creating the application and running every private slot above in
// turn.
QTEST_MAIN(kirvos::StructurePictureWindowTest)
#include "structure_picture_window_test.moc"
