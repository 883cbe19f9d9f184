// SPDX-License-Identifier: GPL-3.0-or-later
#include "RotateBitmap.h"

#include "BitmapTestSupport.h"
#include "TileImages.h"

#include <gtest/gtest.h>
#include <string>

using namespace quadrel;
using quadrel::test::PatternBitmap;
using quadrel::test::SamePixels;

namespace {

// Byte offsets of the header's width, height and image-size fields in the image's bytes, each
// FieldSize bytes long; the header test checks that a turn rewrites only these.
constexpr std::size_t WidthField = 18;
constexpr std::size_t HeightField = 22;
constexpr std::size_t ImageSizeField = 34;
constexpr std::size_t FieldSize = 4;

struct TurnCase {
    int width;
    int height;
    int bitsPerPixel;
    friend void PrintTo(const TurnCase& value, std::ostream* os)
    {
        *os << value.width << " x " << value.height << " at " << value.bitsPerPixel << " bits";
    }
};

std::string TurnCaseName(const testing::TestParamInfo<TurnCase>& testCase)
{
    return std::to_string(testCase.param.width) + "x" + std::to_string(testCase.param.height) + "at"
        + std::to_string(testCase.param.bitsPerPixel) + "bits";
}

class QuarterTurnTest : public testing::TestWithParam<TurnCase> { };

TEST_P(QuarterTurnTest, MovesEveryPixelAndFourTurnsGiveItBack)
{
    const TurnCase& sizes = GetParam();
    const Bitmap original = PatternBitmap(sizes.width, sizes.height, sizes.bitsPerPixel);
    ASSERT_FALSE(original.IsEmpty());

    // A copy, so the untouched original stays as the reference for the pixel check and the
    // four-turn check.
    Bitmap turned = original;
    ASSERT_EQ(RotateBitmap(turned), BitmapStatus::Ok);
    ASSERT_EQ(turned.Width(), sizes.height);
    ASSERT_EQ(turned.Height(), sizes.width);
    ASSERT_EQ(turned.BitsPerPixel(), sizes.bitsPerPixel);
    // Old pixel (x, y) goes to (y, W - 1 - x): the old top edge becomes the left edge.
    for (int y = 0; y < sizes.height; ++y)
        for (int x = 0; x < sizes.width; ++x)
            ASSERT_EQ(turned.PixelIndex(y, sizes.width - 1 - x), original.PixelIndex(x, y))
                << "old pixel " << x << "," << y;

    // Three more quarter turns complete a full turn, which must give back every pixel as well as
    // the size and depth.
    for (int turn = 2; turn <= 4; ++turn)
        ASSERT_EQ(RotateBitmap(turned), BitmapStatus::Ok);
    EXPECT_TRUE(SamePixels(turned, original));
}

// Every depth is run at a width that leaves a partly used last byte. The other sizes add shapes
// only one pixel wide or high, where a row or column holds a single pixel.
INSTANTIATE_TEST_SUITE_P(EveryDepth, QuarterTurnTest,
    testing::Values(
        // odd width 65: one pixel in a partly used last byte of each packed row
        TurnCase { 65, 33, 1 }, TurnCase { 65, 33, 2 }, TurnCase { 65, 33, 4 },
        TurnCase { 65, 33, 8 }, TurnCase { 65, 33, 16 }, TurnCase { 65, 33, 24 },
        TurnCase { 65, 33, 32 },
        // a 1-bit image one pixel wide, and one pixel high
        TurnCase { 1, 9, 1 }, TurnCase { 9, 1, 1 }, TurnCase { 1, 1, 1 }, TurnCase { 3, 7, 2 },
        TurnCase { 7, 3, 4 }, TurnCase { 5, 2, 8 }, TurnCase { 3, 5, 24 }, TurnCase { 136, 46, 4 },
        TurnCase { 17, 40, 1 }),
    TurnCaseName);

class LetterPictureTest : public testing::TestWithParam<int> { };

// a b c          c f
// d e f   ->     b e
//                a d
TEST_P(LetterPictureTest, ThreeByTwoTurnsCounterClockwise)
{
    const int bitsPerPixel = GetParam();
    // Six distinct indices, so any pixel taken from the wrong place shows as a wrong value.
    // One-bit and two-bit images cannot hold index 6, so they are left out of the depths.
    const std::uint32_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
    Bitmap image = Bitmap::Create(3, 2, bitsPerPixel, StandardPalette16());
    const std::uint32_t picture[2][3] = { { a, b, c }, { d, e, f } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetPixelIndex(x, y, picture[y][x]);

    ASSERT_EQ(RotateBitmap(image), BitmapStatus::Ok);
    const std::uint32_t expected[3][2] = { { c, f }, { b, e }, { a, d } };
    ASSERT_EQ(image.Width(), 2);
    ASSERT_EQ(image.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(image.PixelIndex(x, y), expected[y][x]) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    DepthsHoldingSixValues, LetterPictureTest, testing::Values(4, 8, 16, 24, 32));

TEST(RotateBitmap, SmallTriangleRowsShrinkAndHeadersStay)
{
    Bitmap image = TileImage(0);
    const std::vector<std::uint8_t> before = image.Bytes();
    const std::size_t pixelOffset = image.Layout().pixelOffset;
    // At four bits a 65-pixel row takes 260 bits, or 33 bytes, padded to 36, so 33 rows take 1188
    // bytes. After the turn, a 33-pixel row takes 17 bytes, padded to 20, and 65 rows take 1300.
    ASSERT_EQ(image.Layout().stride, 36u);
    ASSERT_EQ(before.size() - pixelOffset, 1188u);

    ASSERT_EQ(RotateBitmap(image), BitmapStatus::Ok);
    const std::vector<std::uint8_t>& after = image.Bytes();
    EXPECT_EQ(image.Width(), 33);
    EXPECT_EQ(image.Height(), 65);
    EXPECT_EQ(image.Layout().stride, 20u);
    EXPECT_EQ(image.Layout().pixelOffset, pixelOffset);
    EXPECT_EQ(after.size() - pixelOffset, 1300u);

    auto field = [](const std::vector<std::uint8_t>& bytes, std::size_t offset) {
        return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + FieldSize));
    };
    // Width and height trade their stored bytes, and the image-size field is set to zero.
    EXPECT_EQ(field(after, WidthField), field(before, HeightField));
    EXPECT_EQ(field(after, HeightField), field(before, WidthField));
    EXPECT_EQ(field(after, ImageSizeField), std::vector<std::uint8_t>(FieldSize, 0));
    // Every other byte before the pixels must come through unchanged; the rewritten bytes are 18
    // to 25 and 34 to 37.
    for (std::size_t i = 0; i < pixelOffset; ++i) {
        const bool rewritten = (i >= WidthField && i < HeightField + FieldSize)
            || (i >= ImageSizeField && i < ImageSizeField + FieldSize);
        if (!rewritten) {
            EXPECT_EQ(after[i], before[i]) << "header byte " << i;
        }
    }
}

TEST(RotateBitmap, EmptyImageStaysEmpty)
{
    Bitmap image;
    // An empty image is refused with some status other than Ok, and its byte buffer is left empty.
    EXPECT_NE(RotateBitmap(image), BitmapStatus::Ok);
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_TRUE(image.Bytes().empty());
}

} // namespace
