// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle commands and the Puzzle Wizard. The loaded puzzle is the default one (Default
// Puzzle disabled, no file name), a new one never saved (Default Puzzle enabled, no file name)
// or a puzzle file (Default Puzzle enabled, its path). The wizard edits the figure list in
// memory; only Save Puzzle writes it.
#include "FileDialogs.h"
#include "FileError.h"
#include "MessageBoxes.h"
#include "ProgramPaths.h"
#include "TGame.h"
#include "TMainForm.h"

#include <QAction>

namespace {

const QString PuzzleExtension = QStringLiteral("pzl");
const QString DefaultPuzzleExtension = QStringLiteral("dat");

} // namespace

void TMainForm::ActionDefaultPuzzleExecute(QObject* sender)
{
    if (sender) {
        // The player leaves the game either way, also when they then cancel.
        GameName = ActionNewGame->text();
        PendingFigureIndex = 0;
        if (!Confirm(ActionDefaultPuzzle))
            return;
    }
    try {
        // A missing default puzzle leaves everything as it was, without a word.
        if (!Game->LoadPuzzle(ProgramPaths::ProgramFileWithExtension(DefaultPuzzleExtension)))
            return;
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    // A game saved on the default puzzle names no puzzle file.
    Game->SetFileName({});
    PuzzleName = ActionDefaultPuzzle->text();
    ActionDefaultPuzzle->setEnabled(false);
    Game->SetFigureIndex(PendingFigureIndex);
    ShowCurrentFigure();
}

void TMainForm::ActionLoadPuzzleExecute(QObject* sender)
{
    if (sender) {
        GameName = ActionNewGame->text();
        PendingFigureIndex = 0;
        const QString chosen
            = RunOpenFileDialog(this, ActionLoadPuzzle->text(), DuvararFolder, PuzzleExtension);
        if (chosen.isEmpty())
            return;
        OpenDialogFileName = chosen;
    }
    const QString path = OpenDialogFileName;
    try {
        if (!Game->LoadPuzzle(path)) {
            ShowError(this, QStringLiteral("Puzzle ") + path + QStringLiteral(" does not exist!"));
            return;
        }
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    PuzzleName = path;
    ActionDefaultPuzzle->setEnabled(true);
    Game->SetFigureIndex(PendingFigureIndex);
    ShowCurrentFigure();
}

void TMainForm::ActionNewPuzzleExecute(QObject* sender)
{
    if (sender && !Confirm(ActionNewPuzzle))
        return;
    Game->Clear();
    PuzzleName = ActionNewPuzzle->text();
    ActionDefaultPuzzle->setEnabled(true);
    ActionNewGameExecute(nullptr);
}

void TMainForm::ActionSavePuzzleExecute(QObject*)
{
    const QString path
        = RunSaveFileDialog(this, ActionSavePuzzle->text(), DuvararFolder, PuzzleExtension);
    if (path.isEmpty())
        return;
    try {
        Game->SavePuzzle(path);
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return;
    }
    PuzzleName = path;
}

void TMainForm::ActionAddFigureExecute(QObject*)
{
    if (!Confirm(ActionAddFigure))
        return;
    Game->StoreFigure(true);
    ShowCurrentFigure();
}

void TMainForm::ActionUpdateFigureExecute(QObject*)
{
    if (!Confirm(ActionUpdateFigure))
        return;
    Game->StoreFigure(false);
    ShowCurrentFigure();
}

void TMainForm::ActionDeleteFigureExecute(QObject*)
{
    if (!Confirm(ActionDeleteFigure))
        return;
    Game->DeleteFigure();
    ShowCurrentFigure();
}
