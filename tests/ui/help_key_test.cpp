// SPDX-License-Identifier: GPL-3.0-or-later
// F1 in every window opens that window's help page, and its Help button the same page; a window that
// names no page of its own opens the page of the window around it.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "ui/about_window.h"
#include "ui/calculation_window.h"
#include "ui/diaphragm_window.h"
#include "ui/joint_dialog.h"
#include "ui/main_form.h"
#include "ui/partial_factor_window.h"
#include "ui/program_windows.h"
#include "ui/project_data_window.h"
#include "ui/project_document.h"
#include "ui/snow_load_window.h"
#include "ui/support_piece_dialog.h"
#include "ui/welcome_window.h"
#include "ui_fixture.h"

namespace kirvos {

namespace {

// A child window that names the page given, or none.
class PageWindow : public QWidget, public ProgramWindow {
public:
    PageWindow(ProjectDocument&, TMainForm&, int document) {
        setObjectName(QStringLiteral("PageWindow%1").arg(document));
        SetHelpDocument(document);
        auto* layout = new QVBoxLayout(this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit"));
        layout->addWidget(edit);
    }
};

WindowEntry PageWindowEntry(int code, int document) {
    WindowEntry entry;
    entry.childCode = code;
    entry.create = [document](ProjectDocument& d, TMainForm& f) -> QWidget* { return new PageWindow(d, f, document); };
    return entry;
}

QUrl Page(const char* name) {
    return QUrl::fromLocalFile(QStringLiteral(KIRVOS_BIN_DIR "/help/en/%1.html").arg(QLatin1String(name)));
}

// Presses F1 on the widget and returns the document opened (an empty URL when none was).
QUrl PressF1(test::MainFormFixture& f, QWidget* widget) {
    const qsizetype before = f.openedUrls.size();
    QTest::keyClick(widget, Qt::Key_F1);
    return f.openedUrls.size() > before ? f.openedUrls.last() : QUrl();
}

}  // namespace

class HelpKeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    void EveryWindowOpensItsPage() {
        PartialFactors factors;
        double snow = 2.0;
        test::MainFormFixture f(ProgramWindows());
        QVERIFY(f.started);
        TMainForm& form = *f.form;
        ProjectDocument& document = f.document();
        factors = document.Model().Standards;
        // Dialogs that other windows open are made here as those windows make them.
        TVarmuusKerroinFRM partialFactors(document, &form, 1, 1, factors);
        TLumikuormaFRM snowLoad(document, &form, &snow);
        TWelcomeFRM welcome(document, &form);
        SupportEdit pending;
        TJatkosFRM joint(document, pending, TJatkosFRM::kSupportJoints, form.ChildWindow(kSupportsWindow));
        TTukipalaFRM supportPiece(document, pending, form.ChildWindow(kSupportsWindow));
        auto* calculation = form.findChild<TLaskentaFRM*>(QString(), Qt::FindDirectChildrenOnly);

        struct Case {
            const char* window;
            QWidget* widget;
            const char* page;
            bool hasHelpButton;
        };
        const Case cases[] = {
            {"main window", form.findChild<QMdiArea*>(), "main_window", false},
            {"structure picture", form.ChildWindow(kStructurePictureWindow), "structure_picture", false},
            {"spans", form.ChildWindow(kSpansWindow), "spans", false},
            {"supports", form.ChildWindow(kSupportsWindow), "supports", true},
            {"support piece", &supportPiece, "support_piece", true},
            {"joint", &joint, "joints", true},
            {"span joints", form.ChildWindow(kSpanJointsWindow), "span_joints", true},
            {"loads", form.ChildWindow(kLoadsWindow), "loads", true},
            {"curves", form.ChildWindow(kCurvesWindow), "curves", false},
            {"project data", form.CommandWindow(MainCommand::ProjectData), "project_data", true},
            {"fasteners", form.CommandWindow(MainCommand::Fasteners), "fasteners", true},
            {"design", form.CommandWindow(MainCommand::Design), "design", true},
            {"calculation", calculation, "design", false},
            {"diaphragm", form.CommandWindow(MainCommand::Diaphragm), "diaphragm", true},
            {"about", form.CommandWindow(MainCommand::About), "index", false},
            {"load-span table", form.CommandWindow(MainCommand::LoadSpanTable), "load_span_table", false},
            {"partial factors", &partialFactors, "partial_factors", true},
            {"snow load", &snowLoad, "snow_load", true},
            {"welcome", &welcome, "index", false},
        };
        for (const Case& c : cases) {
            QVERIFY2(c.widget != nullptr, c.window);
            QWidget* window = c.widget->window();
            window->show();
            if (QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(c.widget->parentWidget())) frame->showNormal();
            // The key reaches whichever control has the focus: a line edit of the window where there
            // is one (the main window's own area holds the child windows, which have their pages).
            QWidget* target = c.widget;
            auto* edit = c.widget->findChild<QLineEdit*>();
            if (edit != nullptr && window != &form) target = edit;
            QCOMPARE(PressF1(f, target), Page(c.page));
            if (c.hasHelpButton) {
                auto* help = c.widget->findChild<QPushButton*>(QStringLiteral("OhjeBTN"));
                QVERIFY2(help != nullptr, c.window);
                help->click();
                QCOMPARE(f.openedUrls.last(), Page(c.page));
            }
            if (window != &form) window->hide();
        }
        QVERIFY(f.messages.empty());
    }

    void OtherKeysAndShiftF1PassThrough() {
        test::MainFormFixture f({PageWindowEntry(kSpansWindow, kHelpSpans)});
        auto* edit = f.form->ChildWindow(kSpansWindow)->findChild<QLineEdit*>();
        f.form->ChildFrame(kSpansWindow)->showNormal();
        QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClicks(edit, "12");
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QVERIFY(f.openedUrls.isEmpty());
    }

    void WindowWithoutItsOwnPage() {
        // A window that names no page opens the main window's; one whose number names no shipped
        // page opens document 1, the contents.
        const struct {
            int document;
            const char* page;
        } cases[] = {{0, "main_window"}, {99, "index"}};
        for (const auto& c : cases) {
            test::MainFormFixture f({PageWindowEntry(kSpansWindow, c.document)});
            f.form->ChildFrame(kSpansWindow)->showNormal();
            QCOMPARE(PressF1(f, f.form->ChildWindow(kSpansWindow)->findChild<QLineEdit*>()), Page(c.page));
        }
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::HelpKeyTest)
#include "help_key_test.moc"
