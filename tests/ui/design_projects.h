// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Project files for the tests of the design: written into a folder of the test, over the build's
// data files.
//
//   const QString path = test::WriteManySpansProject(folder.path(), 0);   // "" when not written

#include <QString>

#include "../design/many_spans_project.h"
#include "ui_fixture.h"

namespace kirvos::test {

// The 20-span sheeting of the speed measurements; every part gets thickness line `thickness`
// (0: left to the search).
inline QString WriteManySpansProject(const QString& folder, int thickness) {
    KAIKKI_data model(ProgramPath());
    testing::ManySpansProject(model, 20);
    testing::SetPartThickness(model, thickness);
    const QString path = folder + QStringLiteral("/many_spans_%1.ws1").arg(thickness);
    return model.WriteProjectFile(path.toStdString()) == 0 ? path : QString();
}

// The example with one sheet part of no length: its analysis model has no nodes, members, supports
// or loads. The part's thickness is left to the search.
inline QString WriteUnsolvableProject(const QString& folder) {
    KAIKKI_data model(ProgramPath());
    std::string message;
    if (model.ReadProjectFile(ExamplePath().toStdString(), message) != 0) return {};
    model.SheetParts.Clear();
    model.SheetParts.Add({"", ""}, {100, 100, 100, 100, -1, -1, -1, -1, -1, -1}, {1, 2, 0, 0, 1});
    const QString path = folder + QStringLiteral("/unsolvable.ws1");
    return model.WriteProjectFile(path.toStdString()) == 0 ? path : QString();
}

// The example with a 50 m left cantilever and no sheet parts (laid out on the first design): input
// far from any real roof, which must still be designed and shown at once.
inline QString WriteLongCantileverProject(const QString& folder) {
    KAIKKI_data model(ProgramPath());
    std::string message;
    if (model.ReadProjectFile(ExamplePath().toStdString(), message) != 0) return {};
    model.Spans.SetReal(0, 0, 50000.0);
    model.SheetParts.Clear();
    const QString path = folder + QStringLiteral("/long_cantilever.ws1");
    return model.WriteProjectFile(path.toStdString()) == 0 ? path : QString();
}

// The example with every span of no length, and no sheet parts: the calculation refuses it before
// any analysis.
inline QString WriteZeroLengthProject(const QString& folder) {
    KAIKKI_data model(ProgramPath());
    std::string message;
    if (model.ReadProjectFile(ExamplePath().toStdString(), message) != 0) return {};
    for (int i = 0; i < model.Spans.Count(); ++i) model.Spans.SetReal(i, 0, 0.0);
    model.SheetParts.Clear();
    const QString path = folder + QStringLiteral("/zero_spans.ws1");
    return model.WriteProjectFile(path.toStdString()) == 0 ? path : QString();
}

}  // namespace kirvos::test
