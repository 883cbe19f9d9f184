// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFigureImage.h"

#include <QPainter>

TFigureImage::TFigureImage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

QPixmap WithoutColour(const QImage& picture, const QColor& transparentColor)
{
    if (picture.isNull())
        return {};
    QImage withAlpha = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = transparentColor.rgb() | 0xff000000u;
    for (int y = 0; y < withAlpha.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
        for (int x = 0; x < withAlpha.width(); ++x) {
            if ((line[x] | 0xff000000u) == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(withAlpha);
}

} // namespace

void TFigureImage::SetPicture(const QImage& picture, const QColor& transparentColor)
{
    Shown = WithoutColour(picture, transparentColor);
    update();
}

void TFigureImage::SetHintPicture(const QImage& hints, const QColor& transparentColor)
{
    Hints = WithoutColour(hints, transparentColor);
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
    QRect placed(QPoint(0, 0), Shown.deviceIndependentSize().toSize());
    // Integer centring: the spare pixels are split with the extra one on the right and below.
    placed.moveTopLeft(QPoint((width() - placed.width()) / 2, (height() - placed.height()) / 2));
    return placed;
}

void TFigureImage::paintEvent(QPaintEvent*)
{
    if (Shown.isNull())
        return;
    QPainter painter(this);
    const QRect placed = PictureRect();
    painter.drawPixmap(placed, Shown);
    if (!Hints.isNull())
        painter.drawPixmap(placed.topLeft(), Hints);
}
