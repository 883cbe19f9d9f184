// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFigureImage.h"

#include <QPainter>

TFigureImage::TFigureImage(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events pass through to the widgets beneath, so the image never takes the pointer from
    // the play area.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFigureImage::SetPicture(const QImage& picture)
{
    // Converted to a pixmap once, so each paint draws without converting again.
    Shown = QPixmap::fromImage(picture);
    update();
}

void TFigureImage::SetHintPicture(const QImage& hints)
{
    Hints = QPixmap::fromImage(hints);
    update();
}

void TFigureImage::ClearPicture()
{
    Shown = QPixmap();
    update();
}

QRect TFigureImage::PictureRect() const
{
    if (Shown.isNull())
        return {};
    // deviceIndependentSize gives the size in logical pixels, so a high-DPI picture is placed at
    // its logical size. A picture larger than the widget gets a negative offset and is cropped on
    // both sides.
    QRect placed(QPoint(0, 0), Shown.deviceIndependentSize().toSize());
    // Integer centring: the spare pixels are split with the extra one on the right and below.
    placed.moveTopLeft(QPoint((width() - placed.width()) / 2, (height() - placed.height()) / 2));
    return placed;
}

void TFigureImage::paintEvent(QPaintEvent*)
{
    // With no picture nothing is drawn, so any hints are hidden as well.
    if (Shown.isNull())
        return;
    QPainter painter(this);
    const QRect placed = PictureRect();
    painter.drawPixmap(placed, Shown);
    // The hints are drawn at their own size from the picture's corner, not stretched to the
    // picture's rectangle.
    if (!Hints.isNull())
        painter.drawPixmap(placed.topLeft(), Hints);
}
