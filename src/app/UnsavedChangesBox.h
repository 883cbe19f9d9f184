// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UnsavedChanges.h"

#include <QString>
#include <functional>

class QWidget;

// The usual desktop question before Puzzle Wizard work would be lost: Save, Discard or Cancel,
// with Save Puzzle's own dialog for a puzzle that has no file yet.
class UnsavedChangesBox : public quadrel::UnsavedChangesQuestion {
public:
    UnsavedChangesBox(
        QWidget* parent, QString puzzleName, std::function<QString()> savePuzzleDialog);

    quadrel::UnsavedChangesAnswer Ask() override;
    std::string ChoosePuzzleFile() override;

private:
    QWidget* parent_;
    QString puzzleName_;
    std::function<QString()> savePuzzleDialog_;
};

enum class RecoveryAnswer { Restore, Discard, Later };

// At start: figures left unsaved when the game last had to end are offered back: Restore,
// Discard, or Cancel, which keeps them for the next start.
RecoveryAnswer AskToRestoreUnsavedFigures(QWidget* parent, const QString& puzzleName);
