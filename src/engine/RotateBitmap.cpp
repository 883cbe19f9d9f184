#include "RotateBitmap.h"

#include "BitmapHeader.h"

#include <algorithm>
#include <cstring>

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
template <unsigned Bits>
void RelayPacked(const std::uint8_t* source, std::uint8_t* target, std::size_t width,
    std::size_t height, std::size_t oldStride, std::size_t newStride)
{
    constexpr unsigned PixelsPerByte = 8 / Bits;
    constexpr unsigned PixelMask = (1u << Bits) - 1;
    constexpr unsigned LeftmostMask = PixelMask << (8 - Bits);
    constexpr unsigned LeftmostShift = 8 - Bits;
    const std::size_t fullBytes = width / PixelsPerByte;
    const unsigned partialPixels = static_cast<unsigned>(width % PixelsPerByte);

    std::uint8_t* columnByte = target;
    unsigned targetMask = LeftmostMask;
    unsigned targetShift = LeftmostShift;

    auto place = [&](std::uint8_t*& to, unsigned sourceByte, unsigned pixelCount) {
        unsigned sourceMask = LeftmostMask;
        unsigned sourceShift = Bits * (PixelsPerByte - 1);
        for (unsigned pixel = 0; pixel < pixelCount; ++pixel) {
            const unsigned value = ((sourceByte & sourceMask) >> sourceShift) << targetShift;
            *to = static_cast<std::uint8_t>(value | (*to & ~targetMask));
            to += newStride;
            sourceMask >>= Bits;
            sourceShift -= Bits;
        }
    };

    for (std::size_t storageRow = height; storageRow-- > 0;) {
        const std::uint8_t* from = source + storageRow * oldStride;
        std::uint8_t* to = columnByte;
        for (std::size_t byte = 0; byte < fullBytes; ++byte)
            place(to, from[byte], PixelsPerByte);
        if (partialPixels > 0)
            place(to, from[fullBytes], partialPixels);

        if (targetMask == PixelMask) {
            ++columnByte;
            targetMask = LeftmostMask;
            targetShift = LeftmostShift;
        } else {
            targetMask >>= Bits;
            targetShift -= Bits;
        }
    }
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

}  // namespace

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
    std::vector<std::uint8_t> newBytes(pixelOffset + static_cast<std::size_t>(newStride) * width, 0);
    std::copy_n(oldBytes.begin(), pixelOffset, newBytes.begin());

    Relay(layout.bitsPerPixel, oldBytes.data() + pixelOffset, newBytes.data() + pixelOffset, width,
        height, layout.stride, static_cast<std::size_t>(newStride));

    WriteI32(newBytes, WidthOffset, layout.height);
    WriteI32(newBytes, HeightOffset, layout.width);
    WriteU32(newBytes, ImageSizeOffset, 0);
    image = Bitmap(std::move(newBytes));
    return image.Status();
}

}  // namespace quadrel
