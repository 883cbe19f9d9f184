// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintPicture.h"

#include "GameModel.h"
#include "TileImages.h"
#include "TileModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quadrel {

namespace {

// Each half-scale pixel covers this many full-scale pixels in each direction.
constexpr int HalfScale = 2;
constexpr int HintBits = 24;

// Combines two colours channel by channel with AND. Black (all zeros) always wins, so a black edge
// survives every merge.
Rgb And(Rgb a, Rgb b)
{
    return { static_cast<std::uint8_t>(a.red & b.red), static_cast<std::uint8_t>(a.green & b.green),
        static_cast<std::uint8_t>(a.blue & b.blue) };
}

// Packs a colour as 0xRRGGBB for the 24-bit bitmap. For example, red 0x12, green 0x34 and blue
// 0x56 give 0x123456.
std::uint32_t PixelValue(Rgb colour)
{
    return (std::uint32_t { colour.red } << 16) | (std::uint32_t { colour.green } << 8)
        | colour.blue;
}

} // namespace

Bitmap DrawHalfHints(const std::array<const Bitmap*, TileCount>& images, const TFigure& figure,
    std::span<const int> places, const std::array<Rgb, TileCount>& colors, int halfWidth,
    int halfHeight)
{
    if (places.empty() || halfWidth <= 0 || halfHeight <= 0)
        return {};
    // The silhouette drops a figure's odd last row and column; the hint keeps them, so the
    // edge of a piece there still shows.
    ++halfWidth;
    // For example, a 50 x 30 silhouette gets a 51 x 31 hint, which covers full-scale pixels 0 to
    // 101 across and 0 to 61 down.
    ++halfHeight;
    const auto width = static_cast<std::size_t>(halfWidth);
    // Each cell stays empty until a tile pixel lands in it. Cells that stay empty become
    // TransparentColor at the end.
    std::vector<std::optional<Rgb>> merged(width * static_cast<std::size_t>(halfHeight));
    for (const int place : places) {
        // Places outside 0 to TileCount-1 are skipped. A place listed twice ANDs the same pixels
        // again, which changes nothing.
        if (place < 0 || place >= TileCount)
            continue;
        const auto index = static_cast<std::size_t>(place);
        const Bitmap* image = images[index];
        // A tile whose image could not be turned has a null entry here and is left out.
        if (image == nullptr || image->IsEmpty())
            continue;
        for (int y = 0; y < image->Height(); ++y) {
            const std::int64_t fullY = std::int64_t { figure[index].Y } + y;
            // The sums are 64-bit, so a large figure offset cannot overflow. Rows beyond the
            // enlarged area are dropped.
            if (fullY < 0 || fullY >= std::int64_t { halfHeight } * HalfScale)
                continue;
            for (int x = 0; x < image->Width(); ++x) {
                const std::int64_t fullX = std::int64_t { figure[index].X } + x;
                const Rgb pixel = image->Pixel(x, y);
                // Transparent pixels of the tile image leave the cell untouched.
                if (fullX < 0 || fullX >= std::int64_t { halfWidth } * HalfScale
                    || pixel == TransparentColor)
                    continue;
                // Each pixel is ANDed with the tile's colour. A black pixel stays black, and any
                // other pixel keeps only the bits of that colour.
                const Rgb shown = And(pixel, colors[index]);
                std::optional<Rgb>& target
                    = merged[static_cast<std::size_t>(fullY / HalfScale) * width
                        + static_cast<std::size_t>(fullX / HalfScale)];
                // The first pixel sets the cell, and later ones are ANDed in. Where several pixels
                // or pieces meet, only bits set in all of them remain.
                target = target ? And(*target, shown) : shown;
            }
        }
    }
    Bitmap result = Bitmap::Create(halfWidth, halfHeight, HintBits);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const std::optional<Rgb>& pixel
                = merged[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
            // Cells that no tile pixel reached are drawn as TransparentColor.
            result.SetPixelIndex(x, y, PixelValue(pixel.value_or(TransparentColor)));
        }
    }
    return result;
}

Bitmap DrawFigureHints(const GameModel& model, std::span<const int> places)
{
    if (!model.FigureShown || places.empty())
        return {};
    // Tiles of their own, turned to the figure's angles, so the tiles in play keep theirs.
    std::vector<TileModel> turned;
    // Space is reserved up front so emplace_back never reallocates. Reallocation would move the
    // tiles and leave the pointers stored in images dangling.
    turned.reserve(TileCount);
    std::array<const Bitmap*, TileCount> images {};
    std::array<Rgb, TileCount> colors {};
    for (std::size_t i = 0; i < TileCount; ++i) {
        turned.emplace_back(TileShapeIndex[i]);
        // A tile whose angle TurnTo rejects keeps a null image, so DrawHalfHints skips it.
        if (turned[i].TurnTo(model.Figure[i].Angle) >= 0)
            images[i] = &turned[i].CurrentBitmap();
        // Colours come from the tiles in play, so a selected tile is hinted in the selection
        // colour.
        colors[i] = model.Tiles[i].Color;
    }
    // These are the silhouette's half sizes. DrawHalfHints adds one to each.
    return DrawHalfHints(images, model.Figure, places, colors, model.HalfWidth, model.HalfHeight);
}

} // namespace quadrel
