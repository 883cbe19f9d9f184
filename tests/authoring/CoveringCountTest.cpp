// SPDX-License-Identifier: GPL-3.0-or-later
// The authors' count of coverings: every covering it finds is one the game accepts, exact to
// the pixel, the figure's own among them, none twice; on the grid and off it.
#include "CoveringCount.h"

#include "CoveringPixels.h"
#include "Progress.h"
#include "ShownFigure.h"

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
