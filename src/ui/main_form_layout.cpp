// SPDX-License-Identifier: GPL-3.0-or-later
// The child windows in the main window's document area: their layout from and to defaults.dat,
// cascade, arranging the minimised windows' icons, bringing one to the front, and the refresh of
// each by its code.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cstdio>

#include "ui/main_form.h"
#include "ui/project_document.h"

namespace kirvos {

namespace {

// The layout record format of each child window, by code 1 to 6: shown (1) or minimised (0),
// left, top, width, height in device-independent pixels.
constexpr const char* kLayoutLines[7] = {
    nullptr,
    "PictureWindow;1;1;%d;0;0;%d;%d;%d;%d;0",
    "SpanWindow;1;2;%d;0;0;%d;%d;%d;%d;0",
    "SupportWindow;1;3;%d;0;0;%d;%d;%d;%d;0",
    "LoadingWindow;1;4;%d;0;0;%d;%d;%d;%d;0",
    "CurvesWindow;1;5;%d;0;0;%d;%d;%d;%d;0",
    "SpanJointWindow;1;6;%d;0;0;%d;%d;%d;%d;0",
};

constexpr int kDefaultSize = 200;  // a window without a layout record, and a size below kSmallest
constexpr int kSmallest = 30;
constexpr int kMargin = 20;        // kept free right of and below a window that reaches the edge

}  // namespace

void TMainForm::ApplyWindowLayout() {
    const DOFvektori& layout = document_->Model().WindowLayout;
    // The free room: the speed bar's width, and the height between the speed bar and the status bar.
    const QRect bar = speedBar_->isVisible() ? speedBar_->geometry() : QRect(0, mdiArea_->y(), width(), 0);
    const int statusTop = statusBar()->isVisible() ? statusBar()->geometry().top() : height();

    bool reachesDown[7] = {};  // height -1: to the bottom of the free room
    for (int code = 1; code <= 6; ++code) {
        QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr) continue;
        int left = 0, top = 0, width = kDefaultSize, height = kDefaultSize;
        bool shown = false;
        for (int r = 0; r < layout.Count(); ++r) {
            if (layout.Int(r, 0) != 1 || layout.Int(r, 1) != code) continue;
            shown = layout.Int(r, 2) == 1;
            left = static_cast<int>(layout.Real(r, 0));
            top = static_cast<int>(layout.Real(r, 1));
            width = static_cast<int>(layout.Real(r, 2));
            height = static_cast<int>(layout.Real(r, 3));
            if (width < 0) width = bar.width() - left - kMargin;
            reachesDown[code] = height < 0;
            if (height < 0) height = statusTop - bar.height() - bar.top() - top - kMargin;
            if (width < kSmallest) width = kDefaultSize;
            if (height < kSmallest) height = kDefaultSize;
        }
        frame->showNormal();
        frame->setGeometry(left, top, width, height);
        children_[code].normalGeometry = frame->geometry();
        if (!shown) frame->showMinimized();
    }
    ArrangeIcons();
    // A window that reaches down stops the same margin above the minimised windows' icons.
    int iconsTop = mdiArea_->viewport()->height();
    for (int code = 1; code <= 6; ++code) {
        if (children_[code].frame != nullptr && children_[code].frame->isMinimized()) {
            iconsTop = std::min(iconsTop, children_[code].frame->y());
        }
    }
    for (int code = 1; code <= 6; ++code) {
        QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr || !reachesDown[code] || frame->isMinimized()) continue;
        const QRect place = frame->geometry();
        if (place.bottom() + kMargin < iconsTop) continue;
        frame->resize(place.width(), std::max(iconsTop - kMargin - place.top(), kSmallest));
        children_[code].normalGeometry = frame->geometry();
    }
    FitWindowLayout();
}

void TMainForm::FitWindowLayout() {
    // The layout is in device-independent pixels (1/96 inch at scale factor 1), as Qt places windows.
    // A document area smaller than the layout (a small screen, a large scale factor) gets the layout
    // shrunk to fit beside and above the row of the minimised windows' icons, so that no window hides
    // under the icons or runs out of the area; all windows shrink alike, so none comes to cover
    // another. No window shrinks below the size its controls need (its minimum size hint): what then
    // does not fit is reached with the document area's scroll bars. A layout that fits is applied
    // as recorded, even where the user made a window smaller than that.
    const QRect area = mdiArea_->viewport()->rect();
    int free = area.height();
    int right = 0;
    int bottom = 0;
    double leastX = 0.0;  // the smallest factors the windows' controls allow
    double leastY = 0.0;
    for (int code = 1; code <= 6; ++code) {
        const QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr) continue;
        if (frame->isMinimized()) {
            free = std::min(free, frame->y());
            continue;
        }
        const QRect place = frame->geometry();
        const QSize needed = frame->minimumSizeHint();
        right = std::max(right, place.right() + 1);
        bottom = std::max(bottom, place.bottom() + 1);
        if (place.width() > 0) leastX = std::max(leastX, double(needed.width()) / place.width());
        if (place.height() > 0) leastY = std::max(leastY, double(needed.height()) / place.height());
    }
    double fx = right > area.width() && right > 0 ? double(area.width()) / right : 1.0;
    double fy = bottom > free && bottom > 0 ? double(std::max(free, 0)) / bottom : 1.0;
    if (fx == 1.0 && fy == 1.0) return;  // it fits: the layout as recorded
    fx = std::min(1.0, std::max(fx, leastX));
    fy = std::min(1.0, std::max(fy, leastY));
    const auto scaled = [fx, fy](const QRect& r) {
        const int left = static_cast<int>(r.left() * fx);
        const int top = static_cast<int>(r.top() * fy);
        return QRect(left, top, static_cast<int>((r.left() + r.width()) * fx) - left,
                     static_cast<int>((r.top() + r.height()) * fy) - top);
    };
    for (int code = 1; code <= 6; ++code) {
        QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr) continue;
        const QRect place = scaled(children_[code].normalGeometry);
        if (frame->isMinimized()) {
            children_[code].normalGeometry = place;
            continue;
        }
        frame->setGeometry(place);
        children_[code].normalGeometry = frame->geometry();
    }
}

void TMainForm::BuildWindowLayout(DOFvektori& layout) const {
    layout = DOFvektori(20, 20);
    layout.DefineFields(1, 5, 5);
    for (int code = 1; code <= 6; ++code) {
        const QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr) continue;
        const bool minimised = frame->isMinimized() || !frame->isVisible();
        const QRect r = minimised || frame->isMaximized() ? children_[code].normalGeometry : frame->geometry();
        char line[128];
        std::snprintf(line, sizeof line, kLayoutLines[code], minimised ? 0 : 1, std::max(r.left(), 0),
                      std::max(r.top(), 0), r.width(), r.height());
        layout.ReadLine(line);
    }
}

void TMainForm::SaveWindowLayout() {
    DOFvektori layout(20, 20);
    BuildWindowLayout(layout);
    // defaults.dat is written only when it exists and may be written; otherwise silently nothing.
    document_->SaveWindowLayout(layout);
}

void TMainForm::CascadeWindows() { mdiArea_->cascadeSubWindows(); }

void TMainForm::UpdateWindowList() {
    QMenu* menu = qobject_cast<QMenu*>(windowListSeparator_->parent());
    if (menu == nullptr) return;
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = items.indexOf(windowListSeparator_) + 1; i < items.size(); ++i) {
        menu->removeAction(items[i]);
        delete items[i];
    }
    int number = 1;
    for (int code = 1; code <= 6; ++code) {
        QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr) continue;
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(frame->windowTitle()));
        item->setObjectName(QStringLiteral("WindowListItem%1").arg(code));
        item->setCheckable(true);
        item->setChecked(mdiArea_->activeSubWindow() == frame);
        connect(item, &QAction::triggered, this, [this, code] { ShowChildWindow(code); });
    }
}

void TMainForm::ArrangeIcons() {
    // The minimised windows in a row along the bottom of the document area, in window order,
    // starting a row above when the row is full; in front, so no window hides them.
    const QRect area = mdiArea_->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    int rowHeight = 0;
    for (int code = 1; code <= 6; ++code) {
        QMdiSubWindow* frame = children_[code].frame;
        if (frame == nullptr || !frame->isMinimized()) continue;
        const QSize size = frame->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        if (x == 0) y -= size.height();
        frame->move(x, y);
        frame->raise();
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void TMainForm::ShowChildWindow(int code) {
    QMdiSubWindow* frame = ChildFrame(code);
    if (frame == nullptr) return;
    if (frame->isMinimized() || !frame->isVisible()) frame->showNormal();
    frame->raise();
    mdiArea_->setActiveSubWindow(frame);
    frame->widget()->setFocus();
    // The curves follow the latest results whenever they are brought up.
    if (code == kCurvesWindow) RefreshChild(code);
}

void TMainForm::RefreshWindows() { document_->RefreshWindows(); }

void TMainForm::RefreshChild(int code) {
    if (auto* window = dynamic_cast<ProgramWindow*>(ChildWindow(code))) window->Refresh();
}

void TMainForm::SetSpeedBarVisible(bool visible) {
    speedBar_->setVisible(visible);
    QAction* item = actions_.at("WindowsSpeedBarItem");
    if (item->isChecked() != visible) item->setChecked(visible);
}

}  // namespace kirvos
