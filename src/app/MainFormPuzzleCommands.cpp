// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle commands and the Puzzle Wizard. The session knows which puzzle is loaded (the
// default one, a new one never saved, or a puzzle file); the wizard edits the figure list in
// memory and only Save Puzzle writes it. Here the window asks its questions and shows its
// dialogs and errors.
#include "FileDialogs.h"
#include "FileError.h"
#include "FileErrorText.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "ProgramPaths.h"
#include "TMainForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

const QString PuzzleExtension = QStringLiteral("pzl");
const QString DefaultPuzzleExtension = QStringLiteral("dat");

} // namespace

void TMainForm::ActionDefaultPuzzleExecute(QObject* sender)
{
    if (sender) {
        session_.LeaveGame();
        if (!Confirm(actionDefaultPuzzle_)
            || !KeepChangesBefore(quadrel::SessionCommand::DefaultPuzzle))
            return;
    }
    try {
        // A missing default puzzle leaves the puzzle as it was; the player learns where it was
        // looked for.
        if (session_.LoadDefaultPuzzle(NativePath(DefaultPuzzlePath()))
            == quadrel::PlaySession::LoadResult::Missing)
            ShowError(this, DefaultPuzzleNotFound());
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
    }
}

QString TMainForm::DefaultPuzzlePath()
{
    return ProgramPaths::ProgramFileWithExtension(DefaultPuzzleExtension);
}

QString TMainForm::DefaultPuzzleNotFound() const
{
    return tr("The puzzle that comes with the game was not found at %1.")
        .arg(QDir::toNativeSeparators(DefaultPuzzlePath()));
}

void TMainForm::LoadDefaultPuzzleAtStart()
{
    QString problem;
    try {
        if (session_.LoadDefaultPuzzle(NativePath(DefaultPuzzlePath()))
            == quadrel::PlaySession::LoadResult::Loaded)
            return;
        problem = DefaultPuzzleNotFound();
    } catch (const quadrel::FileError& error) {
        problem = FileErrorText(error);
    }
    // Without it the game is still whole: a puzzle of the player's own, started at once so the
    // tiles lie in their starting square and the Puzzle Wizard is ready. The box that says so
    // waits for the window to be up, and tells more than "Figure does not exist!" would.
    announceMissingFigure_ = false;
    session_.NewPuzzle();
    announceMissingFigure_ = true;
    const QString text = problem + QStringLiteral("\n\n")
        + tr("A new puzzle has been started instead: make figures of your own with the Puzzle "
             "Wizard.");
    QTimer::singleShot(0, this, [this, text] { ShowError(this, text); });
}

void TMainForm::ActionLoadPuzzleExecute(QObject* sender)
{
    if (sender) {
        session_.LeaveGame();
        if (!KeepChangesBefore(quadrel::SessionCommand::LoadPuzzle))
            return;
        const QString chosen
            = RunOpenFileDialog(this, actionLoadPuzzle_->text(), DuvararFolder, PuzzleExtension);
        if (chosen.isEmpty())
            return;
        openDialogFileName_ = chosen;
    }
    const QString path = openDialogFileName_;
    try {
        if (session_.LoadPuzzle(NativePath(path)) == quadrel::PlaySession::LoadResult::Missing)
            ShowError(this, tr("Puzzle %1 does not exist!").arg(path));
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
    }
}

void TMainForm::ActionNewPuzzleExecute(QObject* sender)
{
    if (sender
        && (!Confirm(actionNewPuzzle_) || !KeepChangesBefore(quadrel::SessionCommand::NewPuzzle)))
        return;
    session_.NewPuzzle();
}

QString TMainForm::RunSavePuzzleDialog()
{
    return RunSaveFileDialog(this, actionSavePuzzle_->text(), DuvararFolder, PuzzleExtension);
}

void TMainForm::ActionSavePuzzleExecute(QObject*)
{
    const QString path = RunSavePuzzleDialog();
    if (path.isEmpty())
        return;
    try {
        session_.SavePuzzle(NativePath(path));
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
    }
}

void TMainForm::ActionAddFigureExecute(QObject*)
{
    if (Confirm(actionAddFigure_))
        session_.AddFigure();
}

void TMainForm::ActionUpdateFigureExecute(QObject*)
{
    if (Confirm(actionUpdateFigure_))
        session_.UpdateFigure();
}

void TMainForm::ActionDeleteFigureExecute(QObject*)
{
    if (Confirm(actionDeleteFigure_))
        session_.DeleteFigure();
}
