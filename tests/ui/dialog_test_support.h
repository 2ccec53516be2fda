// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving modal windows from a test: a modal loop (exec) blocks the test, so the answer is armed
// before the window opens and runs from inside its loop.
//
//   test::WhenModal<TLumikuormaFRM>([](TLumikuormaFRM& w) { w.findChild<QPushButton*>("CancelBTN")->click(); });
//   const int result = TLumikuormaFRM::Choose(document, parent, value);

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kirvos::test {

// Runs answer once on the first active modal window of type W within five seconds (checked every
// 10 ms), then stops; a test that waits longer fails on its own checks, never hangs.
template <class W>
void WhenModal(std::function<void(W&)> answer) {
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, answer] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (window == nullptr && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (window != nullptr) answer(*window);
    });
    timer->start(10);
}

// Replaces the text of a line edit as a user would: select all and type.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, text);
    }
}

}  // namespace kirvos::test
