// SPDX-License-Identifier: GPL-3.0-or-later
// The authors' count of coverings: every covering it finds is one the game accepts, exact to
// the pixel, the figure's own among them, none twice; on the grid and off it.
#include "CoveringCount.h"

#include "CoveringPixels.h"
#include "OutlineMask.h"
#include "Progress.h"
#include "ShownFigure.h"
#include "TileMasks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quadrel {
namespace {

using testing::CoveringPixels;
using testing::ShownFigure;

TFigure With(TFigure figure, std::initializer_list<std::pair<int, TTilePlace>> changes)
{
    for (const auto& [tile, place] : changes)
        figure[static_cast<std::size_t>(tile)] = place;
    return figure;
}

struct CountCase {
    const char* name;
    TFigure record;
    friend void PrintTo(const CountCase& value, std::ostream* out) { *out << value.name; }
};

// The starting square with the large square on its top edge, at its left end.
const TFigure Zigzag = With(HomeFigure,
    { { 0, { 0, 64, 0 } }, { 1, { 64, 64, 0 } }, { 2, { 0, 128, 315 } }, { 3, { 64, 64, 45 } },
        { 4, { 32, 64, 0 } }, { 5, { 64, 0, 45 } }, { 6, { 0, 64, 0 } } });

const CountCase Cases[] = {
    { "StartingSquare", HomeFigure },
    { "Zigzag", Zigzag },
    // The large square 37 pixels along the top edge: on no grid a search by cells tries.
    { "SquareOffTheGrid", With(Zigzag, { { 5, { 37, 0, 45 } } }) },
    // Tiles on the 45-pixel grid of turned squares mixed with tiles standing square.
    { "Shovel",
        { { { 36, 287, 0 }, { 47, 133, 45 }, { 2, 0, 180 }, { 0, 45, 0 }, { 46, 178, 45 },
            { 36, 223, 45 }, { 46, 44, 135 } } } },
    { "LetterL",
        { { { 0, 0, 90 }, { 32, 64, 270 }, { 0, 0, 135 }, { 0, 128, 315 }, { 0, 32, 0 },
            { 64, 128, 45 }, { 0, 64, 0 } } } },
};

class CoveringCountTable : public ::testing::TestWithParam<CountCase> { };

TEST_P(CoveringCountTable, FindsTheRecordAndOnlyCoveringsTheGameAccepts)
{
    const TFigure& record = GetParam().record;
    const CoveringCount count = CountCoverings(record, CoveringLimit);
    ASSERT_FALSE(count.ReachedLimit);
    ASSERT_EQ(count.Count, static_cast<int>(count.Coverings.size()));

    std::set<FigureKey> distinct;
    for (const TFigure& covering : count.Coverings) {
        EXPECT_TRUE(CoveringPixels(record).CoveredExactlyBy(covering));
        ShownFigure game(record);
        EXPECT_TRUE(game.Release(covering));
        distinct.insert(NormalisedCovering(covering));
    }
    EXPECT_EQ(distinct.size(), count.Coverings.size()) << "a covering counted twice";
    EXPECT_TRUE(distinct.contains(NormalisedCovering(record))) << "the record's own is missing";
    EXPECT_TRUE(SearchReachesRecord(record));
}

INSTANTIATE_TEST_SUITE_P(Figures, CoveringCountTable, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

// The silhouette the record's tiles paint, as an outline drawn by hand would give it.
PixelMask Painted(const TFigure& record)
{
    int right = 0;
    int bottom = 0;
    for (std::size_t t = 0; t < TileCount; ++t) {
        const TileMask* mask = TileMaskAt(TileShapeIndex[t], record[t].Angle);
        right = std::max(right, record[t].X + mask->Width);
        bottom = std::max(bottom, record[t].Y + mask->Height);
    }
    PixelMask silhouette(0, 0, right, bottom);
    for (std::size_t t = 0; t < TileCount; ++t)
        silhouette.Paint(*TileMaskAt(TileShapeIndex[t], record[t].Angle), TileLayer::Piece,
            record[t].X, record[t].Y);
    return silhouette;
}

bool SamePixels(const PixelMask& first, const PixelMask& second)
{
    const int left = std::min(first.Left(), second.Left());
    const int top = std::min(first.Top(), second.Top());
    const int right = std::max(first.Left() + first.Width(), second.Left() + second.Width());
    const int bottom = std::max(first.Top() + first.Height(), second.Top() + second.Height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (first.Test(x, y) != second.Test(x, y))
                return false;
        }
    }
    return true;
}

// A silhouette given pixel by pixel is searched as the one its record paints: on the grid,
// off it and on the turned grid the same coverings are found.
TEST_P(CoveringCountTable, CountsASilhouetteGivenByItsPixelsAsItsRecord)
{
    const TFigure& record = GetParam().record;
    const CoveringCount drawn = CountCoverings(Painted(record), CoveringLimit);
    EXPECT_EQ(drawn.Count, CountCoverings(record, CoveringLimit).Count);
    for (const TFigure& covering : drawn.Coverings)
        EXPECT_TRUE(CoveringPixels(record).CoveredExactlyBy(covering));
}

struct OutlineCase {
    const char* name;
    const char* corners;
    TFigure record; // a covering of the outline
};

const OutlineCase Outlines[] = {
    { "StartingSquare", "0,0 128,0 128,128 0,128", HomeFigure },
    { "LongRectangle", "0,0 256,0 256,64 0,64",
        { { { 0, 0, 0 }, { 64, 0, 0 }, { 0, 0, 315 }, { 128, 0, 45 }, { 32, 0, 0 }, { 192, 0, 45 },
            { 64, 0, 90 } } } },
    // The square turned a step: its corners on the 45-pixel grid of turned tiles.
    { "Diamond", "90,0 180,90 90,180 0,90",
        { { { 0, 90, 135 }, { 45, 135, 135 }, { 0, 45, 180 }, { 135, 45, 90 }, { 45, 90, 45 },
            { 45, 0, 0 }, { 90, 45, 135 } } } },
};

class OutlineTable : public ::testing::TestWithParam<OutlineCase> { };

TEST_P(OutlineTable, DrawsTheTilesPixelsAndCountsTheirCoverings)
{
    const std::optional<std::vector<PixelPoint>> corners = ParseCorners(GetParam().corners);
    ASSERT_TRUE(corners);
    const PixelMask outline = OutlineMask(*corners);
    EXPECT_TRUE(SamePixels(outline, Painted(GetParam().record)));
    EXPECT_EQ(CountCoverings(outline).Count, CountCoverings(GetParam().record).Count);
}

INSTANTIATE_TEST_SUITE_P(Outlines, OutlineTable, ::testing::ValuesIn(Outlines),
    [](const ::testing::TestParamInfo<OutlineCase>& param) {
        return std::string(param.param.name);
    });

TEST(OutlineCoverings, CountsNoneForAnOutlineTooThinForTheTiles)
{
    EXPECT_EQ(CountCoverings(OutlineMask(*ParseCorners("0,0 512,0 512,32 0,32"))).Count, 0);
}

TEST(OutlineCoverings, ReadsCornersOnlyAsPairsOfWholeNumbers)
{
    for (const char* bad : { "", "0,0 64,0", "0,0 64,x 0,64", "0;0 64,0 0,64", "0,0 64,0 0,64,1" })
        EXPECT_FALSE(ParseCorners(bad)) << bad;
    const std::optional<std::vector<PixelPoint>> corners = ParseCorners(" 0,0  64,-3 5,64 ");
    ASSERT_TRUE(corners);
    ASSERT_EQ(corners->size(), 3U);
    EXPECT_EQ(corners->at(1).x, 64);
    EXPECT_EQ(corners->at(1).y, -3);
}

TEST(CoveringCount, StopsAtTheLimit)
{
    const int all = CountCoverings(HomeFigure, CoveringLimit).Count;
    ASSERT_GT(all, 2);
    const CoveringCount first = CountCoverings(HomeFigure, all - 1);
    EXPECT_EQ(first.Count, all - 1);
    EXPECT_TRUE(first.ReachedLimit);
}

// A tile at an angle it cannot take makes no figure: nothing to count, nothing to lay.
TEST(CoveringCount, CountsNothingForARecordNoTileCanTake)
{
    const TFigure turnedSquare = With(HomeFigure, { { 4, { 32, 0, 90 } } });
    EXPECT_EQ(CountCoverings(turnedSquare).Count, 0);
    EXPECT_FALSE(SearchReachesRecord(turnedSquare));
}

} // namespace
} // namespace quadrel
