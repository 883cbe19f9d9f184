// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolutionCheck.h"

#include "TileImages.h"

#include <algorithm>
#include <cstdlib>

namespace quadrel {

namespace {

constexpr int SquareTurn = 90; // angles of one orientation class differ by multiples of it
constexpr int HalfTurn = 180; // two triangles this far apart form their square
constexpr int SmallSquareTile = 4;
constexpr int LargeSquareTile = 5;
constexpr int ParallelogramTile = 6;
// Only at these two angles does FigureCorner move a figure place back by the pair depth, in X or
// in Y.
constexpr std::int16_t AngleWithDepthInX = 90;
constexpr std::int16_t AngleWithDepthInY = 0;

// Two triangle tiles, and the square tile that the two of them can stand in for.
struct Pair {
    int first;
    int second;
    int square;
};
constexpr std::array<Pair, 2> Pairs { { { 0, 1, SmallSquareTile }, { 2, 3, LargeSquareTile } } };

struct Corner {
    std::int64_t x;
    std::int64_t y;
};

// Records come from files we trust but do not check, so distances are taken in 64 bits.
bool Near(std::int64_t a, std::int64_t b, int tolerance)
{
    // Strictly less: with tolerance 7, a difference of 6 passes and 7 fails.
    return std::llabs(a - b) < tolerance;
}

bool NearCorner(Corner a, Corner b, int tolerance)
{
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance);
}

// Reads the angle bits as unsigned, so a negative record angle such as -90 becomes 65446 before
// any modulo or subtraction.
int Unsigned(std::int16_t angle)
{
    return static_cast<std::uint16_t>(angle);
}

// Angles a multiple of 90 apart share a class: 0, 90, 180 and 270 give 0, while 45 and 135 give
// 45.
int OrientationClass(std::int16_t angle)
{
    return Unsigned(angle) % SquareTurn;
}

bool HalfTurnApart(std::int16_t a, std::int16_t b)
{
    // True only for a difference of exactly 180 either way: 90 and 270 pass, while 0 and 360 do
    // not.
    return std::abs(Unsigned(a) - Unsigned(b)) == HalfTurn;
}

Corner TileCorner(const TilePose& tile)
{
    return { std::int64_t { tile.RelX } - tile.OffsetX, std::int64_t { tile.RelY } - tile.OffsetY };
}

Corner FigureCorner(const TTilePlace& place, int depth)
{
    return { std::int64_t { place.X } - (place.Angle == AngleWithDepthInX ? depth : 0),
        std::int64_t { place.Y } - (place.Angle == AngleWithDepthInY ? depth : 0) };
}

bool SitsAt(const TilePose& tile, const TTilePlace& place, int tolerance)
{
    return Near(tile.RelX, place.X, tolerance) && Near(tile.RelY, place.Y, tolerance)
        && tile.Angle == place.Angle;
}

// The two triangles of a pair that form their square, matched against the figure's square
// of the same pair, or against the square tile that changed places with it.
void MatchPairAsSquare(
    std::array<TilePose, TileCount>& tiles, const TFigure& figure, const Pair& pair, int tolerance)
{
    const int depth = PairDepth(pair.square);
    TilePose& first = tiles[static_cast<std::size_t>(pair.first)];
    TilePose& second = tiles[static_cast<std::size_t>(pair.second)];
    TilePose& square = tiles[static_cast<std::size_t>(pair.square)];
    const TTilePlace& firstPlace = figure[static_cast<std::size_t>(pair.first)];
    const TTilePlace& secondPlace = figure[static_cast<std::size_t>(pair.second)];
    const TTilePlace& squarePlace = figure[static_cast<std::size_t>(pair.square)];

    const Corner tileCorner = TileCorner(first);
    const Corner figureCorner = FigureCorner(firstPlace, depth);
    // The tile pair and the figure pair must each form a square, being half a turn apart with
    // corners within tolerance. Otherwise nothing is matched here, and the per-place check in
    // MatchFigure still applies.
    if (!HalfTurnApart(first.Angle, second.Angle)
        || !NearCorner(tileCorner, TileCorner(second), tolerance)
        || !HalfTurnApart(firstPlace.Angle, secondPlace.Angle)
        || !NearCorner(figureCorner, FigureCorner(secondPlace, depth), tolerance))
        return;

    // The triangles form their square where the figure's triangles form theirs, in the same
    // orientation class.
    if (NearCorner(figureCorner, tileCorner, tolerance)
        && OrientationClass(firstPlace.Angle) == OrientationClass(first.Angle)) {
        first.Matched = second.Matched = true;
        return;
    }
    // The triangles' square stands where the figure's square tile is, and the square tile stands
    // where the figure's triangles meet, so all three are accepted together.
    if (NearCorner({ squarePlace.X, squarePlace.Y }, tileCorner, tolerance)
        && OrientationClass(squarePlace.Angle) == OrientationClass(first.Angle)
        && NearCorner(figureCorner, { square.RelX, square.RelY }, tolerance)
        && OrientationClass(firstPlace.Angle) == OrientationClass(square.Angle))
        first.Matched = second.Matched = square.Matched = true;
}

} // namespace

int PairDepth(int squareTile)
{
    // For example, a square image 65 pixels wide gives a depth of 65 / 2 + 1 = 33.
    return TileImageWidth(TileShapeIndex[static_cast<std::size_t>(squareTile)]) / 2 + 1;
}

bool MatchFigure(std::array<TilePose, TileCount>& tiles, const TFigure& figure, int snapTolerance)
{
    // Tiles 4 to 6 are matched only at their own places here; the square tiles may also be
    // accepted later by a pair swap.
    for (int k = SmallSquareTile; k <= ParallelogramTile; ++k) {
        const auto index = static_cast<std::size_t>(k);
        if (SitsAt(tiles[index], figure[index], snapTolerance))
            tiles[index].Matched = true;
    }

    for (const Pair& pair : Pairs)
        MatchPairAsSquare(tiles, figure, pair, snapTolerance);

    // Either triangle of a pair may take either place of that pair.
    for (const Pair& pair : Pairs) {
        // Each place of a pair goes to the first unmatched triangle of that pair that sits on it.
        // The break keeps one place from claiming both triangles, and triangles already accepted
        // as a square are skipped.
        for (const int place : { pair.first, pair.second }) {
            for (const int candidate : { pair.first, pair.second }) {
                TilePose& tile = tiles[static_cast<std::size_t>(candidate)];
                if (!tile.Matched
                    && SitsAt(tile, figure[static_cast<std::size_t>(place)], snapTolerance)) {
                    tile.Matched = true;
                    break;
                }
            }
        }
    }

    // The Matched flags stay set on return, so the caller can read which tiles were accepted.
    return std::all_of(
        tiles.begin(), tiles.end(), [](const TilePose& tile) { return tile.Matched; });
}

} // namespace quadrel
