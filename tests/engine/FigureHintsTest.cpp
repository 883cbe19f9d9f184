// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureHints.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

// Bounds the per-tile offset from the group's shift: the SixPixelsOffIsInPlace and
// SevenPixelsOffIsNot cases show that an offset of 6 still counts as in place and 7 does not.
constexpr int Tolerance = 7;

struct Offset {
    int dx = 0;
    int dy = 0;
};

// The tiles of the starting square, each shifted by its own offset on the play area.
TileArrangement Shifted(const std::array<Offset, TileCount>& offsets)
{
    // Each tile keeps its angle from HomeFigure; only its corner moves.
    TileArrangement tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = { HomeFigure[i].X + offsets[i].dx, HomeFigure[i].Y + offsets[i].dy,
            HomeFigure[i].Angle };
    return tiles;
}

// Three unrelated shifts; tiles given the same one form a group that keeps the starting square's
// layout among themselves.
constexpr Offset A { 200, 100 };
constexpr Offset B { 20, 230 };
constexpr Offset C { 310, 15 };

// Every tile shifted by A: the whole figure intact, only moved across the play area.
const TileArrangement Whole = Shifted({ A, A, A, A, A, A, A });
// No two tiles share a shift: each stands in place relative to nothing.
const TileArrangement Scattered = Shifted({ Offset { 0, 0 }, { 40, 23 }, { 80, 46 }, { 120, 69 },
    { 160, 92 }, { 200, 115 }, { 240, 138 } });

// Replaces the listed tiles by index with new positions and leaves the rest as they were.
TileArrangement With(
    TileArrangement tiles, std::initializer_list<std::pair<int, TilePosition>> changes)
{
    for (const auto& [tile, position] : changes)
        tiles[static_cast<std::size_t>(tile)] = position;
    return tiles;
}

// Returns the tile's position moved by (dx, dy), ready to pass to With.
TilePosition Moved(const TileArrangement& tiles, int tile, int dx, int dy)
{
    TilePosition position = tiles[static_cast<std::size_t>(tile)];
    position.Left += dx;
    position.Top += dy;
    return position;
}

// The two large triangles swap places; the table expects all seven places still in place.
const TileArrangement LargeTrianglesExchanged = With(Whole, { { 2, Whole[3] }, { 3, Whole[2] } });
// Tiles 0 to 2 share A and tiles 3 to 6 share B, so the group of four outnumbers the group of
// three.
const TileArrangement ThreeAgainstFour = Shifted({ A, A, A, B, B, B, B });

struct InPlaceCase {
    const char* name;
    TileArrangement tiles;
    // One character per place index, '1' where that place counts as in place.
    const char* inPlace; // places 0 to 6
    friend void PrintTo(const InPlaceCase& value, std::ostream* out) { *out << value.name; }
};

class PlacesInPlaceTable : public testing::TestWithParam<InPlaceCase> { };

TEST_P(PlacesInPlaceTable, JudgesTheTilesAmongThemselves)
{
    const std::array<bool, TileCount> inPlace
        = PlacesInPlace(GetParam().tiles, HomeFigure, Tolerance);
    std::string flags;
    for (const bool flag : inPlace)
        flags += flag ? '1' : '0';
    EXPECT_EQ(flags, GetParam().inPlace);
}

// The two small triangles on one place leave place 1 empty ("1011111"). Moving Scattered's tile 2
// by (-80, -46) gives it tile 0's zero shift, so the two form a group ("1010000"). With groups of
// three, three and one, the tie goes to the group holding tile 0.
INSTANTIATE_TEST_SUITE_P(Arrangements, PlacesInPlaceTable,
    testing::Values(InPlaceCase { "WholeFigureAnywhere", Whole, "1111111" },
        InPlaceCase { "OneTileAway", With(Whole, { { 6, Moved(Whole, 6, 50, 0) } }), "1111110" },
        InPlaceCase {
            "SixPixelsOffIsInPlace", With(Whole, { { 5, Moved(Whole, 5, 6, -6) } }), "1111111" },
        InPlaceCase {
            "SevenPixelsOffIsNot", With(Whole, { { 5, Moved(Whole, 5, 7, 0) } }), "1111101" },
        InPlaceCase {
            "WrongAngle", With(Whole, { { 4, { Whole[4].Left, Whole[4].Top, 45 } } }), "1111011" },
        InPlaceCase { "LargeTrianglesExchanged", LargeTrianglesExchanged, "1111111" },
        InPlaceCase { "BothSmallTrianglesOnOnePlace", With(Whole, { { 1, Whole[0] } }), "1011111" },
        InPlaceCase { "LoneTilesAreInPlaceRelativeToNothing", Scattered, "0000000" },
        InPlaceCase { "TwoTilesAreAGroup",
            With(Scattered, { { 2, Moved(Scattered, 2, -80, -46) } }), "1010000" },
        InPlaceCase { "LargerGroupWins", ThreeAgainstFour, "0001111" },
        InPlaceCase {
            "TieGoesToTheGroupOfTheFirstTile", Shifted({ A, A, A, B, B, B, C }), "1110000" }),
    [](const testing::TestParamInfo<InPlaceCase>& testCase) {
        return std::string(testCase.param.name);
    });

struct HintCase {
    const char* name;
    TileArrangement tiles;
    // Place indices in the order AddHint returns them, one per call.
    std::vector<int> outlined; // after 1, 2, ... 7 hints
    friend void PrintTo(const HintCase& value, std::ostream* out) { *out << value.name; }
};

class HintOrderTable : public testing::TestWithParam<HintCase> { };

TEST_P(HintOrderTable, OutlinesPlacesNotYetInPlaceFirst)
{
    FigureHints hints;
    EXPECT_FALSE(hints.Used());
    // Seven hints outline every place once; AllOutlined turns true only with the seventh.
    for (std::size_t count = 1; count <= TileCount; ++count) {
        const std::optional<int> added = hints.AddHint(GetParam().tiles, HomeFigure, Tolerance);
        ASSERT_TRUE(added.has_value()) << "hint " << count;
        EXPECT_EQ(*added, GetParam().outlined[count - 1]) << "hint " << count;
        EXPECT_TRUE(hints.Used());
        EXPECT_EQ(hints.AllOutlined(), count == TileCount);
    }
    EXPECT_EQ(hints.Outlined(), GetParam().outlined);
    // An eighth hint has no place left to give and leaves the list at seven.
    EXPECT_FALSE(hints.AddHint(GetParam().tiles, HomeFigure, Tolerance).has_value());
    EXPECT_EQ(hints.Outlined().size(), std::size_t { TileCount });
}

// With nothing to choose between them, larger pieces come first: the parallelogram, the
// large square, the large triangles, the small square, the small triangles.
INSTANTIATE_TEST_SUITE_P(Arrangements, HintOrderTable,
    testing::Values(HintCase { "NothingInPlace", Scattered, { 6, 5, 2, 3, 4, 0, 1 } },
        HintCase { "AllInPlace", Whole, { 6, 5, 2, 3, 4, 0, 1 } },
        HintCase { "TwoOutOfPlace",
            With(Whole, { { 0, Moved(Whole, 0, 30, 30) }, { 5, Moved(Whole, 5, -40, 0) } }),
            { 5, 0, 6, 2, 3, 4, 1 } },
        HintCase { "LargerGroupWins", ThreeAgainstFour, { 2, 0, 1, 6, 5, 3, 4 } },
        HintCase { "ExchangedTrianglesStayInPlace",
            With(LargeTrianglesExchanged, { { 4, Moved(Whole, 4, 0, 90) } }),
            { 4, 6, 5, 2, 3, 0, 1 } }),
    [](const testing::TestParamInfo<HintCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(FigureHints, EachHintLooksAtTheTilesAsTheyAreThen)
{
    const TileArrangement twoAway
        = With(Whole, { { 0, Moved(Whole, 0, 30, 30) }, { 6, Moved(Whole, 6, 0, -70) } });
    FigureHints hints;
    // Tiles 0 and 6 are out of place and the parallelogram, being larger, comes first. With tile 0
    // back in place and 6 already outlined, nothing unoutlined is out of place, so the size order
    // gives the large square, 5.
    EXPECT_EQ(hints.AddHint(twoAway, HomeFigure, Tolerance), 6);
    // The player puts the small triangle back; the next hint no longer prefers it.
    EXPECT_EQ(hints.AddHint(With(twoAway, { { 0, Whole[0] } }), HomeFigure, Tolerance), 5);

    // Clear empties the outline list, so the same arrangement yields the same first hint again.
    hints.Clear();
    EXPECT_FALSE(hints.Used());
    EXPECT_TRUE(hints.Outlined().empty());
    EXPECT_EQ(hints.AddHint(twoAway, HomeFigure, Tolerance), 6);
}

} // namespace
