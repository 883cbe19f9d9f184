// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileArrangement.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace quadrel {

// The completed moves of the figure on screen, for Undo Move and Redo Move. A move runs from
// a press (or a key standing for one) to its release and is one step when it changed the
// tiles. Arrow-key moves of one target join into a single step until another key, another
// target or any other move comes between; a command such as Reset Tiles is a step of its own.
class MoveHistory {
public:
    // Keeps the oldest steps from piling up without end on a figure played for hours.
    static constexpr std::size_t MaxSteps = 1000;
    // Not an arrow-key move: the move is a step of its own.
    static constexpr int NoKeyRun = -1;

    // A press: the tiles as the move finds them. keyRunTarget names what the arrow keys move
    // (a tile, or all of them), so that a run of such moves becomes one step.
    void BeginMove(const TileArrangement& before, int keyRunTarget = NoKeyRun);
    // The release: the tiles as the move leaves them.
    void EndMove(const TileArrangement& after);
    // A move made in one go, such as Reset Tiles.
    void Record(const TileArrangement& before, const TileArrangement& after);
    // Another key or another kind of move: the next arrow-key move starts a new step.
    void EndKeyRun();

    bool CanUndo() const { return !undoSteps_.empty(); }
    bool CanRedo() const { return !redoSteps_.empty(); }
    // The arrangement to go back (or forward) to; current is kept for the way back. Nothing
    // when there is no such step.
    std::optional<TileArrangement> Undo(const TileArrangement& current);
    std::optional<TileArrangement> Redo(const TileArrangement& current);

    // Another figure: its moves start afresh.
    void Clear();

private:
    void PushUndoStep(const TileArrangement& arrangement);

    std::deque<TileArrangement> undoSteps_;
    std::deque<TileArrangement> redoSteps_;
    // Where the move under way (or the open run of arrow-key moves) started.
    std::optional<TileArrangement> moveStart_;
    int keyRunTarget_ = NoKeyRun;
    // The open run has already put its step on top of undoSteps_.
    bool keyRunRecorded_ = false;
};

} // namespace quadrel
