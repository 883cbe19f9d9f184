// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveHistory.h"

namespace quadrel {

void MoveHistory::BeginMove(const TileArrangement& before, int keyRunTarget)
{
    // A key press in the same run, while a move is open, keeps the start from the run's first
    // press. The whole run therefore becomes one undo step.
    if (keyRunTarget != NoKeyRun && keyRunTarget == keyRunTarget_ && moveStart_)
        return; // the run goes on from where it started
    // Any other move first ends the previous run before it takes its own start.
    EndKeyRun();
    moveStart_ = before;
    keyRunTarget_ = keyRunTarget;
}

void MoveHistory::EndMove(const TileArrangement& after)
{
    if (!moveStart_)
        return;
    const bool changed = after != *moveStart_;
    if (keyRunRecorded_) {
        // A run that came back to where it started leaves nothing to undo.
        if (!changed) {
            undoSteps_.pop_back();
            keyRunRecorded_ = false;
        }
    } else if (changed) {
        PushUndoStep(*moveStart_);
        redoSteps_.clear();
        // The flag marks that the run now has its step, so later presses in the same run push
        // nothing more.
        keyRunRecorded_ = keyRunTarget_ != NoKeyRun;
    }
    // During a key run the start stays open for the next press. A plain move closes it here.
    if (keyRunTarget_ == NoKeyRun)
        moveStart_.reset();
}

void MoveHistory::Record(const TileArrangement& before, const TileArrangement& after)
{
    // Records a whole move in one call, using BeginMove's default run target.
    BeginMove(before);
    EndMove(after);
}

void MoveHistory::EndKeyRun()
{
    moveStart_.reset();
    keyRunTarget_ = NoKeyRun;
    keyRunRecorded_ = false;
}

std::optional<TileArrangement> MoveHistory::Undo(const TileArrangement& current)
{
    // Undo and Redo both end any key run, so the next key press starts a new step.
    EndKeyRun();
    if (undoSteps_.empty())
        return std::nullopt;
    const TileArrangement previous = undoSteps_.back();
    undoSteps_.pop_back();
    // The current arrangement goes onto the redo stack, so Redo can return to it.
    redoSteps_.push_back(current);
    return previous;
}

std::optional<TileArrangement> MoveHistory::Redo(const TileArrangement& current)
{
    EndKeyRun();
    if (redoSteps_.empty())
        return std::nullopt;
    const TileArrangement next = redoSteps_.back();
    redoSteps_.pop_back();
    // Redo pushes without clearing the redo stack, so the remaining redo steps stay available.
    PushUndoStep(current);
    return next;
}

void MoveHistory::Clear()
{
    undoSteps_.clear();
    redoSteps_.clear();
    EndKeyRun();
}

void MoveHistory::PushUndoStep(const TileArrangement& arrangement)
{
    undoSteps_.push_back(arrangement);
    // Once the history holds more than MaxSteps steps, the oldest one is dropped.
    if (undoSteps_.size() > MaxSteps)
        undoSteps_.pop_front();
}

} // namespace quadrel
