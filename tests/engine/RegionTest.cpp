// SPDX-License-Identifier: GPL-3.0-or-later
#include "Region.h"

#include "TileImages.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

// One picture for RegionFromBitmap: the rows of '#' and '.' give the width from the first row and
// the height from their count, and expected lists rectangles as left, top, right and bottom, with
// right and bottom one past the last pixel. An empty expected means no region at all.
struct RegionCase {
    const char* name;
    int bitsPerPixel;
    std::vector<std::string> rows; // '#' a piece pixel, '.' a transparent one
    Region expected;
    // Lets gtest name the case in failure messages instead of dumping its bytes.
    friend void PrintTo(const RegionCase& value, std::ostream* os) { *os << value.name; }
};

// Transparent is silver where the depth can show it exactly, maroon where the colour table
// is too short, and white at 16 bits, whose five-bit channels cannot hold 192.
Bitmap Picture(const RegionCase& picture, Rgb& transparent)
{
    const int width = static_cast<int>(picture.rows.front().size());
    const int height = static_cast<int>(picture.rows.size());
    Bitmap image = Bitmap::Create(width, height, picture.bitsPerPixel, StandardPalette16());
    std::uint32_t clear = 0;
    std::uint32_t piece = 0;
    // Each depth picks the pixel value written for '.' and the colour the test then hands over as
    // transparent; a '#' pixel is value 0, except at the default depths, where it is the yellow
    // index.
    switch (picture.bitsPerPixel) {
    case 1:
    case 2:
        clear = 1; // silver lies beyond these short colour tables; maroon stands in for it
        transparent = StandardPalette16()[1];
        break;
    case 16:
        clear = 0x7FFF;
        transparent = WhiteColor;
        break;
    case 24:
    case 32:
        clear = 0xC0C0C0;
        transparent = TransparentColor;
        break;
    default:
        clear = PaletteSilver;
        piece = PaletteYellow;
        transparent = TransparentColor;
        break;
    }
    // Every pixel is written, so the result does not depend on what Bitmap::Create leaves in the
    // pixel bytes.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixelIndex(x, y, picture.rows[y][x] == '#' ? piece : clear);
    return image;
}

class RegionFromBitmapTest : public testing::TestWithParam<RegionCase> { };

TEST_P(RegionFromBitmapTest, OneRectanglePerRunTopRowFirst)
{
    Rgb transparent;
    const Bitmap image = Picture(GetParam(), transparent);
    const std::optional<Region> region = RegionFromBitmap(image, transparent);
    // A picture without a single piece pixel must give no region at all, not an empty one.
    if (GetParam().expected.empty()) {
        EXPECT_FALSE(region.has_value());
        return;
    }
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(*region, GetParam().expected);
}

// Runs are read left to right within a row and rows top to bottom: in TwoRunsInARow, "##..#."
// gives {0,0,2,1} and {4,0,5,1}, the blank row gives nothing, and ".####." gives {1,2,5,3}. At one
// bit, the wide case puts a run across pixel 64 and fills pixels 0 to 127 exactly. The four-bit
// case spans 40 pixels, that is 160 bits or three 64-bit words, with its run crossing pixels 16
// and 32.
INSTANTIATE_TEST_SUITE_P(Pictures, RegionFromBitmapTest,
    testing::Values(RegionCase { "AllTransparent", 4, { "....", "...." }, {} },
        RegionCase { "Opaque", 4, { "###", "###" }, { { 0, 0, 3, 1 }, { 0, 1, 3, 2 } } },
        RegionCase { "TwoRunsInARow", 4, { "##..#.", "......", ".####." },
            { { 0, 0, 2, 1 }, { 4, 0, 5, 1 }, { 1, 2, 5, 3 } } },
        RegionCase { "RunsAtBothEdges", 8, { "#...#", "#.#.#" },
            { { 0, 0, 1, 1 }, { 4, 0, 5, 1 }, { 0, 1, 1, 2 }, { 2, 1, 3, 2 }, { 4, 1, 5, 2 } } },
        RegionCase { "RunsAcrossSixtyFourBitWords", 1,
            { std::string(60, '.') + "########.#" + std::string(60, '.') + "#####",
                std::string(128, '#') + ".#####" },
            { { 60, 0, 68, 1 }, { 69, 0, 70, 1 }, { 130, 0, 135, 1 }, { 0, 1, 128, 2 },
                { 129, 1, 134, 2 } } },
        RegionCase { "FourBitRowOfThreeWords", 4,
            { std::string(15, '.') + "##################" + "......." }, { { 15, 0, 33, 1 } } },
        RegionCase { "OneBit", 1, { "..##.....##", "#.........." },
            { { 2, 0, 4, 1 }, { 9, 0, 11, 1 }, { 0, 1, 1, 2 } } },
        RegionCase { "TwoBits", 2, { ".#.", "##." }, { { 1, 0, 2, 1 }, { 0, 1, 2, 2 } } },
        RegionCase { "SixteenBits", 16, { "#.#" }, { { 0, 0, 1, 1 }, { 2, 0, 3, 1 } } },
        RegionCase { "TwentyFourBits", 24, { ".##." }, { { 1, 0, 3, 1 } } },
        RegionCase { "ThirtyTwoBits", 32, { "...#" }, { { 3, 0, 4, 1 } } }),
    [](const testing::TestParamInfo<RegionCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(RegionFromBitmap, EmptyImageHasNoRegion)
{
    EXPECT_FALSE(RegionFromBitmap(Bitmap(), TransparentColor).has_value());
}

// Two colour-table entries of the transparent colour, or none at all: every pixel is then
// looked up by its colour.
TEST(RegionFromBitmap, TransparentColourAtTwoIndicesOrNone)
{
    std::array<Rgb, 16> palette = StandardPalette16();
    palette[3] = TransparentColor;
    Bitmap image = Bitmap::Create(20, 2, 4, palette);
    // The expected region shows that index 8 is transparent as well as the overwritten index 3, so
    // only the 0s at x 3 to 4, the 11s at x 7 to 9 and the 1 at x 19 are opaque. The second row,
    // all index 3, gives no rectangle.
    const std::uint32_t top[20] = { 8, 3, 8, 0, 0, 3, 3, 11, 11, 11, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1 };
    for (int x = 0; x < 20; ++x) {
        image.SetPixelIndex(x, 0, top[x]);
        image.SetPixelIndex(x, 1, 3);
    }
    const std::optional<Region> region = RegionFromBitmap(image, TransparentColor);
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(*region, (Region { { 3, 0, 5, 1 }, { 7, 0, 10, 1 }, { 19, 0, 20, 1 } }));

    // No colour-table entry matches this colour, so every pixel is opaque and each row becomes one
    // full-width rectangle.
    const std::optional<Region> opaque = RegionFromBitmap(image, Rgb { 1, 2, 3 });
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(*opaque, (Region { { 0, 0, 20, 1 }, { 0, 1, 20, 2 } }));
}

TEST(RegionFromBitmap, SmallTriangleIsOneRectanglePerRow)
{
    const std::optional<Region> region = RegionFromBitmap(TileImage(0), TransparentColor);
    ASSERT_TRUE(region.has_value());
    ASSERT_EQ(region->size(), 33u);
    // Row y of the 65 by 33 triangle is opaque from x = y to x = 64 - y, so the last row, y = 32,
    // is the single pixel {32, 32, 33, 33}.
    for (int y = 0; y < 33; ++y)
        EXPECT_EQ((*region)[static_cast<std::size_t>(y)], (Rect { y, y, 65 - y, y + 1 }));
}

} // namespace
