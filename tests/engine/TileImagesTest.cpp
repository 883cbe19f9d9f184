// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileImages.h"

#include <gtest/gtest.h>
#include <string>

using namespace quadrel;

namespace {

// Expected width and height of one tile image, and how many of its pixels are black, tile yellow
// and transparent. The three counts add up to width times height: for resource 0, 65 × 33 = 2145 =
// 128 + 961 + 1056.
struct ImageCase {
    int resource;
    int width;
    int height;
    int black;
    int yellow;
    int silver;
    friend void PrintTo(const ImageCase& value, std::ostream* os)
    {
        *os << "resource " << value.resource;
    }
};

class TileImageTest : public testing::TestWithParam<ImageCase> { };

TEST_P(TileImageTest, HasItsSizeAndColourCounts)
{
    const ImageCase& expected = GetParam();
    const Bitmap image = TileImage(expected.resource);
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(image.BitsPerPixel(), 4);
    EXPECT_EQ(image.Width(), expected.width);
    EXPECT_EQ(image.Height(), expected.height);
    EXPECT_EQ(TileImageWidth(expected.resource), expected.width);
    EXPECT_EQ(TileImageHeight(expected.resource), expected.height);

    int black = 0;
    int yellow = 0;
    int silver = 0;
    for (int y = 0; y < image.Height(); ++y) {
        // runs counts the starts of stretches of non-transparent pixels. Each row must hold
        // exactly one, so no row has a gap inside the shape.
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb colour = image.Pixel(x, y);
            black += colour == Rgb { 0, 0, 0 };
            yellow += colour == TileColor;
            silver += colour == TransparentColor;
            const bool piece = colour != TransparentColor;
            runs += piece && !inRun;
            inRun = piece;
        }
        EXPECT_EQ(runs, 1) << "row " << y;
    }
    EXPECT_EQ(black, expected.black);
    EXPECT_EQ(yellow, expected.yellow);
    EXPECT_EQ(silver, expected.silver);
}

// Images 12 and 13 have no transparent pixels: black and yellow fill the whole rectangle, as in 46
// × 46 = 2116 = 180 + 1936 for image 12.
INSTANTIATE_TEST_SUITE_P(TenImages, TileImageTest,
    testing::Values(ImageCase { 0, 65, 33, 128, 961, 1056 },
        ImageCase { 10, 46, 46, 135, 946, 1035 }, ImageCase { 1, 91, 46, 180, 1936, 2070 },
        ImageCase { 11, 65, 65, 192, 1953, 2080 }, ImageCase { 2, 65, 65, 128, 1985, 2112 },
        ImageCase { 12, 46, 46, 180, 1936, 0 }, ImageCase { 3, 91, 91, 180, 3961, 4140 },
        ImageCase { 13, 65, 65, 256, 3969, 0 }, ImageCase { 4, 65, 129, 256, 3969, 4160 },
        ImageCase { 14, 136, 46, 270, 3916, 2070 }),
    [](const testing::TestParamInfo<ImageCase>& testCase) {
        return "Resource" + std::to_string(testCase.param.resource);
    });

TEST(TileImages, CornerPixelsAreOutline)
{
    struct Corner {
        int resource;
        int x;
        int y;
    };
    // Vertex pixels of the shapes, each of which must hold the black index rather than be
    // transparent.
    const Corner corners[] = { { 0, 0, 0 }, { 0, 64, 0 }, { 0, 32, 32 }, { 10, 45, 0 },
        { 10, 0, 45 }, { 2, 32, 0 }, { 2, 0, 32 }, { 2, 32, 64 }, { 4, 0, 0 }, { 4, 64, 64 },
        { 4, 64, 128 }, { 4, 0, 64 }, { 14, 90, 0 }, { 14, 135, 45 }, { 14, 45, 45 } };
    for (const Corner& corner : corners)
        EXPECT_EQ(TileImage(corner.resource).PixelIndex(corner.x, corner.y), PaletteBlack)
            << "resource " << corner.resource << " at " << corner.x << "," << corner.y;
}

TEST(TileImages, NoImageForOtherNumbers)
{
    // Values on both sides of the numbers 0 to 4 and 10 to 14 used above, plus one far outside.
    for (int resource : { -1, 5, 9, 15, 20 }) {
        EXPECT_TRUE(TileImage(resource).IsEmpty()) << resource;
        EXPECT_EQ(TileImageWidth(resource), 0) << resource;
    }
}

TEST(TileImages, AnglesEachShapeCanTake)
{
    const std::string expected[ShapeCount] = { "0 45 90 135 180 225 270 315 ",
        "0 45 90 135 180 225 270 315 ", "0 45 ", "0 45 ", "0 45 90 135 " };
    for (int shape = 0; shape < ShapeCount; ++shape) {
        std::string taken;
        // Scanning from -45 to 400 one degree at a time shows that negative angles and 360 are
        // refused. It also shows that no angle between two multiples of 45 is accepted.
        for (int angle = -45; angle <= 400; ++angle)
            if (IsTileAngle(shape, angle))
                taken += std::to_string(angle) + " ";
        EXPECT_EQ(taken, expected[shape]) << "shape " << shape;
    }
    // Shape numbers outside 0 to ShapeCount - 1 take no angle at all.
    EXPECT_FALSE(IsTileAngle(-1, 0));
    EXPECT_FALSE(IsTileAngle(ShapeCount, 0));
}

} // namespace

namespace {

TEST(TileImages, SizeAtEachAngle)
{
    struct SizeCase {
        int shape;
        int angle;
        int width;
        int height;
    };
    // Shape 0 turned to 90 swaps its 65 × 33 to 33 × 65, and at 135 it fits a 46 × 46 box. An
    // angle the shape cannot take, such as 90 for shape 2 or 180 for shape 4, gives 0 by 0.
    const SizeCase sizes[] = { { 0, 0, 65, 33 }, { 0, 90, 33, 65 }, { 0, 135, 46, 46 },
        { 0, 180, 65, 33 }, { 1, 270, 46, 91 }, { 1, 315, 65, 65 }, { 2, 45, 46, 46 },
        { 3, 0, 91, 91 }, { 4, 0, 65, 129 }, { 4, 45, 136, 46 }, { 4, 90, 129, 65 },
        { 4, 135, 46, 136 }, { 2, 90, 0, 0 }, { 4, 180, 0, 0 } };
    for (const SizeCase& size : sizes) {
        EXPECT_EQ(TileWidthAt(size.shape, size.angle), size.width)
            << size.shape << " at " << size.angle;
        EXPECT_EQ(TileHeightAt(size.shape, size.angle), size.height)
            << size.shape << " at " << size.angle;
    }
}

} // namespace
