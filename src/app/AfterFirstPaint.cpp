// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

AfterFirstPaint::AfterFirstPaint(QWidget* window, std::function<void()> action)
    : QObject(window)
    , Action(std::move(action))
{
    window->installEventFilter(this);
}

void AfterFirstPaint::Call(QWidget* window, std::function<void()> action)
{
    // Owned by the window, so it goes with a window that is never painted.
    new AfterFirstPaint(window, std::move(action));
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The paint of the whole window, and its flush to the screen, finish before a
        // zero-time timer fires.
        QTimer::singleShot(0, this, [this] {
            Action();
            deleteLater();
        });
    }
    return false;
}
