// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"

#include <QRect>
#include <QString>

class QWidget;

// What the praise box says after a solve.
struct PraiseContent {
    QString Praise; // one of the praise texts
    qint64 Milliseconds = 0; // how long the figure took
    quadrel::SolveOutcome Outcome;
    // The names file counts this figure's coverings, so a new one is worth announcing.
    bool WaysKnown = false;
};

// The title, "Time: H:mm:ss", is what it always was; the text repeats the time (a window
// manager may cut a short box's title down to a few letters), then tells the best time or a
// new best, and a new way where the ways are counted.
QString PraiseTitle(const PraiseContent& content);
QString PraiseText(const PraiseContent& content);

// Where a box of this size stands beside the finished figure, never on it: right of it,
// else left, else below, else above, inside the screen; the figure's own centre when there
// is no room at all.
QPoint PraiseBoxPosition(QSize box, const QRect& figure, const QRect& screen);

// Shows the box, modal, out of the way of the figure (in global coordinates), and returns
// when the player has closed it.
void ShowPraiseBox(QWidget* parent, const PraiseContent& content, const QRect& figure);
