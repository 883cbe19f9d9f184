// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnsavedChangesBox.h"

#include "NativePath.h"
#include "TMainForm.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

UnsavedChangesBox::UnsavedChangesBox(
    QWidget* parent, QString puzzleName, std::function<QString()> savePuzzleDialog)
    : parent_(parent)
    , puzzleName_(std::move(puzzleName))
    , savePuzzleDialog_(std::move(savePuzzleDialog))
{
}

// Enter picks Save. Escape, closing the box and Cancel all fall to the default branch and answer
// Cancel.
quadrel::UnsavedChangesAnswer UnsavedChangesBox::Ask()
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle,
        QCoreApplication::translate(
            "UnsavedChangesBox", "Do you want to save the changes to the puzzle %1?")
            .arg(puzzleName_),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setInformativeText(QCoreApplication::translate("UnsavedChangesBox",
        "The figures you added, updated or deleted are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return quadrel::UnsavedChangesAnswer::Save;
    case QMessageBox::Discard:
        return quadrel::UnsavedChangesAnswer::Discard;
    default:
        return quadrel::UnsavedChangesAnswer::Cancel;
    }
}

// An empty result from the dialog is passed on as an empty std::string without going through
// NativePath. The caller can therefore tell that no file was chosen.
std::string UnsavedChangesBox::ChoosePuzzleFile()
{
    const QString chosen = savePuzzleDialog_();
    return chosen.isEmpty() ? std::string() : NativePath(chosen);
}

RecoveryAnswer AskToRestoreUnsavedFigures(QWidget* parent, const QString& puzzleName)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
        QCoreApplication::translate("UnsavedChangesBox",
            "The game last ended with changes to the puzzle %1 that were not saved.")
            .arg(puzzleName),
        QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(QCoreApplication::translate("UnsavedChangesBox",
        "Do you want to restore them? If you discard them, they are gone for good; if you cancel, "
        "you are asked again at the next start."));
    // Only the label changes. The button keeps its Yes role, so the switch below still tests
    // QMessageBox::Yes.
    box.button(QMessageBox::Yes)
        ->setText(QCoreApplication::translate("UnsavedChangesBox", "Restore"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    // Cancel, Escape and closing the window all reach the default branch. That gives Later, which
    // leaves the unsaved figures to be offered again at the next start.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return RecoveryAnswer::Restore;
    case QMessageBox::Discard:
        return RecoveryAnswer::Discard;
    default:
        return RecoveryAnswer::Later;
    }
}
