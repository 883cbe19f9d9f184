// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace quadrel {

namespace {

// Tiles that look alike: the two small triangles and the two large ones.
constexpr std::array<std::pair<std::size_t, std::size_t>, 2> AlikeTiles { { { 0, 1 }, { 2, 3 } } };

bool PlacedBefore(const TTilePlace& first, const TTilePlace& second)
{
    // Orders two places by Y, then X, then Angle, so that of two alike tiles one is always taken
    // as the first.
    return std::tie(first.Y, first.X, first.Angle) < std::tie(second.Y, second.X, second.Angle);
}

} // namespace

FigureKey KeyOfFigure(const TFigure& figure)
{
    // The key starts zeroed and EncodeFigure fills it from the figure.
    FigureKey key {};
    EncodeFigure(figure, key);
    return key;
}

const FigureProgress* Progress::Find(const FigureKey& key) const
{
    const auto found = figures_.find(key);
    // A pointer to the stored entry, or null when the figure has no progress yet.
    return found == figures_.end() ? nullptr : &found->second;
}

SolveOutcome Progress::RecordSolve(const FigureKey& key, const SolveRecord& solve)
{
    // A negative time counts as 0 and a longer one as the largest that can be recorded.
    const std::int64_t milliseconds
        = std::clamp<std::int64_t>(solve.Milliseconds, 0, MaxRecordedMilliseconds);
    SolveOutcome outcome;
    auto [entry, inserted] = figures_.try_emplace(key);
    FigureProgress& figure = entry->second;
    if (inserted) {
        outcome.FirstSolve = true;
        // A timestamp that could not be stored is kept as UnknownTimestamp.
        figure.FirstSolved
            = IsStorableTimestamp(solve.When) ? solve.When : std::string(UnknownTimestamp);
        figure.BestMilliseconds = milliseconds;
        figure.Hinted = solve.Hinted;
    } else {
        // Only a strictly shorter time is a new best; an equal one is not.
        outcome.NewBest = milliseconds < figure.BestMilliseconds;
        figure.BestMilliseconds = std::min(figure.BestMilliseconds, milliseconds);
        // Stays true only while every solve used hints; one solve without hints clears it for
        // good.
        figure.Hinted = figure.Hinted && solve.Hinted;
    }
    // Saturates at MaxRecordedSolves.
    figure.Solves = std::min(figure.Solves + 1, MaxRecordedSolves);
    // A covering already listed is not added again; on the first solve it is not reported as new,
    // since FirstSolve already says so.
    if (solve.Covering
        && std::find(figure.Coverings.begin(), figure.Coverings.end(), *solve.Covering)
            == figure.Coverings.end()) {
        figure.Coverings.push_back(*solve.Covering);
        outcome.NewCovering = !inserted;
    }
    outcome.BestMilliseconds = figure.BestMilliseconds;
    return outcome;
}

std::optional<int> Progress::LastFigure(const std::string& puzzleKey) const
{
    const auto found = lastFigures_.find(puzzleKey);
    if (found == lastFigures_.end())
        return std::nullopt;
    return found->second;
}

void Progress::RememberLastFigure(const std::string& puzzleKey, int figureIndex)
{
    // A key that could not be written back, or a negative index, is dropped without notice.
    if (IsStorablePuzzleKey(puzzleKey) && figureIndex >= 0)
        lastFigures_[puzzleKey] = figureIndex;
}

void Progress::Put(const FigureKey& key, FigureProgress progress)
{
    // Replaces any entry for the key whole; nothing is merged.
    figures_[key] = std::move(progress);
}

bool IsStorablePuzzleKey(const std::string& puzzleKey)
{
    // The key stands in a section heading, which is read trimmed and one line at a time.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    // Blanks at either end would be lost when the heading is trimmed, and a line break or NUL
    // would split it.
    return !puzzleKey.empty() && puzzleKey.size() <= MaxPuzzleKeyLength
        && !isBlank(puzzleKey.front()) && !isBlank(puzzleKey.back())
        && std::none_of(puzzleKey.begin(), puzzleKey.end(),
            [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
}

bool IsStorableTimestamp(std::string_view text)
{
    // Only digits and the characters - : T Z + . pass, up to MaxTimestampLength of them.
    return !text.empty() && text.size() <= MaxTimestampLength
        && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '-' || c == ':' || c == 'T' || c == 'Z'
                   || c == '+' || c == '.';
           });
}

FigureKey NormalisedCovering(TFigure placed)
{
    // placed is a copy, so the caller's figure is left as it was.
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    for (const TTilePlace& place : placed) {
        left = std::min(left, place.X);
        top = std::min(top, place.Y);
    }
    // Moves all places so the smallest X and Y become 0, e.g. X 10 and 30 become 0 and 20, so a
    // covering laid anywhere gives one key.
    for (TTilePlace& place : placed) {
        place.X -= left;
        place.Y -= top;
    }
    // Of each pair of alike tiles the one placed earlier by PlacedBefore goes first, so exchanging
    // two look-alikes gives the same key.
    for (const auto& [first, second] : AlikeTiles) {
        if (PlacedBefore(placed[second], placed[first]))
            std::swap(placed[first], placed[second]);
    }
    return KeyOfFigure(placed);
}

} // namespace quadrel
