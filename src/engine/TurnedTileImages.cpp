// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnedTileImages.h"

#include "TileImages.h"
#include "TileModel.h"

#include <map>
#include <utility>

namespace quadrel {

namespace {

constexpr Rgb OutlineColor { 0, 0, 0 };

using ImageKey = std::pair<int, int>; // shape, angle

std::map<ImageKey, Bitmap> TurnAll()
{
    std::map<ImageKey, Bitmap> images;
    for (int shape = 0; shape < ShapeCount; ++shape) {
        // The shapes are turned by a real TileModel, so each mask and image matches what a tile
        // shows. The angles rise in 45-degree steps, so each TurnTo takes a single step from the
        // previous angle.
        TileModel tile(shape);
        for (int angle = 0; angle <= MaxAngle[static_cast<std::size_t>(shape)];
             angle += AngleStep) {
            tile.TurnTo(static_cast<std::int16_t>(angle));
            images[{ shape, angle }] = tile.CurrentBitmap();
        }
    }
    return images;
}

} // namespace

const Bitmap& TurnedTileImage(int shape, int angle)
{
    static const std::map<ImageKey, Bitmap> images = TurnAll();
    // A lasting empty image, so that an unknown shape or angle still gets a reference that
    // outlives the call.
    static const Bitmap none;
    const auto found = images.find({ shape, angle });
    return found == images.end() ? none : found->second;
}

TilePixel ClassifyTilePixel(const Bitmap& image, int x, int y)
{
    const Rgb colour = image.Pixel(x, y);
    if (colour == TransparentColor)
        return TilePixel::Outside;
    // Only exact black counts as outline; any other colour that is not transparent counts as
    // inside.
    return colour == OutlineColor ? TilePixel::Outline : TilePixel::Inside;
}

} // namespace quadrel
