// SPDX-License-Identifier: GPL-3.0-or-later
// How long the spans, supports and span joints windows take to refresh from a project of 20 spans
// (a designer's largest), each alone and all three after a change of a span: a refresh must feel
// instant, under 20 ms.

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

#include "../design/many_spans_project.h"
#include "input_window_helpers.h"
#include "ui/program_windows.h"
#include "ui/span_joints_window.h"
#include "ui/spans_window.h"
#include "ui/supports_window.h"

namespace kirvos {

namespace {

constexpr int kRuns = 30;
constexpr double kLimitMs = 20.0;

// Median and slowest of kRuns runs of work, ms.
struct Timing {
    double median;
    double slowest;
};

template <class Work>
Timing Time(Work work) {
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1.0e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

class StructureWindowsSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::Init(); }

    // Each refresh follows a change of every span's length (so every line of every list changes) and
    // includes painting the window.
    void RefreshOfTwentySpans() {
        test::MainFormFixture f({SpansWindowEntry(), SupportsWindowEntry(), SpanJointsWindowEntry()});
        ProjectDocument& document = f.document();
        std::unique_ptr<KAIKKI_data> work = document.MakeWorkingCopy();
        testing::ManySpansProject(*work, 20);
        const ProjectInput projects[2] = {work->Snapshot(), [&] {
                                              for (int i = 1; i <= 20; ++i) work->Spans.SetReal(i, 0, 3000.0 + i);
                                              work->Supports.SetReal(3, 0, 160.0);
                                              work->Spans.SetInt(5, 1, 1);
                                              return work->Snapshot();
                                          }()};
        document.Commit("20 spans", projects[0], {kSpansWindow, kSupportsWindow, kSpanJointsWindow});
        for (int code : {kSpansWindow, kSupportsWindow, kSpanJointsWindow}) f.form->ShowChildWindow(code);
        QApplication::processEvents();
        QCOMPARE(document.Model().Spans.Count(), 22);

        QWidget* windows[3] = {f.Child<TJanneIkkunaFRM>(kSpansWindow), f.Child<TTuetFRM>(kSupportsWindow),
                               f.Child<TAukkoJatkosFRM>(kSpanJointsWindow)};
        const char* names[3] = {"spans window", "supports window", "span joints window"};
        int next = 1;
        auto changeProject = [&] {
            document.Commit("other lengths", projects[next], {});
            next = 1 - next;
        };
        for (int i = 0; i < 3; ++i) {
            auto* window = dynamic_cast<ProgramWindow*>(windows[i]);
            std::vector<double> ms;
            for (int run = 0; run < kRuns; ++run) {
                changeProject();
                QElapsedTimer timer;
                timer.start();
                window->Refresh();
                windows[i]->repaint();
                ms.push_back(timer.nsecsElapsed() / 1.0e6);
            }
            std::sort(ms.begin(), ms.end());
            qInfo("%s: median %.2f ms, slowest %.2f ms of %d refreshes with painting", names[i], ms[kRuns / 2],
                  ms.back(), kRuns);
            QVERIFY2(ms[kRuns / 2] < kLimitMs, names[i]);
        }

        // A changed span as the spans window makes it: the command, the refresh of all three windows
        // in the protocol's order, and painting them.
        const Timing change = Time([&] {
            document.Edit("Spans",
                          [&](KAIKKI_data& m) { m.Spans.SetReal(1, 0, m.Spans.Real(1, 0) == 4000 ? 4100 : 4000); },
                          {kStructurePictureWindow, kSpansWindow, kSupportsWindow, kSpanJointsWindow, kLoadsWindow,
                           kCurvesWindow});
            for (QWidget* window : windows) window->repaint();
        });
        qInfo("a span changed, three windows refreshed and painted: median %.2f ms, slowest %.2f ms of %d",
              change.median, change.slowest, kRuns);
        QVERIFY(change.median < kLimitMs);
    }
};

}  // namespace kirvos

QTEST_MAIN(kirvos::StructureWindowsSpeedTest)
#include "structure_windows_speed_test.moc"
