// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands: New Game, Load Game, Save Game, Previous and Next Figure, and the routine
// every command that changes the current figure ends with. A game is the puzzle and the index
// of its current figure; nothing else of the play is kept.
#include "FileDialogs.h"
#include "FileError.h"
#include "FileIo.h"
#include "GameFile.h"
#include "MessageBoxes.h"
#include "TFigureImage.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"

#include <QAction>
#include <QFile>

namespace {

const QString GameExtension = QStringLiteral("gm");

std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

void TMainForm::CreateGame()
{
    Game = new TGame(FigureImage, PlayPanel, this);
}

void TMainForm::FreeGame()
{
    delete Game;
    Game = nullptr;
}

void TMainForm::ShowCurrentFigure()
{
    // A play area that was never shown has had no resize event yet; the tiles gather in the
    // middle of the size it has now.
    Game->SetPlayAreaSize(PlayPanel->size());
    const bool figureExists = Game->ShowFigure();
    const int index = Game->FigureIndex();
    const int count = Game->FigureCount();
    ActionPreviousFigure->setEnabled(index > 0);
    ActionNextFigure->setEnabled(index < count - 1);
    // A disabled Default Puzzle means the default puzzle is loaded, which cannot be edited.
    ActionSavePuzzle->setEnabled(ActionDefaultPuzzle->isEnabled());
    ActionAddFigure->setEnabled(ActionSavePuzzle->isEnabled());
    ActionUpdateFigure->setEnabled(ActionDefaultPuzzle->isEnabled() && count > 0);
    ActionDeleteFigure->setEnabled(ActionUpdateFigure->isEnabled());
    RememberPlaceInPuzzle(figureExists);
    if (figureExists) {
        FigureStartTime = QDateTime::currentDateTime();
    } else {
        ShowInformation(
            this, QStringLiteral("Figure does not exist!\nUse Puzzle Wizard to edit puzzle."));
    }
}

int TMainForm::StatusFigureIndex() const
{
    return Game ? Game->FigureIndex() : 0;
}

int TMainForm::StatusFigureCount() const
{
    return Game ? Game->FigureCount() : 0;
}

bool TMainForm::Confirm(const QAction* command)
{
    return AskConfirmation(this, command->text() + QLatin1Char('?'));
}

void TMainForm::ReportFileError(const quadrel::FileError& error)
{
    ShowFileError(this, ApplicationTitle, QString::fromStdString(error.what()));
}

void TMainForm::ActionNewGameExecute(QObject* sender)
{
    if (sender && !Confirm(ActionNewGame))
        return;
    GameName = ActionNewGame->text();
    Game->SetFigureIndex(0);
    ShowCurrentFigure();
}

void TMainForm::ActionLoadGameExecute(QObject*)
{
    const QString path
        = RunOpenFileDialog(this, ActionLoadGame->text(), GamesFolder, GameExtension);
    if (path.isEmpty())
        return;
    quadrel::GameRecord game;
    try {
        game = quadrel::ParseGameFile(
            quadrel::ReadWholeFile(NativePath(path), quadrel::MaxGameFileSize));
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    GameName = path;
    PendingFigureIndex = game.FigureIndex;
    // The game names its puzzle by the path Save Game wrote, in UTF-8; none means the default.
    OpenDialogFileName = QString::fromStdString(game.PuzzlePath);
    if (OpenDialogFileName.isEmpty())
        ActionDefaultPuzzleExecute(nullptr);
    else
        ActionLoadPuzzleExecute(nullptr);
}

void TMainForm::ActionSaveGameExecute(QObject*)
{
    // A game names its puzzle by its file, so a new puzzle must have one first.
    if (ActionDefaultPuzzle->isEnabled() && Game->FileName().isEmpty()) {
        ShowError(this, QStringLiteral("You must Save Puzzle before!"));
        return;
    }
    const QString path
        = RunSaveFileDialog(this, ActionSaveGame->text(), GamesFolder, GameExtension);
    if (path.isEmpty())
        return;
    const auto bytes
        = quadrel::BuildGameFile({ Game->FigureIndex(), Game->FileName().toUtf8().toStdString() });
    try {
        quadrel::WriteWholeFileAtomically(NativePath(path), bytes);
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    GameName = path;
}

void TMainForm::ActionPreviousFigureExecute(QObject*)
{
    if (!ActionPreviousFigure->isEnabled())
        return;
    Game->SetFigureIndex(Game->FigureIndex() - 1);
    ShowCurrentFigure();
}

void TMainForm::ActionNextFigureExecute(QObject*)
{
    if (!ActionNextFigure->isEnabled())
        return;
    Game->SetFigureIndex(Game->FigureIndex() + 1);
    ShowCurrentFigure();
}
