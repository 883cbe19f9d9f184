// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace quadrel {

class PlaySession;

// Where a session's unsaved Puzzle Wizard work was kept when the game had to end without
// asking: the desktop session ended, or the system told the game to stop.
struct RecoveryNote {
    // The unsaved figures, written as a puzzle file.
    std::string RecoveryFile;
    // The puzzle they belong to; empty for a new puzzle never saved.
    std::string PuzzleFile;
    int FigureIndex = 0;

    bool operator==(const RecoveryNote&) const = default;
};

// Keeps unsaved figures on disk for the next start, which offers them back. The figures go
// beside their puzzle, as "<puzzle file>.recovery": the player finds them next to their work,
// and the Load Puzzle dialog, which lists "*.pzl", never offers them in place of the real
// puzzle. A new puzzle never saved, or one whose folder takes no new file, has them in the
// game's data folder as "Unsaved Puzzle.pzl.recovery". The data folder also holds the note that
// tells the next start where they are ("recovery.note"), since a puzzle can lie anywhere.
class PuzzleRecovery {
public:
    explicit PuzzleRecovery(std::string dataFolder);

    // Writes the session's figures and the note; returns the recovery file. FileError when
    // the figures could be written nowhere, or the note not at all.
    std::string Save(const PlaySession& session) const;
    // What an earlier session left, if its figures are still there.
    std::optional<RecoveryNote> Pending() const;
    // The figures were restored or discarded: their file and the note go.
    void Forget(const RecoveryNote& note) const;

    std::string NoteFile() const;
    static std::string RecoveryFileBeside(const std::string& puzzleFile);

private:
    std::string dataFolder_;
};

} // namespace quadrel
