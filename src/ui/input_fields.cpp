// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_fields.h"

#include <QComboBox>

#include "ui/project_document.h"
#include "ui/ui_text.h"

namespace kirvos {

QComboBox* MakeNumberBox(QWidget* parent, const QString& objectName, const QStringList& choices) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // NoInsert keeps Enter from appending the typed text to the choices, so the list only ever
    // holds the caller's choices.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(choices);
    return box;
}

namespace {

// Strips the accelerator, trailing spaces and one trailing colon: "&Dead load [kN/m²]: " gives
// "Dead load [kN/m²]".
QString FieldName(const QString& label) {
    QString name = WithoutAccelerator(label).trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

}  // namespace

QString RefusalMessage(const ProjectDocument& document, const QString& label, const QString& typed,
                       int parseStatus, const QString& range) {
    // A blank or all-space entry is shown as "?" so the message never reads "name = ".
    const QString value = typed.trimmed().isEmpty() ? QStringLiteral("?") : typed.trimmed();
    QString text = QStringLiteral("%1 = %2").arg(FieldName(label), value);
    // Only status -1 adds a reason. Any other status gives just the value and the allowed range.
    if (parseStatus == -1) text += QStringLiteral(": ") + document.Text(651, 1);
    return text + QStringLiteral(" (%1 %2)").arg(document.Text(651, 2), range);
}

QString NumberRange(double min, double max, int decimals) {
    const QString a = QString::number(min, 'f', decimals);
    const QString b = QString::number(max, 'f', decimals);
    // With whole numbers there are no spaces around the dash: (0, 50, 0) gives "0-50". With
    // decimals there are spaces: (-10, 10, 2) gives "-10.00 - 10.00".
    return decimals == 0 ? QStringLiteral("%1-%2").arg(a, b) : QStringLiteral("%1 - %2").arg(a, b);
}

QString MillimetreRange(double min, double max) {
    // The bounds are rounded to whole millimetres: (49.6, 999.4) gives "50-999 mm".
    return QStringLiteral("%1-%2 mm").arg(QString::number(min, 'f', 0), QString::number(max, 'f', 0));
}

}  // namespace kirvos
