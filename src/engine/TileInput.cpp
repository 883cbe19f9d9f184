#include "TileInput.h"

#include <cstdlib>

namespace quadrel {

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

constexpr int ArrowStep = 1;

bool IsArrow(PlayKey key)
{
    return key == PlayKey::Left || key == PlayKey::Right || key == PlayKey::Up
        || key == PlayKey::Down;
}

PlayPoint ArrowStepFrom(PlayPoint from, PlayKey key)
{
    if (key == PlayKey::Left)
        from.x -= ArrowStep;
    else if (key == PlayKey::Right)
        from.x += ArrowStep;
    else if (key == PlayKey::Up)
        from.y -= ArrowStep;
    else if (key == PlayKey::Down)
        from.y += ArrowStep;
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

} // namespace

TileInput::TileInput(GameModel& model, PlayFeedback& feedback)
    : model_(model)
    , feedback_(feedback)
{
}

void TileInput::Press(int target, PointerButton button, PlayPoint position)
{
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
        model_.Tiles[static_cast<std::size_t>(target)].Rotate();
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
    // Every tile moves by the pointer's movement, each one stopped by the edges on its own.
    for (int tile = 0; tile < TileCount; ++tile)
        MoveTile(tile, position);
    last_ = position;
}

void TileInput::MoveTile(int tile, PlayPoint position)
{
    TileModel& moved = model_.Tiles[static_cast<std::size_t>(tile)];
    const Rect before { moved.Left, moved.Top, moved.Left + moved.Width, moved.Top + moved.Height };
    moved.Left = LimitedEdge(moved.Left + position.x - last_.x, moved.Width, model_.PlayAreaWidth);
    moved.Top = LimitedEdge(moved.Top + position.y - last_.y, moved.Height, model_.PlayAreaHeight);
    feedback_.TileMoved(tile, before);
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
    if (!tileTouched_)
        return false;
    const bool solved = model_.CheckSolution();
    feedback_.TilesRearranged();
    if (!solved)
        return false;
    tileTouched_ = false;
    feedback_.PlaySound(SoundEffect::Won);
    return true;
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

void TileInput::KeyDown(PlayKey key, bool control)
{
    // Ctrl moves the play area, and so every tile; otherwise the keys act on the selected
    // tile, of which there is none before the first figure is shown.
    const int target = control ? PlayAreaTarget : model_.SelectedTile;
    const bool hasTarget = control || (target >= 0 && target < TileCount);
    if (IsArrow(key)) {
        if (!hasTarget)
            return;
        if (!pressed_)
            Press(target, PointerButton::Left, last_);
        Move(target, true, ArrowStepFrom(last_, key));
        return;
    }
    // A held Space turns once and a held Enter steps once: the press lasts until the key-up.
    if (pressed_)
        return;
    if (key == PlayKey::Space) {
        if (hasTarget)
            Press(target, PointerButton::Right, last_);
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
