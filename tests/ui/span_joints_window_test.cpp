// SPDX-License-Identifier: GPL-3.0-or-later
// The span joints window driven as a designer drives it: selecting spans, choosing a joint in the
// joint dialog (span mode), storing; the spans table checked afterwards, with the refusals of
// joints a span cannot take.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "input_window_helpers.h"
#include "ui/joint_dialog.h"
#include "ui/program_windows.h"
#include "ui/span_joints_window.h"
#include "ui/value_grid.h"

namespace kirvos {

namespace {

struct SpanJointsWindow {
    explicit SpanJointsWindow(const char* example = "roof_three_spans.ws1") : f({SpanJointsWindowEntry()}, example) {
        window = f.Child<TAukkoJatkosFRM>(kSpanJointsWindow);
        if (window == nullptr) return;
        list = window->findChild<QTreeWidget*>("SpanJointsLB");
        editor = window->findChild<ValueGrid*>("ValueListEditor1");
        test::ShowChild(f, kSpanJointsWindow);
    }

    // Sets the spans and supports of the test through the document (not through this window).
    void SetUp(const std::function<void(KAIKKI_data&)>& change) { f.document().Edit("set-up", change, {6}); }

    // Selects the spans given (from 1) with the mouse.
    void Select(std::initializer_list<int> spans) {
        std::vector<int> rows;
        for (int span : spans) rows.push_back(span - 1);
        test::ClickRows(list, rows);
    }

    // Opens the joint dialog with the editor's button and answers it with the joint type and the
    // values typed into P1, P2, P3.
    void Choose(int type, const QStringList& values = {}) {
        test::AnswerDialogs(f, [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QString("TJatkosFRM"));
            test::ChooseRow(dialog.findChild<QListWidget*>("JointTypeLB"), type);
            for (int i = 0; i < values.size(); ++i) {
                test::TypeInto(dialog.findChild<QComboBox*>(QStringLiteral("P%1CB").arg(i + 1)), values[i]);
            }
            test::PressOk(dialog);
            QVERIFY(dialog.result() == QDialog::Accepted);
        });
        editor->PressEllipsis(0);
    }

    void Store() { QTest::mouseClick(window->findChild<QPushButton*>("StoreBTN"), Qt::LeftButton); }

    std::vector<int> JointTypes() {
        std::vector<int> types;
        const JanneVektori& spans = f.document().Model().Spans;
        for (int i = 0; i < spans.Count(); ++i) types.push_back(spans.Int(i, 1));
        return types;
    }

    test::MainFormFixture f;
    TAukkoJatkosFRM* window = nullptr;
    QTreeWidget* list = nullptr;
    ValueGrid* editor = nullptr;
};

// Example roof_three_spans: spans 4000, 4500, 4000 mm; support C (between spans 2 and 3) carries an
// overlap. Without it, span 2 is open on both sides.
void WithoutTheOverlap(KAIKKI_data& m) { m.Supports.SetInt(2, 1, 0); }

}  // namespace

class SpanJointsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void ListsTheInnerSpansWithTheirJoints() {
        SpanJointsWindow w;
        QVERIFY(w.window != nullptr);
        w.SetUp([](KAIKKI_data& m) {
            m.Spans.Change(2, nullptr, std::vector<double>{4500, 0, 1000, 1200, 150}.data(),
                           std::vector<int>{0, 3, 0, 0, 0}.data());
        });
        QCOMPARE(w.list->topLevelItemCount(), 3);
        QCOMPARE(w.list->topLevelItem(0)->text(0), QString("1"));
        QCOMPARE(w.list->topLevelItem(0)->text(1), QString("no joint"));
        QCOMPARE(w.list->topLevelItem(1)->text(1),
                 QString("joint from the left support 1000 mm, joint from the right support 1200 mm"));
        w.Select({2});
        QCOMPARE(test::GridValue(w.editor, 0),
                 QString("from the left support 1000 mm, from the right support 1200 mm"));
        QCOMPARE(w.f.document().Model().Spans.SelectedSpanJoint, 2);
    }

    void OneSpanTakesNoJoint() {
        SpanJointsWindow w("roof_one_span.ws1");
        QCOMPARE(w.list->topLevelItemCount(), 1);
        w.Choose(1);
        const QString before = test::ProjectFileText(w.f.document());
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QCOMPARE(w.f.messages[0].text, QString("A joint inside a span needs a sheeting of at least two spans."));
        QCOMPARE(w.f.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(test::ProjectFileText(w.f.document()), before);
    }

    // A joint needs the sheet to run on over a support on at least one side of it.
    void ASpanClosedOnBothSidesTakesNoJoint() {
        SpanJointsWindow w;
        // Span 3: the overlap at C on its left and the sheeting's end on its right.
        w.Select({3});
        w.Choose(2, {"600", "150"});
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QVERIFY(w.f.messages[0].text.startsWith("Span 3: the sheet is already jointed, or ends, on both sides"));
        QCOMPARE(w.JointTypes(), (std::vector<int>{0, 0, 0, 0, 0}));

        // Span 1 is open on its right: stored. Then span 2 is closed by it and by C.
        w.f.messages.clear();
        w.Select({1});
        w.Choose(2, {"600", "150"});
        w.Store();
        QVERIFY(w.f.messages.empty());
        QCOMPARE(w.f.document().Model().Spans.Line(1),
                 std::string("Aukko;0;2;0;0;0;4000.000;0.000;600.000;150.000;0.000"));
        QCOMPARE(w.list->topLevelItem(0)->text(1), QString("joint from the left support 600 mm"));
        w.Select({2});
        w.Choose(1, {"600", "150"});
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QVERIFY(w.f.messages[0].text.startsWith("Span 2:"));
        QCOMPARE(w.JointTypes(), (std::vector<int>{0, 2, 0, 0, 0}));

        // Taking a joint away is always possible.
        w.f.messages.clear();
        w.Select({1});
        w.Choose(0);
        w.Store();
        QVERIFY(w.f.messages.empty());
        QCOMPARE(w.JointTypes(), (std::vector<int>{0, 0, 0, 0, 0}));
    }

    // Without a support joint, a joint in span 2 closes the last span 3; stored together, neither
    // goes in.
    void SeveralSpansAllOrNothing() {
        SpanJointsWindow w;
        w.SetUp(WithoutTheOverlap);
        w.Select({2, 3});
        QCOMPARE(test::GridValue(w.editor, 0), QString(" "));
        w.Choose(1, {"600", "150"});
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QVERIFY(w.f.messages[0].text.startsWith("Span 3:"));
        QCOMPARE(w.JointTypes(), (std::vector<int>{0, 0, 0, 0, 0}));

        w.f.messages.clear();
        w.Select({1, 3});
        w.Choose(1, {"600", "150"});
        w.Store();
        QVERIFY(w.f.messages.empty());
        QCOMPARE(w.JointTypes(), (std::vector<int>{0, 1, 0, 1, 0}));
        QCOMPARE(w.f.document().UndoStack().undoText(), QString("Span joints"));
    }

    void TheJointMustEndBeforeTheOtherSupport() {
        SpanJointsWindow w;
        w.SetUp([](KAIKKI_data& m) {
            WithoutTheOverlap(m);
            m.Spans.SetReal(2, 0, 2500);
        });
        w.Select({2});
        w.Choose(1, {"2400", "400"});  // its centre 2400 from the right support, 200 either side
        w.Store();
        QCOMPARE(int(w.f.messages.size()), 1);
        QCOMPARE(w.f.messages[0].text,
                 QString("Span 2: the joint does not fit in the span; it must end before the other support."));
        QCOMPARE(w.f.document().Model().Spans.Int(2, 1), 0);

        w.f.messages.clear();
        w.Choose(1, {"2200", "400"});
        w.Store();
        QVERIFY(w.f.messages.empty());
        QCOMPARE(w.f.document().Model().Spans.Line(2),
                 std::string("Aukko;0;1;0;0;0;2500.000;0.000;2200.000;400.000;0.000"));
    }

    void ADoubleClickOrEnterOnASpanOpensTheDialog() {
        SpanJointsWindow w;
        QStringList opened;
        w.f.form->Prompts().modal = [&opened](QWidget& dialog) {
            opened << dialog.objectName() + QString::number(static_cast<QDialog&>(dialog).result());
        };
        const QRect r = w.list->visualItemRect(w.list->topLevelItem(1));
        // A double click: the first click, then the second one reported as a double click.
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(opened.isEmpty());
        QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, r.center());
        w.list->setFocus();
        QTest::keyClick(w.list, Qt::Key_Return);
        QCOMPARE(opened, (QStringList{"TJatkosFRM0", "TJatkosFRM0"}));
        // Nothing chosen: the editor keeps the span's joint.
        QCOMPARE(test::GridValue(w.editor, 0), QString("no joint"));
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::SpanJointsWindowTest)
#include "span_joints_window_test.moc"
