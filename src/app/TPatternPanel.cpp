// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPatternPanel.h"

#include <QPainter>

TPatternPanel::TPatternPanel(QWidget* parent)
    : QWidget(parent)
{
    // Everything is painted here, so Qt need not clear the panel first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPatternPanel::SetSkin(const QPixmap& skin)
{
    Skin = skin;
    update();
}

void TPatternPanel::ClearSkin()
{
    Skin = QPixmap();
    update();
}

// Draws BevelWidth one-pixel rings, shadow along the top and left and highlight along the bottom
// and right, shrinking the area by one pixel on each side per ring; a 100×50 panel keeps 98×48
// inside.
void TPatternPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    for (int ring = 0; ring < BevelWidth; ++ring) {
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), shadow);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), shadow);
        painter.fillRect(QRect(area.left() + 1, area.bottom(), area.width() - 1, 1), highlight);
        painter.fillRect(QRect(area.right(), area.top() + 1, 1, area.height() - 1), highlight);
        area.adjust(1, 1, -1, -1);
    }
    // A panel no wider or taller than twice the bevel has no inside left to fill.
    if (area.isEmpty())
        return;
    // The offset area.topLeft() puts the skin's corner at the panel's own top-left, under the
    // bevel.
    if (Skin.isNull())
        painter.fillRect(area, SolidColor);
    else
        painter.drawTiledPixmap(area, Skin, area.topLeft());
}
