// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"

#include "BitmapHeader.h"

#include <algorithm>

namespace quadrel {

using namespace BitmapHeader;

namespace {

// Depths up to 8 bits index a colour table; deeper pixels hold their colour directly.
constexpr int MaxPaletteBits = 8;
constexpr std::uint16_t SinglePlane = 1;
// 16-bit pixels are read as 5-5-5: red in bits 10 to 14, green in bits 5 to 9 and blue in bits 0
// to 4; the top bit is not used.
constexpr int FiveBitMask = 0x1F;
constexpr int FiveBitRedShift = 10;
constexpr int FiveBitGreenShift = 5;

bool IsSupportedDepth(std::uint32_t bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

// Spreads a 5-bit channel of a 16-bit pixel over the full 0..255 range.
std::uint8_t ExpandFiveBits(std::uint32_t value)
{
    // The top bits are repeated into the low bits, so 31 gives (31 << 3) | (31 >> 2) = 248 | 7 =
    // 255, 0 stays 0, and 16 gives 128 | 4 = 132.
    const auto channel = static_cast<std::uint8_t>(value & FiveBitMask);
    return static_cast<std::uint8_t>((channel << 3) | (channel >> 2));
}

} // namespace

const char* BitmapStatusText(BitmapStatus status)
{
    switch (status) {
    case BitmapStatus::Ok:
        return "ok";
    case BitmapStatus::Truncated:
        return "the buffer is shorter than its headers, colour table or pixel rows";
    case BitmapStatus::NotBitmap:
        return "not a bitmap with a 40-byte information header";
    case BitmapStatus::BadSize:
        return "zero or negative width or height, or top-down rows";
    case BitmapStatus::UnsupportedDepth:
        return "unsupported number of bits per pixel";
    case BitmapStatus::Compressed:
        return "compressed pixels";
    case BitmapStatus::TooLarge:
        return "the image is too large";
    }
    // This is reached only for a value outside the listed enumerators.
    return "unknown";
}

BitmapStatus ParseBitmap(std::span<const std::uint8_t> bytes, BitmapLayout& layout)
{
    // The buffer is too short for both headers. If its first two bytes exist and are not "BM", it
    // is NotBitmap; otherwise it is Truncated. So a 10-byte buffer starting with "BM", or a 1-byte
    // buffer, both give Truncated.
    if (bytes.size() < HeadersSize)
        return bytes.size() >= 2 && (bytes[0] != SignatureFirst || bytes[1] != SignatureSecond)
            ? BitmapStatus::NotBitmap
            : BitmapStatus::Truncated;
    // Only a 40-byte information header is accepted. Any other size, larger or smaller, is
    // NotBitmap.
    if (bytes[SignatureOffset] != SignatureFirst || bytes[SignatureOffset + 1] != SignatureSecond
        || ReadU32(bytes, InfoSizeOffset) != InfoHeaderSize)
        return BitmapStatus::NotBitmap;

    const std::int32_t width = ReadI32(bytes, WidthOffset);
    const std::int32_t height = ReadI32(bytes, HeightOffset);
    // A negative height marks top-down rows, which are refused along with empty images.
    if (width <= 0 || height <= 0)
        return BitmapStatus::BadSize;
    const std::uint16_t bitsPerPixel = ReadU16(bytes, BitsPerPixelOffset);
    if (!IsSupportedDepth(bitsPerPixel))
        return BitmapStatus::UnsupportedDepth;
    if (ReadU32(bytes, CompressionOffset) != NoCompression)
        return BitmapStatus::Compressed;

    // The size is computed in 64 bits so that width times depth cannot overflow. For example,
    // width 10 at 4 bits gives a stride of (40 + 31) / 32 * 4 = 8 bytes.
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bitsPerPixel);
    const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
    // The pixel area is capped before the colour table or offsets are looked at.
    if (pixelBytes > MaxBitmapPixelBytes)
        return BitmapStatus::TooLarge;

    std::uint64_t paletteEntries = 0;
    // A colours-used value of 0 means the full table; otherwise it is capped at what the depth can
    // name. At 4 bits, 0 gives 16 entries, 20 gives 16 and 3 gives 3.
    if (bitsPerPixel <= MaxPaletteBits) {
        const std::uint64_t addressable = std::uint64_t { 1 } << bitsPerPixel;
        const std::uint32_t colorsUsed = ReadU32(bytes, ColorsUsedOffset);
        paletteEntries
            = colorsUsed == 0 ? addressable : std::min<std::uint64_t>(colorsUsed, addressable);
    }
    const std::uint64_t pixelOffset = ReadU32(bytes, PixelOffsetOffset);
    // Pixels must start after both headers and the whole colour table. An offset inside the
    // headers is NotBitmap; an offset inside the colour table is Truncated.
    if (pixelOffset < HeadersSize + paletteEntries * PaletteEntrySize)
        return pixelOffset < HeadersSize ? BitmapStatus::NotBitmap : BitmapStatus::Truncated;
    // The offset fits 32 bits and the pixel area is at most 1 << 28, so this 64-bit sum cannot
    // overflow.
    if (pixelOffset + pixelBytes > bytes.size())
        return BitmapStatus::Truncated;

    // The caller's layout is written only on success; after any failure it is left as it was.
    layout.width = width;
    layout.height = height;
    layout.bitsPerPixel = bitsPerPixel;
    layout.pixelOffset = static_cast<std::uint32_t>(pixelOffset);
    layout.stride = static_cast<std::size_t>(stride);
    layout.paletteEntries = static_cast<std::size_t>(paletteEntries);
    return BitmapStatus::Ok;
}

// The buffer is kept even when it is not a usable bitmap. In that case layout_ stays zeroed, so
// Width and Height read 0.
Bitmap::Bitmap(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes))
{
    BitmapLayout layout;
    status_ = ParseBitmap(bytes_, layout);
    if (status_ == BitmapStatus::Ok)
        layout_ = layout;
}

Bitmap Bitmap::Create(int width, int height, int bitsPerPixel, std::span<const Rgb> palette)
{
    Bitmap result;
    if (width <= 0 || height <= 0) {
        result.status_ = BitmapStatus::BadSize;
        return result;
    }
    // Zero and negative depths are refused before the cast, so the unsigned check only ever sees
    // positive values.
    if (bitsPerPixel <= 0 || !IsSupportedDepth(static_cast<std::uint32_t>(bitsPerPixel))) {
        result.status_ = BitmapStatus::UnsupportedDepth;
        return result;
    }
    const auto bits = static_cast<std::uint64_t>(bitsPerPixel);
    const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width), bits);
    const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
    if (pixelBytes > MaxBitmapPixelBytes) {
        result.status_ = BitmapStatus::TooLarge;
        return result;
    }

    std::size_t paletteEntries = 0;
    // The table holds at most 1 << bitsPerPixel colours, and none above 8 bits, where the palette
    // is ignored. For example, 4 bits with 3 colours gives 3 entries and pixels at 54 + 12 = 66.
    if (bitsPerPixel <= MaxPaletteBits)
        paletteEntries = std::min(palette.size(), std::size_t { 1 } << bitsPerPixel);
    const std::size_t pixelOffset = HeadersSize + paletteEntries * PaletteEntrySize;
    // The buffer starts zero-filled, so every pixel is index 0 (or value 0) and each entry's
    // fourth byte stays 0.
    std::vector<std::uint8_t> bytes(pixelOffset + static_cast<std::size_t>(pixelBytes), 0);

    bytes[SignatureOffset] = SignatureFirst;
    bytes[SignatureOffset + 1] = SignatureSecond;
    WriteU32(bytes, FileSizeOffset, static_cast<std::uint32_t>(bytes.size()));
    WriteU32(bytes, PixelOffsetOffset, static_cast<std::uint32_t>(pixelOffset));
    WriteU32(bytes, InfoSizeOffset, InfoHeaderSize);
    WriteI32(bytes, WidthOffset, width);
    WriteI32(bytes, HeightOffset, height);
    WriteU16(bytes, PlanesOffset, SinglePlane);
    WriteU16(bytes, BitsPerPixelOffset, static_cast<std::uint16_t>(bitsPerPixel));
    WriteU32(bytes, CompressionOffset, NoCompression);
    WriteU32(bytes, ImageSizeOffset, static_cast<std::uint32_t>(pixelBytes));
    WriteU32(bytes, ColorsUsedOffset, static_cast<std::uint32_t>(paletteEntries));
    for (std::size_t i = 0; i < paletteEntries; ++i) {
        const std::size_t entry = HeadersSize + i * PaletteEntrySize;
        bytes[entry] = palette[i].blue;
        bytes[entry + 1] = palette[i].green;
        bytes[entry + 2] = palette[i].red;
    }
    // The new buffer goes through the constructor, so its status and layout come from the same
    // parser as a loaded file.
    return Bitmap(std::move(bytes));
}

std::span<const std::uint8_t> Bitmap::Row(int y) const
{
    if (IsEmpty() || y < 0 || y >= layout_.height)
        return {};
    // Rows are stored bottom-up, so screen row y is stored row height - 1 - y. With height 4, y 0
    // is stored row 3.
    const auto storageRow = static_cast<std::size_t>(layout_.height - 1 - y);
    return std::span<const std::uint8_t>(bytes_).subspan(
        layout_.pixelOffset + storageRow * layout_.stride, layout_.stride);
}

std::span<std::uint8_t> Bitmap::MutableRow(int y)
{
    if (IsEmpty() || y < 0 || y >= layout_.height)
        return {};
    const auto storageRow = static_cast<std::size_t>(layout_.height - 1 - y);
    return std::span<std::uint8_t>(bytes_).subspan(
        layout_.pixelOffset + storageRow * layout_.stride, layout_.stride);
}

std::uint32_t Bitmap::PixelIndex(int x, int y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= layout_.width || y >= layout_.height)
        return 0;
    const std::span<const std::uint8_t> row = Row(y);
    const unsigned bits = layout_.bitsPerPixel;
    const auto column = static_cast<std::size_t>(x);
    // Pixels smaller than a byte are packed high bits first. At 4 bits, x 5 sits in byte 2 with a
    // shift of 8 - 4 - 1 * 4 = 0, which is the low nibble.
    if (bits < 8) {
        const unsigned perByte = 8 / bits;
        const auto shift = static_cast<unsigned>(8 - bits - (column % perByte) * bits);
        return (row[column / perByte] >> shift) & ((1u << bits) - 1);
    }
    // Wider pixels are little-endian, so a 24-bit pixel stored as blue, green, red gives red in
    // bits 16 to 23, as Pixel expects.
    const std::size_t bytesPerPixel = bits / 8;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytesPerPixel; ++i)
        value |= static_cast<std::uint32_t>(row[column * bytesPerPixel + i]) << (8 * i);
    return value;
}

void Bitmap::SetPixelIndex(int x, int y, std::uint32_t value)
{
    // A write outside the image is dropped without any sign of it.
    if (IsEmpty() || x < 0 || y < 0 || x >= layout_.width || y >= layout_.height)
        return;
    const auto storageRow = static_cast<std::size_t>(layout_.height - 1 - y);
    std::uint8_t* row = bytes_.data() + layout_.pixelOffset + storageRow * layout_.stride;
    const unsigned bits = layout_.bitsPerPixel;
    const auto column = static_cast<std::size_t>(x);
    if (bits < 8) {
        const unsigned perByte = 8 / bits;
        const auto shift = static_cast<unsigned>(8 - bits - (column % perByte) * bits);
        // The mask clears only this pixel's bits, and any bits of value above the depth are cut
        // off.
        const unsigned mask = ((1u << bits) - 1) << shift;
        std::uint8_t& target = row[column / perByte];
        target = static_cast<std::uint8_t>((target & ~mask) | ((value << shift) & mask));
        return;
    }
    const std::size_t bytesPerPixel = bits / 8;
    // Only the low bytesPerPixel bytes of value are stored.
    for (std::size_t i = 0; i < bytesPerPixel; ++i)
        row[column * bytesPerPixel + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Rgb Bitmap::PaletteColor(std::uint32_t index) const
{
    if (IsEmpty() || index >= layout_.paletteEntries)
        return {};
    const std::size_t entry = HeadersSize + index * PaletteEntrySize;
    return { bytes_[entry + 2], bytes_[entry + 1], bytes_[entry] };
}

Rgb Bitmap::Pixel(int x, int y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= layout_.width || y >= layout_.height)
        return {};
    const std::uint32_t value = PixelIndex(x, y);
    // At 24 and 32 bits, bytes 2, 1 and 0 of the value are red, green and blue; the fourth byte of
    // a 32-bit pixel is ignored. Depths up to 8 bits go through the colour table.
    switch (layout_.bitsPerPixel) {
    case 16:
        return { ExpandFiveBits(value >> FiveBitRedShift),
            ExpandFiveBits(value >> FiveBitGreenShift), ExpandFiveBits(value) };
    case 24:
    case 32:
        return { static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value) };
    default:
        return PaletteColor(value);
    }
}

std::vector<std::uint8_t> BitmapFileBytes(const Bitmap& image)
{
    std::vector<std::uint8_t> bytes = image.Bytes();
    // An empty Bitmap's bytes go out unchanged, because its buffer may be too short to hold the
    // size field.
    if (!image.IsEmpty())
        WriteU32(bytes, FileSizeOffset, static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

const std::array<Rgb, 16>& StandardPalette16()
{
    // This order fixes the Palette index constants in the header; entry 8 equals TransparentColor
    // and entry 11 equals TileColor.
    static constexpr std::array<Rgb, 16> palette { {
        { 0, 0, 0 },
        { 128, 0, 0 },
        { 0, 128, 0 },
        { 128, 128, 0 },
        { 0, 0, 128 },
        { 128, 0, 128 },
        { 0, 128, 128 },
        { 128, 128, 128 },
        { 192, 192, 192 },
        { 255, 0, 0 },
        { 0, 255, 0 },
        { 255, 255, 0 },
        { 0, 0, 255 },
        { 255, 0, 255 },
        { 0, 255, 255 },
        { 255, 255, 255 },
    } };
    return palette;
}

} // namespace quadrel
