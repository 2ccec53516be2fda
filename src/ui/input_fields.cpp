#include "ui/input_fields.h"

#include <QComboBox>

#include "ui/ui_text.h"

namespace kirvos {

QComboBox* MakeNumberBox(QWidget* parent, const QString& objectName, const QStringList& choices) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(choices);
    return box;
}

QString RangeMessage(const QString& label, const QString& range) {
    QString name = WithoutAccelerator(label).trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return QStringLiteral("%1 = ? (%2)").arg(name.trimmed(), range);
}

QString MillimetreRange(double min, double max) {
    return QStringLiteral("%1-%2 mm").arg(QString::number(min, 'f', 0), QString::number(max, 'f', 0));
}

}  // namespace kirvos
