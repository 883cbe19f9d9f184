// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle Wizard work that is not saved: the mark in the title, the question before a command
// would lose it, and the recovery file when the game has to end without asking.
#include "FileError.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "ProgramPaths.h"
#include "PuzzleRecovery.h"
#include "TMainForm.h"
#include "UnsavedChangesBox.h"

#include <QAction>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(recoveryLog, "quadrel.recovery")

quadrel::PuzzleRecovery Recovery()
{
    return quadrel::PuzzleRecovery(NativePath(ProgramPaths::DataFolder()));
}

} // namespace

void TMainForm::UnsavedChangesChanged(bool unsaved)
{
    setWindowModified(unsaved);
}

QString TMainForm::PuzzleFileName(const std::string& puzzleFile) const
{
    return puzzleFile.empty() ? actionNewPuzzle_->text()
                              : QFileInfo(DisplayPath(puzzleFile)).fileName();
}

bool TMainForm::KeepChangesBefore(quadrel::SessionCommand command)
{
    if (!session_.AsksBeforeLosingChanges(command))
        return true;
    UnsavedChangesBox question(
        this, PuzzleFileName(session_.PuzzleFile()), [this] { return RunSavePuzzleDialog(); });
    try {
        return session_.KeepChangesBefore(command, question);
    } catch (const quadrel::FileError& error) {
        ReportFileError(error);
        return false;
    }
}

void TMainForm::KeepUnsavedFiguresForNextStart()
{
    if (!session_.HasUnsavedChanges())
        return;
    try {
        const std::string file = Recovery().Save(session_);
        qCInfo(recoveryLog) << "unsaved figures kept in" << DisplayPath(file);
    } catch (const quadrel::FileError& error) {
        // The game is ending and no box can be answered any more.
        qCWarning(recoveryLog) << "unsaved figures could not be kept:" << error.what();
    }
}

void TMainForm::OfferUnsavedFigures()
{
    const quadrel::PuzzleRecovery recovery = Recovery();
    const std::optional<quadrel::RecoveryNote> note = recovery.Pending();
    if (!note)
        return;
    switch (AskToRestoreUnsavedFigures(this, PuzzleFileName(note->PuzzleFile))) {
    case RecoveryAnswer::Restore:
        try {
            session_.RestoreUnsavedFigures(note->RecoveryFile, note->PuzzleFile, note->FigureIndex);
        } catch (const quadrel::FileError& error) {
            // Kept for another try, or for the player to discard at the next start.
            ReportFileError(error);
            return;
        }
        recovery.Forget(*note);
        break;
    case RecoveryAnswer::Discard:
        recovery.Forget(*note);
        break;
    case RecoveryAnswer::Later:
        break;
    }
}
