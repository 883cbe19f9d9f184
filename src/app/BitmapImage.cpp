// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitmapImage.h"

#include <array>
#include <cstddef>

namespace {

QRgb ImageColour(quadrel::Rgb colour, std::optional<quadrel::Rgb> transparent)
{
    return transparent && colour == *transparent ? qRgba(0, 0, 0, 0)
                                                 : qRgb(colour.red, colour.green, colour.blue);
}

// Images are read row by row, palette ones through a table of their colours: the tiles and
// the skin are converted while the window is being made.
void ConvertPaletteRows(
    const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    const auto bits = static_cast<unsigned>(bitmap.BitsPerPixel());
    const unsigned indexMask = (1u << bits) - 1;
    const unsigned perByte = 8 / bits;
    std::array<QRgb, 256> colours {};
    for (unsigned index = 0; index <= indexMask; ++index)
        colours[index] = ImageColour(bitmap.PaletteColor(index), transparent);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::span<const std::uint8_t> row = bitmap.Row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto column = static_cast<unsigned>(x);
            const unsigned shift = 8 - bits - (column % perByte) * bits;
            line[x] = colours[(row[column / perByte] >> shift) & indexMask];
        }
    }
}

// Blue, green and red bytes, then a fourth that is not shown at 32 bits.
void ConvertTrueColourRows(
    const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent, QImage& image)
{
    const auto bytesPerPixel = static_cast<std::size_t>(bitmap.BitsPerPixel() / 8);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::span<const std::uint8_t> row = bitmap.Row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(x) * bytesPerPixel;
            line[x] = ImageColour({ row[at + 2], row[at + 1], row[at] }, transparent);
        }
    }
}

} // namespace

QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent)
{
    if (bitmap.IsEmpty())
        return {};
    const QImage::Format format = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage image(bitmap.Width(), bitmap.Height(), format);
    if (bitmap.BitsPerPixel() <= 8) {
        ConvertPaletteRows(bitmap, transparent, image);
        return image;
    }
    if (bitmap.BitsPerPixel() >= 24) {
        ConvertTrueColourRows(bitmap, transparent, image);
        return image;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x)
            line[x] = ImageColour(bitmap.Pixel(x, y), transparent);
    }
    return image;
}
