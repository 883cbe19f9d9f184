// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileModel.h"

#include <QImage>
#include <QWidget>

// One puzzle piece on the screen: a child window of the play area shaped exactly like the
// piece, so its transparent corners let clicks through to whatever lies below. The
// TileModel it shows is the source of truth for position, size, colour and angle; the
// window follows it.
class TTile : public QWidget {
    Q_OBJECT
public:
    TTile(quadrel::TileModel& model, QWidget* parent);

    quadrel::TileModel& Model() { return model_; }
    const quadrel::TileModel& Model() const { return model_; }
    int Tag() const { return model_.Tag; }

    // One 45-degree step of the images; the window keeps its size and shape.
    bool TurnStep();
    // TurnStep, then UpdateShape; the answer is TurnStep's.
    bool Rotate();
    // Size and outline from the shown image; the top-left corner stays.
    void UpdateShape();
    // Moves model and window together; the outline is not rebuilt.
    void MoveTo(int left, int top);
    void SetColor(quadrel::Rgb color);
    // Brings the window in line after the model was changed directly (layout, selection).
    void SyncWithModel();

signals:
    // Mouse input in the tile's own coordinates (0,0 = top-left of its image).
    void MouseDown(
        TTile* tile, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(
        TTile* tile, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(
        TTile* tile, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FollowShape();

    quadrel::TileModel& model_;
    QImage shownImage_;
    unsigned shownShapeVersion_ = 0;
    quadrel::Rgb paintedColor_;
};
