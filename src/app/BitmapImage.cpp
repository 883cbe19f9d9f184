// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

QRgb ImageColour(quadrel::Rgb colour, std::optional<quadrel::Rgb> transparent)
{
    return transparent && colour == *transparent ? qRgba(0, 0, 0, 0)
                                                 : qRgb(colour.red, colour.green, colour.blue);
}

// Images are read row by row, palette ones through a table of their colours, a byte of
// indices at a time: the tiles and the skin are converted while the window is being made.
template <unsigned Bits>
void ConvertPaletteRows(
    const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    constexpr unsigned IndexMask = (1u << Bits) - 1;
    constexpr unsigned PerByte = 8 / Bits;
    std::array<QRgb, 256> colours {};
    for (unsigned index = 0; index <= IndexMask; ++index)
        colours[index] = ImageColour(bitmap.PaletteColor(index), transparent);
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* indices = bitmap.Row(y).data();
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
    const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const std::size_t wordReadable
        = BytesPerPixel == 4 || std::endian::native != std::endian::little ? width : width - 1;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* pixel = bitmap.Row(y).data();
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

} // namespace

QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent)
{
    if (bitmap.IsEmpty())
        return {};
    const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(bitmap.Width(), bitmap.Height(), format);
    switch (bitmap.BitsPerPixel()) {
    case 1:
        ConvertPaletteRows<1>(bitmap, transparent, image);
        return image;
    case 2:
        ConvertPaletteRows<2>(bitmap, transparent, image);
        return image;
    case 4:
        ConvertPaletteRows<4>(bitmap, transparent, image);
        return image;
    case 8:
        ConvertPaletteRows<8>(bitmap, transparent, image);
        return image;
    case 24:
        ConvertTrueColourRows<3>(bitmap, transparent, image);
        return image;
    case 32:
        ConvertTrueColourRows<4>(bitmap, transparent, image);
        return image;
    default:
        break;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x)
            line[x] = ImageColour(bitmap.Pixel(x, y), transparent);
    }
    return image;
}
