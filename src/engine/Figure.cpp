// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"

namespace quadrel {

namespace {

// The angle follows X and Y, four bytes each, so it fills bytes 8 and 9 of a place's ten.
constexpr std::size_t AngleOffset = 8;
constexpr unsigned BitsPerByte = 8;
constexpr std::uint32_t ByteMask = 0xFF;

// Writes the lowest byteCount bytes of value, low byte first: 0x01020304 over four bytes gives 04
// 03 02 01.
void PutLittleEndian(std::uint32_t value, std::size_t byteCount, std::uint8_t* out)
{
    for (std::size_t i = 0; i < byteCount; ++i)
        out[i] = static_cast<std::uint8_t>((value >> (BitsPerByte * i)) & ByteMask);
}

// Reads byteCount bytes back, low byte first; byteCount must be at most four to fit the result.
std::uint32_t GetLittleEndian(std::size_t byteCount, const std::uint8_t* in)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < byteCount; ++i)
        value |= static_cast<std::uint32_t>(in[i]) << (BitsPerByte * i);
    return value;
}

} // namespace

void EncodeFigure(const TFigure& figure, std::span<std::uint8_t, FigureSize> bytes)
{
    std::uint8_t* out = bytes.data();
    for (const TTilePlace& place : figure) {
        // The unsigned cast keeps a negative coordinate's two's-complement bits, so -1 is stored
        // as FF FF FF FF.
        PutLittleEndian(static_cast<std::uint32_t>(place.X), sizeof place.X, out);
        PutLittleEndian(static_cast<std::uint32_t>(place.Y), sizeof place.Y, out + sizeof place.X);
        PutLittleEndian(
            static_cast<std::uint16_t>(place.Angle), sizeof place.Angle, out + AngleOffset);
        // Each of the seven places takes TilePlaceSize bytes, which together give the FigureSize
        // record.
        out += TilePlaceSize;
    }
}

TFigure DecodeFigure(std::span<const std::uint8_t, FigureSize> bytes)
{
    TFigure figure {};
    const std::uint8_t* in = bytes.data();
    for (TTilePlace& place : figure) {
        place.X = static_cast<std::int32_t>(GetLittleEndian(sizeof place.X, in));
        place.Y = static_cast<std::int32_t>(GetLittleEndian(sizeof place.Y, in + sizeof place.X));
        // Narrowing through uint16 first restores the sign: stored bytes FF FF come back as angle
        // -1.
        place.Angle = static_cast<std::int16_t>(
            static_cast<std::uint16_t>(GetLittleEndian(sizeof place.Angle, in + AngleOffset)));
        in += TilePlaceSize;
    }
    return figure;
}

} // namespace quadrel
