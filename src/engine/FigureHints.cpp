// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureHints.h"

#include "Region.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace quadrel {

namespace {

// 64-bit, so a tile's Left minus a place's X never overflows even at the ends of the int32 range.
struct Shift {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

bool SameShape(int tile, int place)
{
    return TileShapeIndex[static_cast<std::size_t>(tile)]
        == TileShapeIndex[static_cast<std::size_t>(place)];
}

bool StandsAtAngleOf(const TilePosition& tile, const TTilePlace& place)
{
    return tile.Angle == place.Angle;
}

// Strictly less: with tolerance 3, offsets of 0, 1 and 2 pixels are near and 3 is not.
bool Near(std::int64_t a, std::int64_t b, int tolerance)
{
    return std::llabs(a - b) < tolerance;
}

// Which places the tiles fill when the figure is shifted by shift.
std::array<bool, TileCount> FilledPlaces(
    const TileArrangement& tiles, const TFigure& figure, Shift shift, int tolerance)
{
    std::array<bool, TileCount> filled {};
    std::array<bool, TileCount> used {};
    // Greedy in place order: each place takes the first unused tile in tile order that fits, and
    // that tile is no longer offered to later places.
    for (int place = 0; place < TileCount; ++place) {
        const TTilePlace& target = figure[static_cast<std::size_t>(place)];
        for (int tile = 0; tile < TileCount; ++tile) {
            const TilePosition& position = tiles[static_cast<std::size_t>(tile)];
            if (used[static_cast<std::size_t>(tile)] || !SameShape(tile, place)
                || !StandsAtAngleOf(position, target)
                || !Near(position.Left, target.X + shift.x, tolerance)
                || !Near(position.Top, target.Y + shift.y, tolerance))
                continue;
            used[static_cast<std::size_t>(tile)] = true;
            filled[static_cast<std::size_t>(place)] = true;
            // One tile per place; the next place starts its own search.
            break;
        }
    }
    return filled;
}

int Count(const std::array<bool, TileCount>& flags)
{
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// Sums the rectangles of the tile image's non-transparent region; a tile whose region cannot be
// built counts as area 0.
int PieceArea(int tile)
{
    const std::optional<Region> runs = RegionFromBitmap(
        TileImage(TileShapeIndex[static_cast<std::size_t>(tile)]), TransparentColor);
    int area = 0;
    if (runs) {
        for (const Rect& run : *runs)
            area += (run.right - run.left) * (run.bottom - run.top);
    }
    return area;
}

} // namespace

std::array<bool, TileCount> PlacesInPlace(
    const TileArrangement& tiles, const TFigure& figure, int tolerance)
{
    constexpr int FewestForAGroup = 2;
    std::array<bool, TileCount> best {};
    int bestCount = 0;
    for (int tile = 0; tile < TileCount; ++tile) {
        const TilePosition& position = tiles[static_cast<std::size_t>(tile)];
        for (int place = 0; place < TileCount; ++place) {
            const TTilePlace& target = figure[static_cast<std::size_t>(place)];
            if (!SameShape(tile, place) || !StandsAtAngleOf(position, target))
                continue;
            // The shift that lays this place exactly under this tile, so the tile fills that place
            // itself whenever tolerance is above zero.
            const Shift shift { std::int64_t { position.Left } - target.X,
                std::int64_t { position.Top } - target.Y };
            const std::array<bool, TileCount> filled
                = FilledPlaces(tiles, figure, shift, tolerance);
            // Strictly greater, so among shifts filling equally many places the first one tried is
            // kept.
            if (Count(filled) > bestCount) {
                best = filled;
                bestCount = Count(filled);
            }
        }
    }
    // With no matching tile (count 0) or only one, every place is reported as not in place.
    if (bestCount < FewestForAGroup)
        return {};
    return best;
}

const std::array<int, TileCount>& TilesLargestFirst()
{
    // Built once, on the first call, and shared by every later call.
    static const std::array<int, TileCount> order = [] {
        std::array<int, TileCount> areas {};
        std::array<int, TileCount> tiles {};
        for (int tile = 0; tile < TileCount; ++tile)
            areas[static_cast<std::size_t>(tile)] = PieceArea(tile);
        std::iota(tiles.begin(), tiles.end(), 0);
        // Stable, so tiles of equal area stay in tile-number order.
        std::stable_sort(tiles.begin(), tiles.end(), [&](int a, int b) {
            return areas[static_cast<std::size_t>(a)] > areas[static_cast<std::size_t>(b)];
        });
        return tiles;
    }();
    return order;
}

std::optional<int> FigureHints::AddHint(
    const TileArrangement& tiles, const TFigure& figure, int tolerance)
{
    const std::array<bool, TileCount> inPlace = PlacesInPlace(tiles, figure, tolerance);
    std::optional<int> chosen;
    // The first pass looks only for places not in place; the second, reached only when none is
    // left, for places already in place.
    for (const bool wantInPlace : { false, true }) {
        for (const int place : TilesLargestFirst()) {
            // A place already outlined is never chosen again, so at most seven hints can be added.
            const bool outlined
                = std::find(outlined_.begin(), outlined_.end(), place) != outlined_.end();
            if (!outlined && inPlace[static_cast<std::size_t>(place)] == wantInPlace) {
                chosen = place;
                break;
            }
        }
        if (chosen)
            break;
    }
    // When nothing is chosen the outlines stay as they were.
    if (chosen)
        outlined_.push_back(*chosen);
    return chosen;
}

} // namespace quadrel
