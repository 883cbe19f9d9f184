// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoveringSearch.h"

#include "PixelMask.h"
#include "TileMasks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quadrel {

namespace {

// Seven tiles side by side reach about 600 pixels; a figure spread wider than this is not
// covered by tiles that touch, and is left to the match with its record.
constexpr int MaxCoveringExtent = 1024;
// Where two 45-degree edges meet, their pixel steps may leave a tile's inside on a
// neighbour's outline by a pixel or two, as in the default puzzle's own figures.
constexpr int StaircaseOverlap = 2;
// The reach of a larger tolerance than the game's is cut here, which bounds the search.
constexpr int MaxReach = 16;
constexpr int MaxTileCoordinate = 1 << 20;

struct Box {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

Box BoxOf(const TFigure& places, const std::array<const TileMask*, TileCount>& masks)
{
    Box box;
    for (std::size_t i = 0; i < places.size(); ++i) {
        box.left = std::min(box.left, places[i].X);
        box.top = std::min(box.top, places[i].Y);
        box.right = std::max(box.right, places[i].X + masks[i]->Width);
        box.bottom = std::max(box.bottom, places[i].Y + masks[i]->Height);
    }
    return box;
}

class CoveringSearch {
public:
    CoveringSearch(const TFigure& figure, const TFigure& arrangement, int tolerance)
        : figure_(figure)
        , arrangement_(arrangement)
        , reach_(std::min(tolerance - 1, MaxReach))
    {
    }

    std::optional<TFigure> Run()
    {
        if (reach_ < 0 || !FindMasks() || !ExtentsAgree())
            return std::nullopt;
        DrawSilhouette();
        if (!AreasAgree())
            return std::nullopt;
        PrepareTrials(BestShift());
        covered_ = PixelMask(
            silhouette_.Left(), silhouette_.Top(), silhouette_.Width(), silhouette_.Height());
        insides_ = covered_;
        if (!Place(0, silhouette_.Top()))
            return std::nullopt;
        TFigure covering;
        for (std::size_t i = 0; i < covering.size(); ++i)
            covering[i] = { chosen_[i].x, chosen_[i].y, arrangement_[i].Angle };
        return covering;
    }

private:
    bool FindMasks()
    {
        for (std::size_t i = 0; i < TileCount; ++i) {
            figureMasks_[i] = TileMaskAt(TileShapeIndex[i], figure_[i].Angle);
            tileMasks_[i] = TileMaskAt(TileShapeIndex[i], arrangement_[i].Angle);
            if (figureMasks_[i] == nullptr || tileMasks_[i] == nullptr)
                return false;
            // The silhouette leaves out pixels at negative coordinates; recorded figures
            // never have them.
            if (figure_[i].X < 0 || figure_[i].Y < 0 || figure_[i].X > MaxCoveringExtent
                || figure_[i].Y > MaxCoveringExtent)
                return false;
            // Tiles far out of the play area are no covering, and their sums stay small.
            if (std::llabs(std::int64_t { arrangement_[i].X }) > MaxTileCoordinate
                || std::llabs(std::int64_t { arrangement_[i].Y }) > MaxTileCoordinate)
                return false;
        }
        return true;
    }

    // Moving every tile by at most the reach changes the width or height of the whole by
    // at most twice that.
    bool ExtentsAgree()
    {
        figureBox_ = BoxOf(figure_, figureMasks_);
        tilesBox_ = BoxOf(arrangement_, tileMasks_);
        return std::abs(tilesBox_.Width() - figureBox_.Width()) <= 2 * reach_
            && std::abs(tilesBox_.Height() - figureBox_.Height()) <= 2 * reach_;
    }

    void DrawSilhouette()
    {
        // Room around the figure for every place a tile is tried at.
        const int margin = 4 * reach_;
        silhouette_ = PixelMask(figureBox_.left - margin, figureBox_.top - margin,
            figureBox_.Width() + 2 * margin, figureBox_.Height() + 2 * margin);
        for (std::size_t i = 0; i < TileCount; ++i)
            silhouette_.Paint(*figureMasks_[i], TileLayer::Piece, figure_[i].X, figure_[i].Y);
    }

    // Tiles meeting on their outlines cover at most their pieces and at least their insides.
    bool AreasAgree() const
    {
        int pieces = 0;
        int insides = 0;
        for (const TileMask* mask : tileMasks_) {
            pieces += mask->PieceArea;
            insides += mask->InsideArea - StaircaseOverlap;
        }
        const int area = silhouette_.Count();
        return insides <= area && area <= pieces;
    }

    // Where each tile lies in the figure's coordinates when the whole arrangement is laid
    // over the silhouette's corner and then shifted by (dx, dy).
    PixelPoint PlacedAt(std::size_t tile, int dx, int dy) const
    {
        return { figureBox_.left + arrangement_[tile].X - tilesBox_.left + dx,
            figureBox_.top + arrangement_[tile].Y - tilesBox_.top + dy };
    }

    // The shift at which the tiles cover the most of the silhouette, found by climbing
    // from where they lie to the neighbouring shift that covers more, while one does and
    // the reach allows.
    PixelPoint BestShift()
    {
        const int span = 2 * reach_ + 1;
        arrangementAt_.assign(static_cast<std::size_t>(span), PixelMask());
        commonAt_.assign(static_cast<std::size_t>(span * span), -1);
        PixelPoint best;
        int bestCommon = CommonAt(best);
        for (;;) {
            PixelPoint next = best;
            int nextCommon = bestCommon;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const PixelPoint shift { best.x + dx, best.y + dy };
                    if (std::abs(shift.x) > reach_ || std::abs(shift.y) > reach_)
                        continue;
                    const int common = CommonAt(shift);
                    if (common > nextCommon) {
                        next = shift;
                        nextCommon = common;
                    }
                }
            }
            if (nextCommon == bestCommon)
                return best;
            best = next;
            bestCommon = nextCommon;
        }
    }

    // Silhouette pixels the tiles cover at a shift; the tiles are painted once for each
    // shift across and moved down by rows.
    int CommonAt(PixelPoint shift)
    {
        const auto column = static_cast<std::size_t>(shift.x + reach_);
        int& common = commonAt_[static_cast<std::size_t>(shift.y + reach_)
                * static_cast<std::size_t>(2 * reach_ + 1)
            + column];
        if (common >= 0)
            return common;
        PixelMask& tiles = arrangementAt_[column];
        if (tiles.Width() == 0) {
            tiles = PixelMask(
                silhouette_.Left(), silhouette_.Top(), silhouette_.Width(), silhouette_.Height());
            for (std::size_t i = 0; i < TileCount; ++i) {
                const PixelPoint at = PlacedAt(i, shift.x, 0);
                if (tiles.Contains(*tileMasks_[i], at.x, at.y))
                    tiles.Paint(*tileMasks_[i], TileLayer::Piece, at.x, at.y);
            }
        }
        common = silhouette_.CountCommonRows(tiles, shift.y);
        return common;
    }

    // Each tile is tried at every place within the reach of where it lies, the nearest
    // first.
    void PrepareTrials(PixelPoint shift)
    {
        trialShifts_.clear();
        for (int ey = -reach_; ey <= reach_; ++ey) {
            for (int ex = -reach_; ex <= reach_; ++ex)
                trialShifts_.push_back({ ex, ey });
        }
        std::stable_sort(
            trialShifts_.begin(), trialShifts_.end(), [](const PixelPoint& a, const PixelPoint& b) {
                return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
            });
        for (std::size_t i = 0; i < TileCount; ++i) {
            startAt_[i] = PlacedAt(i, shift.x, shift.y);
            withinSilhouette_[i].assign(trialShifts_.size(), Fit::Unknown);
        }
    }

    // Whether the tile at this trial lies wholly within the silhouette, worked out once.
    bool WithinSilhouette(std::size_t tile, std::size_t trial, PixelPoint at)
    {
        Fit& fit = withinSilhouette_[tile][trial];
        if (fit == Fit::Unknown)
            fit = silhouette_.Holds(*tileMasks_[tile], at.x, at.y) ? Fit::Inside : Fit::Outside;
        return fit == Fit::Inside;
    }

    // Whether the tile, anywhere within the reach of where it starts, can cover the pixel.
    bool MayCover(const TileMask& mask, PixelPoint start, PixelPoint pixel) const
    {
        return pixel.x >= start.x - reach_ && pixel.x < start.x + reach_ + mask.Width
            && pixel.y >= start.y - reach_ && pixel.y < start.y + reach_ + mask.Height;
    }

    // The gap is the first pixel left uncovered, so the pixels of a tile laid over it that
    // come before it must be covered already. A quick look at the ends of the tile's top
    // row and at the start of the gap's row refuses most places.
    bool LeavesGapBefore(const TileMask& mask, PixelPoint at, PixelPoint gap) const
    {
        const auto uncoveredBefore = [&](int x, int y) {
            const bool before = y < gap.y || (y == gap.y && x < gap.x);
            return before && !covered_.Test(x, y);
        };
        const int gapRow = gap.y - at.y;
        return uncoveredBefore(at.x + mask.RowStart.front(), at.y)
            || uncoveredBefore(at.x + mask.RowEnd.front() - 1, at.y)
            || uncoveredBefore(at.x + mask.RowStart[static_cast<std::size_t>(gapRow)], gap.y);
    }

    // Lays the tiles one by one. The first pixel of the silhouette still uncovered, row by
    // row, must be covered by one of the tiles left; each place tried covers it, keeps its
    // inside off the tiles already laid and theirs off its own, and stays within the
    // silhouette (the dearest test, so the last).
    bool Place(int laid, int fromRow)
    {
        const std::optional<PixelPoint> gap = silhouette_.FirstNotIn(covered_, fromRow);
        if (!gap)
            return laid == TileCount;
        if (laid == TileCount)
            return false;
        for (std::size_t i = 0; i < TileCount; ++i) {
            if (laid_[i])
                continue;
            const TileMask& mask = *tileMasks_[i];
            if (!MayCover(mask, startAt_[i], *gap))
                continue;
            for (std::size_t trial = 0; trial < trialShifts_.size(); ++trial) {
                const PixelPoint at = { startAt_[i].x + trialShifts_[trial].x,
                    startAt_[i].y + trialShifts_[trial].y };
                if (!mask.Covers(gap->x - at.x, gap->y - at.y)
                    || !silhouette_.Contains(mask, at.x, at.y) || LeavesGapBefore(mask, at, *gap)
                    || covered_.CountCommon(mask, TileLayer::Inside, at.x, at.y, StaircaseOverlap)
                        > StaircaseOverlap
                    || insides_.CountCommon(mask, TileLayer::Piece, at.x, at.y, StaircaseOverlap)
                        > StaircaseOverlap
                    || !WithinSilhouette(i, trial, at))
                    continue;
                const auto level = static_cast<std::size_t>(laid);
                coveredBefore_[level] = covered_;
                insidesBefore_[level] = insides_;
                covered_.Paint(mask, TileLayer::Piece, at.x, at.y);
                insides_.Paint(mask, TileLayer::Inside, at.x, at.y);
                laid_[i] = true;
                chosen_[i] = at;
                if (Place(laid + 1, gap->y))
                    return true;
                laid_[i] = false;
                covered_ = coveredBefore_[level];
                insides_ = insidesBefore_[level];
            }
        }
        return false;
    }

    const TFigure& figure_;
    const TFigure& arrangement_;
    int reach_ = 0;
    std::array<const TileMask*, TileCount> figureMasks_ {};
    std::array<const TileMask*, TileCount> tileMasks_ {};
    Box figureBox_;
    Box tilesBox_;
    PixelMask silhouette_;
    std::vector<PixelMask> arrangementAt_; // the tiles painted at each shift across
    std::vector<int> commonAt_; // silhouette pixels they cover at each shift; -1 unknown
    PixelMask covered_; // pieces of the tiles laid so far
    PixelMask insides_; // their insides
    std::array<PixelMask, TileCount> coveredBefore_; // as they were before each tile was laid
    std::array<PixelMask, TileCount> insidesBefore_;
    std::vector<PixelPoint> trialShifts_; // from where a tile lies, the nearest first
    std::array<PixelPoint, TileCount> startAt_ {}; // where it lies over the silhouette
    enum class Fit : std::int8_t { Unknown, Inside, Outside };
    std::array<std::vector<Fit>, TileCount> withinSilhouette_; // per trial
    std::array<bool, TileCount> laid_ {};
    std::array<PixelPoint, TileCount> chosen_ {};
};

} // namespace

std::optional<TFigure> FindCovering(
    const TFigure& figure, const TFigure& arrangement, int tolerance)
{
    return CoveringSearch(figure, arrangement, tolerance).Run();
}

} // namespace quadrel
