// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapTestSupport.h"
#include "RotateBitmap.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace quadrel;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the value little-endian, the byte order of BMP header fields; Put16 does the same for two
// bytes.
void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A sound 5 x 3 image, 4 bits, 16 colours: 54 bytes of headers, 64 of colour table, 12 of rows.
Bytes SoundBuffer()
{
    return test::PatternBitmap(5, 3, 4).Bytes();
}

struct BrokenCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    BitmapStatus expected;
    friend void PrintTo(const BrokenCase& value, std::ostream* os) { *os << value.name; }
};

// Each case damages the sound buffer at a BMP header field: 10 pixel data offset, 14 info header
// size, 18 width, 22 height, 28 bits per pixel, 30 compression, 46 colours used. It then names the
// status that must come back. HeadersCut stops one byte short of the 54 header bytes.
// ColourTableOverlapsRows moves the rows to byte 60, inside the table that runs from 54 to 118.
const BrokenCase BrokenCases[] = {
    { "Intact", [](Bytes&) {}, BitmapStatus::Ok },
    { "Empty", [](Bytes& b) { b.clear(); }, BitmapStatus::Truncated },
    { "OneByte", [](Bytes& b) { b.resize(1); }, BitmapStatus::Truncated },
    { "HeadersCut", [](Bytes& b) { b.resize(53); }, BitmapStatus::Truncated },
    { "ColourTableCut", [](Bytes& b) { b.resize(80); }, BitmapStatus::Truncated },
    { "LastRowByteMissing", [](Bytes& b) { b.pop_back(); }, BitmapStatus::Truncated },
    { "PixelOffsetPastEnd", [](Bytes& b) { Put32(b, 10, 0xFFFFFFF0u); }, BitmapStatus::Truncated },
    { "PixelOffsetInsideHeaders", [](Bytes& b) { Put32(b, 10, 10); }, BitmapStatus::NotBitmap },
    { "ColourTableOverlapsRows", [](Bytes& b) { Put32(b, 10, 60); }, BitmapStatus::Truncated },
    { "HugeColourCount", [](Bytes& b) { Put32(b, 46, 0xFFFFFFFFu); }, BitmapStatus::Ok },
    { "WrongSignature", [](Bytes& b) { b[0] = 'X'; }, BitmapStatus::NotBitmap },
    { "CoreHeader", [](Bytes& b) { Put32(b, 14, 12); }, BitmapStatus::NotBitmap },
    { "VersionFiveHeader", [](Bytes& b) { Put32(b, 14, 124); }, BitmapStatus::NotBitmap },
    { "ZeroWidth", [](Bytes& b) { Put32(b, 18, 0); }, BitmapStatus::BadSize },
    { "NegativeWidth", [](Bytes& b) { Put32(b, 18, static_cast<std::uint32_t>(-5)); },
        BitmapStatus::BadSize },
    { "ZeroHeight", [](Bytes& b) { Put32(b, 22, 0); }, BitmapStatus::BadSize },
    { "TopDownRows", [](Bytes& b) { Put32(b, 22, static_cast<std::uint32_t>(-3)); },
        BitmapStatus::BadSize },
    { "NoBits", [](Bytes& b) { Put16(b, 28, 0); }, BitmapStatus::UnsupportedDepth },
    { "ThreeBits", [](Bytes& b) { Put16(b, 28, 3); }, BitmapStatus::UnsupportedDepth },
    { "SixtyFourBits", [](Bytes& b) { Put16(b, 28, 64); }, BitmapStatus::UnsupportedDepth },
    { "RunLengthEncoded", [](Bytes& b) { Put32(b, 30, 2); }, BitmapStatus::Compressed },
    { "BitFields", [](Bytes& b) { Put32(b, 30, 3); }, BitmapStatus::Compressed },
    { "StrideOverflowsThirtyTwoBits",
        [](Bytes& b) {
            Put32(b, 18, 0x40000000u); // 2^30 pixels of 32 bits: 2^35 bits a row
            Put16(b, 28, 32);
        },
        BitmapStatus::TooLarge },
    { "AreaOverflows",
        [](Bytes& b) {
            // 0x7FFFFFFF squared does not fit in 32 or even 62 bits, so the pixel count itself
            // overflows.
            Put32(b, 18, 0x7FFFFFFFu);
            Put32(b, 22, 0x7FFFFFFFu);
        },
        BitmapStatus::TooLarge },
    { "LargeButShort",
        [](Bytes& b) {
            Put32(b, 18, 1000);
            // 1000 pixels at 4 bits make 500-byte rows, 500000 bytes in all. The size is allowed,
            // but the 130-byte buffer is too short, so the result is Truncated rather than
            // TooLarge.
            Put32(b, 22, 1000);
        },
        BitmapStatus::Truncated },
};

class BrokenBufferTest : public testing::TestWithParam<BrokenCase> { };

// The buffers are exactly as long as they claim to be, so a sanitizer build catches any read
// outside them.
TEST_P(BrokenBufferTest, ParserAndTurnSayWhatIsWrongAndTouchNothing)
{
    Bytes bytes = SoundBuffer();
    GetParam().damage(bytes);
    // shrink_to_fit is only a request; where it is honoured, the buffer ends at its last byte.
    bytes.shrink_to_fit();

    BitmapLayout layout;
    // The bare parser, the Bitmap constructor and RotateBitmap must all report the same status for
    // the same bytes.
    EXPECT_EQ(ParseBitmap(bytes, layout), GetParam().expected);

    Bitmap image(bytes);
    EXPECT_EQ(image.Status(), GetParam().expected);
    EXPECT_EQ(RotateBitmap(image), GetParam().expected);
    // A refused buffer must be kept byte for byte. Reads from it must give black and empty rows
    // instead of touching the bytes.
    if (GetParam().expected != BitmapStatus::Ok) {
        EXPECT_EQ(image.Bytes(), bytes) << "a refused buffer is left as it was";
        EXPECT_EQ(image.Pixel(0, 0), (Rgb { 0, 0, 0 }));
        EXPECT_TRUE(image.Row(0).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Buffers, BrokenBufferTest, testing::ValuesIn(BrokenCases),
    [](const testing::TestParamInfo<BrokenCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(Bitmap, CreateRefusesWhatItCannotMake)
{
    EXPECT_EQ(Bitmap::Create(0, 5, 4).Status(), BitmapStatus::BadSize);
    EXPECT_EQ(Bitmap::Create(5, -1, 4).Status(), BitmapStatus::BadSize);
    EXPECT_EQ(Bitmap::Create(5, 5, 5).Status(), BitmapStatus::UnsupportedDepth);
    // 10^10 pixels at 4 bytes each come to 4 x 10^10 bytes, so Create must refuse rather than
    // allocate.
    EXPECT_EQ(Bitmap::Create(100000, 100000, 32).Status(), BitmapStatus::TooLarge);
}

TEST(Bitmap, CreateWritesAStandardFile)
{
    const Bitmap image = Bitmap::Create(65, 33, 4, StandardPalette16());
    ASSERT_EQ(image.Status(), BitmapStatus::Ok);
    // 65 pixels at 4 bits are 260 bits, padded to 288 bits so each row is a multiple of four
    // bytes: 36 bytes.
    EXPECT_EQ(image.Layout().stride, 36u);
    EXPECT_EQ(image.Layout().pixelOffset, 54u + 16u * 4u);
    EXPECT_EQ(image.Layout().paletteEntries, 16u);
    // 54 header bytes, then 64 for 16 palette entries, then 33 rows of 36 bytes: 1306 bytes.
    EXPECT_EQ(image.Bytes().size(), 54u + 64u + 36u * 33u);
    EXPECT_EQ(image.PaletteColor(PaletteSilver), TransparentColor);
    EXPECT_EQ(image.PaletteColor(PaletteYellow), TileColor);
    EXPECT_EQ(image.PaletteColor(PaletteWhite), WhiteColor);
    // A new image is expected to read as black everywhere, checked here at the bottom-right pixel.
    EXPECT_EQ(image.Pixel(64, 32), (Rgb { 0, 0, 0 }));
}

struct PixelCase {
    int bitsPerPixel;
    // The stored value: a palette index at 8 bits or fewer, the packed colour itself above that.
    std::uint32_t raw;
    Rgb colour;
    friend void PrintTo(const PixelCase& value, std::ostream* os)
    {
        *os << value.bitsPerPixel << " bits";
    }
};

class PixelAccessTest : public testing::TestWithParam<PixelCase> { };

// Every pixel of a row is written and read back in screen coordinates: the top row is the
// last one stored, and packed pixels fill a byte from its most significant bits.
TEST_P(PixelAccessTest, ScreenCoordinatesAndColours)
{
    const PixelCase& sample = GetParam();
    // A width of 11 makes packed rows span several bytes and need padding, so the bit arithmetic
    // and the stride both get exercised.
    Bitmap image = Bitmap::Create(11, 3, sample.bitsPerPixel, StandardPalette16());
    image.SetPixelIndex(0, 0, sample.raw);
    image.SetPixelIndex(10, 2, sample.raw);
    EXPECT_EQ(image.PixelIndex(0, 0), sample.raw);
    EXPECT_EQ(image.Pixel(0, 0), sample.colour);
    EXPECT_EQ(image.Pixel(10, 2), sample.colour);
    EXPECT_EQ(image.PixelIndex(1, 0), 0u);
    EXPECT_EQ(image.PixelIndex(9, 2), 0u);

    const std::size_t stride = image.Layout().stride;
    // Rows are stored bottom-up, so screen row 0 of a 3-row image is stored row 2.
    const std::size_t topRow = image.Layout().pixelOffset + 2 * stride;
    const unsigned firstByte = image.Bytes()[topRow];
    // A packed pixel's top bits lead the byte: at 2 bits, raw 3 is stored as 0b11000000, which
    // shifted right by 6 gives 3. At 8 bits or more the whole first byte is used.
    const unsigned leftmost
        = sample.bitsPerPixel < 8 ? firstByte >> (8 - sample.bitsPerPixel) : firstByte;
    // At 16 bits and above only the first, least significant byte is compared: 0xC0A0FF stores
    // 0xFF first.
    EXPECT_EQ(leftmost, sample.raw & 0xFFu) << "the top-left pixel leads the last stored row";

    // Writes outside the image must be ignored, and reads outside it must give index 0 and black.
    image.SetPixelIndex(-1, 0, sample.raw);
    image.SetPixelIndex(11, 0, sample.raw);
    image.SetPixelIndex(0, 3, sample.raw);
    EXPECT_EQ(image.PixelIndex(-1, 0), 0u);
    EXPECT_EQ(image.Pixel(11, 0), (Rgb { 0, 0, 0 }));
    EXPECT_EQ(image.PixelIndex(1, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, PixelAccessTest,
    testing::Values(PixelCase { 1, 1, { 128, 0, 0 } }, PixelCase { 2, 3, { 128, 128, 0 } },
        PixelCase { 4, PaletteYellow, TileColor }, PixelCase { 8, PaletteSilver, TransparentColor },
        PixelCase { 16, 0x7FE0, { 255, 255, 0 } }, PixelCase { 24, 0xC0A0FF, { 192, 160, 255 } },
        PixelCase { 32, 0x80FF8040u, { 255, 128, 64 } }),
    [](const testing::TestParamInfo<PixelCase>& testCase) {
        return std::to_string(testCase.param.bitsPerPixel) + "bits";
    });

} // namespace
