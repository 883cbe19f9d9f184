// SPDX-License-Identifier: GPL-3.0-or-later
#include "Silhouette.h"

#include "GameModel.h"
#include "Region.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quadrel {

namespace {

constexpr int HalfScale = 2;
constexpr int SilhouetteBits = 4;
// The caller's colour replaces this palette slot before drawing, so covered pixels always carry
// the requested colour, whatever the standard palette holds there.
constexpr std::uint32_t SilhouetteIndex = PaletteYellow;
constexpr std::uint32_t BackgroundIndex = PaletteWhite;
// The largest full-scale extent a shown figure can have: MaxFigureExtent on either side of
// the origin.
constexpr std::int64_t MaxFullExtent = 2 * std::int64_t { MaxFigureExtent };

} // namespace

Silhouette DrawHalfSilhouette(
    const std::array<const Bitmap*, TileCount>& images, const TFigure& figure, Rgb color)
{
    // The image starts at one pixel and reaches as far as any tile's image does.
    std::int64_t fullWidth = 1;
    std::int64_t fullHeight = 1;
    // The size comes from image extents alone, not their pixels: a tile at X 10 with a
    // 65-pixel-wide image makes the width at least 75.
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] == nullptr || images[i]->IsEmpty())
            continue;
        fullWidth = std::max(fullWidth, std::int64_t { figure[i].X } + images[i]->Width());
        fullHeight = std::max(fullHeight, std::int64_t { figure[i].Y } + images[i]->Height());
    }
    Silhouette result;
    // Past the largest extent a shown figure can have, the result is returned with zero sizes and
    // no image.
    if (fullWidth > MaxFullExtent || fullHeight > MaxFullExtent)
        return result;
    result.halfWidth = static_cast<int>(fullWidth / HalfScale);
    result.halfHeight = static_cast<int>(fullHeight / HalfScale);
    // A full extent of 1 halves to 0, so a figure under two pixels on a side gets no image.
    if (result.halfWidth == 0 || result.halfHeight == 0)
        return result;

    // Which half-scale pixels some piece covers; an odd last full-scale row or column falls away.
    const auto halfWidth = static_cast<std::size_t>(result.halfWidth);
    std::vector<std::uint8_t> covered(halfWidth * static_cast<std::size_t>(result.halfHeight), 0);
    const std::int64_t usedWidth = std::int64_t { result.halfWidth } * HalfScale;
    const std::int64_t usedHeight = std::int64_t { result.halfHeight } * HalfScale;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i] == nullptr)
            continue;
        const std::optional<Region> runs = RegionFromBitmap(*images[i], TransparentColor);
        if (!runs)
            continue;
        for (const Rect& run : *runs) {
            // Each rectangle covers one row of one run, so only its top row is used.
            const std::int64_t y = std::int64_t { figure[i].Y } + run.top;
            const std::int64_t first
                = std::max<std::int64_t>(0, std::int64_t { figure[i].X } + run.left);
            const std::int64_t end = std::min(usedWidth, std::int64_t { figure[i].X } + run.right);
            // Runs above the image, below the used rows, or clipped to nothing are skipped;
            // columns are clamped to 0 on the left and usedWidth on the right.
            if (y < 0 || y >= usedHeight || first >= end)
                continue;
            std::uint8_t* row
                = covered.data() + static_cast<std::size_t>(y / HalfScale) * halfWidth;
            // Every half-scale column the run touches is marked: full-scale columns 3 to 6 (first
            // 3, end 7) fill half-scale columns 3/2 = 1 up to 6/2 = 3.
            std::fill(row + first / HalfScale, row + (end - 1) / HalfScale + 1, std::uint8_t { 1 });
        }
    }

    std::array<Rgb, 16> palette = StandardPalette16();
    palette[SilhouetteIndex] = color;
    result.image = Bitmap::Create(result.halfWidth, result.halfHeight, SilhouetteBits, palette);
    // Two pixels a byte, the left one in the high nibble.
    for (int y = 0; y < result.halfHeight; ++y) {
        const std::span<std::uint8_t> bytes = result.image.MutableRow(y);
        const std::uint8_t* row = covered.data() + static_cast<std::size_t>(y) * halfWidth;
        for (std::size_t x = 0; x < halfWidth; ++x) {
            const std::uint32_t index = row[x] != 0 ? SilhouetteIndex : BackgroundIndex;
            std::uint8_t& pair = bytes[x / 2];
            // An even x writes the whole byte, wiping what was there, and the odd x after it ORs
            // into the low nibble; with an odd halfWidth the last byte's low nibble stays zero.
            pair = static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : (pair | index));
        }
    }
    return result;
}

} // namespace quadrel
