// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arrangement.h"
#include "GameModel.h"
#include "SolutionCheck.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrel {
namespace {

using testing::Arrange;

// Pins PairDepth at two points: 4 gives 33 and 5 gives 46.
TEST(PairDepth, IsHalfTheSquareWidthPlusOne)
{
    EXPECT_EQ(PairDepth(4), 33);
    EXPECT_EQ(PairDepth(5), 46);
}

// Takes the figure by value and overwrites the listed tiles' places in order, so a tile named
// twice takes its last place.
TFigure With(TFigure figure, std::initializer_list<std::pair<int, TTilePlace>> changes)
{
    for (const auto& [tile, place] : changes)
        figure[static_cast<std::size_t>(tile)] = place;
    return figure;
}

// Tile 6 stays at (0, 0) in every figure and arrangement below unless a case moves the
// origin on purpose, so positions compare directly.
const TFigure SmallSquareOnItsCorner
    = With(HomeFigure, { { 1, { 100, 200, 180 } }, { 0, { 100, 232, 0 } } });
// Small triangles 0 and 1 at other spots and angles than in SmallSquareOnItsCorner. The table
// treats the two as the same outline in SmallSquareResplit and in the reverse case.
const TFigure SmallSquareOnItsSide
    = With(HomeFigure, { { 1, { 100, 200, 270 } }, { 0, { 132, 200, 90 } } });
// Tiles 0 and 1 share one spot at angles 45 and 225, half a turn apart, and square tile 4 moves to
// (40, 0).
const TFigure UprightPairBesideSquare
    = With(HomeFigure, { { 4, { 40, 0, 45 } }, { 0, { 150, 60, 45 } }, { 1, { 150, 60, 225 } } });
// Like the figure above, but the square tile stands at 0 degrees and the triangles at 180 and 0.
const TFigure CornerPairBesideSquare
    = With(HomeFigure, { { 4, { 40, 0, 0 } }, { 1, { 150, 60, 180 } }, { 0, { 150, 92, 0 } } });
// Large triangles 2 and 3 share the place (200, 0) at angles 45 and 225.
const TFigure LargePairBesideSquare
    = With(HomeFigure, { { 2, { 200, 0, 45 } }, { 3, { 200, 0, 225 } } });

// One table row: the figure the model holds, the tile places to arrange, whether MatchFigure
// accepts them, and which tiles it marks matched. PrintTo lets a failure print the row's name
// instead of its bytes.
struct MatchCase {
    const char* name;
    TFigure figure;
    TFigure arrangement; // play-area positions of the seven tiles
    bool expected;
    const char* matched; // Matched flag of tiles 0 to 6 afterwards
    friend void PrintTo(const MatchCase& value, std::ostream* out) { *out << value.name; }
};

class MatchFigureTable : public ::testing::TestWithParam<MatchCase> { };

TEST_P(MatchFigureTable, AcceptsEquivalentSolutionsOnly)
{
    const MatchCase& c = GetParam();
    GameModel model;
    model.Figure = c.figure;
    // An offset far from (0, 0), so a match cannot rely on where the arrangement sits in the play
    // area.
    constexpr int PlayAreaLeft = 237;
    constexpr int PlayAreaTop = 150;
    Arrange(model, c.arrangement, PlayAreaLeft, PlayAreaTop);
    // Tiles are measured from the arrangement's own left edge. For example, tile 6 moved to x = -4
    // becomes that edge, so every other tile's measured X grows by 4 and still matches. At x = -7
    // the rest move out of reach, and only tile 6 stays matched, "0000001".
    model.NormalizeTiles();
    EXPECT_EQ(model.MatchFigure(), c.expected);
    std::string matched;
    // One character per tile in tile order, with '1' where MatchFigure set Matched.
    for (const TileModel& tile : model.Tiles)
        matched += tile.Matched ? '1' : '0';
    EXPECT_EQ(matched, c.matched);
}

// Tile 5 stands at (64, 64) in HomeFigure, so (70, 70) lies 6 off on each axis and matches. (71,
// 64) or (64, 71) lies 7 off and leaves only tile 5 unmatched, "1111101". The pair rows show that
// two small or two large triangles may stand in for a square of their size when they fill the same
// outline, and that they may not when the square stands on its corner.
INSTANTIATE_TEST_SUITE_P(SolutionCheck, MatchFigureTable,
    ::testing::Values(
        // The worked examples.
        MatchCase { "MovedAsAWhole", HomeFigure, HomeFigure, true, "1111111" },
        MatchCase { "SixPixelsOffStillNear", HomeFigure,
            With(HomeFigure, { { 5, { 70, 70, 45 } } }), true, "1111111" },
        MatchCase { "SevenPixelsRightIsNotNear", HomeFigure,
            With(HomeFigure, { { 5, { 71, 64, 45 } } }), false, "1111101" },
        MatchCase { "SevenPixelsDownIsNotNear", HomeFigure,
            With(HomeFigure, { { 5, { 64, 71, 45 } } }), false, "1111101" },
        MatchCase { "LargeTrianglesExchanged", HomeFigure,
            With(HomeFigure, { { 2, { 64, 0, 45 } }, { 3, { 0, 64, 315 } } }), true, "1111111" },
        MatchCase {
            "SmallSquareResplit", SmallSquareOnItsCorner, SmallSquareOnItsSide, true, "1111111" },
        MatchCase { "SquareExchangedWithItsPair", UprightPairBesideSquare,
            With(HomeFigure,
                { { 4, { 150, 60, 45 } }, { 0, { 40, 0, 135 } }, { 1, { 40, 0, 315 } } }),
            true, "1111111" },
        MatchCase { "ExchangedSquareOnItsCornerDoesNotFit", UprightPairBesideSquare,
            With(HomeFigure,
                { { 4, { 150, 60, 0 } }, { 0, { 40, 0, 135 } }, { 1, { 40, 0, 315 } } }),
            false, "0011011" },
        // Edge cases.
        MatchCase { "SixPixelsUpAndLeftStillNear", HomeFigure,
            With(HomeFigure, { { 5, { 58, 58, 45 } } }), true, "1111111" },
        MatchCase { "LeftmostTileMovedFourShiftsEveryoneFour", HomeFigure,
            With(HomeFigure, { { 6, { -4, 0, 0 } } }), true, "1111111" },
        MatchCase { "LeftmostTileMovedSevenShiftsTheOthersOutOfReach",
            With(HomeFigure, { { 0, { 10, 0, 0 } }, { 2, { 10, 64, 315 } } }),
            With(HomeFigure, { { 0, { 10, 0, 0 } }, { 2, { 10, 64, 315 } }, { 6, { -7, 0, 0 } } }),
            false, "0000001" },
        MatchCase { "SmallTrianglesExchanged", SmallSquareOnItsCorner,
            With(HomeFigure, { { 0, { 100, 200, 180 } }, { 1, { 100, 232, 0 } } }), true,
            "1111111" },
        MatchCase { "SmallTriangleNeverTakesALargePlace", HomeFigure,
            With(HomeFigure, { { 0, { 0, 64, 315 } }, { 2, { 0, 0, 0 } } }), false, "0101111" },
        MatchCase { "SmallSquareResplitTheOtherWay", SmallSquareOnItsSide, SmallSquareOnItsCorner,
            true, "1111111" },
        MatchCase { "UprightSmallSquareResplit",
            With(HomeFigure, { { 0, { 150, 60, 45 } }, { 1, { 150, 60, 225 } } }),
            With(HomeFigure, { { 0, { 150, 60, 135 } }, { 1, { 150, 60, 315 } } }), true,
            "1111111" },
        MatchCase { "UprightLargeSquareResplit", LargePairBesideSquare,
            With(HomeFigure, { { 2, { 200, 0, 135 } }, { 3, { 200, 0, 315 } } }), true, "1111111" },
        MatchCase { "SquareOnItsCornerExchangedWithItsPair", CornerPairBesideSquare,
            With(
                HomeFigure, { { 4, { 150, 60, 0 } }, { 1, { 40, 0, 180 } }, { 0, { 40, 32, 0 } } }),
            true, "1111111" },
        MatchCase { "LargeSquareExchangedWithItsPair", LargePairBesideSquare,
            With(HomeFigure,
                { { 5, { 200, 0, 45 } }, { 2, { 64, 64, 135 } }, { 3, { 64, 64, 315 } } }),
            true, "1111111" },
        MatchCase { "ExchangedLargeSquareOnItsCornerDoesNotFit", LargePairBesideSquare,
            With(HomeFigure,
                { { 5, { 200, 0, 0 } }, { 2, { 64, 64, 135 } }, { 3, { 64, 64, 315 } } }),
            false, "1100101" },
        // An upright square of two triangles where the figure's square stands on its corner
        // has its corner at the right place but another outline.
        MatchCase { "SquareOfTrianglesUprightWhereTheFigureHasItOnItsCorner",
            SmallSquareOnItsCorner,
            With(HomeFigure, { { 0, { 100, 200, 45 } }, { 1, { 100, 200, 225 } } }), false,
            "0011111" },
        // Exchanged with the square tile, the square of two triangles must stand as the
        // figure's square tile stood: upright triangles do not fill a square on its corner,
        // even though the square tile stands as the figure's triangles did.
        MatchCase { "ExchangedPairUprightWhereTheSquareStoodOnItsCorner",
            With(HomeFigure,
                { { 4, { 40, 0, 0 } }, { 0, { 150, 60, 45 } }, { 1, { 150, 60, 225 } } }),
            With(HomeFigure,
                { { 4, { 150, 60, 45 } }, { 0, { 40, 0, 135 } }, { 1, { 40, 0, 315 } } }),
            false, "0011011" },
        MatchCase { "FigureTrianglesApartAreNoSquare",
            With(HomeFigure, { { 1, { 100, 200, 180 } }, { 0, { 100, 250, 0 } } }),
            SmallSquareOnItsSide, false, "0011111" },
        MatchCase { "SquareNeedsItsOwnAngle", HomeFigure,
            With(HomeFigure, { { 5, { 64, 64, 0 } } }), false, "1111101" },
        MatchCase { "ParallelogramNeedsItsOwnAngle", HomeFigure,
            With(HomeFigure, { { 6, { 0, 0, 45 } } }), false, "1111110" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace quadrel
