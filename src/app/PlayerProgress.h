// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"

#include <QString>
#include <optional>

// The player's progress file: read once at start-up, written whole after each solve and when
// the game ends. Problems are told on standard error in one line and never stop the game.
class PlayerProgress {
public:
    // The progress file in the user's data folder.
    static QString DefaultPath();

    explicit PlayerProgress(QString path = DefaultPath());

    const quadrel::Progress& Progress() const { return progress_; }
    const QString& Path() const { return path_; }

    // Records the solve and writes the file at once.
    quadrel::SolveOutcome RecordSolve(const quadrel::TFigure& figure, qint64 milliseconds,
        bool hinted, std::optional<quadrel::TFigure> covering);

    // Where the player is in a puzzle, kept in memory; written with the next solve or when
    // the game ends.
    void RememberLastFigure(const QString& puzzleKey, int figureIndex);
    std::optional<int> LastFigure(const QString& puzzleKey) const;
    void SaveOnExit();

private:
    bool Save();

    QString path_;
    quadrel::Progress progress_;
    // A damaged file stays as it was until a solve gives something worth writing over it.
    bool mayOverwrite_ = true;
    bool changed_ = false;
};
