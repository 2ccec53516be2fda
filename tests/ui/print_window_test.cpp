// SPDX-License-Identifier: GPL-3.0-or-later
// The print window: its lists as the project gives them, the report its choices lay out (sections,
// language, date, black and white), the preview through File, Print, saving and a failed save.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "graphics/printed_report.h"
#include "project/project_model.h"
#include "report/report_bands.h"
#include "ui/main_form.h"
#include "ui/print_window.h"
#include "ui/program_windows.h"
#include "dialog_test_support.h"
#include "mnemonic_check.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

std::vector<int> Codes(QListWidget* list) {
    std::vector<int> codes;
    for (int i = 0; i < list->count(); ++i) codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return codes;
}

void Check(QListWidget* list, int code, bool checked) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == code) list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<ReportBandKind> Kinds(const PrintedReport& report) {
    std::vector<ReportBandKind> kinds;
    for (const ReportBand& band : report.Bands()) kinds.push_back(band.Kind);
    return kinds;
}

QString AllPages(const PrintedReport& report) {
    QString text;
    for (int page = 0; page < report.PageCount(); ++page) text += report.PageText(page) + QLatin1Char('\n');
    return text;
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainFormFixture> f_;
    TTulostusFRM* window_ = nullptr;

    template <class W>
    W* Find(const char* name) {
        auto* widget = window_->findChild<W*>(QLatin1String(name));
        if (widget == nullptr) qFatal("no %s", name);
        return widget;
    }

private slots:
    void initTestCase() { test::Init(); }

    void init() {
        f_ = std::make_unique<test::MainFormFixture>(std::vector<WindowEntry>{PrintWindowEntry()});
        QVERIFY(f_->started);
        test::Calculation calculation = test::Calculate(f_->document());
        QVERIFY(f_->document().AdoptResults(*calculation.work, calculation.revision, "Design"));
        window_ = f_->Dialog<TTulostusFRM>(MainCommand::Print);
        QVERIFY(window_ != nullptr);
    }

    void cleanup() {
        if (window_ != nullptr) window_->hide();
        f_.reset();
    }

    // File, Print (Ctrl+P) opens the window once there are results; showing it fills the lists.
    void ShowFillsTheListsAndFields() {
        f_->form->FilePrint();
        QCOMPARE(f_->modals, QStringList{"TTulostusFRM"});
        window_->show();
        auto* sections = Find<QListWidget>("CheckListBox1");
        QCOMPARE(f_->document().Model().DiaphragmOn, 0);
        QCOMPARE(Codes(sections), (std::vector<int>{1, 2, 3, 11, 12, 13, 4, 5, 6, 7, 14, 15}));
        for (int i = 0; i < sections->count(); ++i) {
            const int code = sections->item(i)->data(Qt::UserRole).toInt();
            QCOMPARE(sections->item(i)->checkState() == Qt::Checked, code <= 10 || code > 20);
            // Texts 1 to 10 in list order; the order list's is 12 (11 names the diaphragm), the
            // product comparison's 13.
            QCOMPARE(sections->item(i)->text(),
                     f_->document().Text(462, code == 14 ? 12 : code == 15 ? 13 : i + 1));
        }
        auto* languages = Find<QComboBox>("ComboBox1");
        QCOMPARE(languages->count(), 2);
        QCOMPARE(languages->currentIndex(), f_->document().Model().ReportLanguage - 1);
        QVERIFY(!Find<QLineEdit>("EditPaivays")->text().isEmpty());
        // The example was opened from a file: its name may be printed.
        QVERIFY(Find<QCheckBox>("CheckBoxFileName")->isVisible());
        QVERIFY(Find<QCheckBox>("CheckBoxFileName")->isChecked());
        QVERIFY(!Find<QCheckBox>("CheckBoxMustaValko")->isChecked());
        // Every control has its own Alt letter.
        const QStringList letters = test::VisibleMnemonics(*window_);
        QCOMPARE(letters.size(), 11);
        QCOMPARE(test::RepeatedMnemonics(letters), QStringList());
        window_->hide();

        // With diaphragm action on its item comes before the order list, checked.
        f_->document().Edit("Diaphragm", [](KAIKKI_data& m) { m.DiaphragmOn = 1; }, {});
        window_->show();
        QCOMPARE(Codes(sections), (std::vector<int>{1, 2, 3, 11, 12, 13, 4, 5, 6, 7, 21, 14, 15}));
        QCOMPARE(sections->item(10)->checkState(), Qt::Checked);
        QCOMPARE(sections->item(10)->text(), f_->document().Text(462, 11));
        QVERIFY(window_->SectionChecked(21));
    }

    // What is checked decides the bands, in the report's own order; the date and the colour go
    // with them.
    void ChoicesMakeTheReport() {
        window_->show();
        auto* sections = Find<QListWidget>("CheckListBox1");
        using K = ReportBandKind;
        Check(sections, 11, true);
        Check(sections, 5, false);
        Check(sections, 7, false);
        test::TypeInto(Find<QLineEdit>("EditPaivays"), QStringLiteral("31.12.2026"));
        Find<QCheckBox>("CheckBoxMustaValko")->setFocus();
        QTest::keyClick(Find<QCheckBox>("CheckBoxMustaValko"), Qt::Key_Space);

        const PrintSelection selection = window_->Selection();
        QCOMPARE(selection.Colour, 0);
        QCOMPARE(selection.Date, std::string("31.12.2026"));
        QVERIFY(window_->SectionChecked(6) && !window_->SectionChecked(5) && !window_->SectionChecked(12));
        auto report = window_->PrepareReport();
        const std::vector<K> kinds = Kinds(*report);
        const auto loadsPicture = std::find(kinds.begin(), kinds.end(), K::LoadsPicture);
        QVERIFY(loadsPicture != kinds.end());
        QCOMPARE(*(loadsPicture + 1), K::MomentCurve);  // the curve right after the loads picture
        QCOMPARE(kinds.back(), K::Fasteners);
        for (const ReportBand& band : report->Bands()) {
            if (band.IsPicture()) QCOMPARE(band.Colour, 0);
            for (const RichParagraph& paragraph : band.Text.Paragraphs())
                for (const RichRun& run : paragraph.Runs) QCOMPARE(run.Colour, TextColour::Black);
        }
        const QString text = AllPages(*report);
        QCOMPARE(report->Header().Date, std::string("31.12.2026"));
        QVERIFY(!text.contains(QStringLiteral("FASTENERS TO THE SUPPORTING STRUCTURE")));
        QVERIFY(!text.contains(QStringLiteral("FASTENERS IN THE SIDE LAPS")));

        // No fastener item checked: no fastener band.
        Check(sections, 6, false);
        QVERIFY(!Kinds(*window_->PrepareReport()).empty());
        const std::vector<K> without = Kinds(*window_->PrepareReport());
        QVERIFY(std::find(without.begin(), without.end(), K::Fasteners) == without.end());
    }

    // The language chosen becomes the project's report language, and the report is in it.
    void TheReportLanguageIsChosenForThePrintRun() {
        window_->show();
        Find<QComboBox>("ComboBox1")->setCurrentIndex(1);
        auto report = window_->PrepareReport();
        QCOMPARE(f_->document().Model().ReportLanguage, 2);
        QVERIFY(AllPages(*report).contains(QStringLiteral("KUORMAT")));
        QVERIFY(report->PageText(0).contains(QStringLiteral("Sivu 1 / %1").arg(report->PageCount())));
    }

    // The preview button opens the preview; the report prints to PDF through a printer.
    void PreviewAndPrint() {
        window_->show();
        QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
        QCOMPARE(f_->modals, QStringList{"ReportPreview"});

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        auto report = window_->PrepareReport();
        QVERIFY(report->Print(printer));
        QFile pdf(dir.filePath("printed.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // Save writes the format the name asks for; a failure is said, never passed over.
    void SaveWritesOrSaysItCouldNot() {
        window_->show();
        QTemporaryDir dir;
        QString asked;
        f_->form->Prompts().saveFileName = [&](const QString&, const QString& start, const QString& filter) {
            asked = start + QLatin1Char('|') + filter;
            return dir.filePath("roof");
        };
        QTest::mouseClick(Find<QPushButton>("SaveBTN"), Qt::LeftButton);
        // The project's name with the format's extension, in the project's folder.
        QVERIFY2(asked.startsWith(QFileInfo(test::ExamplePath()).absolutePath() + QStringLiteral("/roof_three_spans.pdf|")),
                 qPrintable(asked));
        QVERIFY(QFile::exists(dir.filePath("roof.pdf")));
        QVERIFY(f_->messages.empty());

        QVERIFY(window_->SaveReport(dir.filePath("report.rtf")));
        QVERIFY(!window_->SaveReport(dir.filePath("no folder/report.pdf")));
        QVERIFY(!window_->SaveReport(dir.filePath("report.doc")));
        QCOMPARE(f_->messages.size(), size_t(2));
        QCOMPARE(f_->messages[0].icon, QMessageBox::Critical);
        QCOMPARE(f_->messages[0].text,
                 QDir::toNativeSeparators(dir.filePath("no folder/report.pdf")) + ":\n" + f_->document().Text(461, 13));

        // The archive box saves the PDF as PDF/A-1b, which its metadata says.
        auto* archive = Find<QCheckBox>("CheckBoxPDFA");
        QVERIFY(!archive->isChecked());
        QVERIFY(archive->text().contains(QStringLiteral("&i")));
        archive->setFocus();
        QTest::keyClick(archive, Qt::Key_Space);
        QVERIFY(archive->isChecked());
        QCOMPARE(window_->Selection().Archive, 1);
        QVERIFY(window_->SaveReport(dir.filePath("archive.pdf")));
        QFile pdf(dir.filePath("archive.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().contains("<pdfaid:part>1</pdfaid:part>"));
        QVERIFY(window_->SaveReport(dir.filePath("report.odt")));
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::PrintWindowTest)
#include "print_window_test.moc"
