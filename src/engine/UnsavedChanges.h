// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quadrel {

// The player's answer when a command would lose Puzzle Wizard work that is not saved.
enum class UnsavedChangesAnswer { Save, Discard, Cancel };

// What the window shows for that question: the box itself, and Save Puzzle's file dialog for a
// puzzle that has no file yet.
class UnsavedChangesQuestion {
public:
    virtual ~UnsavedChangesQuestion() = default;
    virtual UnsavedChangesAnswer Ask() = 0;
    // The file to save the puzzle as; empty when the player cancelled the dialog.
    virtual std::string ChoosePuzzleFile() = 0;
};

} // namespace quadrel
