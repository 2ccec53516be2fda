#pragma once
// Typed numbers in the structure input windows: the editable pick list a number is typed into and
// the message that refuses one with its range. Reading the number (ParseField) and showing the
// message (ShowInputMessage) are input_dialog_support.h's.

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace kirvos {

// An editable pick list for a number: the choices are offered, anything may be typed, and what is
// typed stays as typed (no completion from the choices: "30" must not become "3000").
QComboBox* MakeNumberBox(QWidget* parent, const QString& objectName, const QStringList& choices = {});

// "<label> = ? (<range>)": the field's label without its keyboard accelerator and closing colon.
//   RangeMessage("Support &width [mm]:", "50-999 mm")  ->  "Support width [mm] = ? (50-999 mm)"
QString RangeMessage(const QString& label, const QString& range);

// A range of lengths as the messages write it: MillimetreRange(50, 999)  ->  "50-999 mm".
QString MillimetreRange(double min, double max);

}  // namespace kirvos
