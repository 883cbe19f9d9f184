// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

// A figure is known by its record's 70 bytes, so progress survives reordering and is shared
// by every puzzle holding the same figure.
using FigureKey = std::array<std::uint8_t, FigureSize>;
FigureKey KeyOfFigure(const TFigure& figure);

// What the player has achieved on one figure.
struct FigureProgress {
    std::string FirstSolved; // the date and time of the first solve, as the game wrote it
    std::int64_t BestMilliseconds = 0;
    std::int64_t Solves = 0;
    // True while every solve so far used a hint; one solve without help clears it.
    bool Hinted = false;
    // The distinct coverings the player built, each in NormalisedCovering's form.
    std::vector<FigureKey> Coverings;
    friend bool operator==(const FigureProgress&, const FigureProgress&) = default;
};

struct SolveRecord {
    std::int64_t Milliseconds = 0;
    std::string When;
    bool Hinted = false;
    std::optional<FigureKey> Covering;
};

struct SolveOutcome {
    bool FirstSolve = false;
    bool NewBest = false; // faster than every earlier solve (not set on the first one)
    std::int64_t BestMilliseconds = 0; // the best time after this solve
    bool NewCovering = false; // a covering recorded for the first time (not on the first solve)
};

// The largest values a progress file may hold; anything beyond is taken as damage.
inline constexpr std::int64_t MaxRecordedMilliseconds = 100LL * 366 * 24 * 3600 * 1000;
inline constexpr std::int64_t MaxRecordedSolves = 1'000'000'000;
inline constexpr std::size_t MaxTimestampLength = 64;
inline constexpr std::size_t MaxPuzzleKeyLength = 4096;

// Every solved figure of the player, and where the player left each puzzle.
class Progress {
public:
    const FigureProgress* Find(const FigureKey& key) const;
    SolveOutcome RecordSolve(const FigureKey& key, const SolveRecord& solve);
    const std::map<FigureKey, FigureProgress>& Figures() const { return figures_; }
    bool Empty() const { return figures_.empty() && lastFigures_.empty(); }

    // Puzzle keys are the game's own names for puzzles (a path, or a word for the default
    // puzzle); a key that cannot be written to the file (too long, or with a line break) is
    // not remembered.
    std::optional<int> LastFigure(const std::string& puzzleKey) const;
    void RememberLastFigure(const std::string& puzzleKey, int figureIndex);
    const std::map<std::string, int>& LastFigures() const { return lastFigures_; }

    // For the file reader, which has checked the values.
    void Put(const FigureKey& key, FigureProgress progress);

    friend bool operator==(const Progress&, const Progress&) = default;

private:
    std::map<FigureKey, FigureProgress> figures_;
    std::map<std::string, int> lastFigures_;
};

bool IsStorablePuzzleKey(const std::string& puzzleKey);
// A first-solved date as the file keeps it: digits and the signs of an ISO 8601 date.
bool IsStorableTimestamp(std::string_view text);
inline constexpr std::string_view UnknownTimestamp = "0000-00-00T00:00:00Z";

// The covering the player built, as tile places relative to the arrangement's top-left
// corner; the two small triangles and the two large ones are alike, so each pair is put in
// one order and exchanging them gives the same covering.
FigureKey NormalisedCovering(TFigure placed);

} // namespace quadrel
