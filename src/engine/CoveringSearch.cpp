// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoveringSearch.h"

#include "PixelMask.h"
#include "TileMasks.h"

#include <algorithm>
#include <array>
#include <cmath>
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

struct Centre {
    double x = 0;
    double y = 0;
};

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
    // over the silhouette's corner.
    PixelPoint PlacedAt(std::size_t tile) const
    {
        return { figureBox_.left + arrangement_[tile].X - tilesBox_.left,
            figureBox_.top + arrangement_[tile].Y - tilesBox_.top };
    }

    // The shift that lays the tiles' centre of mass on the silhouette's: where the search
    // starts to look. Whether the tiles lie close enough to a covering is judged from the
    // shift most of them agree on (see CloseEnough).
    Centre BestShift() const
    {
        const auto centreOf
            = [](const TFigure& places, const std::array<const TileMask*, TileCount>& masks) {
                  double area = 0;
                  Centre centre;
                  for (std::size_t i = 0; i < TileCount; ++i) {
                      const TileMask& mask = *masks[i];
                      area += mask.PieceArea;
                      centre.x += mask.PieceArea * (places[i].X + mask.CentreX);
                      centre.y += mask.PieceArea * (places[i].Y + mask.CentreY);
                  }
                  return Centre { centre.x / area, centre.y / area };
              };
        const Centre figure = centreOf(figure_, figureMasks_);
        const Centre tiles = centreOf(arrangement_, tileMasks_);
        const auto within = [&](double shift) {
            return std::clamp(shift, -static_cast<double>(reach_), static_cast<double>(reach_));
        };
        return { within(figure.x - tiles.x - (figureBox_.left - tilesBox_.left)),
            within(figure.y - tiles.y - (figureBox_.top - tilesBox_.top)) };
    }

    // Each tile is tried at every place within the reach, and a little more, of where it
    // lies after the shift, the nearest first.
    void PrepareTrials(Centre shift)
    {
        for (std::size_t i = 0; i < TileCount; ++i) {
            const PixelPoint at = PlacedAt(i);
            const Centre target { at.x + shift.x, at.y + shift.y };
            std::vector<PixelPoint>& trials = trials_[i];
            trials.clear();
            const auto first
                = [&](double centre) { return static_cast<int>(std::ceil(centre - reach_)); };
            const auto last
                = [&](double centre) { return static_cast<int>(std::floor(centre + reach_)); };
            for (int y = first(target.y); y <= last(target.y); ++y) {
                for (int x = first(target.x); x <= last(target.x); ++x)
                    trials.push_back({ x, y });
            }
            std::stable_sort(trials.begin(), trials.end(), [&](PixelPoint a, PixelPoint b) {
                return std::hypot(a.x - target.x, a.y - target.y)
                    < std::hypot(b.x - target.x, b.y - target.y);
            });
            withinSilhouette_[i].assign(trials.size(), Fit::Unknown);
            reachBox_[i] = { first(target.x), first(target.y), last(target.x), last(target.y) };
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

    // The tiles lie close enough to the covering when each has to move less than the
    // tolerance, across and down, besides the move that most tiles share (the middle one of
    // the seven): one tile off by itself stays off, tiles a little off every way do not.
    bool CloseEnough() const
    {
        std::array<int, TileCount> across {};
        std::array<int, TileCount> down {};
        for (std::size_t i = 0; i < TileCount; ++i) {
            across[i] = chosen_[i].x - PlacedAt(i).x;
            down[i] = chosen_[i].y - PlacedAt(i).y;
        }
        const auto within = [&](std::array<int, TileCount> moves) {
            std::array<int, TileCount> sorted = moves;
            std::nth_element(sorted.begin(), sorted.begin() + TileCount / 2, sorted.end());
            const int shared = sorted[TileCount / 2];
            return std::all_of(moves.begin(), moves.end(),
                [&](int move) { return std::abs(move - shared) <= reach_; });
        };
        return within(across) && within(down);
    }

    // Whether the tile, at any of its trial places, can cover the pixel.
    bool MayCover(const TileMask& mask, const Box& reach, PixelPoint pixel) const
    {
        return pixel.x >= reach.left && pixel.x < reach.right + mask.Width && pixel.y >= reach.top
            && pixel.y < reach.bottom + mask.Height;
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
            return laid == TileCount && CloseEnough();
        if (laid == TileCount)
            return false;
        for (std::size_t i = 0; i < TileCount; ++i) {
            if (laid_[i])
                continue;
            const TileMask& mask = *tileMasks_[i];
            if (!MayCover(mask, reachBox_[i], *gap))
                continue;
            for (std::size_t trial = 0; trial < trials_[i].size(); ++trial) {
                const PixelPoint at = trials_[i][trial];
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
    PixelMask covered_; // pieces of the tiles laid so far
    PixelMask insides_; // their insides
    std::array<PixelMask, TileCount> coveredBefore_; // as they were before each tile was laid
    std::array<PixelMask, TileCount> insidesBefore_;
    std::array<std::vector<PixelPoint>, TileCount> trials_; // places to try, nearest first
    std::array<Box, TileCount> reachBox_ {}; // the top-left corners of those places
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
