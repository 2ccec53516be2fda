// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs open where the user last closed them: each dialog's place and size (by its object name)
// is kept in the user's settings when it is hidden, and given back before it is shown again. Qt's own
// saved geometry is used, which holds the window frame and the screen, so a dialog neither wanders
// by the frame's width at every opening nor comes back off a screen that is gone.

#include <QObject>

#include <functional>

class QWidget;

namespace kirvos {

class DialogPlaces : public QObject {
public:
    // `keep` says whether the user's settings take part (the program: yes; tests: no).
    DialogPlaces(QObject* parent, std::function<bool()> keep);

    // Keeps the dialog's place whenever it is hidden (closed).
    void Watch(QWidget& dialog);
    // Puts the dialog where it was last closed; a dialog never closed keeps Qt's place (centred on
    // its parent).
    void Restore(QWidget& dialog) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> keep_;
};

}  // namespace kirvos
