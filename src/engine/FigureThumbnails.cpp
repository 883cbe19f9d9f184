// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureThumbnails.h"

#include "GameModel.h"
#include "TileModel.h"

namespace quadrel {

// The record is checked and turned into its showable form first, so the cache below is only ever
// keyed on valid angles, and a record the game cannot show yields no silhouette.
std::optional<Silhouette> FigureThumbnails::Draw(const TFigure& record, Rgb color)
{
    const std::optional<TFigure> figure = ShowableFigure(record);
    if (!figure)
        return std::nullopt;
    std::array<const Bitmap*, TileCount> images {};
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = &TurnedImage(TileShapeIndex[i], (*figure)[i].Angle);
    return DrawHalfSilhouette(images, *figure, color);
}

const Bitmap& FigureThumbnails::TurnedImage(int shape, std::int16_t angle)
{
    // Tiles that share a shape index and angle share one cached bitmap.
    const auto key = std::make_pair(shape, int { angle });
    auto found = turned_.find(key);
    // On first use of a pair a fresh tile is turned and its bitmap stored. Elements of a std::map
    // stay in place as the map grows, so the pointers gathered in Draw remain valid while later
    // tiles are added.
    if (found == turned_.end()) {
        TileModel tile(shape);
        tile.TurnTo(angle);
        found = turned_.emplace(key, tile.CurrentBitmap()).first;
    }
    return found->second;
}

} // namespace quadrel
