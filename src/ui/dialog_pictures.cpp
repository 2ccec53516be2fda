// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_pictures.h"

#include <QFile>
#include <QIcon>

#include "ui/ui_resources.h"

namespace kirvos {

QPixmap DialogPicture(const QString& name, QSize size, qreal devicePixelRatio) {
    // The resources are made available before the lookup. A missing name returns a null pixmap
    // before any icon is made.
    InitUiResources();
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    if (!QFile::exists(path)) return QPixmap();
    // Rendered at size times the ratio: 240x120 at 2.0 gives 480x240 device pixels.
    return QIcon(path).pixmap(size, devicePixelRatio);
}

}  // namespace kirvos
