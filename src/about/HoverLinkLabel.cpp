// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverLinkLabel.h"

#include <QMouseEvent>

// The label's own font is copied and underlined, so only the underline differs from its parent's
// font.
HoverLinkLabel::HoverLinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    SetTextColor(RestingColor);
}

void HoverLinkLabel::SetTextColor(const QColor& color)
{
    // Only the WindowText colour of a palette copy changes; the other roles stay as inherited.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void HoverLinkLabel::enterEvent(QEnterEvent* event)
{
    SetTextColor(HoverColor);
    QLabel::enterEvent(event);
}

void HoverLinkLabel::leaveEvent(QEvent* event)
{
    SetTextColor(RestingColor);
    QLabel::leaveEvent(event);
}

void HoverLinkLabel::mousePressEvent(QMouseEvent* event)
{
    // A press with any other button clears the flag, so a left press followed by a right press no
    // longer counts.
    PressedInside = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// Like a button: the press and the release both on the link.
void HoverLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click, as it does on a button.
    const bool click = PressedInside && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // The flag is cleared before the signal, so the next click starts fresh whatever the slot
    // does.
    PressedInside = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
