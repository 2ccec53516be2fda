// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed numbers in the structure input windows: the editable pick list a number is typed into and
// the message that refuses one with its range. Reading the number (ParseField) and showing the
// message (ShowInputMessage) are input_dialog_support.h's.

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace kirvos {

class ProjectDocument;

// An editable pick list for a number: the choices are offered, anything may be typed, and what is
// typed stays as typed (no completion from the choices: "30" must not become "3000").
QComboBox* MakeNumberBox(QWidget* parent, const QString& objectName, const QStringList& choices = {});

// The message refusing a typed value: the field, what was typed, why, and the allowed range.
//   RefusalMessage(document, "&Dead load [kN/m²]:", "-0.5", -2, "0-50")
//     -> "Dead load [kN/m²] = -0.5 (allowed 0-50)"
//   RefusalMessage(document, "Span length [mm]:", "abc", -1, "50-50000 mm")
//     -> "Span length [mm] = abc: not a number (allowed 50-50000 mm)"
// parseStatus is ParseField's (-1 not a number; anything else: out of range or not allowed).
QString RefusalMessage(const ProjectDocument& document, const QString& label, const QString& typed,
                       int parseStatus, const QString& range);

// A range of plain numbers: NumberRange(-10, 10, 2) -> "-10.00 - 10.00"; decimals 0 -> "0-50".
QString NumberRange(double min, double max, int decimals);

// A range of lengths as the messages write it: MillimetreRange(50, 999)  ->  "50-999 mm".
QString MillimetreRange(double min, double max);

}  // namespace kirvos
