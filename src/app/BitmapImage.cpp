// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapImage.h"

#include "BitmapHeader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

// The rows and colour table of a BMP buffer, read where they lie: in a Bitmap or in a mapped
// file. The layout is ParseBitmap's, so every row lies inside the bytes.
class PixelRows {
public:
    PixelRows(std::span<const std::uint8_t> bytes, const quadrel::BitmapLayout& layout)
        : bytes_(bytes)
        , layout_(layout)
    {
    }
    int Width() const { return layout_.width; }
    int Height() const { return layout_.height; }

    // Screen row y, stored bottom-up.
    const std::uint8_t* Row(int y) const
    {
        const auto storageRow = static_cast<std::size_t>(layout_.height - 1 - y);
        return bytes_.data() + layout_.pixelOffset + storageRow * layout_.stride;
    }

    // Black past the end of the table, as Bitmap::PaletteColor.
    quadrel::Rgb PaletteColor(std::uint32_t index) const
    {
        if (index >= layout_.paletteEntries)
            return {};
        const std::size_t entry
            = quadrel::BitmapHeader::HeadersSize + index * quadrel::BitmapHeader::PaletteEntrySize;
        return { bytes_[entry + 2], bytes_[entry + 1], bytes_[entry] };
    }

private:
    std::span<const std::uint8_t> bytes_;
    quadrel::BitmapLayout layout_;
};

QRgb ImageColour(quadrel::Rgb colour, std::optional<quadrel::Rgb> transparent)
{
    return transparent && colour == *transparent ? qRgba(0, 0, 0, 0)
                                                 : qRgb(colour.red, colour.green, colour.blue);
}

// Images are read row by row, palette ones through a table of their colours, a byte of
// indices at a time: the tiles and the skin are converted while the window is being made.
template <unsigned Bits>
void ConvertPaletteRows(
    const PixelRows& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    constexpr unsigned IndexMask = (1u << Bits) - 1;
    constexpr unsigned PerByte = 8 / Bits;
    std::array<QRgb, 256> colours {};
    for (unsigned index = 0; index <= IndexMask; ++index)
        colours[index] = ImageColour(bitmap.PaletteColor(index), transparent);
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* indices = bitmap.Row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::size_t x = 0; x < width; x += PerByte, ++indices) {
            // The leftmost pixel is in the highest bits; a row's last byte may hold fewer.
            const std::size_t count = std::min<std::size_t>(PerByte, width - x);
            for (std::size_t pixel = 0; pixel < count; ++pixel)
                line[x + pixel] = colours[(*indices >> (8 - Bits * (pixel + 1))) & IndexMask];
        }
    }
}

// Blue, green and red bytes, then a fourth that is not shown at 32 bits: on a little-endian
// machine the first four bytes of a pixel read as one word are already its QRgb but for the
// alpha, which saves half the work on the skin, converted while the window is being made.
// A 24-bit row's last pixel is read byte by byte, as its fourth byte may lie past the image.
template <std::size_t BytesPerPixel>
void ConvertTrueColourRows(
    const PixelRows& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const std::size_t wordReadable
        = BytesPerPixel == 4 || std::endian::native != std::endian::little ? width : width - 1;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* pixel = bitmap.Row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (transparent) {
            for (std::size_t x = 0; x < width; ++x, pixel += BytesPerPixel)
                line[x] = ImageColour({ pixel[2], pixel[1], pixel[0] }, transparent);
            continue;
        }
        std::size_t x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; x < wordReadable; ++x, pixel += BytesPerPixel) {
                std::uint32_t word;
                std::memcpy(&word, pixel, sizeof word);
                line[x] = word | 0xff000000u;
            }
        }
        for (; x < width; ++x, pixel += BytesPerPixel)
            line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
    }
}

// Converts the depths read row by row; false for any other (16 bits).
bool ConvertRows(
    const PixelRows& rows, int bitsPerPixel, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    switch (bitsPerPixel) {
    case 1:
        ConvertPaletteRows<1>(rows, transparent, image);
        return true;
    case 2:
        ConvertPaletteRows<2>(rows, transparent, image);
        return true;
    case 4:
        ConvertPaletteRows<4>(rows, transparent, image);
        return true;
    case 8:
        ConvertPaletteRows<8>(rows, transparent, image);
        return true;
    case 24:
        ConvertTrueColourRows<3>(rows, transparent, image);
        return true;
    case 32:
        ConvertTrueColourRows<4>(rows, transparent, image);
        return true;
    default:
        return false;
    }
}

QImage::Format ImageFormat(std::optional<quadrel::Rgb> transparent)
{
    return transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

} // namespace

QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent)
{
    if (bitmap.IsEmpty())
        return {};
    QImage image(bitmap.Width(), bitmap.Height(), ImageFormat(transparent));
    if (ConvertRows(
            PixelRows(bitmap.Bytes(), bitmap.Layout()), bitmap.BitsPerPixel(), transparent, image))
        return image;
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x)
            line[x] = ImageColour(bitmap.Pixel(x, y), transparent);
    }
    return image;
}

QImage ImageFromBitmapFile(std::span<const std::uint8_t> bytes, const quadrel::BitmapLayout& layout)
{
    QImage image(layout.width, layout.height, ImageFormat({}));
    if (ConvertRows(PixelRows(bytes, layout), layout.bitsPerPixel, {}, image))
        return image;
    return ImageFromBitmap(quadrel::Bitmap({ bytes.begin(), bytes.end() }));
}
