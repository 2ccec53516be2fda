// SPDX-License-Identifier: GPL-3.0-or-later
// The project document: the refresh protocol, undoable input changes, the changed state against
// the file, opening and saving, and results taken over from a calculation on a working copy.

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "ui_fixture.h"

namespace kirvos {

// Each test builds its own document, so no project state carries from one test to the next;
// test::Init in initTestCase runs once, before the first of them.
class ProjectDocumentTest : public QObject {
    Q_OBJECT

private:
    // Every code the document asked to refresh, in order.
    static QList<int> Refreshed(QSignalSpy& spy) {
        // The first signal argument is the refresh code; gathering them in emission order lets the
        // tests check both which windows were asked and the sequence.
        QList<int> codes;
        for (const QList<QVariant>& call : spy) codes << call.at(0).toInt();
        // Clearing the spy makes every call report only the emissions since the previous call, so
        // a test can check one step at a time.
        spy.clear();
        return codes;
    }

private slots:
    void initTestCase() { test::Init(); }

    void RefreshRunsEveryListedCodeInOrderAndEmptiesTheList() {
        ProjectDocument document(test::ProgramPath());
        QSignalSpy spy(&document, &ProjectDocument::refreshRequested);
        // Drops whatever the constructor may have emitted, so the next comparison sees only the
        // refreshes asked for below.
        Refreshed(spy);

        document.ListRefresh({kSupportsWindow, kStructurePictureWindow});
        document.ListRefresh({kSupportsWindow});
        document.RefreshWindows();
        // Two ListRefresh calls queue their codes one after the other and duplicates are not
        // merged: 3 is emitted twice because it was listed twice.
        QCOMPARE(Refreshed(spy), (QList<int>{3, 1, 3}));
        // After RefreshWindows every slot of RefreshList reads 0, which is how the list counts as
        // empty for the next call.
        for (int code : document.Model().RefreshList) QCOMPARE(code, 0);

        // An empty list refreshes nothing; a list longer than 20 keeps its first 20.
        document.RefreshWindows();
        QVERIFY(spy.isEmpty());
        document.ListRefresh(RefreshCodes(25, kLoadsWindow));
        document.RefreshWindows();
        // Twenty emissions come out of the 25 queued codes.
        QCOMPARE(Refreshed(spy).size(), 20);
    }

    void NewAndOpenRefreshEveryWindowAndMarkTheProjectUnchanged() {
        auto document = test::OpenExample();
        QSignalSpy spy(document.get(), &ProjectDocument::refreshRequested);
        document->NewProject();
        // New and open both ask every window, codes 1 to 6, once each and in ascending order.
        QCOMPARE(Refreshed(spy), (QList<int>{1, 2, 3, 4, 5, 6}));
        QVERIFY(!document->IsModified());
        QVERIFY(document->FileName().isEmpty());

        QString message;
        QCOMPARE(document->OpenProject(test::ExamplePath("wall_wind.ws1"), message), 0);
        QCOMPARE(Refreshed(spy), (QList<int>{1, 2, 3, 4, 5, 6}));
        QVERIFY(!document->IsModified());
        QCOMPARE(document->FileName(), test::ExamplePath("wall_wind.ws1"));
    }

    void NewProjectKeepsTheStandardAndAnnex() {
        auto document = test::OpenExample();  // standard 1, annex 1
        const KAIKKI_data& model = document->Model();
        QCOMPARE(model.StandardIndex, 1);
        // The annex goes from the example's 1 to 0 by an ordinary command, so the check below
        // proves that NewProject keeps the current choice rather than the one read from the file.
        document->Edit("annex", [](KAIKKI_data& m) { m.AnnexIndex = 0; }, {});
        document->NewProject();
        QCOMPARE(model.StandardIndex, 1);
        QCOMPARE(model.AnnexIndex, 0);
        // Spans are reset to three, with 6000 in column 0 of span 1, while loads and sheet parts
        // are emptied.
        QCOMPARE(model.Spans.Count(), 3);
        QCOMPARE(model.Spans.Real(1, 0), 6000.0);
        QCOMPARE(model.Loads.Count(), 0);
        QCOMPARE(model.SheetParts.Count(), 0);
        // The new project also starts with an empty history, so the earlier annex edit can no
        // longer be undone.
        QVERIFY(!document->UndoStack().canUndo());
    }

    void EditThatChangesNothingMakesNoCommand() {
        auto document = test::OpenExample();
        QSignalSpy refreshed(document.get(), &ProjectDocument::refreshRequested);
        // Assigning a field to itself leaves the model equal to before, so Edit returns false;
        // likewise Commit of an unchanged snapshot. The code 1 passed along is not emitted either.
        QVERIFY(!document->Edit("nothing", [](KAIKKI_data& m) { m.RoofSlope = m.RoofSlope; }, {1}));
        QVERIFY(!document->Commit("nothing", document->Snapshot(), {1}));
        QCOMPARE(document->UndoStack().count(), 0);
        QVERIFY(!document->IsModified());
        QVERIFY(refreshed.isEmpty());
    }

    // Three edits of the data of three windows (spans, loads, project data through a copy), each
    // undone and redone: every step gives back the exact project file text of that state.
    // A selection settled at start-up becomes part of the unchanged project, without a command;
    // once the user has changed anything it is an ordinary command instead.
    void StartingInputIsSettledOnlyBeforeAnyCommand() {
        ProjectDocument document(test::ProgramPath());
        QSignalSpy spy(&document, &ProjectDocument::refreshRequested);
        ProjectInput input = document.Snapshot();
        input.Fasteners.JointFastener = 13;
        // Before any command, settling applies the input directly and refreshes only the codes
        // given, here kLoadsWindow, leaving the project unmodified and the history empty.
        QVERIFY(document.SettleStartingInput(input, {kLoadsWindow}));
        QCOMPARE(document.Model().Fasteners.JointFastener, 13);
        QCOMPARE(Refreshed(spy), QList<int>{kLoadsWindow});
        QVERIFY(!document.IsModified());
        QCOMPARE(document.UndoStack().count(), 0);

        QVERIFY(document.Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 5.0; }, {}));
        input = document.Snapshot();
        input.Fasteners.SeamFastener = 13;
        // After the slope edit the settle returns false: SeamFastener stays 0 and the count stays
        // at the single slope command.
        QVERIFY(!document.SettleStartingInput(input, {}));
        QCOMPARE(document.Model().Fasteners.SeamFastener, 0);
        QCOMPARE(document.UndoStack().count(), 1);
    }

    void UndoAndRedoRestoreTheExactProjectFileText() {
        auto document = test::OpenExample();
        QSignalSpy spy(document.get(), &ProjectDocument::refreshRequested);
        // texts[0] is the opened file; each command below appends the file text of its result, so
        // texts[i] is the state after i commands.
        QStringList texts{test::ProjectFileText(*document)};

        QVERIFY(document->Edit("Spans", [](KAIKKI_data& m) { m.Spans.SetReal(2, 0, 4750.0); },
                               {kStructurePictureWindow, kSpansWindow, kSupportsWindow}));
        texts << test::ProjectFileText(*document);
        QCOMPARE(Refreshed(spy), (QList<int>{1, 2, 3}));

        QVERIFY(document->Edit("Loads", [](KAIKKI_data& m) { m.Loads.SnowLoad = 3.5; }, {kLoadsWindow}));
        texts << test::ProjectFileText(*document);

        ProjectInput copy = document->Snapshot();
        copy.RoofSlope = 12.5;
        copy.StructureClass = 1;
        QVERIFY(document->Commit("Project data", copy, {1, 4, 5}));
        texts << test::ProjectFileText(*document);
        QCOMPARE(document->Model().RoofSlope, 12.5);
        Refreshed(spy);

        // No duplicates among the four texts means each of the three commands really changed the
        // saved file.
        QCOMPARE(texts.removeDuplicates(), 0);
        QUndoStack& undo = document->UndoStack();
        QCOMPARE(undo.undoText(), QString("Project data"));
        for (int i = 3; i > 0; --i) {
            undo.undo();
            QCOMPARE(test::ProjectFileText(*document), texts[i - 1]);
        }
        // Each undo emits the codes its command listed: project data gives 1, 4, 5, loads gives 4,
        // spans gives 1, 2, 3, newest command first.
        QCOMPARE(Refreshed(spy), (QList<int>{1, 4, 5, 4, 1, 2, 3}));
        // Undoing back to the opened state reaches the stack's clean index, so the document counts
        // as unchanged again.
        QVERIFY(!document->IsModified());  // back where the file was opened
        for (int i = 1; i <= 3; ++i) {
            undo.redo();
            QCOMPARE(test::ProjectFileText(*document), texts[i]);
            // Any redo leaves the clean index, so every redone state is modified.
            QVERIFY(document->IsModified());
        }
    }

    void UndoReachesBackFiftyEdits() {
        auto document = test::OpenExample();
        const QString opened = test::ProjectFileText(*document);
        // Edit i sets the slope to i * 0.5, so the state after edit n has slope n / 2.
        for (int i = 1; i <= 60; ++i) {
            document->Edit("slope", [i](KAIKKI_data& m) { m.RoofSlope = i * 0.5; }, {});
        }
        QVERIFY(document->UndoStack().count() >= 50);
        for (int i = 0; i < 50; ++i) document->UndoStack().undo();
        // From the state of edit 60, fifty undos reach the state of edit 10, slope 10 * 0.5 = 5.0.
        QCOMPARE(document->Model().RoofSlope, 5.0);
        while (document->UndoStack().canUndo()) document->UndoStack().undo();
        // Undoing all remaining commands ends on the text read from the file.
        QCOMPARE(test::ProjectFileText(*document), opened);
    }

    void EveryCommandInvalidatesResults() {
        auto document = test::OpenExample();
        test::Calculation calculation = test::Calculate(*document);
        // The calculation runs on a working copy, so it holds results before the document has any.
        QCOMPARE(calculation.work->ResultsValid, 1);

        QSignalSpy results(document.get(), &ProjectDocument::resultsChanged);
        QVERIFY(document->AdoptResults(*calculation.work, calculation.revision, "Design"));
        const KAIKKI_data& model = document->Model();
        QCOMPARE(model.ResultsValid, 1);
        QVERIFY(model.DesignResults.Count() > 0);
        QVERIFY(model.UltimateEnvelope.Count() > 0);
        QVERIFY(!results.isEmpty());

        document->Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 3.0; }, {});
        // Any Edit clears the validity flag and both result lists together.
        QCOMPARE(model.ResultsValid, 0);
        QCOMPARE(model.DesignResults.Count(), 0);
        QCOMPARE(model.UltimateEnvelope.Count(), 0);
        // Results are not brought back by undo.
        document->UndoStack().undo();
        // Undo restores the input only; the cleared results stay cleared.
        QCOMPARE(model.ResultsValid, 0);
        QCOMPARE(model.DesignResults.Count(), 0);
    }

    void ViewStateChangesNeitherTheDesignNorTheResults() {
        auto document = test::OpenExample();
        test::Calculation calculation = test::Calculate(*document);
        QVERIFY(document->AdoptResults(*calculation.work, calculation.revision, "Design"));
        const int commands = document->UndoStack().count();
        const bool modified = document->IsModified();
        QSignalSpy spy(document.get(), &ProjectDocument::refreshRequested);

        // Only view fields change here, so SetViewState returns true, emits the listed code, and
        // neither adds a command, changes the modified state nor drops the results.
        QVERIFY(document->SetViewState("view", [](KAIKKI_data& m) {
            m.Spans.SelectedSpan = 2;
            m.Loads.PictureLoadKind = 1;
        }, {kStructurePictureWindow}));
        QCOMPARE(document->Model().Spans.SelectedSpan, 2);
        QCOMPARE(Refreshed(spy), QList<int>{1});
        QCOMPARE(document->Model().ResultsValid, 1);
        QCOMPARE(document->UndoStack().count(), commands);
        QCOMPARE(document->IsModified(), modified);

        // More than the view: an ordinary command.
        QVERIFY(!document->SetViewState("slope", [](KAIKKI_data& m) {
            m.Spans.SelectedSpan = 1;
            m.RoofSlope = 5.0;
        }, {}));
        QCOMPARE(document->UndoStack().count(), commands + 1);
        QCOMPARE(document->Model().ResultsValid, 0);
        QCOMPARE(document->UndoStack().undoText(), QString("slope"));
    }

    // The governing checks a design writes into the sheet parts are in the user's language, not in
    // the one the data files start with.
    void WorkingCopyDesignsInTheUserLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("check");
        // Language 1 gives the English check name and 2 the Finnish one for the same governing
        // support.
        QTest::newRow("English") << 1 << "Support reaction (support D)";
        QTest::newRow("Finnish") << 2 << "Tukireaktio (tuki D)";
    }
    void WorkingCopyDesignsInTheUserLanguage() {
        QFETCH(int, language);
        QFETCH(QString, check);
        auto document = test::OpenExample();
        // The languages are set before calculating so that the working copy made by
        // test::Calculate designs in them.
        document->SetLanguages(language, language);
        test::Calculation calculation = test::Calculate(*document);
        QVERIFY(document->AdoptResults(*calculation.work, calculation.revision, "Design"));
        const PiirtoOsatVektori& parts = document->Model().SheetParts;
        // The check name is read from the governing sheet part, where the design wrote it.
        QCOMPARE(QString::fromUtf8(parts.Text(parts.GoverningPart(), PiirtoOsatVektori::kCheckName)), check);
    }

    void ResultsOfAnOutdatedInputAreRefused() {
        auto document = test::OpenExample();
        // The calculation is taken before the snow edit, so its revision is older than the
        // document's input.
        test::Calculation calculation = test::Calculate(*document);
        document->Edit("Loads", [](KAIKKI_data& m) { m.Loads.SnowLoad = 4.0; }, {});
        const QString before = test::ProjectFileText(*document);

        // AdoptResults compares revisions and refuses the stale results: no result appears and
        // neither the file text nor the single snow command changes.
        QVERIFY(!document->AdoptResults(*calculation.work, calculation.revision, "Design"));
        QCOMPARE(document->Model().ResultsValid, 0);
        QCOMPARE(document->Model().DesignResults.Count(), 0);
        QCOMPARE(test::ProjectFileText(*document), before);
        QCOMPARE(document->UndoStack().count(), 1);
    }

    void FailedOpenLeavesTheProjectItsChangesAndItsHistory() {
        QTemporaryDir folder;
        const QString bad = folder.filePath("bad.ws1");
        QVERIFY(test::WriteFile(bad, "NOT A PROJECT\n"));

        auto document = test::OpenExample();
        document->Edit("Spans", [](KAIKKI_data& m) { m.Spans.SetReal(1, 0, 4100.0); }, {});
        const QString before = test::ProjectFileText(*document);
        const QString name = document->FileName();
        QSignalSpy inputs(document.get(), &ProjectDocument::inputChanged);

        const QString missing = folder.filePath("missing.ws1");
        // One file exists but has the wrong content, the other does not exist; each failure has
        // its own message, the missing one naming the path.
        const QString expected[] = {QString("Unknown file format!"), "cannot read " + missing + ": no such file"};
        int i = 0;
        for (const QString& path : {bad, missing}) {
            QString message;
            QVERIFY(document->OpenProject(path, message) < 0);
            QCOMPARE(message, expected[i++]);
        }
        QCOMPARE(test::ProjectFileText(*document), before);
        QCOMPARE(document->FileName(), name);
        QVERIFY(document->IsModified());
        QCOMPARE(document->UndoStack().count(), 1);
        // A failed open neither replaces the input nor emits inputChanged, so windows keep showing
        // the edited project.
        QVERIFY(inputs.isEmpty());
    }

    void SaveMarksUnchangedAndAFailedSaveKeepsNameAndChanges() {
        QTemporaryDir folder;
        auto document = test::OpenExample();
        document->Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 7.0; }, {});
        QSignalSpy names(document.get(), &ProjectDocument::fileNameChanged);

        QString reason;
        // A save into a folder that does not exist fails; the reason names the file and includes
        // text 310,3, and the name, the modified state and the fileNameChanged signal are all left
        // alone.
        QVERIFY(!document->SaveProject(folder.filePath("no/such/folder/roof.ws1"), reason));
        QVERIFY(reason.contains("roof.ws1"));
        QVERIFY(reason.contains(document->Text(310, 3)));
        QCOMPARE(document->FileName(), test::ExamplePath());
        QVERIFY(document->IsModified());
        QVERIFY(names.isEmpty());

        const QString target = folder.filePath("roof.ws1");
        // A successful save takes the new name, marks the current state clean and emits
        // fileNameChanged once.
        QVERIFY(document->SaveProject(target, reason));
        QCOMPARE(document->FileName(), target);
        QVERIFY(!document->IsModified());
        QCOMPARE(names.size(), 1);

        // Undoing past the save changes the project against its file again.
        document->UndoStack().undo();
        QVERIFY(document->IsModified());
    }

    void ModifiedSignalFollowsTheCleanState() {
        auto document = test::OpenExample();
        QSignalSpy modified(document.get(), &ProjectDocument::modifiedChanged);
        document->Edit("a", [](KAIKKI_data& m) { m.RoofSlope = 1.0; }, {});
        document->Edit("b", [](KAIKKI_data& m) { m.RoofSlope = 2.0; }, {});
        document->UndoStack().undo();
        document->UndoStack().undo();
        // modifiedChanged is emitted only when the state flips: the second edit and the first undo
        // leave it modified, so two edits and two undos give exactly true then false.
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified.at(0).at(0).toBool(), true);
        QCOMPARE(modified.at(1).at(0).toBool(), false);
    }

    void ReportLanguageSwitchKeepsTheInterfaceTexts() {
        auto document = test::OpenExample();
        const KieliSanasto& texts = document->Model().Texts;
        // The caption pointer is kept so that the check below compares the text it points at after
        // the switch.
        const char* caption = texts.Text(201, 1);
        const std::string captionText = caption;
        const std::string reportBefore = texts.ReportText(121, 1);

        document->SetReportLanguage(2);
        // Switching the report language leaves interface texts as they were, while report texts
        // come from the new language.
        QCOMPARE(texts.Text(201, 1), caption);  // the same text, where it was
        QCOMPARE(std::string(caption), captionText);
        QVERIFY(texts.ReportText(121, 1) != reportBefore);
        QCOMPARE(document->Model().ReportLanguage, 2);

        // Undo and redo do not take the report language back.
        document->SetReportLanguage(1);
        document->Edit("slope", [](KAIKKI_data& m) { m.RoofSlope = 1.0; }, {});
        document->SetReportLanguage(2);
        // The report language is not part of the project history: undo and redo of the slope
        // command both leave it at 2.
        document->UndoStack().undo();
        QCOMPARE(document->Model().ReportLanguage, 2);
        document->UndoStack().redo();
        QCOMPARE(document->Model().ReportLanguage, 2);
    }
};

}  // namespace kirvos

// Runs every private slot in declaration order, with initTestCase first.
QTEST_MAIN(kirvos::ProjectDocumentTest)
#include "project_document_test.moc"
