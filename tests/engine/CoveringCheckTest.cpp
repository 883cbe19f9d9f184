// SPDX-License-Identifier: GPL-3.0-or-later
// Any exact covering of the silhouette solves a figure, not only the recorded arrangement;
// tiles that are not close to one do not.
#include "CoveringPixels.h"
#include "CoveringSearch.h"
#include "ShownFigure.h"
#include "SolutionCheck.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrel {
namespace {

using testing::CoveringPixels;
using testing::MovedWithin;
using testing::ShownFigure;

TFigure With(TFigure figure, std::initializer_list<std::pair<int, TTilePlace>> changes)
{
    for (const auto& [tile, place] : changes)
        figure[static_cast<std::size_t>(tile)] = place;
    return figure;
}

// The Long Rectangle of the default puzzle: the large square at the right end.
constexpr TFigure LongRectangle { { { 0, 0, 0 }, { 64, 0, 0 }, { 128, 0, 45 }, { 0, 0, 315 },
    { 32, 0, 0 }, { 192, 0, 45 }, { 64, 0, 90 } } };
// The same rectangle built the other way round, the large square at the left end. The
// parallelogram cannot be turned over, so this is no mirror image of the record.
constexpr TFigure LongRectangleOtherWayRound { { { 64, 0, 0 }, { 128, 0, 0 }, { 64, 0, 315 },
    { 192, 0, 45 }, { 96, 0, 0 }, { 0, 0, 45 }, { 128, 0, 90 } } };
// A bar with a block below its left end...
constexpr TFigure Hook { { { 0, 0, 0 }, { 64, 0, 0 }, { 0, 64, 315 }, { 64, 0, 45 }, { 32, 0, 0 },
    { 128, 0, 45 }, { 0, 0, 0 } } };
// ...and a covering of its mirror image, the block below the right end.
constexpr TFigure HookMirrored { { { 0, 0, 0 }, { 64, 0, 0 }, { 128, 0, 45 }, { 0, 0, 315 },
    { 32, 0, 0 }, { 128, 64, 45 }, { 64, 0, 90 } } };

struct CoveringCase {
    std::string name;
    TFigure figure;
    TFigure tiles; // where the player put them
    bool solved;
    friend void PrintTo(const CoveringCase& value, std::ostream* out) { *out << value.name; }
};

class CoveringCheck : public ::testing::TestWithParam<CoveringCase> { };

std::string CaseName(const ::testing::TestParamInfo<CoveringCase>& info)
{
    return info.param.name;
}

TEST_P(CoveringCheck, SolvesExactlyTheCoveringsWithinTheTolerance)
{
    const CoveringCase& c = GetParam();
    ShownFigure game(c.figure);
    const bool solved = game.Release(c.tiles);
    EXPECT_EQ(solved, c.solved);
    if (!solved) {
        EXPECT_EQ(game.TilePlaces(), game.Released)
            << "an unsolved figure stays as the player left it";
        return;
    }
    const TFigure snapped = game.TilePlaces();
    EXPECT_TRUE(CoveringPixels(c.figure).CoveredExactlyBy(snapped));
    if (!game.MatchesRecord) {
        EXPECT_TRUE(MovedWithin(c.tiles, snapped, game.SnapTolerance));
    }
    for (const TileModel& tile : game.Tiles)
        EXPECT_TRUE(tile.Matched) << "tile " << tile.Tag;
}

// One case per tile: everything exact but that tile turned a step further.
std::vector<CoveringCase> OneTileTurned()
{
    std::vector<CoveringCase> cases;
    static const std::array<std::string, TileCount> names { "FirstSmallTriangle",
        "SecondSmallTriangle", "FirstLargeTriangle", "SecondLargeTriangle", "SmallSquare",
        "LargeSquare", "Parallelogram" };
    for (int tile = 0; tile < TileCount; ++tile) {
        TFigure tiles = LongRectangleOtherWayRound;
        TTilePlace& place = tiles[static_cast<std::size_t>(tile)];
        const int shape = TileShapeIndex[static_cast<std::size_t>(tile)];
        place.Angle = static_cast<std::int16_t>(
            place.Angle == MaxAngle[static_cast<std::size_t>(shape)] ? 0 : place.Angle + AngleStep);
        cases.push_back(
            { names[static_cast<std::size_t>(tile)] + "Turned45", LongRectangle, tiles, false });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LongRectangle, CoveringCheck,
    ::testing::Values(CoveringCase { "RecordedArrangement", LongRectangle, LongRectangle, true },
        CoveringCase { "OtherWayRound", LongRectangle, LongRectangleOtherWayRound, true },
        // The small square lies between the two small triangles; it is neither the
        // leftmost nor the topmost tile.
        CoveringCase { "OtherWayRoundOneTileSixOff", LongRectangle,
            With(LongRectangleOtherWayRound, { { 4, { 102, 6, 0 } } }), true },
        CoveringCase { "OtherWayRoundOneTileSevenAcross", LongRectangle,
            With(LongRectangleOtherWayRound, { { 4, { 103, 0, 0 } } }), false },
        CoveringCase { "OtherWayRoundOneTileSevenDown", LongRectangle,
            With(LongRectangleOtherWayRound, { { 4, { 96, 7, 0 } } }), false },
        CoveringCase { "OtherWayRoundEveryTileAFewOff", LongRectangle,
            { { { 66, 1, 0 }, { 125, -2, 0 }, { 61, 3, 315 }, { 195, 0, 45 }, { 98, -3, 0 },
                { 0, 2, 45 }, { 131, -1, 90 } } },
            true },
        CoveringCase { "SmallTriangleEightDown", LongRectangle,
            With(LongRectangleOtherWayRound, { { 0, { 64, 8, 0 } } }), false },
        // The outline the two shared and the tolerance: a gap no snap may close.
        CoveringCase { "GapOfOutlineAndTolerance", LongRectangle,
            With(LongRectangleOtherWayRound, { { 5, { -8, 0, 45 } } }), false },
        // The large triangle's right-angled corner pushed into the small square.
        CoveringCase { "TriangleTipOnItsNeighbour", LongRectangle,
            With(LongRectangleOtherWayRound, { { 2, { 72, 8, 315 } } }), false }),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    OneTileTurned, CoveringCheck, ::testing::ValuesIn(OneTileTurned()), CaseName);

INSTANTIATE_TEST_SUITE_P(Mirrored, CoveringCheck,
    ::testing::Values(CoveringCase { "HookBuiltMirrored", Hook, HookMirrored, false },
        CoveringCase { "MirroredHookItself", HookMirrored, HookMirrored, true }),
    CaseName);

// The search on its own: the covering comes back in the figure's coordinates, whatever
// the origin of the tiles.
TEST(FindCovering, AnswersInTheFiguresCoordinates)
{
    TFigure far = LongRectangleOtherWayRound;
    for (TTilePlace& place : far) {
        place.X += 3000;
        place.Y -= 2000;
    }
    EXPECT_EQ(FindCovering(LongRectangle, far, DefaultSnapTolerance), LongRectangleOtherWayRound);
}

// Records the check cannot judge by coverage are left to the match with the record.
TEST(FindCovering, RefusesWhatItCannotJudge)
{
    TFigure badAngle = LongRectangle;
    badAngle[4].Angle = 90; // a square has no such angle
    TFigure negative = LongRectangle;
    negative[0].X = -64;
    TFigure spread = LongRectangle;
    spread[5].X = 5000;
    for (const TFigure& figure : { badAngle, negative, spread })
        EXPECT_FALSE(FindCovering(figure, figure, DefaultSnapTolerance).has_value());
    EXPECT_FALSE(FindCovering(LongRectangle, badAngle, DefaultSnapTolerance).has_value());
    EXPECT_FALSE(FindCovering(LongRectangle, LongRectangle, 0).has_value());
}

} // namespace
} // namespace quadrel
