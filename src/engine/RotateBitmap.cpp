// SPDX-License-Identifier: GPL-3.0-or-later
#include "RotateBitmap.h"

#include "BitmapHeader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace quadrel {

using namespace BitmapHeader;

namespace {

// Whole-byte pixels: walk the old rows in storage order, left to right; each pixel goes one
// new row further up, and each old row fills the next new column from the right.
template <std::size_t BytesPerPixel>
void RelayWholeBytes(const std::uint8_t* source, std::uint8_t* target, std::size_t width,
    std::size_t height, std::size_t oldStride, std::size_t newStride)
{
    std::uint8_t* column = target + (height - 1) * BytesPerPixel;
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* from = source + row * oldStride;
        std::uint8_t* to = column;
        for (std::size_t x = 0; x < width; ++x) {
            std::memcpy(to, from, BytesPerPixel);
            from += BytesPerPixel;
            to += newStride;
        }
        column -= BytesPerPixel;
    }
}

// Packed pixels: walk the old rows from the top of the screen down; old row y fills new
// pixel column y, its pixel x going to new storage row x.
template <unsigned Bits> struct PackedRelay {
    static constexpr unsigned PixelsPerByte = 8 / Bits;
    static constexpr unsigned PixelMask = (1u << Bits) - 1;
    static constexpr unsigned LeftmostMask = PixelMask << (8 - Bits);

    // Where the destination column sits inside its byte is fixed for a whole old row, so
    // each row is laid by a copy of the loop with its mask and shift known in advance.
    template <unsigned TargetPixel> struct Row {
        static constexpr unsigned TargetShift = 8 - Bits - TargetPixel * Bits;
        static constexpr unsigned TargetMask = PixelMask << TargetShift;

        // Pixel number Pixel of a source byte, counted from the most significant bits, into
        // the destination byte, keeping that byte's other pixels; then one new row up.
        template <unsigned Pixel>
        static void Place(unsigned sourceByte, std::uint8_t*& to, std::size_t newStride)
        {
            constexpr unsigned SourceMask = LeftmostMask >> (Pixel * Bits);
            constexpr unsigned SourceShift = Bits * (PixelsPerByte - 1 - Pixel);
            const unsigned pixel = (sourceByte & SourceMask) >> SourceShift;
            if constexpr (TargetPixel == 0) {
                // The leftmost pixel is the first to reach its byte of the zeroed new rows:
                // the other bits are still zero, so keeping them is a plain store.
                *to = static_cast<std::uint8_t>(pixel << TargetShift);
            } else {
                *to = static_cast<std::uint8_t>((pixel << TargetShift) | (*to & ~TargetMask));
            }
            to += newStride;
        }

        template <unsigned... Pixels>
        static void PlaceFullByte(unsigned sourceByte, std::uint8_t*& to, std::size_t newStride,
            std::integer_sequence<unsigned, Pixels...>)
        {
            (Place<Pixels>(sourceByte, to, newStride), ...);
        }

        template <unsigned... Pixels>
        static void PlacePartialByte(unsigned sourceByte, std::uint8_t*& to, std::size_t newStride,
            unsigned pixelCount, std::integer_sequence<unsigned, Pixels...>)
        {
            ((Pixels < pixelCount ? Place<Pixels>(sourceByte, to, newStride) : void()), ...);
        }

        static void Lay(
            const std::uint8_t* from, std::uint8_t* to, std::size_t width, std::size_t newStride)
        {
            const std::size_t fullBytes = width / PixelsPerByte;
            const auto partialPixels = static_cast<unsigned>(width % PixelsPerByte);
            for (std::size_t byte = 0; byte < fullBytes; ++byte)
                PlaceFullByte(from[byte], to, newStride,
                    std::make_integer_sequence<unsigned, PixelsPerByte>());
            if (partialPixels > 0)
                PlacePartialByte(from[fullBytes], to, newStride, partialPixels,
                    std::make_integer_sequence<unsigned, PixelsPerByte - 1>());
        }
    };

    using LayRow = void (*)(const std::uint8_t*, std::uint8_t*, std::size_t, std::size_t);

    template <unsigned... TargetPixels>
    static constexpr std::array<LayRow, PixelsPerByte> RowLayers(
        std::integer_sequence<unsigned, TargetPixels...>)
    {
        return { &Row<TargetPixels>::Lay... };
    }

    static void Run(const std::uint8_t* source, std::uint8_t* target, std::size_t width,
        std::size_t height, std::size_t oldStride, std::size_t newStride)
    {
        constexpr std::array<LayRow, PixelsPerByte> layers
            = RowLayers(std::make_integer_sequence<unsigned, PixelsPerByte>());
        std::size_t column = 0;
        for (std::size_t storageRow = height; storageRow-- > 0; ++column)
            layers[column % PixelsPerByte](
                source + storageRow * oldStride, target + column / PixelsPerByte, width, newStride);
    }
};

template <unsigned Bits>
void RelayPacked(const std::uint8_t* source, std::uint8_t* target, std::size_t width,
    std::size_t height, std::size_t oldStride, std::size_t newStride)
{
    PackedRelay<Bits>::Run(source, target, width, height, oldStride, newStride);
}

void Relay(unsigned bits, const std::uint8_t* source, std::uint8_t* target, std::size_t width,
    std::size_t height, std::size_t oldStride, std::size_t newStride)
{
    switch (bits) {
    case 1:
        return RelayPacked<1>(source, target, width, height, oldStride, newStride);
    case 2:
        return RelayPacked<2>(source, target, width, height, oldStride, newStride);
    case 4:
        return RelayPacked<4>(source, target, width, height, oldStride, newStride);
    case 8:
        return RelayWholeBytes<1>(source, target, width, height, oldStride, newStride);
    case 16:
        return RelayWholeBytes<2>(source, target, width, height, oldStride, newStride);
    case 24:
        return RelayWholeBytes<3>(source, target, width, height, oldStride, newStride);
    case 32:
        return RelayWholeBytes<4>(source, target, width, height, oldStride, newStride);
    default:
        return;
    }
}

} // namespace

BitmapStatus RotateBitmap(Bitmap& image)
{
    BitmapLayout layout;
    const BitmapStatus status = ParseBitmap(image.Bytes(), layout);
    if (status != BitmapStatus::Ok)
        return status;

    const auto width = static_cast<std::size_t>(layout.width);
    const auto height = static_cast<std::size_t>(layout.height);
    const std::uint64_t newStride = RowStride(height, layout.bitsPerPixel);
    if (newStride * width > MaxBitmapPixelBytes)
        return BitmapStatus::TooLarge;

    // Headers and colour table travel unchanged; only the three size fields are rewritten.
    const std::vector<std::uint8_t>& oldBytes = image.Bytes();
    const std::size_t pixelOffset = layout.pixelOffset;
    std::vector<std::uint8_t> newBytes(
        pixelOffset + static_cast<std::size_t>(newStride) * width, 0);
    std::copy_n(oldBytes.begin(), pixelOffset, newBytes.begin());

    Relay(layout.bitsPerPixel, oldBytes.data() + pixelOffset, newBytes.data() + pixelOffset, width,
        height, layout.stride, static_cast<std::size_t>(newStride));

    WriteI32(newBytes, WidthOffset, layout.height);
    WriteI32(newBytes, HeightOffset, layout.width);
    WriteU32(newBytes, ImageSizeOffset, 0);
    image = Bitmap(std::move(newBytes));
    return image.Status();
}

} // namespace quadrel
