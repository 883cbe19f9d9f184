// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Where the fields of a BMP file header and its 40-byte information header sit, and how to
// read and write them little-endian whatever the machine. Only the bitmap code uses these.
namespace quadrel::BitmapHeader {

// Both headers together take 54 bytes, and the colour table, if any, starts right after them.
inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::size_t InfoHeaderSize = 40;
inline constexpr std::size_t HeadersSize = FileHeaderSize + InfoHeaderSize;
// Each table entry is blue, green, red and one unused byte.
inline constexpr std::size_t PaletteEntrySize = 4;

inline constexpr std::size_t SignatureOffset = 0;
// Offsets count from the start of the file. Information header fields are 14 plus their place
// within that header, so width is at 14 + 4 = 18.
inline constexpr std::size_t FileSizeOffset = 2;
inline constexpr std::size_t PixelOffsetOffset = 10;
inline constexpr std::size_t InfoSizeOffset = 14;
inline constexpr std::size_t WidthOffset = 18;
inline constexpr std::size_t HeightOffset = 22;
inline constexpr std::size_t PlanesOffset = 26;
inline constexpr std::size_t BitsPerPixelOffset = 28;
inline constexpr std::size_t CompressionOffset = 30;
inline constexpr std::size_t ImageSizeOffset = 34;
// 14 + 32: the colours-used field of the information header.
inline constexpr std::size_t ColorsUsedOffset = 46;

inline constexpr std::uint8_t SignatureFirst = 'B';
inline constexpr std::uint8_t SignatureSecond = 'M';
inline constexpr std::uint32_t NoCompression = 0;

// The span's operator[] checks nothing, so callers keep offsets in range. ParseBitmap reads fields
// only after checking for at least HeadersSize bytes.
inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset])
        | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8)
        | (static_cast<std::uint32_t>(bytes[offset + 2]) << 16)
        | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// The bits are taken as two's complement, so 0xFFFFFFFF reads as -1 and a top-down height shows up
// as negative.
inline std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The low byte is written first, whatever byte order the machine uses.
inline void WriteU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void WriteI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value)
{
    WriteU32(bytes, offset, static_cast<std::uint32_t>(value));
}

// Bytes per stored row: rows are padded to whole 32-bit words.
inline constexpr std::uint64_t RowStride(std::uint64_t width, std::uint64_t bitsPerPixel)
{
    // Worked examples: width 3 at 24 bits is (72 + 31) / 32 * 4 = 12 bytes, and width 1 at 1 bit
    // is (1 + 31) / 32 * 4 = 4 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace quadrel::BitmapHeader
