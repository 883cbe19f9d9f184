// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs an action once the window has been painted for the first time, after the paint has
// reached the screen: work that the first sight of the window does not need waits for it.
class AfterFirstPaint : public QObject {
    Q_OBJECT
public:
    // The action runs on the window's thread, at most once; not at all if the window is
    // destroyed before it is painted.
    static void Call(QWidget* window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(QWidget* window, std::function<void()> action);

    std::function<void()> Action;
};
