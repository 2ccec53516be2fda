// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard mnemonics a window offers at once: the "&" letters of its visible buttons, tabs and
// labels that lead to a control. Two controls with one letter make Alt+letter only move the focus
// between them, so a test checks that every letter is used once.

#include <QAbstractButton>
#include <QAction>
#include <QChar>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace kirvos::test {

// The mnemonic letter of a text ("Cl&ose" gives 'o'), or a null QChar.
inline QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// "letter: text" for every mnemonic of the visible controls below window (and of the menu bar's
// items, when given: a child window shares the main window's Alt keys), to be checked for repeated
// letters.
inline QStringList VisibleMnemonics(const QWidget& window, const QMenuBar* menuBar = nullptr) {
    QStringList found;
    auto add = [&found](const QString& text) {
        const QChar letter = Mnemonic(text);
        if (!letter.isNull()) found << QString(letter) + QStringLiteral(": ") + text;
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window)) add(button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->isVisibleTo(&window)) add(label->text());
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    }
    if (menuBar != nullptr) {
        for (const QAction* item : menuBar->actions()) add(item->text());
    }
    return found;
}

// The entries of VisibleMnemonics whose letter another entry has too.
inline QStringList RepeatedMnemonics(const QStringList& mnemonics) {
    QStringList repeated;
    for (const QString& entry : mnemonics) {
        int same = 0;
        for (const QString& other : mnemonics) same += other.front() == entry.front() ? 1 : 0;
        if (same > 1) repeated << entry;
    }
    return repeated;
}

}  // namespace kirvos::test
