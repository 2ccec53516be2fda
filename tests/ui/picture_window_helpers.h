// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the picture window tests: the texts a selector or list shows, and results taken over
// into the document as the design window does.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <QTest>

#include "ui/project_document.h"
#include "ui_fixture.h"

namespace kirvos::test {

inline QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

inline QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

// The example calculated on a working copy and its results taken over; false when they were not.
inline bool AdoptCalculation(ProjectDocument& document) {
    Calculation calculation = Calculate(document);
    return document.AdoptResults(*calculation.work, calculation.revision, QStringLiteral("Design")) &&
           document.Model().ResultsValid == 1;
}

}  // namespace kirvos::test
