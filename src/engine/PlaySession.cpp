// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaySession.h"

#include "FileError.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quadrel {

PlaySession::PlaySession(PlayFeedback& feedback)
    : feedback_(feedback)
    , input_(model_, feedback)
    , clock_([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    })
{
}

bool PlaySession::IsEnabled(SessionCommand command) const
{
    const int index = model_.FigureIndex;
    const int count = model_.FigureCount();
    // The default puzzle is the game's own and cannot be edited.
    const bool editable = puzzle_ != PuzzleKind::Default;
    switch (command) {
    case SessionCommand::PreviousFigure:
        return index > 0;
    case SessionCommand::NextFigure:
        return index < count - 1;
    case SessionCommand::DefaultPuzzle:
    case SessionCommand::SavePuzzle:
    case SessionCommand::AddFigure:
        return editable;
    case SessionCommand::UpdateFigure:
    case SessionCommand::DeleteFigure:
        // Only a figure at the current index, never one the player cannot see: past the end
        // these would change the last figure.
        return editable && index < count;
    case SessionCommand::Hint:
        return model_.FigureShown && !hints_.AllOutlined();
    case SessionCommand::UndoMove:
        return input_.CanUndo();
    case SessionCommand::RedoMove:
        return input_.CanRedo();
    case SessionCommand::ResetTiles:
    case SessionCommand::NewGame:
    case SessionCommand::LoadGame:
    case SessionCommand::SaveGame:
    case SessionCommand::LoadPuzzle:
    case SessionCommand::NewPuzzle:
    case SessionCommand::Exit:
        return true;
    }
    return false;
}

bool PlaySession::AsksBeforeLosingChanges(SessionCommand command) const
{
    if (!modified_)
        return false;
    switch (command) {
    // These put another puzzle in place of the one in memory, or end the game.
    case SessionCommand::LoadGame:
    case SessionCommand::DefaultPuzzle:
    case SessionCommand::LoadPuzzle:
    case SessionCommand::NewPuzzle:
    case SessionCommand::Exit:
        return true;
    // These keep the figure list as it is, or are the changes themselves.
    case SessionCommand::NewGame:
    case SessionCommand::SaveGame:
    case SessionCommand::PreviousFigure:
    case SessionCommand::NextFigure:
    case SessionCommand::SavePuzzle:
    case SessionCommand::AddFigure:
    case SessionCommand::UpdateFigure:
    case SessionCommand::DeleteFigure:
    // The play commands move tiles only.
    case SessionCommand::Hint:
    case SessionCommand::UndoMove:
    case SessionCommand::RedoMove:
    case SessionCommand::ResetTiles:
        return false;
    }
    return false;
}

bool PlaySession::KeepChangesBefore(SessionCommand command, UnsavedChangesQuestion& question)
{
    if (!AsksBeforeLosingChanges(command))
        return true;
    switch (question.Ask()) {
    case UnsavedChangesAnswer::Discard:
        return true;
    case UnsavedChangesAnswer::Cancel:
        return false;
    case UnsavedChangesAnswer::Save:
        break;
    }
    // A puzzle with no file yet is saved as Save Puzzle saves it, under a name the player
    // chooses; the command goes on only once the changes are really on disk.
    std::string path = model_.FileName;
    if (path.empty())
        path = question.ChoosePuzzleFile();
    if (path.empty())
        return false;
    SavePuzzle(path);
    return true;
}

void PlaySession::LeaveGame()
{
    gameFile_.clear();
    openedGameFile_.clear();
    pendingFigureIndex_ = 0;
}

void PlaySession::NewGame()
{
    gameFile_.clear();
    model_.FigureIndex = 0;
    ShowCurrentFigure();
}

void PlaySession::PreviousFigure()
{
    if (!IsEnabled(SessionCommand::PreviousFigure))
        return;
    --model_.FigureIndex;
    ShowCurrentFigure();
}

void PlaySession::NextFigure()
{
    if (!IsEnabled(SessionCommand::NextFigure))
        return;
    ++model_.FigureIndex;
    ShowCurrentFigure();
}

void PlaySession::GoToFigure(int index)
{
    if (index < 0 || index >= model_.FigureCount())
        return;
    model_.FigureIndex = index;
    ShowCurrentFigure();
}

PlaySession::LoadResult PlaySession::LoadDefaultPuzzle(const std::string& path)
{
    return Load(path, PuzzleKind::Default);
}

PlaySession::LoadResult PlaySession::LoadPuzzle(const std::string& path)
{
    return Load(path, PuzzleKind::File);
}

PlaySession::LoadResult PlaySession::Load(const std::string& path, PuzzleKind kind)
{
    // A game becomes the game only once its puzzle has loaded.
    const std::string openedGame = std::exchange(openedGameFile_, {});
    if (!model_.LoadPuzzle(path))
        return LoadResult::Missing;
    // A game saved on the default puzzle names no puzzle file.
    if (kind == PuzzleKind::Default)
        model_.FileName.clear();
    puzzle_ = kind;
    SetModified(false);
    gameFile_ = openedGame;
    model_.FigureIndex = pendingFigureIndex_;
    ShowCurrentFigure();
    return LoadResult::Loaded;
}

void PlaySession::NewPuzzle()
{
    model_.Clear();
    puzzle_ = PuzzleKind::New;
    SetModified(false);
    NewGame();
}

void PlaySession::SavePuzzle(const std::string& path)
{
    model_.SavePuzzle(path);
    if (puzzle_ == PuzzleKind::New)
        puzzle_ = PuzzleKind::File;
    SetModified(false);
}

void PlaySession::AddFigure()
{
    model_.StoreFigure(true);
    SetModified(true);
    ShowCurrentFigure();
}

void PlaySession::UpdateFigure()
{
    model_.StoreFigure(false);
    SetModified(true);
    ShowCurrentFigure();
}

void PlaySession::DeleteFigure()
{
    model_.DeleteFigure();
    SetModified(true);
    ShowCurrentFigure();
}

std::string PlaySession::OpenGame(const std::string& gameFile, const GameRecord& game)
{
    openedGameFile_ = gameFile;
    pendingFigureIndex_ = game.FigureIndex;
    return game.PuzzlePath;
}

std::vector<std::uint8_t> PlaySession::GameFileBytes() const
{
    return BuildGameFile({ model_.FigureIndex, model_.FileName });
}

void PlaySession::RestoreUnsavedFigures(
    const std::string& recoveryFile, const std::string& puzzleFile, int figureIndex)
{
    if (!model_.LoadPuzzle(recoveryFile))
        throw FileError::CannotOpen(recoveryFile);
    // The figures belong to their puzzle again: Save Puzzle writes them to its file.
    model_.FileName = puzzleFile;
    puzzle_ = puzzleFile.empty() ? PuzzleKind::New : PuzzleKind::File;
    SetModified(true);
    gameFile_.clear();
    openedGameFile_.clear();
    pendingFigureIndex_ = 0;
    model_.FigureIndex = std::clamp(figureIndex, 0, model_.FigureCount());
    ShowCurrentFigure();
}

void PlaySession::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    feedback_.UnsavedChangesChanged(modified);
}

std::optional<int> PlaySession::AddHint()
{
    if (!IsEnabled(SessionCommand::Hint))
        return std::nullopt;
    const std::optional<int> place
        = hints_.AddHint(ArrangementOf(model_.Tiles), model_.Figure, model_.SnapTolerance);
    feedback_.PlayAidsChanged();
    return place;
}

bool PlaySession::ShowCurrentFigure()
{
    const bool shown = model_.ShowFigure();
    if (shown)
        figureStart_ = clock_();
    // The moves and the hints belong to the figure that was on screen.
    input_.FigureChanged();
    hints_.Clear();
    feedback_.TilesRearranged();
    feedback_.FigureShown(shown);
    return shown;
}

} // namespace quadrel
