// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileMasks.h"

#include "TileImages.h"
#include "TurnedTileImages.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quadrel {

namespace {

constexpr int WordBits = 64;
constexpr int AnglesPerShape = 8; // 0 to 315 in steps of 45

TileMask MaskOf(const Bitmap& image)
{
    TileMask mask;
    mask.Width = image.Width();
    mask.Height = image.Height();
    // Whole 64-bit words per row, rounded up: a width of 100 takes (100 + 63) / 64 = 2 words, and
    // the unused high bits of the last word stay zero.
    mask.WordsPerRow = (mask.Width + WordBits - 1) / WordBits;
    const std::size_t words
        = static_cast<std::size_t>(mask.WordsPerRow) * static_cast<std::size_t>(mask.Height);
    mask.Piece.assign(words, 0);
    mask.Inside.assign(words, 0);
    // Each row starts empty, with start at Width and end at 0; a row with no piece pixels keeps
    // start >= end, so Covers is false anywhere in it.
    mask.RowStart.assign(static_cast<std::size_t>(mask.Height), mask.Width);
    mask.RowEnd.assign(static_cast<std::size_t>(mask.Height), 0);
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = 0; x < mask.Width; ++x) {
            const TilePixel pixel = ClassifyTilePixel(image, x, y);
            if (pixel == TilePixel::Outside)
                continue;
            int& start = mask.RowStart[static_cast<std::size_t>(y)];
            start = std::min(start, x);
            mask.RowEnd[static_cast<std::size_t>(y)] = x + 1;
            // Pixel x = 70 of row y goes to word y * WordsPerRow + 1, bit 6.
            const std::size_t word = static_cast<std::size_t>(y * mask.WordsPerRow + x / WordBits);
            const std::uint64_t bit = std::uint64_t { 1 } << (x % WordBits);
            mask.Piece[word] |= bit;
            ++mask.PieceArea;
            // Coordinates are summed here and divided by the pixel count below, giving the mean
            // pixel position.
            mask.CentreX += x;
            mask.CentreY += y;
            if (pixel == TilePixel::Inside) {
                mask.Inside[word] |= bit;
                ++mask.InsideArea;
            }
        }
    }
    mask.CentreX /= mask.PieceArea;
    mask.CentreY /= mask.PieceArea;
    return mask;
}

using MaskTable = std::array<std::array<TileMask, AnglesPerShape>, ShapeCount>;

MaskTable MakeAllMasks()
{
    MaskTable masks;
    for (int shape = 0; shape < ShapeCount; ++shape) {
        // Only the angles a shape can take are filled; the other slots keep empty default masks,
        // which TileMaskAt never hands out because IsTileAngle turns those angles away first.
        for (int angle = 0; angle <= MaxAngle[static_cast<std::size_t>(shape)]; angle += AngleStep)
            masks[static_cast<std::size_t>(shape)][static_cast<std::size_t>(angle / AngleStep)]
                = MaskOf(TurnedTileImage(shape, angle));
    }
    return masks;
}

} // namespace

const TileMask* TileMaskAt(int shape, int angle)
{
    // Built once, on the first call, for every shape and angle together.
    static const MaskTable masks = MakeAllMasks();
    if (!IsTileAngle(shape, angle))
        return nullptr;
    return &masks[static_cast<std::size_t>(shape)][static_cast<std::size_t>(angle / AngleStep)];
}

} // namespace quadrel
