// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureHints.h"
#include "GameFile.h"
#include "GameModel.h"
#include "PlayFeedback.h"
#include "SessionCommand.h"
#include "TileInput.h"
#include "UnsavedChanges.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quadrel {

// One player's session with the game: the puzzle that is loaded and where it came from, the
// game (a saved game's file, or a new game) with its current figure, the tiles in play, and
// which commands are available. The window turns its events into calls here and carries out
// what the session asks of it through PlayFeedback; every rule of the game is decided here.
class PlaySession {
public:
    explicit PlaySession(PlayFeedback& feedback);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    GameModel& Model() { return model_; }
    const GameModel& Model() const { return model_; }
    TileInput& Input() { return input_; }
    const TileInput& Input() const { return input_; }

    PuzzleKind Puzzle() const { return puzzle_; }
    // The puzzle's file; empty for the default puzzle and for a new puzzle not yet saved.
    const std::string& PuzzleFile() const { return model_.FileName; }
    // Figures were added, updated or deleted since the puzzle was loaded, made or saved.
    bool HasUnsavedChanges() const { return modified_; }
    // The file the game was loaded from or saved to; empty for a new game.
    const std::string& GameFile() const { return gameFile_; }
    int FigureIndex() const { return model_.FigureIndex; }
    int FigureCount() const { return model_.FigureCount(); }
    // The figure that the next successful puzzle load makes current: 0 when the player chooses
    // a puzzle, the stored index when a game file names the puzzle.
    int PendingFigureIndex() const { return pendingFigureIndex_; }

    bool IsEnabled(SessionCommand command) const;

    // The commands that would lose unsaved Puzzle Wizard work ask first what to do with it.
    bool AsksBeforeLosingChanges(SessionCommand command) const;
    // Before such a command: asks, and carries out the answer. Save writes the puzzle to its
    // file, or to the file the player chooses for a puzzle that has none; Discard lets the
    // changes go; Cancel, or a save dialog cancelled, stops the command. True when the command
    // may go on; a save that fails throws FileError, and the command must not go on.
    bool KeepChangesBefore(SessionCommand command, UnsavedChangesQuestion& question);

    // The player leaves the game for another puzzle; this holds even when they then cancel.
    void LeaveGame();
    // New Game: the game starts afresh at the first figure.
    void NewGame();
    void PreviousFigure();
    void NextFigure();
    // Any figure of the puzzle, chosen from a list, shown as Next Figure shows the next one.
    void GoToFigure(int index);

    enum class LoadResult { Loaded, Missing };
    // The default puzzle, or a puzzle file, becomes the puzzle at the pending figure. A
    // missing file changes nothing; FileError when the file cannot be read.
    LoadResult LoadDefaultPuzzle(const std::string& path);
    LoadResult LoadPuzzle(const std::string& path);
    // New Puzzle: an empty puzzle of the player's own, in a new game.
    void NewPuzzle();
    // Throws FileError; the puzzle keeps its old name when nothing was written.
    void SavePuzzle(const std::string& path);
    // The Puzzle Wizard: the arrangement as a new last figure, over the current figure, or the
    // current figure deleted.
    void AddFigure();
    void UpdateFigure();
    void DeleteFigure();

    // A game read from its file: its puzzle (empty for the default puzzle) is the one to load
    // next, at the game's figure; the game becomes the game when that puzzle has loaded.
    std::string OpenGame(const std::string& gameFile, const GameRecord& game);
    // A game names its puzzle by its file, so a new puzzle must be saved first.
    bool CanSaveGame() const { return puzzle_ != PuzzleKind::New || !model_.FileName.empty(); }
    std::vector<std::uint8_t> GameFileBytes() const;
    void GameSaved(const std::string& gameFile) { gameFile_ = gameFile; }

    // Figures that an earlier session left unsaved become the puzzle again, still unsaved: they
    // belong to puzzleFile (empty for a new puzzle never saved). FileError when the recovery
    // file cannot be read, or is gone.
    void RestoreUnsavedFigures(
        const std::string& recoveryFile, const std::string& puzzleFile, int figureIndex);
    // Hint: one more place of the figure on screen outlined, the places not yet in place
    // relative to the others first; the place, or nothing when there is no figure or all seven
    // are outlined already.
    std::optional<int> AddHint();
    // The places outlined, in the order they were asked for; none after a figure change.
    const std::vector<int>& HintedPlaces() const { return hints_.Outlined(); }
    // A solve of the figure on screen now counts as solved with hints.
    bool HintsUsed() const { return hints_.Used(); }
    // Undo Move, Redo Move and Reset Tiles are the tile input's (see TileInput); none of the
    // play commands touches the puzzle or the game.

    // Shows the current figure and lays the tiles out as the starting square; false when no
    // figure exists there. Every command that changes the figure or the list ends with it.
    bool ShowCurrentFigure();

    // The figure clock starts when a figure is shown; the praise tells how long it took.
    std::int64_t FigureElapsedMilliseconds() const { return clock_() - figureStart_; }
    // Milliseconds from any fixed point; a steady clock unless a test sets its own.
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

private:
    LoadResult Load(const std::string& path, PuzzleKind kind);
    void SetModified(bool modified);

    PlayFeedback& feedback_;
    GameModel model_;
    TileInput input_;
    FigureHints hints_;
    PuzzleKind puzzle_ = PuzzleKind::Default;
    bool modified_ = false;
    std::string gameFile_;
    // The game whose puzzle is being loaded.
    std::string openedGameFile_;
    int pendingFigureIndex_ = 0;
    std::function<std::int64_t()> clock_;
    std::int64_t figureStart_ = 0;
};

} // namespace quadrel
