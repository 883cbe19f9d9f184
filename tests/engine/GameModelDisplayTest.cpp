// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"
#include "Silhouette.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

// The play area is 400 by 300, so its centre lies at (200, 150).
constexpr int PlayWidth = 400;
constexpr int PlayHeight = 300;
// Indexes of tile places in a figure record, as the checks below use them.
constexpr int SmallSquareTile = 4;
constexpr int LargeSquareTile = 5;
constexpr int ParallelogramTile = 6;

// Concatenates the encoded records, giving the bytes of a puzzle file.
std::vector<std::uint8_t> Encode(const std::vector<TFigure>& figures)
{
    std::vector<std::uint8_t> bytes;
    for (const TFigure& figure : figures) {
        std::array<std::uint8_t, FigureSize> record {};
        EncodeFigure(figure, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Loads the bytes into the figure store and sets the current index and the play area size, which
// ShowFigure and CheckSolution use to centre tiles and figures.
struct Game : GameModel {
    explicit Game(std::vector<std::uint8_t> bytes, int index = 0)
    {
        Figures.Assign(std::move(bytes));
        FigureIndex = index;
        PlayAreaWidth = PlayWidth;
        PlayAreaHeight = PlayHeight;
    }
};

// Counts the pixels of each colour in a silhouette.
int CountColour(const Bitmap& image, Rgb colour)
{
    // Adds 1 for each pixel equal to colour, because the comparison gives a bool.
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += image.Pixel(x, y) == colour;
    return count;
}

// Each tile must stand at its HomeFigure place inside the square centred in the play area, turned
// to that place's angle, with its width taken from its current image; tile 0 must be the selected
// one and carry the selection colour.
void ExpectTilesInTheHomeSquare(const GameModel& game)
{
    const int left = PlayWidth / 2 - HomeHalfSide;
    const int top = PlayHeight / 2 - HomeHalfSide;
    for (std::size_t i = 0; i < game.Tiles.size(); ++i) {
        EXPECT_EQ(game.Tiles[i].Left, left + HomeFigure[i].X) << "tile " << i;
        EXPECT_EQ(game.Tiles[i].Top, top + HomeFigure[i].Y) << "tile " << i;
        EXPECT_EQ(game.Tiles[i].Angle, HomeFigure[i].Angle) << "tile " << i;
        EXPECT_EQ(game.Tiles[i].Width, game.Tiles[i].CurrentBitmap().Width()) << "tile " << i;
    }
    EXPECT_EQ(game.SelectedTile, 0);
    EXPECT_EQ(game.Tiles[0].Color, SelectedTileColor);
}

// shown says whether ShowFigure accepts the changed record; the three angles are the values the
// shown figure must hold after its angles are reduced.
struct HostileCase {
    const char* name;
    std::function<void(TFigure&)> change;
    bool shown;
    std::int16_t smallSquareAngle = 0; // as shown, when it is
    std::int16_t parallelogramAngle = 0;
    std::int16_t firstTriangleAngle = 0;
    friend void PrintTo(const HostileCase& value, std::ostream* os) { *os << value.name; }
};

TFigure Changed(const std::function<void(TFigure&)>& change)
{
    TFigure figure = HomeFigure;
    change(figure);
    return figure;
}

// Angles must be non-negative multiples of 45 and are reduced by each tile's symmetry: a square at
// 90 becomes 0 and at 135 becomes 45, the parallelogram at 315 becomes 135, and triangles at 765
// become 45 while 32760, 91 times 360, becomes 0; 1, -45, 32767 and 65535, which is -1 as int16,
// are refused, as is any place that takes the figure more than one pixel past MaxFigureExtent.
const HostileCase HostileCases[] = {
    { "Intact", [](TFigure&) {}, true },
    { "AngleOne", [](TFigure& f) { f[0].Angle = 1; }, false },
    { "SquareAtNinety", [](TFigure& f) { f[SmallSquareTile].Angle = 90; }, true, 0 },
    { "SquareAtOneThirtyFive", [](TFigure& f) { f[SmallSquareTile].Angle = 135; }, true, 45 },
    { "LargeSquareAtTwoSeventy", [](TFigure& f) { f[LargeSquareTile].Angle = 270; }, true },
    { "ParallelogramAtThreeFifteen", [](TFigure& f) { f[ParallelogramTile].Angle = 315; }, true, 0,
        135 },
    { "TriangleAtThreeSixty", [](TFigure& f) { f[0].Angle = 360; }, true, 0, 0, 0 },
    { "TriangleAtSevenSixtyFive", [](TFigure& f) { f[0].Angle = 765; }, true, 0, 0, 45 },
    { "LargestMultipleOfFortyFive", [](TFigure& f) { f[0].Angle = 32760; }, true, 0, 0, 0 },
    { "Angle65535", [](TFigure& f) { f[1].Angle = static_cast<std::int16_t>(65535); }, false },
    { "MinusFortyFive", [](TFigure& f) { f[1].Angle = -45; }, false },
    { "Angle32767", [](TFigure& f) { f[2].Angle = 32767; }, false },
    { "HugeX", [](TFigure& f) { f[3].X = std::numeric_limits<std::int32_t>::max(); }, false },
    { "HugeY", [](TFigure& f) { f[3].Y = std::numeric_limits<std::int32_t>::max() - 10; }, false },
    { "HugeNegativeX", [](TFigure& f) { f[0].X = std::numeric_limits<std::int32_t>::min(); },
        false },
    { "HugeNegativeY", [](TFigure& f) { f[6].Y = -1000000; }, false },
    { "ReachesTheLimit", [](TFigure& f) { f[0].X = MaxFigureExtent - 65; }, true },
    { "OnePixelBeyondTheLimit", [](TFigure& f) { f[0].X = MaxFigureExtent - 64; }, false },
    { "SomewhatNegative",
        [](TFigure& f) {
            f[2].X = -100;
            f[2].Y = -30;
        },
        true },
};

class HostileRecordTest : public testing::TestWithParam<HostileCase> { };

// Any record is shown, checked and kept without a hang or a crash; one that cannot be shown
// counts as no figure while its bytes stay in the store.
TEST_P(HostileRecordTest, ShowsOrRefusesAndKeepsTheBytes)
{
    // The changed record sits at index 1 after a valid one, so a refusal must also keep the index
    // rather than fall back to figure 0.
    const HostileCase& hostile = GetParam();
    const TFigure record = Changed(hostile.change);
    const std::vector<std::uint8_t> bytes = Encode({ HomeFigure, record });
    Game game(bytes, 1);

    EXPECT_EQ(game.ShowFigure(), hostile.shown);
    EXPECT_EQ(game.FigureShown, hostile.shown);
    EXPECT_EQ(game.FigureIndex, 1);
    EXPECT_EQ(game.FigureBitmap.IsEmpty(), !hostile.shown);
    // Whether the record is shown or refused, the tiles are gathered into the home square.
    ExpectTilesInTheHomeSquare(game);
    if (hostile.shown) {
        EXPECT_EQ(game.Figure[SmallSquareTile].Angle, hostile.smallSquareAngle);
        EXPECT_EQ(game.Figure[ParallelogramTile].Angle, hostile.parallelogramAngle);
        EXPECT_EQ(game.Figure[0].Angle, hostile.firstTriangleAngle);
        EXPECT_LE(game.HalfWidth, MaxFigureExtent);
    }
    game.CheckSolution();
    // Showing and checking must not rewrite the store: the reduced angles live only in
    // game.Figure, and the recorded bytes stay as they were.
    EXPECT_EQ(game.Figures.Bytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Records, HostileRecordTest, testing::ValuesIn(HostileCases),
    [](const testing::TestParamInfo<HostileCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(ShowFigure, TrailingPartialRecordIsNoFigure)
{
    std::vector<std::uint8_t> bytes = Encode({ HomeFigure, HomeFigure });
    // One and a half records: index 1 names only the 35 bytes of an incomplete record.
    bytes.resize(FigureSize + FigureSize / 2);
    Game game(bytes, 1);
    EXPECT_FALSE(game.ShowFigure());
    EXPECT_TRUE(game.FigureBitmap.IsEmpty());
    EXPECT_EQ(game.FigureIndex, 1);
    EXPECT_EQ(game.Figures.Bytes(), bytes);
    ExpectTilesInTheHomeSquare(game);
}

TEST(ShowFigure, PastTheLastFigureGathersTheTilesAndKeepsTheLastHalfSize)
{
    Game game(Encode({ HomeFigure }));
    ASSERT_TRUE(game.ShowFigure());
    game.SelectTile(3, false);
    // Indexes past the end and negative ones alike become the figure count, 1, and the half size
    // of the last figure shown stays 64 while its bitmap is cleared.
    for (int index : { 1, 7, -2 }) {
        game.FigureIndex = index;
        EXPECT_FALSE(game.ShowFigure()) << index;
        EXPECT_EQ(game.FigureIndex, 1) << index;
        EXPECT_TRUE(game.FigureBitmap.IsEmpty());
        EXPECT_EQ(game.HalfWidth, 64);
        EXPECT_EQ(game.HalfHeight, 64);
        ExpectTilesInTheHomeSquare(game);
    }
    // With an empty store the index becomes 0, which is also the figure count.
    Game empty({});
    EXPECT_FALSE(empty.ShowFigure());
    EXPECT_EQ(empty.FigureIndex, 0);
    ExpectTilesInTheHomeSquare(empty);
}

TEST(Silhouette, HomeFigureIsSixtyFourSquareAllYellow)
{
    Game game(Encode({ HomeFigure }));
    ASSERT_TRUE(game.ShowFigure());
    // The silhouette is drawn at half scale, so the bitmap is exactly HalfWidth by HalfHeight
    // pixels and uses 4 bits per pixel.
    EXPECT_EQ(game.HalfWidth, 64);
    EXPECT_EQ(game.HalfHeight, 64);
    EXPECT_EQ(game.FigureBitmap.Width(), 64);
    EXPECT_EQ(game.FigureBitmap.Height(), 64);
    EXPECT_EQ(game.FigureBitmap.BitsPerPixel(), 4);
    // Every pixel is tile colour, so the home tiles cover their square without a gap.
    EXPECT_EQ(CountColour(game.FigureBitmap, TileColor), 64 * 64);
}

TEST(Silhouette, ExtentIsHalvedAndOddEdgesFallAway)
{
    // The parallelogram, 65 x 129 upright, reaches (300, 200).
    TFigure wide = HomeFigure;
    // With the parallelogram at (235, 71) the figure reaches (300, 200), and halving that gives a
    // 150 by 100 image that starts at the origin.
    wide[ParallelogramTile] = { 235, 71, 0 };
    // Every tile but the parallelogram far up and to the left: only the parallelogram shows,
    // and the image does not grow towards negative coordinates.
    TFigure negative {};
    for (std::size_t i = 0; i < negative.size(); ++i)
        negative[i] = { -300, -300, HomeFigure[i].Angle };
    // Tiles left at (-300, -300) are left out of the image, so only the parallelogram at the
    // origin counts.
    negative[ParallelogramTile] = { 0, 0, 0 };

    Game game(Encode({ wide, negative }));
    ASSERT_TRUE(game.ShowFigure());
    EXPECT_EQ(game.FigureBitmap.Width(), 150);
    EXPECT_EQ(game.FigureBitmap.Height(), 100);

    game.FigureIndex = 1;
    ASSERT_TRUE(game.ShowFigure());
    // The parallelogram's 65 by 129 pixels halve to 32 by 64, each odd last column or row falling
    // away.
    EXPECT_EQ(game.HalfWidth, 32);
    EXPECT_EQ(game.HalfHeight, 64);
    // The upright parallelogram alone: row y of the 64-row image covers its two source rows.
    EXPECT_EQ(game.FigureBitmap.Pixel(0, 0), TileColor);
    EXPECT_EQ(game.FigureBitmap.Pixel(31, 0), WhiteColor);
    EXPECT_EQ(game.FigureBitmap.Pixel(31, 63), TileColor);
    EXPECT_EQ(game.FigureBitmap.Pixel(0, 63), WhiteColor);
}

// A line one pixel wide survives halving at an even or odd column and row.
TEST(Silhouette, ThinLinesNeverVanish)
{
    // A 3 by 3 image with a black cross on silver: only the middle row and middle column belong to
    // the tile.
    Bitmap line = Bitmap::Create(3, 3, 4, StandardPalette16());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            line.SetPixelIndex(x, y, x == 1 || y == 1 ? PaletteBlack : PaletteSilver);
    for (int offset : { 0, 1 }) {
        TFigure figure {};
        figure[0] = { offset, offset, 0 };
        std::array<const Bitmap*, TileCount> images {};
        images[0] = &line;
        const Silhouette silhouette = DrawHalfSilhouette(images, figure, TileColor);
        // The image reaches 3 + offset pixels from the origin, so halving gives 1 pixel for offset
        // 0 and 2 for offset 1.
        const int half = (3 + offset) / 2;
        ASSERT_EQ(silhouette.image.Width(), half) << offset;
        ASSERT_EQ(silhouette.image.Height(), half) << offset;
        for (int i = 0; i < half; ++i) {
            // The cross lies at source column and row 1 + offset, which maps to half-size index (1
            // + offset) / 2: 0 for offset 0 and 1 for offset 1, and that whole row and column must
            // be tile colour.
            EXPECT_EQ(silhouette.image.Pixel(i, (1 + offset) / 2), TileColor) << offset;
            EXPECT_EQ(silhouette.image.Pixel((1 + offset) / 2, i), TileColor) << offset;
        }
        // Only white and tile colour appear, so the silver pixels come out as white.
        EXPECT_EQ(
            CountColour(silhouette.image, WhiteColor) + CountColour(silhouette.image, TileColor),
            half * half);
    }
}

// Scans 80 pixels around the centre: every pixel within HomeHalfSide must be covered by a
// non-transparent pixel of some tile, and none outside may be.
TEST(LayoutTiles, HomeSquareIsFilledWithoutGaps)
{
    Game game(Encode({ HomeFigure }));
    ASSERT_TRUE(game.ShowFigure());
    const int centreX = PlayWidth / 2;
    const int centreY = PlayHeight / 2;
    int outside = 0;
    for (int y = centreY - 80; y <= centreY + 80; ++y) {
        for (int x = centreX - 80; x <= centreX + 80; ++x) {
            bool covered = false;
            for (const TileModel& tile : game.Tiles) {
                const int localX = x - tile.Left;
                const int localY = y - tile.Top;
                if (localX >= 0 && localY >= 0 && localX < tile.Width && localY < tile.Height
                    && tile.CurrentBitmap().Pixel(localX, localY) != TransparentColor)
                    covered = true;
            }
            const bool inSquare
                = std::abs(x - centreX) <= HomeHalfSide && std::abs(y - centreY) <= HomeHalfSide;
            if (inSquare)
                ASSERT_TRUE(covered) << "gap at " << x - centreX << "," << y - centreY;
            else
                outside += covered;
        }
    }
    EXPECT_EQ(outside, 0);
}

// A first argument of -1 steps, backwards when the flag is true and forwards when it is false,
// wrapping between 0 and 6; with no selection the first step lands on tile 0; a tile number
// selects that tile, and selecting it again keeps it selected.
TEST(SelectTile, StepsWrapAndNoSelectionStartsAtTheFirstTile)
{
    Game game({});
    game.SelectTile(-1, true);
    EXPECT_EQ(game.SelectedTile, 0);
    game.SelectTile(-1, true);
    EXPECT_EQ(game.SelectedTile, 6);
    game.SelectTile(-1, false);
    EXPECT_EQ(game.SelectedTile, 0);
    game.SelectTile(5, false);
    game.SelectTile(5, false);
    EXPECT_EQ(game.SelectedTile, 5);
    game.SelectTile(-1, false);
    game.SelectTile(-1, false);
    EXPECT_EQ(game.SelectedTile, 0);
    // Only the selected tile carries the selection colour; the rest carry the normal tile colour.
    for (int i = 0; i < TileCount; ++i)
        EXPECT_EQ(
            game.Tiles[static_cast<std::size_t>(i)].Color, i == 0 ? SelectedTileColor : TileColor);
}

// Puts the tiles into a figure's arrangement at (left, top), with tile `moved` shifted.
void BuildFigure(GameModel& game, const TFigure& figure, int left, int top,
    std::array<int, TileCount> order, int moved = -1, int shift = 0)
{
    // order[i] is the tile placed at place i; each tile is turned, moved by left and top plus its
    // place, and reshaped, and only tile `moved` gets the extra shift on both axes.
    for (std::size_t i = 0; i < figure.size(); ++i) {
        TileModel& tile = game.Tiles[static_cast<std::size_t>(order[i])];
        // TurnTo returns a negative value when the tile cannot take the angle, so a failed turn
        // stops the build here.
        ASSERT_GE(tile.TurnTo(figure[i].Angle), 0);
        tile.Left = left + figure[i].X + (order[i] == moved ? shift : 0);
        tile.Top = top + figure[i].Y + (order[i] == moved ? shift : 0);
        tile.UpdateShape();
    }
}

constexpr std::array<int, TileCount> InOrder { 0, 1, 2, 3, 4, 5, 6 };

struct CheckCase {
    const char* name;
    std::array<int, TileCount> order; // which tile stands at each place
    int shift; // the large square (never the leftmost or topmost) moved by this
    bool solved;
    friend void PrintTo(const CheckCase& value, std::ostream* os) { *os << value.name; }
};

class CheckSolutionTest : public testing::TestWithParam<CheckCase> { };

// After a successful check every tile stands exactly at its place, the figure centred.
TEST_P(CheckSolutionTest, SnapsIntoTheRecordedArrangement)
{
    Game game(Encode({ HomeFigure }));
    ASSERT_TRUE(game.ShowFigure());
    // The figure is built at (17, 23), away from the centre, so the check must accept the right
    // shape anywhere in the play area.
    BuildFigure(game, HomeFigure, 17, 23, GetParam().order, LargeSquareTile, GetParam().shift);
    // The positions before the check let an unsolved arrangement be shown to stay where it was.
    std::array<std::pair<int, int>, TileCount> before;
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = { game.Tiles[i].Left, game.Tiles[i].Top };

    EXPECT_EQ(game.CheckSolution(), GetParam().solved);
    for (std::size_t i = 0; i < game.Tiles.size(); ++i) {
        const TileModel& tile = game.Tiles[i];
        if (GetParam().solved) {
            // After snapping, tile i stands at place i of the shown figure, centred in the play
            // area, even when two tiles had swapped places.
            EXPECT_EQ(tile.Left, PlayWidth / 2 - game.HalfWidth + game.Figure[i].X) << i;
            EXPECT_EQ(tile.Top, PlayHeight / 2 - game.HalfHeight + game.Figure[i].Y) << i;
            EXPECT_EQ(tile.Angle, game.Figure[i].Angle) << i;
            EXPECT_EQ(tile.Width, tile.CurrentBitmap().Width()) << i;
        } else {
            EXPECT_EQ(std::pair(tile.Left, tile.Top), before[i])
                << "an unsolved figure stays put, tile " << i;
        }
    }
}

// A shift of 6 pixels on both axes is still accepted and 7 is not; the two small triangles may
// swap places, and so may the two large ones.
INSTANTIATE_TEST_SUITE_P(Arrangements, CheckSolutionTest,
    testing::Values(CheckCase { "Exact", InOrder, 0, true },
        CheckCase { "SixPixelsOff", InOrder, 6, true },
        CheckCase { "SevenPixelsOff", InOrder, 7, false },
        CheckCase { "SmallTrianglesExchanged", { 1, 0, 2, 3, 4, 5, 6 }, 0, true },
        CheckCase { "LargeTrianglesExchanged", { 0, 1, 3, 2, 4, 5, 6 }, 0, true }),
    [](const testing::TestParamInfo<CheckCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(CheckSolution, FalseWhileNoFigureIsShown)
{
    Game game(Encode({ HomeFigure }));
    ASSERT_TRUE(game.ShowFigure());
    // The home figure is what the tiles start in, so checking right after showing it succeeds.
    ASSERT_TRUE(game.CheckSolution()); // the starting square is the figure itself
    game.FigureIndex = 1;
    // Index 1 is past the only figure, so nothing is shown and the check has nothing to compare
    // against.
    ASSERT_FALSE(game.ShowFigure());
    EXPECT_FALSE(game.CheckSolution());
}

} // namespace
