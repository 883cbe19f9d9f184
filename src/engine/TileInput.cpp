// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileInput.h"

#include <algorithm>
#include <cstdlib>

namespace quadrel {

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

constexpr int ArrowStep = 1;
// With Shift, so that crossing the play area does not take seconds of a held key.
constexpr int ShiftArrowStep = 8;
// What a run of Ctrl with arrow keys moves: every tile, a target apart from each tile's own.
constexpr int AllTilesKeyRun = TileCount;

bool IsArrow(PlayKey key)
{
    return key == PlayKey::Left || key == PlayKey::Right || key == PlayKey::Up
        || key == PlayKey::Down;
}

PlayPoint ArrowStepFrom(PlayPoint from, PlayKey key, int step)
{
    if (key == PlayKey::Left)
        from.x -= step;
    else if (key == PlayKey::Right)
        from.x += step;
    else if (key == PlayKey::Up)
        from.y -= step;
    else if (key == PlayKey::Down)
        from.y += step;
    return from;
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

// How far one range may move by wanted and stay inside [0, room): the most limited tile sets
// the limit. An arrangement larger than the room may move between its two edges' limits.
int LimitedStep(int wanted, int lowest, int highest, int room)
{
    const int atLeast = -lowest; // the leftmost edge stops at 0
    const int atMost = room - highest; // the rightmost edge stops at the room
    if (atLeast <= atMost)
        return std::clamp(wanted, atLeast, atMost);
    return std::clamp(wanted, atMost, atLeast);
}

PlayPoint ArrangementStep(const GameModel& model, int dx, int dy)
{
    int left = model.Tiles[0].Left;
    int top = model.Tiles[0].Top;
    int right = left + model.Tiles[0].Width;
    int bottom = top + model.Tiles[0].Height;
    for (const TileModel& tile : model.Tiles) {
        left = std::min(left, tile.Left);
        top = std::min(top, tile.Top);
        right = std::max(right, tile.Left + tile.Width);
        bottom = std::max(bottom, tile.Top + tile.Height);
    }
    return { LimitedStep(dx, left, right, model.PlayAreaWidth),
        LimitedStep(dy, top, bottom, model.PlayAreaHeight) };
}

} // namespace

TileInput::TileInput(GameModel& model, PlayFeedback& feedback)
    : model_(model)
    , feedback_(feedback)
{
}

void TileInput::Press(int target, PointerButton button, PlayPoint position, bool turnBack)
{
    PressFor(target, button, position, turnBack, MoveHistory::NoKeyRun);
}

void TileInput::PressFor(
    int target, PointerButton button, PlayPoint position, bool turnBack, int keyRunTarget)
{
    // A move runs from the first press to the release; another button pressed meanwhile is
    // part of it.
    if (!pressed_)
        history_.BeginMove(ArrangementOf(model_.Tiles), keyRunTarget);
    pressed_ = true;
    last_ = position;
    if (button == PointerButton::Left) {
        feedback_.PlaySound(SoundEffect::Get);
        feedback_.ConfinePointer();
    }
    if (target < 0 || target >= TileCount)
        return;
    model_.SelectTile(target, false);
    feedback_.TilesRearranged();
    if (button == PointerButton::Middle)
        feedback_.PlaySound(SoundEffect::Get);
    else if (button == PointerButton::Left || button == PointerButton::Right)
        tileTouched_ = true;
    if (button == PointerButton::Right) {
        TileModel& turned = model_.Tiles[static_cast<std::size_t>(target)];
        if (turnBack)
            turned.RotateBack();
        else
            turned.Rotate();
        feedback_.TilesRearranged();
        // A move by nothing pulls a tile that now sticks out back inside the play area.
        MoveTile(target, last_);
        feedback_.PlaySound(SoundEffect::Rotate);
    }
}

void TileInput::Move(int target, bool leftHeld, PlayPoint position)
{
    if (!pressed_ || !leftHeld)
        return;
    if (target == PlayAreaTarget)
        MoveEveryTile(position);
    else if (target >= 0 && target < TileCount)
        MoveTile(target, position);
}

void TileInput::MoveEveryTile(PlayPoint position)
{
    // The arrangement moves as a whole and stops as a whole at an edge, so a half-built figure
    // keeps its shape.
    const PlayPoint step = ArrangementStep(model_, position.x - last_.x, position.y - last_.y);
    for (int tile = 0; tile < TileCount; ++tile)
        MoveTileBy(tile, step.x, step.y);
    last_ = position;
}

void TileInput::MoveTile(int tile, PlayPoint position)
{
    const TileModel& moved = model_.Tiles[static_cast<std::size_t>(tile)];
    MoveTileBy(tile,
        LimitedEdge(moved.Left + position.x - last_.x, moved.Width, model_.PlayAreaWidth)
            - moved.Left,
        LimitedEdge(moved.Top + position.y - last_.y, moved.Height, model_.PlayAreaHeight)
            - moved.Top);
}

void TileInput::MoveTileBy(int tile, int dx, int dy)
{
    // A tile held at an edge, or a resize that leaves it in place, draws nothing.
    if (dx == 0 && dy == 0)
        return;
    TileModel& moved = model_.Tiles[static_cast<std::size_t>(tile)];
    const Rect before { moved.Left, moved.Top, moved.Left + moved.Width, moved.Top + moved.Height };
    moved.Left += dx;
    moved.Top += dy;
    feedback_.TileMoved(tile, before);
}

void TileInput::PlayAreaResized(int width, int height)
{
    model_.PlayAreaWidth = width;
    model_.PlayAreaHeight = height;
    KeepInsidePlayArea();
}

void TileInput::KeepInsidePlayArea()
{
    // The arrangement comes back inside as a whole, as far as it fits; a tile that still
    // sticks out is pulled in on its own.
    const PlayPoint step = ArrangementStep(model_, 0, 0);
    for (int tile = 0; tile < TileCount; ++tile)
        MoveTileBy(tile, step.x, step.y);
    for (int tile = 0; tile < TileCount; ++tile)
        MoveTile(tile, last_);
}

bool TileInput::Release(PointerButton button)
{
    if (!pressed_)
        return false;
    pressed_ = false;
    if (button == PointerButton::Left) {
        feedback_.PlaySound(SoundEffect::Put);
        feedback_.ReleasePointer();
    }
    const bool solved = tileTouched_ && CheckTouchedFigure();
    // A solved figure snaps into place: the snap belongs to the move that completed it.
    history_.EndMove(ArrangementOf(model_.Tiles));
    feedback_.PlayAidsChanged();
    return solved;
}

bool TileInput::CheckTouchedFigure()
{
    const bool solved = model_.CheckSolution();
    feedback_.TilesRearranged();
    if (!solved)
        return false;
    tileTouched_ = false;
    feedback_.PlaySound(SoundEffect::Won);
    return true;
}

bool TileInput::UndoMove()
{
    if (pressed_)
        return false;
    return Restore(history_.Undo(ArrangementOf(model_.Tiles)));
}

bool TileInput::RedoMove()
{
    if (pressed_)
        return false;
    return Restore(history_.Redo(ArrangementOf(model_.Tiles)));
}

bool TileInput::Restore(const std::optional<TileArrangement>& arrangement)
{
    if (!arrangement)
        return false;
    Arrange(model_.Tiles, *arrangement);
    // The play area may have shrunk since the tiles stood there.
    KeepInsidePlayArea();
    // Tiles moved back count as tiles touched: an undo that completes the figure solves it.
    tileTouched_ = true;
    const bool solved = CheckTouchedFigure();
    feedback_.PlayAidsChanged();
    return solved;
}

void TileInput::ResetTiles()
{
    if (pressed_)
        return;
    const TileArrangement before = ArrangementOf(model_.Tiles);
    model_.LayoutTiles(model_.PlayAreaWidth / 2, model_.PlayAreaHeight / 2, true);
    model_.SelectTile(0, false);
    feedback_.TilesRearranged();
    history_.Record(before, ArrangementOf(model_.Tiles));
    feedback_.PlayAidsChanged();
}

void TileInput::TurnWheel(int angleDelta)
{
    // Only the vertical wheel steps the selection; towards the player is backwards.
    wheelRemainder_ += angleDelta;
    while (std::abs(wheelRemainder_) >= WheelNotch) {
        const bool backward = wheelRemainder_ < 0;
        wheelRemainder_ += backward ? WheelNotch : -WheelNotch;
        model_.SelectTile(-1, backward);
        feedback_.TilesRearranged();
        feedback_.PlaySound(SoundEffect::Get);
    }
}

void TileInput::KeyDown(PlayKey key, bool control, bool shift)
{
    // Ctrl moves the play area, and so every tile; otherwise the keys act on the selected
    // tile, of which there is none before the first figure is shown.
    const int target = control ? PlayAreaTarget : model_.SelectedTile;
    const bool hasTarget = control || (target >= 0 && target < TileCount);
    if (IsArrow(key)) {
        if (!hasTarget)
            return;
        if (!pressed_) {
            PressFor(target, PointerButton::Left, last_, false, control ? AllTilesKeyRun : target);
        }
        Move(target, true, ArrowStepFrom(last_, key, shift ? ShiftArrowStep : ArrowStep));
        return;
    }
    // Any other key ends a run of arrow-key moves: the next arrow starts a step of its own.
    if (key != PlayKey::Modifier)
        history_.EndKeyRun();
    // A held Space turns once and a held Enter steps once: the press lasts until the key-up.
    if (pressed_)
        return;
    if (key == PlayKey::Space) {
        if (hasTarget)
            Press(target, PointerButton::Right, last_, shift);
    } else if (key == PlayKey::Enter) {
        pressed_ = true;
        model_.SelectTile(-1, false);
        feedback_.TilesRearranged();
        feedback_.PlaySound(SoundEffect::Get);
    }
}

bool TileInput::KeyUp(PlayKey key)
{
    if (IsArrow(key))
        return Release(PointerButton::Left);
    if (key == PlayKey::Space || key == PlayKey::Enter)
        return Release(PointerButton::Right);
    return false;
}

} // namespace quadrel
