// SPDX-License-Identifier: GPL-3.0-or-later
#include "PraiseBox.h"

#include "DurationText.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <array>

namespace {

// Keeps the box clear of the figure's outline and the screen's edge.
constexpr int Gap = 8;
// The box is placed before the window manager frames it; its title bar will stand above it.
constexpr int TitleBarAllowance = 32;

} // namespace

QString PraiseTitle(const PraiseContent& content)
{
    return QCoreApplication::translate("PraiseBox", "Time: %1")
        .arg(DurationText(content.Milliseconds));
}

QString PraiseText(const PraiseContent& content)
{
    QStringList lines {
        content.Praise, QString(),
        QCoreApplication::translate("PraiseBox", "Time: %1").arg(DurationText(content.Milliseconds))
    };
    if (content.Outcome.NewBest)
        lines.append(QCoreApplication::translate("PraiseBox", "New best time!"));
    else
        lines.append(QCoreApplication::translate("PraiseBox", "Best: %1")
                         .arg(DurationText(content.Outcome.BestMilliseconds)));
    if (content.WaysKnown && content.Outcome.NewCovering)
        lines.append(QCoreApplication::translate("PraiseBox", "A new way!"));
    return lines.join(QLatin1Char('\n'));
}

QPoint PraiseBoxPosition(QSize box, const QRect& figure, const QRect& screen)
{
    // The box with its title bar: the rectangle that must stay off the figure.
    const QSize framed(box.width(), box.height() + TitleBarAllowance);
    const int middleY = figure.center().y() - framed.height() / 2;
    const int middleX = figure.center().x() - framed.width() / 2;
    const std::array<QPoint, 4> candidates {
        QPoint(figure.right() + Gap, middleY),
        QPoint(figure.left() - Gap - framed.width(), middleY),
        QPoint(middleX, figure.bottom() + Gap),
        QPoint(middleX, figure.top() - Gap - framed.height()),
    };
    const QRect room = screen.adjusted(Gap, Gap, -Gap, -Gap);
    for (QPoint corner : candidates) {
        // Slide along the side of the figure to stay on the screen; never onto the figure.
        QRect placed(corner, framed);
        placed.moveLeft(std::clamp(
            placed.left(), room.left(), std::max(room.left(), room.right() - framed.width() + 1)));
        placed.moveTop(std::clamp(
            placed.top(), room.top(), std::max(room.top(), room.bottom() - framed.height() + 1)));
        if (room.contains(placed) && !placed.intersects(figure))
            return placed.topLeft() + QPoint(0, TitleBarAllowance);
    }
    return QPoint(middleX, middleY + TitleBarAllowance);
}

void ShowPraiseBox(QWidget* parent, const PraiseContent& content, const QRect& figure)
{
    QMessageBox box(QMessageBox::Information, PraiseTitle(content), PraiseText(content),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PraiseBox"));
    box.adjustSize();
    const QScreen* screen = parent ? parent->screen() : nullptr;
    if (screen && figure.isValid())
        box.move(
            PraiseBoxPosition(box.frameGeometry().size(), figure, screen->availableGeometry()));
    box.exec();
}
