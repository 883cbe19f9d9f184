// SPDX-License-Identifier: GPL-3.0-or-later
// The play: the play area, the tiles, the wheel and the keys report to the play session, which
// decides every move; the window carries out what it asks (sounds, the pointer confinement,
// drawing) and praises a completed figure.
#include "AfterFirstPaint.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "TTile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 3> PraiseTexts = {
    QT_TRANSLATE_NOOP("TMainForm", "Excellent job!"),
    QT_TRANSLATE_NOOP("TMainForm", "Nice result!"),
    QT_TRANSLATE_NOOP("TMainForm", "Clever idea!"),
};

quadrel::PointerButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return quadrel::PointerButton::Left;
    case Qt::RightButton:
        return quadrel::PointerButton::Right;
    case Qt::MiddleButton:
        return quadrel::PointerButton::Middle;
    default:
        return quadrel::PointerButton::Other;
    }
}

quadrel::PlayKey PlayKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return quadrel::PlayKey::Left;
    case Qt::Key_Right:
        return quadrel::PlayKey::Right;
    case Qt::Key_Up:
        return quadrel::PlayKey::Up;
    case Qt::Key_Down:
        return quadrel::PlayKey::Down;
    case Qt::Key_Space:
        return quadrel::PlayKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return quadrel::PlayKey::Enter;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return quadrel::PlayKey::Modifier;
    default:
        return quadrel::PlayKey::Other;
    }
}

quadrel::PlayPoint PlayPointOf(QPoint position)
{
    return { position.x(), position.y() };
}

} // namespace

void TMainForm::ConnectPlay()
{
    // The pointer can only be confined to a window of the display, so the play area gets one
    // (and the figure area with it); the rest of the window and the tiles stay lightweight,
    // and the tiles' shapes still decide which one a click reaches. The first sight of the
    // window does not need it, so it is made once the window has been painted; not while a
    // modal box is up, though, as some platforms would give the new window that box's focus:
    // then the first confinement makes it.
    for (QWidget* panel :
        playPanel_->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        panel->setAttribute(Qt::WA_DontCreateNativeAncestors);
    AfterFirstPaint::Call(this, [this] {
        if (!QApplication::activeModalWidget())
            PointerConfinement::PrepareArea(playPanel_);
    });
    confinement_.SetInterruptedHandler([this] { PressInterrupted(); });
    for (TTile* tile : game_->Tiles()) {
        connect(tile, &TTile::MouseDown, this,
            [this](TTile* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                QPoint position) { FormMouseDown(sender, button, modifiers, position); });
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

namespace {

// A tile's index, or the play area for anything else that reports.
int TargetOf(QObject* sender)
{
    const auto* tile = qobject_cast<TTile*>(sender);
    return tile ? tile->Tag() : quadrel::PlayAreaTarget;
}

} // namespace

void TMainForm::FormMouseDown(
    QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position)
{
    session_.Input().Press(TargetOf(sender), ButtonOf(button), PlayPointOf(position),
        modifiers.testFlag(Qt::ShiftModifier));
}

void TMainForm::FormMouseMove(QObject* sender, Qt::MouseButtons held, QPoint position)
{
    session_.Input().Move(TargetOf(sender), held.testFlag(Qt::LeftButton), PlayPointOf(position));
}

void TMainForm::FormMouseUp(QObject*, Qt::MouseButton button, QPoint)
{
    if (session_.Input().Release(ButtonOf(button)))
        PraiseSolvedFigure();
}

void TMainForm::PressInterrupted()
{
    // The confinement was lifted under a held button or arrow key (the window lost the focus,
    // a box opened): the release may never reach the game, so the press ends here as a left
    // release would. A figure it completes is praised once the interruption is over.
    if (session_.Input().Release(quadrel::PointerButton::Left))
        QTimer::singleShot(0, this, &TMainForm::PraiseSolvedFigure);
}

void TMainForm::FormMouseWheel(QWheelEvent* event)
{
    session_.Input().TurnWheel(event->angleDelta().y());
}

void TMainForm::FormKeyDown(QKeyEvent* event)
{
    session_.Input().KeyDown(PlayKeyOf(event->key()),
        event->modifiers().testFlag(Qt::ControlModifier),
        event->modifiers().testFlag(Qt::ShiftModifier));
}

void TMainForm::FormKeyUp(QKeyEvent* event)
{
    if (session_.Input().KeyUp(PlayKeyOf(event->key())))
        PraiseSolvedFigure();
}

void TMainForm::PraiseSolvedFigure()
{
    const QString praise = tr(PraiseTexts.at(
        QRandomGenerator::global()->bounded(static_cast<quint32>(PraiseTexts.size()))));
    ShowPraiseBox(
        this, RecordSolvedFigure(praise, session_.FigureElapsedMilliseconds()), FigureOnScreen());
    ActionNextFigureExecute(nullptr);
}

void TMainForm::PlaySound(quadrel::SoundEffect effect)
{
    PlaySoundEffect(static_cast<int>(effect));
}

void TMainForm::ConfinePointer()
{
    if (!confinement_.IsConfined())
        confinement_.Confine(playPanel_);
}

void TMainForm::ReleasePointer()
{
    if (confinement_.IsConfined())
        confinement_.Release();
}

void TMainForm::TileMoved(int tile, const quadrel::Rect& before)
{
    // The play area is laid out before the tiles exist.
    if (!game_)
        return;
    game_->MoveTile(tile,
        QRect(before.left, before.top, before.right - before.left, before.bottom - before.top));
}

void TMainForm::TilesRearranged()
{
    if (!game_)
        return;
    game_->SyncTiles();
    // A hinted place shows its tile's colour, which follows the selection.
    ShowHints();
}
