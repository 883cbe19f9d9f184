// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands: New Game, Load Game, Save Game, Previous and Next Figure, and the showing
// of a figure that every command that changes the current figure ends with. A game is the
// puzzle and the index of its current figure; nothing else of the play is kept.
#include "FileDialogs.h"
#include "FileError.h"
#include "FileErrorText.h"
#include "FileIo.h"
#include "GameFile.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "StatusBarPanels.h"
#include "TFigureImage.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"

#include <QAction>
#include <QFile>

namespace {

// Shared by the open and save dialogs, so Load Game lists the same kind of file that Save Game
// writes.
const QString GameExtension = QStringLiteral("gm");

} // namespace

void TMainForm::CreateGame()
{
    // The game is handed the session's model, the figure image and the play panel, so all of these
    // must exist before this call.
    game_ = new TGame(session_.Model(), figureImage_, playPanel_, this);
}

void TMainForm::FreeGame()
{
    // Resetting the pointer to null lets ShowHints, TileMoved and TilesRearranged see that no game
    // exists.
    delete game_;
    game_ = nullptr;
}

QString TMainForm::PuzzleName() const
{
    // The default and new puzzles are named by their translated command captions; a puzzle from a
    // file is named by its display path.
    switch (session_.Puzzle()) {
    case quadrel::PuzzleKind::Default:
        return actionDefaultPuzzle_->text();
    case quadrel::PuzzleKind::New:
        return actionNewPuzzle_->text();
    case quadrel::PuzzleKind::File:
        break;
    }
    return DisplayPath(session_.PuzzleFile());
}

QString TMainForm::GameName() const
{
    // A game that was never saved or loaded has no file, so it takes the New Game caption as its
    // name.
    return session_.GameFile().empty() ? actionNewGame_->text() : DisplayPath(session_.GameFile());
}

void TMainForm::FigureShown(bool exists)
{
    // The silhouette comes first, then the hints over it, the enabled states and the remembered
    // place. The box about a missing figure comes last, so everything behind it is already up to
    // date.
    game_->ShowSilhouette();
    ShowHints();
    UpdateCommandStates();
    RememberPlaceInPuzzle(exists);
    if (!exists && announceMissingFigure_) {
        ShowInformation(this, tr("Figure does not exist!\nUse Puzzle Wizard to edit puzzle."));
    }
}

void TMainForm::UpdateCommandStates()
{
    using quadrel::SessionCommand;
    // Pairs each action with the session's verdict. The Play menu's four aids are included, so
    // CreatePlayAids must have run before this.
    const std::pair<QAction*, SessionCommand> commands[] = {
        { actionNewGame_, SessionCommand::NewGame },
        { actionLoadGame_, SessionCommand::LoadGame },
        { actionSaveGame_, SessionCommand::SaveGame },
        { actionPreviousFigure_, SessionCommand::PreviousFigure },
        { actionNextFigure_, SessionCommand::NextFigure },
        { actionDefaultPuzzle_, SessionCommand::DefaultPuzzle },
        { actionLoadPuzzle_, SessionCommand::LoadPuzzle },
        { actionNewPuzzle_, SessionCommand::NewPuzzle },
        { actionSavePuzzle_, SessionCommand::SavePuzzle },
        { actionAddFigure_, SessionCommand::AddFigure },
        { actionUpdateFigure_, SessionCommand::UpdateFigure },
        { actionDeleteFigure_, SessionCommand::DeleteFigure },
        { actionHint_, SessionCommand::Hint },
        { actionUndoMove_, SessionCommand::UndoMove },
        { actionRedoMove_, SessionCommand::RedoMove },
        { actionResetTiles_, SessionCommand::ResetTiles },
    };
    for (const auto& [action, command] : commands)
        action->setEnabled(session_.IsEnabled(command));
}

bool TMainForm::Confirm(const QAction* command)
{
    // The command's caption asked as a question: "New Game?"
    return AskConfirmation(this, tr("%1?").arg(command->text()));
}

void TMainForm::ReportFileError(const quadrel::FileError& error)
{
    ShowFileError(this, ApplicationTitle, FileErrorText(error));
}

void TMainForm::ActionNewGameExecute(QObject* sender)
{
    // A null sender means the call came from code, which skips the question.
    if (sender && !Confirm(actionNewGame_))
        return;
    session_.NewGame();
}

void TMainForm::ActionLoadGameExecute(QObject*)
{
    // Unsaved Puzzle Wizard work is settled first; if the user declines, the load is cancelled.
    if (!KeepChangesBefore(quadrel::SessionCommand::LoadGame))
        return;
    const QString path
        = RunOpenFileDialog(this, actionLoadGame_->text(), GamesFolder, GameExtension);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    quadrel::GameRecord game;
    try {
        // The read is capped at MaxGameFileSize. A FileError from reading or parsing is reported
        // before OpenGame is called, so the session is left untouched.
        game = quadrel::ParseGameFile(
            quadrel::ReadWholeFile(NativePath(path), quadrel::MaxGameFileSize));
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    // The game names its puzzle by the path Save Game wrote, in UTF-8; none means the default.
    openDialogFileName_ = QString::fromStdString(session_.OpenGame(NativePath(path), game));
    // The puzzle is loaded by calling its command with a null sender, as a call from code rather
    // than from the menu.
    if (openDialogFileName_.isEmpty())
        ActionDefaultPuzzleExecute(nullptr);
    else
        ActionLoadPuzzleExecute(nullptr);
}

void TMainForm::ActionSaveGameExecute(QObject*)
{
    if (!session_.CanSaveGame()) {
        ShowError(this, tr("You must Save Puzzle before!"));
        return;
    }
    const QString path
        = RunSaveFileDialog(this, actionSaveGame_->text(), GamesFolder, GameExtension);
    if (path.isEmpty())
        return;
    try {
        // Written atomically, and the session learns the new path only after the write has
        // succeeded.
        quadrel::WriteWholeFileAtomically(NativePath(path), session_.GameFileBytes());
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    session_.GameSaved(NativePath(path));
}

void TMainForm::ActionPreviousFigureExecute(QObject*)
{
    session_.PreviousFigure();
}

void TMainForm::ActionNextFigureExecute(QObject*)
{
    session_.NextFigure();
}
