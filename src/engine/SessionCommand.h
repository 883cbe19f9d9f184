// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quadrel {

// The game, puzzle and play commands whose availability follows from the play session's
// state, and Exit, which like some of them ends the puzzle in memory.
enum class SessionCommand {
    NewGame,
    LoadGame,
    SaveGame,
    PreviousFigure,
    NextFigure,
    DefaultPuzzle,
    LoadPuzzle,
    NewPuzzle,
    SavePuzzle,
    AddFigure,
    UpdateFigure,
    DeleteFigure,
    Exit,
    Hint,
    UndoMove,
    RedoMove,
    ResetTiles,
};

inline constexpr int SessionCommandCount = 17;

// Where the loaded puzzle came from: the default puzzle (which cannot be edited), a new
// puzzle not yet saved, or a puzzle file.
enum class PuzzleKind { Default, New, File };

} // namespace quadrel
