// SPDX-License-Identifier: GPL-3.0-or-later
// The design window as a designer uses it: the perforation choice and the product list, the product
// panel, picking thicknesses and doubling over grid selections, the weight and the overall
// utilisations, a design run through the calculation window (complete, failed, cancelled) and the
// results page.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QLineEdit>
#include <QTextEdit>
#include <QUndoStack>

#include "design_projects.h"
#include "dialog_test_support.h"
#include "project/profile_data.h"
#include "report/report_sections.h"
#include "ui/calculation_window.h"
#include "ui/design_window.h"
#include "ui/input_dialog_support.h"
#include "ui/program_windows.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// The sheet-part table `kirvos-cli design` prints: per part the four utilisations and the governing
// check as the window shows them.
struct CliPart {
    QStringList uses;  // "42.7 %", ...
    QString check;
};

QList<CliPart> CliDesign(const QString& project) {
    QProcess cli;
    cli.start(QStringLiteral(KIRVOS_BIN_DIR "/kirvos-cli"), {QStringLiteral("design"), project});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
    static const QRegularExpression row(QStringLiteral(
        "^(\\d+)\\s+\\S+ - \\S+\\s+.*?\\s+(-?\\d+\\.\\d)\\s+(-?\\d+\\.\\d)\\s+(-?\\d+\\.\\d)\\s+(-?\\d+\\.\\d)\\s+"
        "(-?\\d+\\.\\d)\\s+(.*)$"));
    QList<CliPart> parts;
    for (const QString& line : QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) continue;
        CliPart part;
        for (int n = 2; n <= 5; ++n) part.uses << match.captured(n) + QStringLiteral(" %");
        part.check = match.captured(7).trimmed();
        parts << part;
    }
    return parts;
}

}  // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::MainFormFixture> f;
    TMitoitusFRM* w = nullptr;
    QTemporaryDir folder;

    template <class T>
    T* Find(const char* name) const {
        T* child = w->findChild<T*>(QLatin1String(name));
        if (child == nullptr) qFatal("no control %s", name);
        return child;
    }
    QTableWidget* Grid() const { return Find<QTableWidget>("StringGrid1"); }
    QString Cell(int row, int column) const { return Grid()->item(row, column)->text(); }
    int CellStatus(int row, int column) const {
        return Grid()->item(row, column)->data(TMitoitusFRM::kStatusRole).toInt();
    }
    const KAIKKI_data& Model() { return f->document().Model(); }
    QString Text(int group, int n) { return f->document().Text(group, n); }

    // The project opened afresh and the window shown over it.
    void Open(const QString& path = test::ExamplePath()) {
        w->hide();
        QString message;
        QCOMPARE(f->document().OpenProject(path, message), 0);
        w->show();
    }
    // Selects the cells from (top, left) to (bottom, right) of the grid, and nothing else.
    void Select(int top, int left, int bottom, int right) {
        QTableWidget* grid = Grid();
        grid->clearSelection();
        grid->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
    // Picks entry index of a choice list as a designer does (activated, even for the entry shown).
    void Pick(const char* combo, int index) {
        QComboBox* box = Find<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void ClickDesign() { QTest::mouseClick(Find<QPushButton>("MitoitaBTN"), Qt::LeftButton); }

private slots:
    void initTestCase() {
        test::Init();
        QVERIFY(folder.isValid());
        f = std::make_unique<test::MainFormFixture>(
            std::vector<WindowEntry>{DesignWindowEntry(), CalculationWindowEntry()});
        QVERIFY(f->started);
        w = f->Dialog<TMitoitusFRM>(MainCommand::Design);
        QVERIFY(w != nullptr);
        QCOMPARE(f->form->CommandWindow(MainCommand::Utilisations), static_cast<QWidget*>(w));
    }
    void cleanupTestCase() {
        w->hide();
        f.reset();
    }
    void init() { Open(); }

    // The wall's support screws sit in a 0.46 mm core sheet under suction, outside the tension range of
    // the EN screw table: the fasteners' figure is marked failing however low it is.
    void FastenersOutsideTheirRuleAreMarkedFailing() {
        Open(test::ExamplePath("wall_wind.ws1"));
        ClickDesign();
        QCOMPARE(Model().ResultsValid, 1);
        QLabel* fasteners = Find<QLabel>("FastenerUseLabel");
        QVERIFY2(fasteners->text() != QLatin1String("? %"), qPrintable(fasteners->text()));
        QCOMPARE(fasteners->property("status").toInt(), int(TMitoitusFRM::kExceeded));
    }

    // Perforated products are offered only when the catalogue has one for the structure type and
    // the sheeting is no diaphragm; when they are not, the project uses plain webs.
    void PerforationChoice_data() {
        QTest::addColumn<int>("diaphragm");
        QTest::addColumn<int>("structure");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("products");
        QTest::newRow("roof") << 0 << 0 << true
                              << QStringList{"KP 85/1120 A (perforated webs)", "KP 135/930 A (perforated webs)"};
        QTest::newRow("wall") << 0 << 2 << true << QStringList{"KP 85/1120 A (perforated webs)"};
        QTest::newRow("diaphragm") << 1 << 0 << false
                                   << QStringList{"KP 35/1035", "KP 45/900", "KP 70/1100", "KP 85/1120",
                                                  "KP 135/930", "KP 153/840"};
        QTest::newRow("floor") << 0 << 3 << false
                               << QStringList{"KP 45/900", "KP 70/1100", "KP 85/1120", "KP 135/930", "KP 153/840"};
    }
    void PerforationChoice() {
        QFETCH(int, diaphragm);
        QFETCH(int, structure);
        QFETCH(bool, offered);
        QFETCH(QStringList, products);
        w->hide();
        f->document().Edit(QStringLiteral("basis"), [&](KAIKKI_data& m) {
            m.DiaphragmOn = diaphragm;
            m.StructureType = structure;
            m.PerforatedWeb = 1;
        }, {});
        w->show();
        auto* perforated = Find<QRadioButton>("RadioButton2");
        QCOMPARE(perforated->isEnabled(), offered);
        QCOMPARE(Model().PerforatedWeb, offered ? 1 : 0);
        QCOMPARE(perforated->isChecked(), offered);
        QCOMPARE(Find<QRadioButton>("RadioButton1")->isChecked(), !offered);
        QStringList listed;
        auto* list = Find<QListWidget>("ListBox1");
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        QCOMPARE(listed, products);
        QCOMPARE(Find<QLabel>("Label1")->text(),
                 QStringLiteral("%1 / %2:").arg(Text(444, 1), Text(444, structure + 2)));
    }

    // Switching the perforation group lists the other products and lays the sheet parts out anew,
    // as one undo step.
    void PerforationSwitch() {
        Select(0, 1, 1, 1);
        Pick("ComboBox1", 3);
        const int commands = f->document().UndoStack().count();
        QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
        QCOMPARE(Model().PerforatedWeb, 1);
        QCOMPARE(Find<QListWidget>("ListBox1")->count(), 2);
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 0);
        QCOMPARE(f->document().UndoStack().count(), commands + 1);
        f->document().UndoStack().undo();
        QCOMPARE(Model().PerforatedWeb, 0);
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 3);
    }

    // The perforated choice designs a perforated product: the list and the calculation show the
    // same one. Back to plain webs, a plain product is designed again.
    void PerforatedChoiceDesignsAPerforatedProduct() {
        const ProfiilitVektori& profiles = Model().Profiles;
        QCOMPARE(profiles.Int(profiles.SelectedProfile, 0), 0);
        QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
        const int chosen = profiles.SelectedProfile;
        QVERIFY(chosen >= 0);
        QCOMPARE(profiles.Int(chosen, 0), 1);
        auto* list = Find<QListWidget>("ListBox1");
        QVERIFY(list->currentItem() != nullptr);
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), chosen);
        ClickDesign();
        QCOMPARE(w->LastOutcome().Status, kDesignComplete);
        QCOMPARE(Model().ResultsValid, 1);
        QCOMPARE(profiles.SelectedProfile, chosen);

        QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QCOMPARE(profiles.Int(profiles.SelectedProfile, 0), 0);
    }

    // Opening the window changes nothing: no undo step, and results stay valid.
    void OpeningIsNoEdit() {
        ClickDesign();
        QCOMPARE(Model().ResultsValid, 1);
        const int commands = f->document().UndoStack().count();
        const bool modified = f->document().IsModified();
        const QString text = test::ProjectFileText(f->document());
        for (int again = 0; again < 2; ++again) {
            w->hide();
            w->show();
            QCOMPARE(f->document().UndoStack().count(), commands);
            QCOMPARE(Model().ResultsValid, 1);
            QCOMPARE(f->document().IsModified(), modified);
            QCOMPARE(test::ProjectFileText(f->document()), text);
        }
        // A new project without sheet parts: they are laid out on opening, still without a command.
        w->hide();
        f->document().NewProject();
        w->show();
        QVERIFY(Model().SheetParts.Count() > 0);
        QCOMPARE(f->document().UndoStack().count(), 0);
        QVERIFY(!f->document().IsModified());
    }

    // The product panel follows the product chosen: its thicknesses, its doubling choices, its notes
    // and thickness range, its information link; choosing a product starts the sheet parts over.
    void ProductPanel() {
        auto* list = Find<QListWidget>("ListBox1");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("KP 135/930"));
        auto* thickness = Find<QComboBox>("ComboBox1");
        QStringList thicknesses;
        for (int i = 0; i < thickness->count(); ++i) thicknesses << thickness->itemText(i);
        QCOMPARE(thicknesses, (QStringList{Text(446, 1), "0.80 mm", "0.90 mm", "1.00 mm", "1.20 mm", "1.50 mm"}));
        auto* layers = Find<QComboBox>("ComboBox2");
        QCOMPARE(layers->count(), 3);
        QCOMPARE(layers->itemText(0), Text(446, 3));
        QCOMPARE(layers->itemText(1), Text(446, 4));
        QCOMPARE(layers->itemText(2), Text(446, 2));

        // KP 45/900: three extra layers offered, notes 1 and 2, thicknesses 0.50 to 1.20 mm.
        Select(0, 1, 1, 1);
        Pick("ComboBox1", 2);
        const int commands = f->document().UndoStack().count();
        // Clicking the product already chosen keeps the thicknesses picked.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->currentItem()).center());
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 2);
        QCOMPARE(f->document().UndoStack().count(), commands);
        list->setCurrentRow(1);
        QCOMPARE(QString::fromStdString(Model().Profiles.DisplayName(Model().Profiles.SelectedProfile, 1)),
                 QStringLiteral("KP 45/900"));
        QCOMPARE(f->document().UndoStack().count(), commands + 1);
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 0);
        QCOMPARE(Cell(0, TMitoitusFRM::kThicknessColumn), Text(445, 12));
        QCOMPARE(thickness->count(), 8);
        QCOMPARE(layers->count(), 5);
        QCOMPARE(layers->itemText(3), QStringLiteral("+ 3 %1").arg(Text(446, 5)));
        const ProfiiliArvot* data = Model().Profiles.ProfileData(Model().Profiles.SelectedProfile);
        QStringList notes;
        for (int n = 1; n <= data->LineCount(4); ++n) notes << Text(101, ProfileInt(data, 4, n));
        notes << QStringLiteral("%1 0.50 - 1.20 mm").arg(Text(446, 6));
        QCOMPARE(Find<QLabel>("Memo1")->text(), notes.join(QStringLiteral("\n\n")));

        auto* info = Find<QPushButton>("InfoBTN");
        QVERIFY(info->isEnabled());
        QCOMPARE(info->toolTip(), Text(431, 1));
        f->openedUrls.clear();
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(f->openedUrls.size(), 1);
        QCOMPARE(f->openedUrls[0],
                 QUrl::fromLocalFile(QStringLiteral(KIRVOS_BIN_DIR "/") + Text(431, 1)));
    }

    // A product without a picture file shows the placeholder, never the picture of the product
    // shown before; an information document that is not there opens nothing; an address on the web
    // (http or https, in any case) is opened as it stands.
    void MissingPictureAndDocument() {
        // A program folder of its own: the build's data files without one picture and the
        // documents, and the plain products' information on the web.
        QTemporaryDir program;
        QVERIFY(program.isValid());
        const QDir bin(QStringLiteral(KIRVOS_BIN_DIR));
        for (const QString& name : bin.entryList({"*.dat", "*.bmp", "*.txt"}, QDir::Files)) {
            if (name != QLatin1String("kp45.bmp")) QVERIFY(QFile::copy(bin.filePath(name), program.filePath(name)));
        }
        QFile texts(program.filePath(QStringLiteral("lang001.dat")));
        QVERIFY(texts.open(QIODevice::ReadOnly));
        QByteArray bytes = texts.readAll();
        texts.close();
        bytes.replace("\nhelp/en/products.html\n", "\nHTTPS://example.org/sheets\n");
        QVERIFY(test::WriteFile(texts.fileName(), bytes));
        test::MainFormFixture own({DesignWindowEntry()}, "roof_three_spans.ws1",
                                  program.filePath(QStringLiteral("kirvos")).toStdString());
        QVERIFY(own.started);
        auto* window = own.Dialog<TMitoitusFRM>(MainCommand::Design);
        window->show();
        auto* picture = window->findChild<QLabel*>(QStringLiteral("Image1"));
        QCOMPARE(picture->property("placeholder").toBool(), false);
        const QImage kp135 = picture->pixmap().toImage();
        window->findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(1);  // KP 45/900
        QCOMPARE(picture->property("placeholder").toBool(), true);
        QVERIFY(picture->pixmap().toImage() != kp135);
        auto* info = window->findChild<QPushButton*>(QStringLiteral("InfoBTN"));
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(own.openedUrls, QList<QUrl>{QUrl(QStringLiteral("HTTPS://example.org/sheets"))});
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("RadioButton2")), Qt::LeftButton);
        window->findChild<QListWidget*>(QStringLiteral("ListBox1"))->setCurrentRow(0);  // KP 85/1120 A
        QCOMPARE(info->toolTip(), QStringLiteral("help/en/products_perforated.html"));
        QTest::mouseClick(info, Qt::LeftButton);
        QCOMPARE(own.openedUrls.size(), 1);
        window->hide();
    }

    // Before any calculation every utilisation is a question mark with the no-result picture.
    void QuestionMarksBeforeACalculation() {
        QCOMPARE(Grid()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(Cell(row, TMitoitusFRM::kPartColumn), QString::number(row + 1));
            QCOMPARE(Cell(row, TMitoitusFRM::kThicknessColumn), Text(445, 12));
            QCOMPARE(Cell(row, TMitoitusFRM::kLayersColumn), Text(445, 14));
            for (int column = TMitoitusFRM::kSpanColumn; column <= TMitoitusFRM::kDiaphragmColumn; ++column) {
                QCOMPARE(Cell(row, column), QStringLiteral("? %"));
                QCOMPARE(CellStatus(row, column), int(TMitoitusFRM::kNoResult));
            }
            QCOMPARE(Cell(row, TMitoitusFRM::kCheckColumn), QStringLiteral("?"));
        }
        QCOMPARE(Cell(0, TMitoitusFRM::kLengthColumn), QStringLiteral("9250"));
        for (const char* name : {"SheetUseLabel", "FastenerUseLabel"}) {
            QCOMPARE(Find<QLabel>(name)->text(), QStringLiteral("? %"));
            QCOMPARE(Find<QLabel>(name)->property("status").toInt(), int(TMitoitusFRM::kNoResult));
        }
        QCOMPARE(Find<QLabel>("WeightLabel")->text(), QStringLiteral("? kg/m2"));
    }

    // A pick applies to the rows selected in its own column, one undo step each; a selection in
    // another column only changes nothing.
    void PicksFollowTheSelectedColumn_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("thickness");  // per part afterwards
        QTest::addColumn<QList<int>>("layers");
        QTest::newRow("thickness, both rows") << "ComboBox1" << 1 << 1 << 2 << QList<int>{2, 2} << QList<int>{0, 0};
        QTest::newRow("thickness, wide selection") << "ComboBox1" << 0 << 4 << 4 << QList<int>{4, 4} << QList<int>{0, 0};
        QTest::newRow("thickness, length column") << "ComboBox1" << 3 << 3 << 2 << QList<int>{0, 0} << QList<int>{0, 0};
        QTest::newRow("thickness, doubling column") << "ComboBox1" << 2 << 2 << 2 << QList<int>{0, 0} << QList<int>{0, 0};
        QTest::newRow("doubling, one rib") << "ComboBox2" << 2 << 2 << 1 << QList<int>{0, 0} << QList<int>{1, 1};
        QTest::newRow("doubling, last entry") << "ComboBox2" << 1 << 2 << 2 << QList<int>{0, 0} << QList<int>{-1, -1};
        QTest::newRow("doubling, thickness column") << "ComboBox2" << 1 << 1 << 2 << QList<int>{0, 0} << QList<int>{0, 0};
    }
    void PicksFollowTheSelectedColumn() {
        QFETCH(QString, combo);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, index);
        QFETCH(QList<int>, thickness);
        QFETCH(QList<int>, layers);
        const QString before = test::ProjectFileText(f->document());
        const int commands = f->document().UndoStack().count();
        Select(0, left, 1, right);
        Pick(combo.toLatin1().constData(), index);
        const bool changed = thickness != QList<int>{0, 0} || layers != QList<int>{0, 0};
        QCOMPARE(f->document().UndoStack().count(), commands + (changed ? 1 : 0));
        if (!changed) QCOMPARE(test::ProjectFileText(f->document()), before);
        const PiirtoOsatVektori& parts = Model().SheetParts;
        const QString thicknessName = Find<QComboBox>("ComboBox1")->itemText(thickness[0]);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(parts.Int(row, PiirtoOsatVektori::kThickness), thickness[row]);
            QCOMPARE(parts.Int(row, PiirtoOsatVektori::kLayers), layers[row]);
            if (thickness[row] > 0) {
                QCOMPARE(QString::fromUtf8(parts.Text(row, PiirtoOsatVektori::kLabel)), thicknessName);
                QCOMPARE(Cell(row, TMitoitusFRM::kThicknessColumn), thicknessName);
            }
        }
        if (layers[0] == -1) QCOMPARE(Cell(0, TMitoitusFRM::kLayersColumn), Text(445, 13));
        if (layers[0] == 1) QCOMPARE(Cell(0, TMitoitusFRM::kLayersColumn), Text(445, 15));
        // The selection stays for the next pick.
        QCOMPARE(Grid()->selectedRanges().size(), 1);
    }

    // Enter in the thickness column opens its choices; picking with the keyboard applies to the
    // selected rows and returns to the grid.
    void KeyboardPick() {
        QTableWidget* grid = Grid();
        grid->setFocus();
        grid->setCurrentCell(0, TMitoitusFRM::kThicknessColumn);
        Select(0, 1, 1, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        auto* thickness = Find<QComboBox>("ComboBox1");
        QVERIFY(QTest::qWaitFor([thickness] { return thickness->view()->isVisible(); }, 2000));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(thickness));
        QTest::keyClick(thickness->view(), Qt::Key_Down);
        QTest::keyClick(thickness->view(), Qt::Key_Return);
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 1);
        QCOMPARE(Model().SheetParts.Int(1, PiirtoOsatVektori::kThickness), 1);
        QVERIFY(QTest::qWaitFor([this, grid] { return w->focusWidget() == grid; }, 2000));
    }

    // The mean weight needs every part's thickness: with one part left to the search it is a
    // question mark, and the design button searches.
    void WeightNeedsEveryThickness() {
        Select(0, 1, 1, 1);
        Pick("ComboBox1", 4);  // 1.20 mm for both parts, single sheets
        // Part 1 from 0 to 9250 mm, part 2 from 8950 to 13150 mm: the overlap weighs twice.
        const ProfiiliArvot* data = Model().Profiles.ProfileData(Model().Profiles.SelectedProfile);
        const double weight = ProfileValue(data, 21, 4) * (9250.0 + 4200.0) / 13150.0;
        QCOMPARE(Find<QLabel>("WeightLabel")->text(), FormatNumber(weight, 2) + " kg/m2");
        ClickDesign();
        QVERIFY(!w->LastOutcome().Searched);

        Select(1, 1, 1, 1);
        Pick("ComboBox1", 0);
        QCOMPARE(Model().SheetParts.Int(1, PiirtoOsatVektori::kThickness), 0);
        QCOMPARE(Find<QLabel>("WeightLabel")->text(), QStringLiteral("? kg/m2"));
        QCOMPARE(Find<QLabel>("SheetUseLabel")->text(), QStringLiteral("? %"));
        ClickDesign();
        QVERIFY(w->LastOutcome().Searched);
        QCOMPARE(Model().SheetParts.Int(0, PiirtoOsatVektori::kThickness), 4);
        QVERIFY(Model().SheetParts.Int(1, PiirtoOsatVektori::kThickness) > 0);
    }

    // Design from the window finds in the grid what the command line's design of the same project
    // prints, names the thicknesses found and shows the overall verdict; the run is one undo step and
    // takes less than 100 ms from the click to the results shown.
    void DesignShowsTheCoreResults() {
        const QList<CliPart> expected = CliDesign(test::ExamplePath());
        QCOMPARE(expected.size(), 2);
        const int commands = f->document().UndoStack().count();
        QElapsedTimer clock;
        clock.start();
        ClickDesign();
        qint64 fastest = clock.elapsed();
        QCOMPARE(w->LastOutcome().Status, kDesignComplete);
        QCOMPARE(Model().ResultsValid, 1);
        QCOMPARE(f->document().UndoStack().count(), commands + 1);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(Cell(row, TMitoitusFRM::kThicknessColumn), QStringLiteral("1.20 mm"));
            for (int n = 0; n < 4; ++n) {
                QCOMPARE(Cell(row, TMitoitusFRM::kSpanColumn + n), expected[row].uses[n]);
                QCOMPARE(CellStatus(row, TMitoitusFRM::kSpanColumn + n), int(TMitoitusFRM::kWithinLimits));
            }
            QCOMPARE(Cell(row, TMitoitusFRM::kCheckColumn), expected[row].check);
        }
        QCOMPARE(Find<QLabel>("SheetUseLabel")->text(), QStringLiteral("74.3 %"));
        QCOMPARE(Find<QLabel>("SheetUseLabel")->property("status").toInt(), int(TMitoitusFRM::kWithinLimits));
        double fasteners = 0.0;
        for (int r = 0; r < Model().ConnectionResults.Count(); ++r) {
            fasteners = std::max(fasteners, Model().ConnectionResults.Real(r, 2));
        }
        QCOMPARE(Find<QLabel>("FastenerUseLabel")->text(), FormatNumber(fasteners, 1) + " %");
        QVERIFY(Find<QLabel>("WeightLabel")->text().endsWith(QLatin1String(" kg/m2")));
        QVERIFY(!Find<QLabel>("WeightLabel")->text().startsWith(QLatin1Char('?')));

        for (int again = 0; again < 3; ++again) {
            Open();
            clock.restart();
            ClickDesign();
            fastest = std::min(fastest, clock.elapsed());
        }
        qInfo("Design to results shown, three-span example with a thickness search: %lld ms (fastest of 4)",
              static_cast<long long>(fastest));
        QVERIFY2(fastest < 100, qPrintable(QStringLiteral("%1 ms").arg(fastest)));
    }

    // The 50 m cantilever: the progress window shows its steps and Cancel at once, the design ends
    // quickly, and the window warns of the cantilever, the sheet part and the utilisation.
    void LongCantileverAtOnce() {
        const QString path = test::WriteLongCantileverProject(folder.path());
        QVERIFY(!path.isEmpty());
        Open(path);
        QVERIFY(Find<QLabel>("PlausibilityLBL")->isVisibleTo(w));
        QElapsedTimer clock;
        clock.start();
        ClickDesign();
        const qint64 elapsed = clock.elapsed();
        qInfo("first Design of the 50 m cantilever: %lld ms", static_cast<long long>(elapsed));
        QCOMPARE(w->LastOutcome().Status, kDesignComplete);
        QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        const QString warnings = Find<QLabel>("PlausibilityLBL")->text();
        QVERIFY2(warnings.count(QLatin1Char('\n')) >= 3, qPrintable(warnings));
    }

    // A model that cannot be solved: the calculation window stays open with the messages of the
    // failed model grouped readably, and the project is left as it was (a search without results
    // chooses no thickness).
    void FailedModelShowsItsMessages() {
        const QString path = test::WriteUnsolvableProject(folder.path());
        QVERIFY(!path.isEmpty());
        Open(path);
        const QString before = test::ProjectFileText(f->document());
        const int commands = f->document().UndoStack().count();
        QString report;
        QString memo2;
        QString button;
        bool stayedOpen = false;
        test::WhenModal<TLaskentaFRM>([&](TLaskentaFRM& window) {
            stayedOpen = QTest::qWaitFor([&window] { return !window.Running(); }, 10000);
            QTest::qWait(50);
            stayedOpen = stayedOpen && window.isVisible();
            report = window.MessageReport();
            memo2 = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
            button = window.findChild<QPushButton*>(QStringLiteral("CancelBTN"))->text();
            window.findChild<QPushButton*>(QStringLiteral("CancelBTN"))->click();
        });
        ClickDesign();
        QVERIFY(stayedOpen);
        QCOMPARE(w->LastOutcome().Status, kDesignNotSolved);
        QCOMPARE(button, Text(601, 4));
        QVERIFY2(report.contains(Text(601, 5)), qPrintable(report));
        QVERIFY(report.contains(Text(601, 6)));
        QVERIFY(report.contains(QStringLiteral("%1: %2").arg(Text(604, 3), QStringLiteral("Tuentoja liian vähän"))));
        QVERIFY(report.contains(QStringLiteral("%1: %2").arg(Text(604, 1), QStringLiteral("Solmuja liian vähän (< 2)"))));
        QVERIFY(!report.contains(QLatin1String("====")));
        QVERIFY(memo2.contains(QStringLiteral("[ ==== 300 ==== ]\nTuentoja liian vähän")));
        QCOMPARE(test::ProjectFileText(f->document()), before);
        QCOMPARE(f->document().UndoStack().count(), commands);
        QCOMPARE(Model().ResultsValid, 0);
        QCOMPARE(Cell(0, TMitoitusFRM::kSpanColumn), QStringLiteral("? %"));
    }

    // Input the calculation refuses (spans of no length): the calculation window stays open with the
    // refusal alone, no model messages, and the project is left as it was.
    void RefusedInputShowsItsReason() {
        const QString path = test::WriteZeroLengthProject(folder.path());
        QVERIFY(!path.isEmpty());
        Open(path);
        const QString before = test::ProjectFileText(f->document());
        QString report;
        bool stayedOpen = false;
        test::WhenModal<TLaskentaFRM>([&](TLaskentaFRM& window) {
            stayedOpen = QTest::qWaitFor([&window] { return !window.Running(); }, 10000);
            QTest::qWait(50);
            stayedOpen = stayedOpen && window.isVisible();
            report = window.MessageReport();
            window.findChild<QPushButton*>(QStringLiteral("CancelBTN"))->click();
        });
        ClickDesign();
        QVERIFY(stayedOpen);
        QCOMPARE(w->LastOutcome().Status, kDesignRefused);
        QCOMPARE(report, Text(601, 10) + QStringLiteral("\n") + QString::fromStdString(w->LastOutcome().Refusal));
        QVERIFY2(report.contains(QStringLiteral("Span 1: the length 0 mm")), qPrintable(report));
        QCOMPARE(test::ProjectFileText(f->document()), before);
        QCOMPARE(Model().ResultsValid, 0);
    }

    // Cancel stops a long run: the window closes and the project is as it was.
    void CancelStopsTheRun() {
        const QString path = test::WriteManySpansProject(folder.path(), 0);
        QVERIFY(!path.isEmpty());
        Open(path);
        const QString before = test::ProjectFileText(f->document());
        int progressWhenCancelled = -1;
        test::WhenModal<TLaskentaFRM>([&](TLaskentaFRM& window) {
            progressWhenCancelled = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        ClickDesign();
        QCOMPARE(w->LastOutcome().Status, kDesignCancelled);
        QVERIFY(progressWhenCancelled >= 0);
        QCOMPARE(test::ProjectFileText(f->document()), before);
        QCOMPARE(Model().ResultsValid, 0);
    }

    // The results page writes the report's design and fastener sections in the interface language,
    // in the layout chosen; Copy puts a view's text on the clipboard.
    void ResultsPage() {
        ClickDesign();
        QCOMPARE(Model().ResultsValid, 1);
        Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        auto* sheets = Find<QTextEdit>("RichEdit1");
        auto* fasteners = Find<QTextEdit>("RichEdit2");
        auto* layout = Find<QComboBox>("ComboBox3");
        QCOMPARE(layout->currentIndex(), 0);
        QCOMPARE(layout->itemText(1), Text(443, 7));

        auto expected = [&](bool fastenerSection, int layoutChoice) {
            ReportOptions options;
            options.Layout = layoutChoice;
            options.ColourMode = 1;
            options.LanguageNumber = Model().UiLanguage;
            options.TextSource = 1;
            options.ShowSupportFasteners = options.ShowJointFasteners = options.ShowLapFasteners = 1;
            RichTextTarget section;
            if (fastenerSection) {
                WriteFasteners(&Model(), &section, options);
            } else {
                WriteDesign(&Model(), &section, options);
            }
            QStringList lines;
            for (const std::string& line : section.Lines()) lines << QString::fromStdString(line);
            return lines.join(QChar::ParagraphSeparator);
        };
        auto shown = [](QTextEdit* view) { return view->document()->toPlainText().replace(QLatin1Char('\n'), QChar::ParagraphSeparator); };
        QVERIFY(!expected(false, 0).isEmpty());
        QCOMPARE(shown(sheets), expected(false, 0));
        QCOMPARE(sheets->textCursor().position(), 0);
        QCOMPARE(sheets->document()->firstBlock().blockFormat().tabPositions().size(), 7);
        layout->setCurrentIndex(1);
        QCOMPARE(shown(sheets), expected(false, 1));
        Find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        QVERIFY(!expected(true, 1).isEmpty());
        QCOMPARE(shown(fasteners), expected(true, 1));

        QApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>("CopyBTN2"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text().replace(QLatin1Char('\n'), QChar::ParagraphSeparator),
                 shown(fasteners));
        QVERIFY(!fasteners->textCursor().hasSelection());
    }

    // The order list counts with the covered width typed beside it: a new width is one undo step
    // that keeps the results (the design does not read it), a bad one is refused with its range.
    // Both CSV files are saved where the designer chooses, and a failed save is said.
    void OrderListAndCsvFiles() {
        ClickDesign();
        QCOMPARE(Model().ResultsValid, 1);
        Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Find<QTabWidget>("PageControl2")->setCurrentIndex(2);
        auto* view = Find<QTextEdit>("RichEdit3");
        auto* width = Find<QLineEdit>("CoveredWidthEdit");
        QCOMPARE(width->text(), QStringLiteral("24000"));
        QVERIFY(view->toPlainText().contains("Sheets side by side\t26"));

        auto type = [&](const QString& text) {
            width->setFocus();
            width->selectAll();
            QTest::keyClicks(width, text);
            QTest::keyClick(width, Qt::Key_Return);
        };
        const int steps = f->document().UndoStack().count();
        type(QStringLiteral("36000"));  // 36000 / 930 = 38.7: 39 sheets
        QCOMPARE(Model().CoveredWidth, 36000.0);
        QCOMPARE(Model().ResultsValid, 1);
        QCOMPARE(f->document().UndoStack().count(), steps + 1);
        QVERIFY(view->toPlainText().contains("Sheets side by side\t39"));
        f->document().UndoStack().undo();
        QCOMPARE(Model().CoveredWidth, 24000.0);
        QCOMPARE(Model().ResultsValid, 1);

        const std::size_t messages = f->messages.size();
        type(QStringLiteral("-5"));
        QCOMPARE(Model().CoveredWidth, 24000.0);
        QCOMPARE(f->messages.size(), messages + 1);
        QCOMPARE(f->messages.back().icon, QMessageBox::Question);
        QVERIFY2(f->messages.back().text.endsWith(" = -5 (allowed 0-1000000 mm)"), qPrintable(f->messages.back().text));
        QCOMPARE(width->text(), QStringLiteral("24000"));

        QString target;
        f->form->Prompts().saveFileName = [&](const QString&, const QString& start, const QString& filter) {
            [&] { QVERIFY(filter.contains("*.csv")); }();
            return folder.filePath(start);
        };
        QTest::mouseClick(Find<QPushButton>("SaveOrderListBTN"), Qt::LeftButton);
        QFile order(folder.filePath("roof_three_spans-order-list.csv"));
        QVERIFY(order.open(QIODevice::ReadOnly));
        QVERIFY(order.readAll().startsWith("ORDER LIST\r\n"));
        QTest::mouseClick(Find<QPushButton>("SaveChecksBTN"), Qt::LeftButton);
        QFile checks(folder.filePath("roof_three_spans-checks.csv"));
        QVERIFY(checks.open(QIODevice::ReadOnly));
        QVERIFY(checks.readLine().startsWith("Part,Place,Check,Value,"));

        f->form->Prompts().saveFileName = [&](const QString&, const QString&, const QString&) {
            return folder.filePath("missing/checks.csv");
        };
        QTest::mouseClick(Find<QPushButton>("SaveChecksBTN"), Qt::LeftButton);
        QCOMPARE(f->messages.size(), messages + 2);
        QCOMPARE(f->messages.back().icon, QMessageBox::Critical);
        f->form->Prompts().saveFileName = [](const QString&, const QString&, const QString&) { return QString(); };
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::DesignWindowTest)
#include "design_window_test.moc"
