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
    if (Window->minimumSize() != inside)
        Window->setMinimumSize(inside);
}
