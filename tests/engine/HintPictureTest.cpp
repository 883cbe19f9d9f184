// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintPicture.h"

#include "Silhouette.h"
#include "TileModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

constexpr Rgb Black {};

// A figure with gaps between its pieces, so that every piece's edge shows on its own.
const TFigure SpreadFigure { {
    { 0, 140, 0 },
    { 90, 150, 180 },
    { 200, 0, 315 },
    { 300, 20, 45 },
    { 10, 10, 45 },
    { 80, 0, 0 },
    { 190, 120, 90 },
} };

struct TurnedTiles {
    std::array<TileModel, TileCount> tiles;
    std::array<const Bitmap*, TileCount> images {};

    explicit TurnedTiles(const TFigure& figure)
    {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i] = TileModel(TileShapeIndex[i]);
            tiles[i].TurnTo(figure[i].Angle);
            images[i] = &tiles[i].CurrentBitmap();
        }
    }

    // The images of the given tiles only.
    std::array<const Bitmap*, TileCount> Only(const std::vector<int>& places) const
    {
        std::array<const Bitmap*, TileCount> some {};
        for (const int place : places)
            some[static_cast<std::size_t>(place)] = images[static_cast<std::size_t>(place)];
        return some;
    }
};

std::array<Rgb, TileCount> AllColored(Rgb colour)
{
    std::array<Rgb, TileCount> colours;
    colours.fill(colour);
    return colours;
}

class HintPictureCoverage : public testing::TestWithParam<std::vector<int>> { };

// A hint covers exactly the pixels that the silhouette of its pieces alone covers.
TEST_P(HintPictureCoverage, CoversWhatTheSilhouetteOfTheHintedPiecesCovers)
{
    const TurnedTiles turned(SpreadFigure);
    const Silhouette whole = DrawHalfSilhouette(turned.images, SpreadFigure, TileColor);
    const Silhouette hinted = DrawHalfSilhouette(turned.Only(GetParam()), SpreadFigure, TileColor);
    const Bitmap picture = DrawHalfHints(turned.images, SpreadFigure, GetParam(),
        AllColored(TileColor), whole.halfWidth, whole.halfHeight);
    ASSERT_FALSE(picture.IsEmpty());
    // One more row and column, for the edge of a piece on the figure's odd last ones.
    ASSERT_EQ(picture.Width(), whole.halfWidth + 1);
    ASSERT_EQ(picture.Height(), whole.halfHeight + 1);
    int covered = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const bool inHint = picture.Pixel(x, y) != TransparentColor;
            covered += inHint;
            // The silhouette leaves out the odd last row and column of what it draws.
            if (x < hinted.halfWidth && y < hinted.halfHeight) {
                EXPECT_EQ(inHint, hinted.image.Pixel(x, y) == TileColor) << "at " << x << "," << y;
            } else if (x > hinted.halfWidth || y > hinted.halfHeight) {
                EXPECT_FALSE(inHint) << "at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(covered, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, HintPictureCoverage,
    testing::Values(std::vector<int> { 6 }, std::vector<int> { 0, 1 }, std::vector<int> { 3 },
        std::vector<int> { 5, 2, 4 }, std::vector<int> { 0, 1, 2, 3, 4, 5, 6 }));

// Each hinted piece shows as on the play area: an unbroken black edge around an inside in
// the tile's colour. No inside pixel touches the outside.
TEST(HintPicture, DrawsTheEdgeInBlackAndTheInsideInTheTilesColour)
{
    const TurnedTiles turned(SpreadFigure);
    const Silhouette whole = DrawHalfSilhouette(turned.images, SpreadFigure, TileColor);
    std::array<Rgb, TileCount> colours = AllColored(TileColor);
    colours[2] = SelectedTileColor;
    const std::vector<int> places { 2, 6 };
    const Bitmap picture = DrawHalfHints(
        turned.images, SpreadFigure, places, colours, whole.halfWidth, whole.halfHeight);
    const auto seen = [&](int x, int y) {
        return x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()
            ? TransparentColor
            : picture.Pixel(x, y);
    };
    int black = 0;
    int lime = 0;
    int yellow = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb pixel = seen(x, y);
            if (pixel == TransparentColor)
                continue;
            if (pixel == Black) {
                ++black;
                continue;
            }
            // Tile 2 (lime) lies above y = 100 at full scale, tile 6 (yellow) below it.
            EXPECT_EQ(pixel, y * 2 < 100 ? SelectedTileColor : TileColor) << "at " << x << "," << y;
            lime += pixel == SelectedTileColor;
            yellow += pixel == TileColor;
            for (const auto& [nx, ny] :
                { std::pair { x - 1, y }, { x + 1, y }, { x, y - 1 }, { x, y + 1 } })
                EXPECT_NE(seen(nx, ny), TransparentColor)
                    << "inside touches outside at " << x << "," << y;
        }
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(lime, 0);
    EXPECT_GT(yellow, 0);
}

TEST(HintPicture, NoHintDrawsNothing)
{
    const TurnedTiles turned(SpreadFigure);
    EXPECT_TRUE(
        DrawHalfHints(turned.images, SpreadFigure, {}, AllColored(TileColor), 100, 100).IsEmpty());
}

} // namespace
