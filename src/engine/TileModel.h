// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Region.h"
#include "TileImages.h"

#include <cstdint>
#include <optional>

namespace quadrel {

// Everything a tile is apart from its window: its two images, its angle, its box in the
// play area and the fields the solution check reads and writes. The TTile widget shows one.
class TileModel {
public:
    explicit TileModel(int shapeIndex = 0);

    int ShapeIndex() const { return shapeIndex_; }

    int Tag = 0;
    Rgb Color = TileColor;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    Bitmap Bitmap0; // angles 0, 90, 180, 270
    Bitmap Bitmap45; // angles 45, 135, 225, 315
    bool ShowsBitmap45 = false; // which field CurrentBitmap designates
    std::optional<quadrel::Region> Region; // none until the first UpdateShape
    int RelX = 0;
    int RelY = 0;
    std::int16_t Angle = 0;
    std::int16_t MaxAngle = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    bool Matched = false;

    const Bitmap& CurrentBitmap() const { return ShowsBitmap45 ? Bitmap45 : Bitmap0; }
    Bitmap& CurrentBitmap() { return ShowsBitmap45 ? Bitmap45 : Bitmap0; }

    // One 45-degree step without touching size or region; false for an empty image.
    bool TurnStep();
    // Size and region from the shown image; the top-left corner stays. Nothing is rebuilt
    // when the image has not turned since the last call.
    void UpdateShape();
    // TurnStep, then UpdateShape.
    bool Rotate();
    // One step clockwise, the way back of Rotate: the angle before this one in the tile's
    // sequence (0 goes back to MaxAngle), then UpdateShape. False for an empty image.
    bool RotateBack();
    // Steps forward through the tile's angles until it stands at angle, without reshaping;
    // returns the steps taken, or -1 for an angle the shape cannot take (nothing turns).
    int TurnTo(std::int16_t angle);
    void UpdateOffsets();

    // Grows each time UpdateShape builds a new region, so a view knows when to reshape.
    unsigned ShapeVersion() const { return shapeVersion_; }

private:
    int shapeIndex_ = 0;
    unsigned shapeVersion_ = 0;
    bool shapeStale_ = true;
};

} // namespace quadrel
