// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"
#include "TemporaryFolder.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace quadrel {
namespace {

using testing::ReadBytes;
using testing::TestDataFile;

// The array starts zeroed, so any byte EncodeFigure does not write stays 0.
std::array<std::uint8_t, FigureSize> Encoded(const TFigure& figure)
{
    std::array<std::uint8_t, FigureSize> bytes {};
    EncodeFigure(figure, bytes);
    return bytes;
}

TEST(FigureRecord, HomeFigureIsTheGoldenOneFigurePuzzle)
{
    const std::vector<std::uint8_t> golden = ReadBytes(TestDataFile("home-figure.pzl"));
    // The golden file must be exactly one record long before its bytes are compared.
    ASSERT_EQ(golden.size(), FigureSize);
    const auto bytes = Encoded(HomeFigure);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), golden.begin()));
    EXPECT_EQ(DecodeFigure(std::span<const std::uint8_t, FigureSize>(golden.data(), FigureSize)),
        HomeFigure);
}

// Each place takes TilePlaceSize bytes: X and Y as four bytes each, then Angle as two, all lowest
// byte first; -2 becomes FE FF FF FF and 0x01020304 becomes 04 03 02 01.
TEST(FigureRecord, FieldsAreLittleEndianTwosComplement)
{
    TFigure figure {};
    figure[0] = { -2, 0x01020304, -1 };
    // Extreme values in the last place show that the sign bit lands in the top byte of each field
    // and survives the round trip.
    figure[6] = { std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int16_t>::min() };
    const auto bytes = Encoded(figure);

    const std::array<std::uint8_t, TilePlaceSize> first { 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02,
        0x01, 0xFF, 0xFF };
    const std::array<std::uint8_t, TilePlaceSize> last { 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF,
        0x7F, 0x00, 0x80 };
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));
    // The last place is compared against the final TilePlaceSize bytes of the record, so the
    // record ends right after place 6.
    EXPECT_TRUE(std::equal(last.begin(), last.end(), bytes.end() - TilePlaceSize));
    // Decoding must give back every field, including the places left at zero.
    EXPECT_EQ(DecodeFigure(bytes), figure);
}

} // namespace
} // namespace quadrel
