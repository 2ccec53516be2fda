// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the support piece and joint dialogs: vector drawings in the program's resources
// (src/ui/pictures, drawn by tools/joint_pictures.py), named "tukijatkos%d" (support joints),
// "aukkojatkos%d" (span joints) and "tukipala%d" (support pieces).

#include <QPixmap>
#include <QSize>
#include <QString>

namespace kirvos {

// The size the dialogs show a picture at, in device-independent pixels.
inline constexpr QSize kDialogPictureSize{240, 120};

// The picture drawn at size for a screen of the given device pixel ratio; a null pixmap when the
// program has no picture of that name.
QPixmap DialogPicture(const QString& name, QSize size, qreal devicePixelRatio);

}  // namespace kirvos
