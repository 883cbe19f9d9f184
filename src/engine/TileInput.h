// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"
#include "MoveHistory.h"
#include "PlayFeedback.h"

namespace quadrel {

// A press reaches a tile (its index) or the empty play area around the tiles.
inline constexpr int PlayAreaTarget = -1;

enum class PointerButton { Left, Right, Middle, Other };
// Modifier is a key that only changes what others do (Shift, Ctrl, Alt): pressed on its own
// it is no other key.
enum class PlayKey { Left, Right, Up, Down, Space, Enter, Modifier, Other };

// A pointer position in the receiver's own coordinates: the play area's, or the pressed
// tile's, which move with the tile.
struct PlayPoint {
    int x = 0;
    int y = 0;
};

// Picking up, dragging, turning and selecting tiles. The mouse drives it directly; the wheel
// steps the selection, and the keys stand in for the mouse on the selected tile (or, with
// Ctrl, on the play area and so on every tile). Every completed move is kept, so that Undo
// Move and Redo Move can walk through the moves made on the figure on screen.
class TileInput {
public:
    TileInput(GameModel& model, PlayFeedback& feedback);

    // turnBack: a right press turns the tile a step clockwise instead (Shift held).
    void Press(int target, PointerButton button, PlayPoint position, bool turnBack = false);
    void Move(int target, bool leftHeld, PlayPoint position);
    // True when the release completed the figure: the tiles now lie snapped onto it.
    bool Release(PointerButton button);
    // In eighths of a degree, as wheels report them; only whole notches step the selection.
    void TurnWheel(int angleDelta);
    // With shift, Space turns clockwise and an arrow moves a longer step.
    void KeyDown(PlayKey key, bool control, bool shift = false);
    // True when the key's release completed the figure.
    bool KeyUp(PlayKey key);

    // Undo Move and Redo Move: the tiles go back to (or forward to) where a completed move
    // left them, and the figure is checked as after a release. True when that completed the
    // figure. Nothing happens in the middle of a move.
    bool UndoMove();
    bool RedoMove();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Reset Tiles: the starting square in the middle of the play area with the first tile
    // selected, as at the start of a figure; a move that Undo Move takes back.
    void ResetTiles();
    // Another figure, or the same one shown afresh: its moves start anew.
    void FigureChanged() { history_.Clear(); }

    // The play area took a new size: the arrangement comes back inside it.
    void PlayAreaResized(int width, int height);

    bool Pressed() const { return pressed_; }
    // A tile was picked up or turned since the figure was last solved; only then does a
    // release ask whether the figure is complete.
    bool TileTouched() const { return tileTouched_; }

private:
    void PressFor(
        int target, PointerButton button, PlayPoint position, bool turnBack, int keyRunTarget);
    // The solution check that a release runs once a tile has been touched.
    bool CheckTouchedFigure();
    bool Restore(const std::optional<TileArrangement>& arrangement);
    // Every tile inside the play area, the arrangement kept together as far as it fits.
    void KeepInsidePlayArea();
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
    MoveHistory history_;
};

} // namespace quadrel
