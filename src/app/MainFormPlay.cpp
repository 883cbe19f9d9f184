// SPDX-License-Identifier: GPL-3.0-or-later
// The play: picking up, dragging, turning and selecting tiles with mouse, wheel and keyboard,
// and the reward when a release completes the figure. The play area and every tile report to
// the same three mouse handlers; the keys and the wheel stand in for them.
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "TTile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

const std::array<QString, 3> PraiseTexts = {
    QStringLiteral("Excellent job!"),
    QStringLiteral("Nice result!"),
    QStringLiteral("Clever idea!"),
};

// One notch of a common mouse wheel, in the eighths of a degree that Qt reports.
constexpr int WheelNotch = 120;

constexpr int ArrowStep = 1;

// A move only, never a press: the arrows keep moving while held.
int ArrowDeltaX(int key)
{
    return key == Qt::Key_Left ? -ArrowStep : key == Qt::Key_Right ? ArrowStep : 0;
}

int ArrowDeltaY(int key)
{
    return key == Qt::Key_Up ? -ArrowStep : key == Qt::Key_Down ? ArrowStep : 0;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keeps a tile's edge inside [0, room - extent]; a tile larger than the room sticks out on
// the far side, as the left or top edge wins.
int LimitedEdge(int edge, int extent, int room)
{
    if (edge < 0)
        return 0;
    if (edge > room - extent)
        return room - extent;
    return edge;
}

} // namespace

void TMainForm::ConnectPlay()
{
    // The pointer can only be confined to a window of the display, so the play area gets one
    // (and the figure area with it); the rest of the window and the tiles stay lightweight,
    // and the tiles' shapes still decide which one a click reaches.
    for (QWidget* panel :
        PlayPanel->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        panel->setAttribute(Qt::WA_DontCreateNativeAncestors);
    PlayPanel->setAttribute(Qt::WA_NativeWindow);
    if (!Game)
        return;
    for (TTile* tile : Game->Tiles()) {
        connect(tile, &TTile::MouseDown, this,
            [this](TTile* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
                FormMouseDown(sender, button, position);
            });
        connect(tile, &TTile::MouseMove, this,
            [this](TTile* sender, Qt::MouseButtons held, Qt::KeyboardModifiers, QPoint position) {
                FormMouseMove(sender, held, position);
            });
        connect(tile, &TTile::MouseUp, this,
            [this](TTile* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
                FormMouseUp(sender, button, position);
            });
    }
}

void TMainForm::FormMouseDown(QObject* sender, QMouseEvent* event)
{
    FormMouseDown(sender, event->button(), event->position().toPoint());
}

void TMainForm::FormMouseMove(QObject* sender, QMouseEvent* event)
{
    FormMouseMove(sender, event->buttons(), event->position().toPoint());
}

void TMainForm::FormMouseUp(QObject* sender, QMouseEvent* event)
{
    FormMouseUp(sender, event->button(), event->position().toPoint());
}

void TMainForm::FormMouseDown(QObject* sender, Qt::MouseButton button, QPoint position)
{
    Pressed = true;
    LastX = position.x();
    LastY = position.y();
    if (button == Qt::LeftButton) {
        PlaySoundEffect(SoundEffects::GetEffect);
        if (!CursorClipped)
            CursorClipped = Confinement.Confine(PlayPanel);
    }
    auto* tile = qobject_cast<TTile*>(sender);
    if (!tile || !Game)
        return;
    Game->SelectTile(tile, false);
    if (button == Qt::MiddleButton)
        PlaySoundEffect(SoundEffects::GetEffect);
    else if (button == Qt::LeftButton || button == Qt::RightButton)
        TileTouched = true;
    if (button == Qt::RightButton) {
        tile->Rotate();
        // A move by nothing pulls a tile that now sticks out back inside the play area.
        FormMouseMove(tile, Qt::LeftButton, QPoint(LastX, LastY));
        PlaySoundEffect(SoundEffects::RotateEffect);
    }
}

void TMainForm::FormMouseMove(QObject* sender, Qt::MouseButtons held, QPoint position)
{
    if (!Pressed || !held.testFlag(Qt::LeftButton))
        return;
    if (sender == PlayPanel) {
        // Every tile moves by the pointer's movement, each one stopped by the edges on its own.
        if (Game) {
            for (TTile* tile : Game->Tiles())
                FormMouseMove(tile, held, position);
        }
        LastX = position.x();
        LastY = position.y();
        return;
    }
    auto* tile = qobject_cast<TTile*>(sender);
    if (!tile)
        return;
    // The position is in the tile's own space, which moves with the tile: the grab point
    // stays under the pointer and LastX, LastY stay as they are.
    const QRect before = tile->geometry();
    tile->MoveTo(LimitedEdge(tile->x() + position.x() - LastX, tile->width(), PlayPanel->width()),
        LimitedEdge(tile->y() + position.y() - LastY, tile->height(), PlayPanel->height()));
    // Drawn now, not at the next idle moment, so the tile keeps up with the pointer.
    PlayPanel->repaint(QRegion(before) + QRegion(tile->geometry()));
}

void TMainForm::FormMouseUp(QObject*, Qt::MouseButton button, QPoint)
{
    if (!Pressed)
        return;
    Pressed = false;
    if (button == Qt::LeftButton) {
        PlaySoundEffect(SoundEffects::PutEffect);
        if (CursorClipped)
            CursorClipped = !Confinement.Release();
    }
    if (!TileTouched || !Game || !Game->CheckSolution())
        return;
    TileTouched = false;
    PlaySoundEffect(SoundEffects::WinEffect);
    const QString praise = PraiseTexts.at(
        QRandomGenerator::global()->bounded(static_cast<quint32>(PraiseTexts.size())));
    const qint64 milliseconds = FigureStartTime.msecsTo(QDateTime::currentDateTime());
    ShowPraiseBox(this, RecordSolvedFigure(praise, milliseconds), FigureOnScreen());
    ActionNextFigureExecute(nullptr);
}

void TMainForm::FormMouseWheel(QWheelEvent* event)
{
    // Only the vertical wheel steps the selection; towards the player is backwards.
    WheelRemainder += event->angleDelta().y();
    while (std::abs(WheelRemainder) >= WheelNotch) {
        const bool backward = WheelRemainder < 0;
        WheelRemainder += backward ? WheelNotch : -WheelNotch;
        if (Game)
            Game->SelectTile(nullptr, backward);
        PlaySoundEffect(SoundEffects::GetEffect);
    }
}

void TMainForm::FormKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    QObject* target = PlayPanel;
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        target = Game ? Game->SelectedTile() : nullptr;
    if (IsArrowKey(key)) {
        if (!target)
            return;
        if (!Pressed)
            FormMouseDown(target, Qt::LeftButton, QPoint(LastX, LastY));
        FormMouseMove(
            target, Qt::LeftButton, QPoint(LastX + ArrowDeltaX(key), LastY + ArrowDeltaY(key)));
        return;
    }
    // A held Space turns once and a held Enter steps once: the press lasts until the key-up.
    if (Pressed)
        return;
    if (key == Qt::Key_Space) {
        if (target)
            FormMouseDown(target, Qt::RightButton, QPoint(LastX, LastY));
    } else if (IsEnterKey(key)) {
        Pressed = true;
        if (Game)
            Game->SelectTile(nullptr, false);
        PlaySoundEffect(SoundEffects::GetEffect);
    }
}

void TMainForm::FormKeyUp(QKeyEvent* event)
{
    const int key = event->key();
    if (IsArrowKey(key))
        FormMouseUp(this, Qt::LeftButton, QPoint());
    else if (key == Qt::Key_Space || IsEnterKey(key))
        FormMouseUp(this, Qt::RightButton, QPoint());
}
