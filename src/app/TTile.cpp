// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTile.h"

#include "BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <vector>

namespace {

QRegion ToQRegion(const quadrel::Region& region)
{
    std::vector<QRect> rectangles;
    rectangles.reserve(region.size());
    for (const quadrel::Rect& rectangle : region)
        rectangles.emplace_back(QPoint(rectangle.left, rectangle.top),
            QPoint(rectangle.right - 1, rectangle.bottom - 1));
    // The runs come row by row, left to right, never overlapping: the banded order
    // setRects wants, so the region is built without a union per rectangle.
    QRegion result;
    result.setRects(rectangles.data(), static_cast<int>(rectangles.size()));
    return result;
}

} // namespace

TTile::TTile(quadrel::TileModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , paintedColor_(model.Color)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(model_.Left, model_.Top, model_.Width, model_.Height);
    FollowShape();
}

bool TTile::TurnStep()
{
    return model_.TurnStep();
}

bool TTile::Rotate()
{
    const bool turned = model_.TurnStep();
    UpdateShape();
    return turned;
}

void TTile::UpdateShape()
{
    model_.UpdateShape();
    FollowShape();
}

void TTile::MoveTo(int left, int top)
{
    model_.Left = left;
    model_.Top = top;
    move(left, top);
}

void TTile::SetColor(quadrel::Rgb color)
{
    model_.Color = color;
    SyncWithModel();
}

void TTile::SyncWithModel()
{
    if (pos() != QPoint(model_.Left, model_.Top))
        move(model_.Left, model_.Top);
    FollowShape();
    if (paintedColor_ != model_.Color) {
        paintedColor_ = model_.Color;
        update();
    }
}

void TTile::FollowShape()
{
    if (shownShapeVersion_ == model_.ShapeVersion())
        return;
    shownShapeVersion_ = model_.ShapeVersion();
    shownImage_ = ImageFromBitmap(model_.CurrentBitmap());
    resize(model_.Width, model_.Height);
    if (model_.Region)
        setMask(ToQRegion(*model_.Region));
    else
        clearMask();
    update();
}

void TTile::paintEvent(QPaintEvent*)
{
    // Fill with the tile's colour, then AND the image over it: the black outline stays black,
    // the yellow inside shows Color AND yellow, and the silver corners lie outside the mask.
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(model_.Color));
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(0, 0, shownImage_);
}

void TTile::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TTile::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(this, event->buttons(), event->modifiers(), event->position().toPoint());
}

void TTile::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}
