// SPDX-License-Identifier: GPL-3.0-or-later
#include "OuterMinimumSize.h"

#include <QEvent>
#include <QWidget>

OuterMinimumSize::OuterMinimumSize(QWidget* window, QSize outerMinimum)
    : QObject(window)
    , Window(window)
    , OuterMinimum(outerMinimum)
{
    Window->installEventFilter(this);
    Update();
}

bool OuterMinimumSize::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is known once the window manager has framed the window, which moves it or
    // activates it; a resize may come first.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
        if (watched == Window)
            Update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void OuterMinimumSize::Update()
{
    const QSize frame = Window->frameGeometry().size() - Window->geometry().size();
    const QSize inside = (OuterMinimum - frame).expandedTo(QSize(0, 0));
    const QSize old = Window->minimumSize();
    if (old == inside)
        return;
    Window->setMinimumSize(inside);
    // A window that the old minimum held at its size goes to the new minimum, so that its
    // outer size is the minimum and not the minimum plus the frame.
    if (!Window->isVisible() || (Window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QSize size = Window->size();
    if (size.width() == old.width() && inside.width() < old.width())
        size.setWidth(inside.width());
    if (size.height() == old.height() && inside.height() < old.height())
        size.setHeight(inside.height());
    if (size != Window->size())
        Window->resize(size);
}
