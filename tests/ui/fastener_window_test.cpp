// SPDX-License-Identifier: GPL-3.0-or-later
// The fastener window driven as a designer would: filled from the project, the lists filtered by
// kind and material, OK refused and accepted, Cancel, and the selection settled at start-up.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "mnemonic_check.h"
#include "ui/fastener_window.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// Catalogue indices of the shipped fasteners.dat.
constexpr int kSupportScrew = 4;  // SD 6.3x32, the examples' support fastener
constexpr int kNail = 12;         // PN 4.5
constexpr int kSeamScrew = 13;    // SD 4.8x20, category 4

// A program folder with the build's data files and a fastener catalogue of its own.
struct CatalogueFolder {
    explicit CatalogueFolder(const QByteArray& fasteners) {
        const QDir bin(QString::fromUtf8(KIRVOS_BIN_DIR));
        for (const QString& file : bin.entryList({"*.dat", "*.bmp"}, QDir::Files)) {
            QFile::copy(bin.filePath(file), dir.filePath(file));
        }
        QFile::remove(dir.filePath("fasteners.dat"));
        if (!test::WriteFile(dir.filePath("fasteners.dat"), fasteners)) qFatal("cannot write fasteners.dat");
    }
    std::string ProgramPath() const { return dir.filePath("kirvos").toStdString(); }
    QTemporaryDir dir;
};

// name;description;category;class;key a;key b;0;picture;note;link;0;0;then ten reals.
const QByteArray kSmallCatalogue =
    "SD X;first;1;1;1;1;0;1;1;1;0;0;5.5;25;5.5;0.5;5;5;6.3;9.5;0;0\n"
    "SD X;second;1;1;2;1;0;99;0;0;0;0;5.5;25;5.5;0.5;5;5;5.5;8.3;0;0\n"
    "SD J;joint;2;1;1;1;0;1;0;0;0;0;4.8;20;4.8;0.5;2.5;2.5;4.7;7.1;0;0\n"
    "SD L;lap;3;1;1;1;0;1;0;0;0;0;4.8;20;4.8;0.5;2.5;2.5;4.7;7.1;0;0\n";

struct FastenerFixture {
    explicit FastenerFixture(const char* example = "roof_three_spans.ws1",
                             const std::string& programPath = test::ProgramPath())
        : f({FastenersWindowEntry()}, example, programPath) {
        window = f.Dialog<TKiinnikeFRM>(MainCommand::Fasteners);
        window->show();
    }

    QComboBox* Combo(int n) { return window->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n)); }
    QStringList Items(int n) {
        QStringList items;
        for (int i = 0; i < Combo(n)->count(); ++i) items << Combo(n)->itemText(i);
        return items;
    }
    const KiinnikeVektori& Fasteners() { return f.document().Model().Fasteners; }
    void Ok() { QTest::mouseClick(window->findChild<QPushButton*>("OkBTN"), Qt::LeftButton); }

    test::MainFormFixture f;
    TKiinnikeFRM* window = nullptr;
};

}  // namespace

class FastenerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    // The window opens on the project's choices and shows the chosen fastener's data and picture.
    void FillShowsTheStoredChoices() {
        FastenerFixture t;
        QVERIFY(t.f.started);
        QCOMPARE(t.Combo(1)->currentText(), QString("S235"));
        QCOMPARE(t.Combo(2)->currentText(), QString("3.0"));
        QCOMPARE(t.Items(2).first(), QString("1.0"));
        QCOMPARE(t.Items(2).last(), QString("10.0"));
        QCOMPARE(t.Combo(4)->currentText(), QString("SD 6.3x32"));
        QCOMPARE(t.Items(4), (QStringList{"SD 5.5x25", "SD 6.3x32"}));
        QCOMPARE(t.Combo(8)->currentText(), QString("SD 4.8x20"));
        QCOMPARE(t.Combo(11)->currentText(), QString("SD 4.8x20"));
        ProjectDocument& d = t.f.document();
        const QStringList lines{"Self-drilling screw 6.3 mm, hardened steel",
                                d.Text(428, 1),
                                d.Text(429, 1) + " = 6.3 mm",
                                d.Text(429, 2) + " = 0.5 - 12.0 mm",
                                d.Text(429, 3) + " = 12.0 mm",
                                " ",
                                d.Text(429, 4),
                                d.Text(429, 5) + " = 8.33 kN",
                                d.Text(429, 6) + " = 12.49 kN"};
        QCOMPARE(t.window->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), lines.join('\n'));
        QVERIFY(!t.window->findChild<QLabel*>("Image1")->pixmap().isNull());
        QVERIFY(!t.window->findChild<QPushButton*>("KiinnikeLinkkiBTN1")->isEnabled());
    }

    // Every Alt letter of a tab is used once, in both languages.
    void MnemonicsAreUnique() {
        FastenerFixture t;
        auto* pages = t.window->findChild<QTabWidget*>("PageControl1");
        for (const int language : {1, 2}) {
            t.f.document().SetLanguages(language, language);
            t.window->show();
            for (int page = 0; page < 3; ++page) {
                pages->setCurrentIndex(page);
                const QStringList mnemonics = test::VisibleMnemonics(*t.window);
                QVERIFY(mnemonics.size() >= 8);
                QCOMPARE(test::RepeatedMnemonics(mnemonics).join(" | "), QString());
            }
        }
    }

    // The nail hides the material list and is listed whatever material was chosen before.
    void NailHidesTheMaterialList() {
        FastenerFixture t;
        t.Combo(6)->setCurrentIndex(3);
        t.Combo(3)->setCurrentIndex(2);
        QVERIFY(!t.Combo(6)->isVisible());
        QVERIFY(!t.window->findChild<QLabel*>("Label4")->isVisible());
        QCOMPARE(t.Items(4), QStringList{"PN 4.5"});
        t.Ok();
        QCOMPARE(t.Fasteners().SupportFastener, kNail);
        QCOMPARE(t.Fasteners().SupportFastenerKind(), 2);
        t.window->show();
        QVERIFY(!t.Combo(6)->isVisible());
        t.Combo(3)->setCurrentIndex(0);
        QVERIFY(t.Combo(6)->isVisible());
    }

    // A catalogue record of category 4 is offered for joints and for side laps.
    void SharedFastenersInJointAndLapLists_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("products");
        QTest::newRow("joint screw") << 7 << 10 << 8;
        QTest::newRow("lap screw") << 9 << 12 << 11;
    }
    void SharedFastenersInJointAndLapLists() {
        QFETCH(int, kind);
        QFETCH(int, material);
        QFETCH(int, products);
        FastenerFixture t;
        QCOMPARE(t.Items(products), QStringList{"SD 4.8x20"});
        t.Combo(material)->setCurrentIndex(3);
        QCOMPARE(t.Items(products), QStringList{"SD 4.8x20 A2 W"});
        // Rivets have their own materials, rivet and mandrel.
        t.Combo(kind)->setCurrentIndex(1);
        QCOMPARE(t.Combo(material)->currentIndex(), 0);
        QCOMPARE(t.Combo(material)->currentText(), t.f.document().Text(426, 7));
        QCOMPARE(t.Items(products), QStringList{"BR 4.8 Al/St"});
        t.Combo(material)->setCurrentIndex(2);
        QCOMPARE(t.Items(products), QStringList{"BR 4.8 A2/A2"});
    }

    // The supporting member's thickness takes a decimal comma and 1 to 100 mm; a refusal names
    // the thickness, what was typed and the range, keeps the window open and stores nothing.
    void SupportThickness_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("stored");
        QTest::newRow("decimal comma") << "12,5" << 0 << 12.5;
        QTest::newRow("upper limit") << "100" << 0 << 100.0;
        QTest::newRow("below 1 mm") << "0.5" << -2 << 3.0;
        QTest::newRow("above 100 mm") << "100.1" << -2 << 3.0;
        QTest::newRow("not a number") << "4 mm" << -1 << 3.0;
    }
    void SupportThickness() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(double, stored);
        FastenerFixture t;
        t.Combo(2)->lineEdit()->selectAll();
        QTest::keyClicks(t.Combo(2)->lineEdit(), typed);
        QCOMPARE(t.window->Apply(), result);
        QCOMPARE(t.f.document().Model().SteelGrades.SupportThickness, stored);
        if (result == 0) {
            QVERIFY(t.f.messages.empty());
        } else {
            QCOMPARE(t.f.messages.size(), size_t(1));
            QCOMPARE(t.f.messages[0].icon, QMessageBox::Question);
            QCOMPARE(t.f.messages[0].caption, t.f.document().Text(111, 1));
            const QString why = result == -1 ? QStringLiteral(": not a number") : QString();
            QCOMPARE(t.f.messages[0].text,
                     QStringLiteral("Thickness of the supporting member [mm] = %1%2 (allowed 1-100 mm)").arg(typed, why));
            t.Ok();
            QVERIFY(t.window->isVisible());
        }
    }

    // A kind and material without fasteners leave the product list empty, and OK is refused with
    // the message of that place; nothing is stored and the window stays open.
    void EmptyProductListRefusesOk() {
        CatalogueFolder folder(kSmallCatalogue);
        FastenerFixture t("roof_three_spans.ws1", folder.ProgramPath());
        const QString before = test::ProjectFileText(t.f.document());
        t.f.messages.clear();

        t.Combo(3)->setCurrentIndex(1);  // no thread-forming screw in this catalogue
        QCOMPARE(t.Combo(4)->count(), 0);
        QVERIFY(!t.window->findChild<QLabel*>("Image1")->pixmap().isNull());  // the "unknown" picture
        t.Ok();
        QCOMPARE(t.f.messages.size(), size_t(1));
        QCOMPARE(t.f.messages[0].text, t.f.document().Text(427, 1));
        QCOMPARE(t.f.messages[0].caption, t.f.document().Text(111, 1));
        QVERIFY(t.window->isVisible());

        t.Combo(3)->setCurrentIndex(0);
        t.Combo(9)->setCurrentIndex(1);  // no rivet for the laps
        QCOMPARE(t.Combo(11)->count(), 0);
        t.Ok();
        QCOMPARE(t.f.messages.size(), size_t(2));
        QCOMPARE(t.f.messages[1].text, t.f.document().Text(427, 2));
        QVERIFY(t.window->isVisible());
        QCOMPARE(test::ProjectFileText(t.f.document()), before);
    }

    // Two fasteners of one name (another material) are told apart: OK stores the one listed.
    void TheListedFastenerIsStoredWhateverItsName() {
        CatalogueFolder folder(kSmallCatalogue);
        FastenerFixture t("roof_three_spans.ws1", folder.ProgramPath());
        t.Combo(6)->setCurrentIndex(2);  // stainless
        QCOMPARE(t.Items(4), QStringList{"SD X"});
        QVERIFY(t.window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().startsWith("second\n"));
        t.Ok();
        QVERIFY(t.f.messages.empty());
        QCOMPARE(t.Fasteners().SupportFastener, 1);
        QCOMPARE(t.Fasteners().JointFastener, 2);
        QCOMPARE(t.Fasteners().SeamFastener, 3);
    }

    // Cancel stores nothing; the next showing starts from the project again.
    void CancelKeepsTheStoredChoice() {
        FastenerFixture t;
        const QString before = test::ProjectFileText(t.f.document());
        t.Combo(1)->setCurrentIndex(2);
        t.Combo(4)->setCurrentIndex(0);
        t.Combo(7)->setCurrentIndex(1);
        QTest::mouseClick(t.window->findChild<QPushButton*>("CancelBTN"), Qt::LeftButton);
        QVERIFY(!t.window->isVisible());
        QCOMPARE(test::ProjectFileText(t.f.document()), before);
        t.window->show();
        QCOMPARE(t.Combo(1)->currentText(), QString("S235"));
        QCOMPARE(t.Combo(4)->currentText(), QString("SD 6.3x32"));
        QCOMPARE(t.Combo(7)->currentIndex(), 0);
    }

    // A stored index that the filtered list does not hold (or a grade outside the catalogue) shows
    // the list's first entry, and OK stores that entry: no index outside the catalogue is kept.
    void StoredChoiceOutsideTheListBecomesTheFirstEntry() {
        FastenerFixture t;
        t.window->hide();
        QVERIFY(t.f.document().Edit("outside",
                                    [](KAIKKI_data& m) {
                                        m.Fasteners.JointFastener = kSupportScrew;
                                        m.Fasteners.SeamFastener = 999;
                                        m.SteelGrades.SelectedGrade = 99;
                                    },
                                    {}));
        t.window->show();
        QCOMPARE(t.Combo(8)->currentText(), QString("SD 4.8x20"));
        QCOMPARE(t.Combo(11)->currentText(), QString("SD 4.8x20"));
        QCOMPARE(t.Combo(1)->currentIndex(), 0);
        t.Ok();
        QCOMPARE(t.Fasteners().JointFastener, kSeamScrew);
        QCOMPARE(t.Fasteners().SeamFastener, kSeamScrew);
        QCOMPARE(t.f.document().Model().SteelGrades.SelectedGrade, 0);
    }

    // OK with a change is one command, named by the window; OK without one adds none.
    void OkIsOneUndoableCommand() {
        FastenerFixture t;
        QUndoStack& undo = t.f.document().UndoStack();
        t.Ok();
        QCOMPARE(undo.count(), 0);
        t.window->show();
        t.Combo(5)->setCurrentIndex(1);
        t.Ok();
        QCOMPARE(undo.count(), 1);
        QCOMPARE(undo.undoText(), t.f.document().Text(421, 1));
        QCOMPARE(t.Fasteners().FasteningPattern(), 1);
        undo.undo();
        QCOMPARE(t.Fasteners().FasteningPattern(), 0);
    }

    // At start-up the window settles the new project's selection once: the project then holds
    // fasteners the lists can show, and it is still unchanged with nothing to undo.
    void StartUpSettlesTheSelection() {
        FastenerFixture t(nullptr);
        QVERIFY(t.f.started);
        QVERIFY(t.f.messages.empty());
        QCOMPARE(t.Fasteners().SupportFastener, 0);
        QCOMPARE(t.Fasteners().JointFastener, kSeamScrew);
        QCOMPARE(t.Fasteners().SeamFastener, kSeamScrew);
        QVERIFY(!t.f.document().IsModified());
        QCOMPARE(t.f.document().UndoStack().count(), 0);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::FastenerWindowTest)
#include "fastener_window_test.moc"
