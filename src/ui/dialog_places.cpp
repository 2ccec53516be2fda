// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_places.h"

#include <QEvent>
#include <QWidget>

#include <utility>

#include "ui/user_settings.h"

namespace kirvos {

// keep_ is called on every Restore and every hide, so its answer can change between calls.
DialogPlaces::DialogPlaces(QObject* parent, std::function<bool()> keep) : QObject(parent), keep_(std::move(keep)) {}

void DialogPlaces::Watch(QWidget& dialog) {
    dialog.installEventFilter(this);
}

void DialogPlaces::Restore(QWidget& dialog) const {
    // When keep_ says no, nothing is read and Qt's own placement stands.
    if (!keep_()) return;
    const QByteArray geometry = user_settings::DialogGeometry(dialog.objectName());
    // A dialog that has never been saved has empty geometry and keeps Qt's placement.
    if (!geometry.isEmpty()) dialog.restoreGeometry(geometry);
}

bool DialogPlaces::eventFilter(QObject* watched, QEvent* event) {
    // Hidden by the user (closed, OK, Cancel), not because the main window was minimised.
    if (event->type() == QEvent::Hide && !event->spontaneous() && keep_()) {
        if (auto* dialog = qobject_cast<QWidget*>(watched); dialog != nullptr && dialog->isWindow()) {
            user_settings::SetDialogGeometry(dialog->objectName(), dialog->saveGeometry());
        }
    }
    // The event is passed on unchanged and never filtered out.
    return QObject::eventFilter(watched, event);
}

}  // namespace kirvos
