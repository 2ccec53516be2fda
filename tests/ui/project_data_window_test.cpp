// SPDX-License-Identifier: GPL-3.0-or-later
// The project data window: filling from the project, which controls the standard, structure type,
// class and limit mode show, the checks and rules of OK, the snow shape coefficient, the factor
// window on the working copy, the information grids and the designer defaults in user.dat.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_test_support.h"
#include "ui/partial_factor_window.h"
#include "ui/program_windows.h"
#include "ui/project_data_window.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

constexpr int kNationalCode = 0;
constexpr int kSecondStandard = 1;

}  // namespace

class ProjectDataWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::MainFormFixture> f;
    TPaatiedotFRM* w = nullptr;

    template <class T>
    T* Get(const char* name) const {
        T* child = w->findChild<T*>(QLatin1String(name));
        if (child == nullptr) qFatal("no control %s", name);
        return child;
    }
    QComboBox* Box(const char* name) const { return Get<QComboBox>(name); }

    // The project with some settings changed first (one command, as any window would), then the
    // window shown on it.
    void Open(const std::function<void(KAIKKI_data&)>& change = {}) {
        if (change) f->document().Edit(QStringLiteral("set-up"), change, {});
        w->show();
        f->messages.clear();
    }
    void Ok() { QTest::mouseClick(Get<QPushButton>("OkBTN"), Qt::LeftButton); }
    void Type(const char* box, const QString& text) { test::TypeInto(Box(box)->lineEdit(), text); }
    const KAIKKI_data& Model() { return f->document().Model(); }

private slots:
    void initTestCase() {
        test::Init();
        f = std::make_unique<test::MainFormFixture>(std::vector<WindowEntry>{ProjectDataWindowEntry(), DiaphragmWindowEntry(), PrintWindowEntry()});
        QVERIFY(f->started);
        w = f->Dialog<TPaatiedotFRM>(MainCommand::ProjectData);
        QVERIFY(w != nullptr);
    }
    void cleanupTestCase() { f.reset(); }
    void init() {
        QString message;
        QCOMPARE(f->document().OpenProject(test::ExamplePath(), message), 0);
    }
    void cleanup() { w->hide(); }

    // The example (second standard, Finnish annex, insulated roof, limit by the standard) as shown.
    void FillFromProject() {
        Open();
        QCOMPARE(Get<QTabWidget>("PageControl1")->currentIndex(), 0);
        QCOMPARE(Box("StandardCB")->count(), 2);
        QCOMPARE(Box("StandardCB")->currentIndex(), kSecondStandard);
        QCOMPARE(Box("AnnexCB")->currentText(), QStringLiteral("Finland"));
        QVERIFY(Box("AnnexCB")->isVisible());
        QVERIFY(!Box("StructureClassCB")->isVisible());
        QCOMPARE(Box("StructureTypeCB")->currentIndex(), 0);
        QCOMPARE(Box("DeflectionLimitCB")->currentIndex(), 0);
        QVERIFY(!Box("OwnLimitCB")->isVisible());
        QCOMPARE(Get<QLabel>("LimitLBL")->text(), f->document().Text(404, 1));
        QCOMPARE(Box("SlopeCB")->currentText(), QStringLiteral("0.0"));
        QCOMPARE(Box("CantileverThresholdCB")->currentText(), QStringLiteral("2.0"));
        QCOMPARE(Box("CantileverLimitCB")->currentText(), QStringLiteral("100.0"));
        QCOMPARE(Box("OwnLimitCB")->currentText(), QStringLiteral("300"));
        QVERIFY(!Get<QCheckBox>("SnowFactorCHB")->isChecked());
        QCOMPARE(Get<QTableWidget>("ValueListEditor1")->rowCount(), 6);
        QCOMPARE(Get<QTableWidget>("ValueListEditor2")->item(7, 0)->text(), QStringLiteral("?"));

        // Own structure: own limit only; the label reads "... = L/" beside its box.
        Box("StructureTypeCB")->setCurrentIndex(4);
        QCOMPARE(Box("DeflectionLimitCB")->currentIndex(), 1);
        QVERIFY(!Box("DeflectionLimitCB")->isEnabled());
        QVERIFY(Box("OwnLimitCB")->isVisible());
        QCOMPARE(Get<QLabel>("LimitLBL")->text(), f->document().Text(403, 10) + QStringLiteral(" = L/"));
    }

    // The slope text is cut at its last "(" and read in 0 ... 90 degrees. A refused slope is named
    // with what was typed and the range, keeps the window open and changes nothing.
    void Slope_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // "" when accepted
        QTest::addColumn<double>("slope");
        QTest::newRow("14.0 (1:4)") << "14.0 (1:4)" << "" << 14.0;
        QTest::newRow("45 (1:1)") << "45 (1:1)" << "" << 45.0;
        QTest::newRow("decimal comma") << "8,5" << "" << 8.5;
        QTest::newRow("90") << "90" << "" << 90.0;
        QTest::newRow("95") << "95" << "Roof slope [degrees] = 95 (allowed 0-90)" << 0.0;
        QTest::newRow("negative") << "-1" << "Roof slope [degrees] = -1 (allowed 0-90)" << 0.0;
        QTest::newRow("ratio only") << "(1:4)" << "Roof slope [degrees] = (1:4): not a number (allowed 0-90)" << 0.0;
    }
    void Slope() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(double, slope);
        Open();
        const QString before = test::ProjectFileText(f->document());
        Type("SlopeCB", typed);
        Ok();
        if (message.isEmpty()) {
            QVERIFY(f->messages.empty());
            QVERIFY(!w->isVisible());
            QCOMPARE(Model().RoofSlope, slope);
            return;
        }
        QVERIFY(w->isVisible());
        QCOMPARE(int(f->messages.size()), 1);
        QCOMPARE(f->messages[0].icon, QMessageBox::Question);
        QCOMPARE(f->messages[0].caption, f->document().Text(111, 1));
        QCOMPARE(f->messages[0].text, message);
        QCOMPARE(test::ProjectFileText(f->document()), before);
    }

    // The number boxes in their order and ranges, each refusal naming its field, what was typed
    // and the range (a limit as the divisor of L); the own limit is read only with an own limit.
    void Limits_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("ownLimit");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("cantileverLimit");
        QTest::addColumn<QString>("message");  // "" when accepted
        QTest::newRow("own limit 40") << 1 << "40" << "2" << "100" << "Deflection limit = L/40 (allowed L/50 - L/1000)";
        QTest::newRow("own limit 40, by the standard") << 0 << "40" << "2" << "100" << "";
        QTest::newRow("own limit 1000") << 1 << "1000" << "0" << "50" << "";
        QTest::newRow("threshold 1000.5")
            << 1 << "250" << "1000.5" << "100"
            << "Cantilever deflection ignored below [mm] = 1000.5 (allowed 0-1000 mm)";
        QTest::newRow("cantilever limit 49")
            << 0 << "250" << "1" << "49" << "Cantilever deflection limit = L/49 (allowed L/50 - L/1000)";
        QTest::newRow("cantilever limit empty")
            << 0 << "250" << "1" << "" << "Cantilever deflection limit = ?: not a number (allowed L/50 - L/1000)";
        QTest::newRow("own limit before threshold")
            << 1 << "x" << "-1" << "100" << "Deflection limit = L/x: not a number (allowed L/50 - L/1000)";
    }
    void Limits() {
        QFETCH(int, mode);
        QFETCH(QString, ownLimit);
        QFETCH(QString, threshold);
        QFETCH(QString, cantileverLimit);
        QFETCH(QString, message);
        Open();
        Box("DeflectionLimitCB")->setCurrentIndex(mode);
        Type("OwnLimitCB", ownLimit);
        Type("CantileverThresholdCB", threshold);
        Type("CantileverLimitCB", cantileverLimit);
        Ok();
        if (message.isEmpty()) {
            QVERIFY(f->messages.empty());
            QCOMPARE(Model().DeflectionLimitMode, mode);
            QCOMPARE(Model().OwnDeflectionLimit, mode == 1 ? ownLimit.toDouble() : 300.0);
            QCOMPARE(Model().CantileverDeflectionThreshold, threshold.toDouble());
            QCOMPARE(Model().CantileverDeflectionLimit, cantileverLimit.toDouble());
            return;
        }
        QCOMPARE(int(f->messages.size()), 1);
        QCOMPARE(f->messages[0].caption, f->document().Text(111, 1));
        QCOMPARE(f->messages[0].text, message);
        QVERIFY(w->isVisible());
        QCOMPARE(Model().DeflectionLimitMode, 0);
    }

    // Structure class and diaphragm: the second standard has primary structures only; a secondary
    // structure of the national code carries no diaphragm (and its box is hidden).
    void ClassAndDiaphragm() {
        Open([](KAIKKI_data& m) { m.StructureClass = 1; });
        Get<QCheckBox>("DiaphragmCHB")->setChecked(true);
        Ok();
        QCOMPARE(Model().StructureClass, 0);
        QCOMPARE(Model().DiaphragmOn, 1);

        Open();
        Box("StandardCB")->setCurrentIndex(kNationalCode);
        QVERIFY(!Box("AnnexCB")->isVisible());
        QVERIFY(Box("StructureClassCB")->isVisible());
        QVERIFY(Get<QCheckBox>("DiaphragmCHB")->isVisible());
        Box("StructureClassCB")->setCurrentIndex(1);
        QVERIFY(!Get<QCheckBox>("DiaphragmCHB")->isVisible());
        QVERIFY(Get<QCheckBox>("DiaphragmCHB")->isChecked());
        Ok();
        QCOMPARE(Model().StandardIndex, kNationalCode);
        QCOMPARE(Model().AnnexIndex, 0);
        QCOMPARE(Model().StructureClass, 1);
        QCOMPARE(Model().DiaphragmOn, 0);
    }

    // The snow shape coefficient follows the slope only when asked, by the rule of the standard
    // chosen; the box is cleared at every opening.
    void SnowShapeCoefficient_data() {
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<double>("factor");
        QTest::newRow("second standard 45") << kSecondStandard << "45 (1:1)" << true << 0.4;
        QTest::newRow("national code 50") << kNationalCode << "50" << true << 0.5;
        QTest::newRow("not ticked") << kNationalCode << "50" << false << 0.8;
        QTest::newRow("second standard 20") << kSecondStandard << "20" << true << 0.8;
    }
    void SnowShapeCoefficient() {
        QFETCH(int, standard);
        QFETCH(QString, slope);
        QFETCH(bool, ticked);
        QFETCH(double, factor);
        Open([](KAIKKI_data& m) { m.Loads.SnowShapeFactor = 0.8; });
        Box("StandardCB")->setCurrentIndex(standard);
        Type("SlopeCB", slope);
        Get<QCheckBox>("SnowFactorCHB")->setChecked(ticked);
        Ok();
        QVERIFY(f->messages.empty());
        QCOMPARE(Model().Loads.SnowShapeFactor, factor);
        w->show();
        QVERIFY(!Get<QCheckBox>("SnowFactorCHB")->isChecked());
    }

    // A wall hides the slope and stores 0 whatever the box held.
    void WallHasNoSlope() {
        Open([](KAIKKI_data& m) { m.RoofSlope = 20.0; });
        QVERIFY(Box("SlopeCB")->isVisible());
        Box("StructureTypeCB")->setCurrentIndex(2);
        QVERIFY(!Box("SlopeCB")->isVisible());
        QVERIFY(!Get<QLabel>("SlopeLBL")->isVisible());
        Type("SlopeCB", QStringLiteral("95"));
        Ok();
        QVERIFY(f->messages.empty());
        QCOMPARE(Model().StructureType, 2);
        QCOMPARE(Model().RoofSlope, 0.0);
        QCOMPARE(Model().RoofKind, 0);
    }

    // Changing the standard selects its factors into the working copy; OK makes the whole window one
    // undoable command, and Escape drops every change, the factors included.
    void StandardFactorsAndUndo() {
        Open();
        const QString before = test::ProjectFileText(f->document());
        Box("StandardCB")->setCurrentIndex(kNationalCode);
        QCOMPARE(w->Input().Standards.FactorGrid[0][0], 1.10);  // the national code's first row
        QCOMPARE(Model().Standards.FactorGrid[0][0], 1.00);     // the project keeps its own until OK
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(test::ProjectFileText(f->document()), before);

        Open();
        Box("StandardCB")->setCurrentIndex(kNationalCode);
        Ok();
        QCOMPARE(Model().StandardIndex, kNationalCode);
        QCOMPARE(Model().Standards.FactorGrid[0][0], 1.10);
        QCOMPARE(Model().Standards.SnowFactors[1], 1.60);
        QCOMPARE(f->document().UndoStack().count(), 1);
        QCOMPARE(f->document().UndoStack().undoText(), WithoutAccelerator(f->document().Text(401, 1)));
        f->document().UndoStack().undo();
        QCOMPARE(test::ProjectFileText(f->document()), before);
    }

    // A standard whose factors in standards.dat lie outside their ranges (a material factor of 0) is
    // refused with the reason: the lists go back to the standard the factors belong to.
    void StandardWithAFactorOutOfRange() {
        // standards.dat as read at start, with the national code's first material factor 0: the
        // file's text is no project input, so it is changed in place (and put back at the end).
        NormiVektori& standards = const_cast<KAIKKI_data&>(Model()).Standards;
        const std::vector<std::string> original = standards.Lines();
        std::vector<std::string> lines = original;
        const auto row = std::find(lines.begin(), lines.end(), "[ ==== 101 ==== ]");
        QVERIFY(row != lines.end() && row + 1 != lines.end());
        *(row + 1) = "0.000;1.0;1.0;1.0";
        standards.Assign(lines);
        Open();
        const PartialFactors before = w->Input().Standards;
        Box("StandardCB")->setCurrentIndex(kNationalCode);
        QCOMPARE(f->messages.size(), std::size_t(1));
        QVERIFY(f->messages[0].text.contains(QStringLiteral("the material factor 1 is 0.000")));
        QCOMPARE(Box("StandardCB")->currentIndex(), kSecondStandard);
        QCOMPARE(Box("AnnexCB")->currentIndex(), Model().AnnexIndex);
        for (int i = 0; i < PartialFactors::kCount; ++i) QCOMPARE(w->Input().Standards.Factor(i), before.Factor(i));
        QTest::keyClick(w, Qt::Key_Escape);
        standards.Assign(original);
    }

    // The factor button opens the factor window on the working copy with the standard chosen; its
    // OK reaches the project with the window's OK.
    void FactorWindowEditsTheCopy() {
        Open();
        test::WhenModal<TVarmuusKerroinFRM>([](TVarmuusKerroinFRM& factors) {
            auto* grid = factors.findChild<QTableWidget*>(QStringLiteral("StringGrid2"));
            QCOMPARE(grid->columnCount(), 2);  // the second standard
            grid->item(2, 1)->setText(QStringLiteral("1.7"));
            factors.findChild<QPushButton*>(QStringLiteral("OkBTN"))->click();
        });
        QTest::mouseClick(Get<QPushButton>("FactorsBTN"), Qt::LeftButton);
        QCOMPARE(w->Input().Standards.SnowFactors[1], 1.7);
        QCOMPARE(Model().Standards.SnowFactors[1], 1.5);
        Ok();
        QCOMPARE(Model().Standards.SnowFactors[1], 1.7);
    }

    // The information grids: Enter moves to the next row (from the last to the first) and opens it;
    // OK stores both groups, an empty cell as a blank.
    void InformationGrids() {
        Open();
        Get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        auto* designer = Get<QTableWidget>("ValueListEditor1");
        designer->setFocus();
        designer->setCurrentCell(4, 0);
        QTest::keyClick(designer, Qt::Key_Return);
        QCOMPARE(designer->currentRow(), 5);
        auto* editor = designer->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Tie 1, Oulu"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(designer->currentRow(), 0);
        QCOMPARE(designer->item(5, 0)->text(), QStringLiteral("Tie 1, Oulu"));
        auto* project = Get<QTableWidget>("ValueListEditor2");
        project->item(3, 0)->setText(QStringLiteral("Halli 2"));
        project->item(4, 0)->setText(QString());
        Ok();
        const CSVTiedosto& data = Model().UserData;
        QCOMPARE(data.LineCount(11), 6);
        QCOMPARE(QString::fromUtf8(data.Line(11, 6)), QStringLiteral("Tie 1, Oulu"));
        QCOMPARE(data.LineCount(12), 8);
        QCOMPARE(QString::fromUtf8(data.Line(12, 4)), QStringLiteral("Halli 2"));
        QCOMPARE(QString::fromUtf8(data.Line(12, 5)), QStringLiteral(" "));
    }

    // The site and customer texts are no design input: editing them after a design keeps the
    // results, and File, Print opens the print window without a new design. The edit is undone
    // alike, still keeping them.
    void SiteTextKeepsTheResults() {
        test::Calculation run = test::Calculate(f->document());
        QVERIFY(f->document().AdoptResults(*run.work, run.revision, QStringLiteral("Design")));
        QCOMPARE(Model().ResultsValid, 1);
        const int commands = f->document().UndoStack().count();
        Open();
        Get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Get<QTableWidget>("ValueListEditor2")->item(3, 0)->setText(QStringLiteral("Halli 3, Oulu"));
        Ok();

        QCOMPARE(QString::fromUtf8(Model().UserData.Line(12, 4)), QStringLiteral("Halli 3, Oulu"));
        QCOMPARE(f->document().UndoStack().count(), commands + 1);
        QCOMPARE(Model().ResultsValid, 1);
        QVERIFY(Model().DesignResults.Count() > 0);
        f->modals.clear();
        f->form->FilePrint();
        QVERIFY(f->messages.empty());
        QCOMPARE(f->modals, QStringList{QStringLiteral("TTulostusFRM")});
        f->document().UndoStack().undo();
        QCOMPARE(Model().ResultsValid, 1);
        QVERIFY(QString::fromUtf8(Model().UserData.Line(12, 4)) != QStringLiteral("Halli 3, Oulu"));
    }

    // Input, Project data opens the window modally; switching the diaphragm on there enables the
    // diaphragm button of the main window.
    void OpenedByItsCommand() {
        QAction* diaphragmButton = f->form->findChild<QAction*>(QStringLiteral("DiaphragmSB"));
        QVERIFY(!diaphragmButton->isEnabled());  // the example has no diaphragm action
        MainFormPrompts& prompts = f->form->Prompts();
        const auto recordOnly = prompts.modal;
        prompts.modal = [](QWidget& window) { qobject_cast<QDialog*>(&window)->exec(); };
        test::WhenModal<TPaatiedotFRM>([](TPaatiedotFRM& window) {
            window.findChild<QCheckBox*>(QStringLiteral("DiaphragmCHB"))->setChecked(true);
            window.findChild<QPushButton*>(QStringLiteral("OkBTN"))->click();
        });
        f->form->findChild<QAction*>(QStringLiteral("InputProjectDataItem"))->trigger();
        prompts.modal = recordOnly;
        QCOMPARE(Model().DiaphragmOn, 1);
        QVERIFY(diaphragmButton->isEnabled());
    }

    // Save as defaults writes user.dat with the designer rows only when the file exists; without
    // it nothing is written and the designer is told.
    void SaveAsDefaults() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir bin(QStringLiteral(KIRVOS_BIN_DIR));
        for (const QString& name : bin.entryList({"*.dat", "*.bmp"}, QDir::Files)) {
            if (name != QLatin1String("user.dat")) QVERIFY(QFile::copy(bin.filePath(name), folder.filePath(name)));
        }
        const QString userFile = folder.filePath(QStringLiteral("user.dat"));
        for (const bool present : {false, true}) {
            if (present) QVERIFY(test::WriteFile(userFile, "[ ==== 11 ==== ]\nold\n[ ==== 12 ==== ]\nkept?\n"));
            test::MainFormFixture g({ProjectDataWindowEntry()}, "roof_three_spans.ws1",
                                    folder.filePath(QStringLiteral("kirvos")).toStdString());
            QVERIFY(g.started);
            auto* window = g.Dialog<TPaatiedotFRM>(MainCommand::ProjectData);
            window->show();
            auto* designer = window->findChild<QTableWidget*>(QStringLiteral("ValueListEditor1"));
            designer->item(0, 0)->setText(QStringLiteral("Rakenne Oy"));
            designer->item(1, 0)->setText(QString());
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("DefaultsBTN")), Qt::LeftButton);
            if (!present) {
                QVERIFY(!QFile::exists(userFile));
                QCOMPARE(int(g.messages.size()), 1);
                QCOMPARE(g.messages[0].text, g.document().Text(401, 22));
                continue;
            }
            QVERIFY(g.messages.empty());
            CSVTiedosto saved;
            QCOMPARE(saved.LoadFile(userFile.toStdString()), 0);
            QCOMPARE(saved.LineCount(11), 6);
            QCOMPARE(QString::fromUtf8(saved.Line(11, 1)), QStringLiteral("Rakenne Oy"));
            QCOMPARE(QString::fromUtf8(saved.Line(11, 2)), QStringLiteral(" "));
            QCOMPARE(saved.LineCount(12), 0);
            // Storing defaults is no change of the project.
            QVERIFY(!g.document().IsModified());
        }
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::ProjectDataWindowTest)
#include "project_data_window_test.moc"
