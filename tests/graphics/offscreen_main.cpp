// SPDX-License-Identifier: GPL-3.0-or-later
// main of the drawing tests: the Qt application exists before any test draws (the charts are
// graphics-view widgets), on the offscreen platform unless the caller chose another.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Qt adopts the user's locale for the C library; the program's numbers never depend on it.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
