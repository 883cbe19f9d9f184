#include "Region.h"
#include "TileImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quadrel;

namespace {

struct RegionCase {
    const char* name;
    int bitsPerPixel;
    std::vector<std::string> rows;  // '#' a piece pixel, '.' a transparent one
    Region expected;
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
    switch (picture.bitsPerPixel) {
    case 1:
    case 2:
        clear = 1;  // silver lies beyond these short colour tables; maroon stands in for it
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
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixelIndex(x, y, picture.rows[y][x] == '#' ? piece : clear);
    return image;
}

class RegionFromBitmapTest : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionFromBitmapTest, OneRectanglePerRunTopRowFirst)
{
    Rgb transparent;
    const Bitmap image = Picture(GetParam(), transparent);
    const std::optional<Region> region = RegionFromBitmap(image, transparent);
    if (GetParam().expected.empty()) {
        EXPECT_FALSE(region.has_value());
        return;
    }
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(*region, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RegionFromBitmapTest,
    testing::Values(RegionCase{"AllTransparent", 4, {"....", "...."}, {}},
        RegionCase{"Opaque", 4, {"###", "###"}, {{0, 0, 3, 1}, {0, 1, 3, 2}}},
        RegionCase{"TwoRunsInARow", 4, {"##..#.", "......", ".####."},
            {{0, 0, 2, 1}, {4, 0, 5, 1}, {1, 2, 5, 3}}},
        RegionCase{"RunsAtBothEdges", 8, {"#...#", "#.#.#"},
            {{0, 0, 1, 1}, {4, 0, 5, 1}, {0, 1, 1, 2}, {2, 1, 3, 2}, {4, 1, 5, 2}}},
        RegionCase{"OneBit", 1, {"..##.....##", "#.........."}, {{2, 0, 4, 1}, {9, 0, 11, 1}, {0, 1, 1, 2}}},
        RegionCase{"TwoBits", 2, {".#.", "##."}, {{1, 0, 2, 1}, {0, 1, 2, 2}}},
        RegionCase{"SixteenBits", 16, {"#.#"}, {{0, 0, 1, 1}, {2, 0, 3, 1}}},
        RegionCase{"TwentyFourBits", 24, {".##."}, {{1, 0, 3, 1}}},
        RegionCase{"ThirtyTwoBits", 32, {"...#"}, {{3, 0, 4, 1}}}),
    [](const testing::TestParamInfo<RegionCase>& testCase) { return std::string(testCase.param.name); });

TEST(RegionFromBitmap, EmptyImageHasNoRegion)
{
    EXPECT_FALSE(RegionFromBitmap(Bitmap(), TransparentColor).has_value());
}

TEST(RegionFromBitmap, SmallTriangleIsOneRectanglePerRow)
{
    const std::optional<Region> region = RegionFromBitmap(TileImage(0), TransparentColor);
    ASSERT_TRUE(region.has_value());
    ASSERT_EQ(region->size(), 33u);
    for (int y = 0; y < 33; ++y)
        EXPECT_EQ((*region)[static_cast<std::size_t>(y)], (Rect{y, y, 65 - y, y + 1}));
}

}  // namespace
