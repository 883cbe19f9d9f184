// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window's outer size, its frame included, at or above a minimum. The
// window system takes a minimum for the inside of the window only, so that minimum follows
// the frame the window manager gives the window.
class OuterMinimumSize : public QObject {
public:
    OuterMinimumSize(QWidget* window, QSize outerMinimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    QWidget* Window;
    QSize OuterMinimum;
};
