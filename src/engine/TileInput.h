// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"
#include "PlayFeedback.h"

namespace quadrel {

// A press reaches a tile (its index) or the empty play area around the tiles.
inline constexpr int PlayAreaTarget = -1;

enum class PointerButton { Left, Right, Middle, Other };
enum class PlayKey { Left, Right, Up, Down, Space, Enter, Other };

// A pointer position in the receiver's own coordinates: the play area's, or the pressed
// tile's, which move with the tile.
struct PlayPoint {
    int x = 0;
    int y = 0;
};

// Picking up, dragging, turning and selecting tiles. The mouse drives it directly; the wheel
// steps the selection, and the keys stand in for the mouse on the selected tile (or, with
// Ctrl, on the play area and so on every tile).
class TileInput {
public:
    TileInput(GameModel& model, PlayFeedback& feedback);

    void Press(int target, PointerButton button, PlayPoint position);
    void Move(int target, bool leftHeld, PlayPoint position);
    // True when the release completed the figure: the tiles now lie snapped onto it.
    bool Release(PointerButton button);
    // In eighths of a degree, as wheels report them; only whole notches step the selection.
    void TurnWheel(int angleDelta);
    void KeyDown(PlayKey key, bool control);
    // True when the key's release completed the figure.
    bool KeyUp(PlayKey key);

    // The play area took a new size: the arrangement comes back inside it.
    void PlayAreaResized(int width, int height);

    bool Pressed() const { return pressed_; }
    // A tile was picked up or turned since the figure was last solved; only then does a
    // release ask whether the figure is complete.
    bool TileTouched() const { return tileTouched_; }

private:
    void MoveTile(int tile, PlayPoint position);
    void MoveEveryTile(PlayPoint position);
    void MoveTileBy(int tile, int dx, int dy);

    GameModel& model_;
    PlayFeedback& feedback_;
    bool pressed_ = false;
    bool tileTouched_ = false;
    // Where the press or the last move of the play area was; a tile's grab point stays put,
    // since the tile's own coordinates move with it.
    PlayPoint last_;
    // Wheel turns below one notch, kept until they add up to one (fine-grained wheels and
    // touchpads send many small ones).
    int wheelRemainder_ = 0;
};

} // namespace quadrel
