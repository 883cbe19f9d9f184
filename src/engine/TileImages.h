// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <array>
#include <cstdint>

namespace quadrel {

inline constexpr int TileCount = 7;
inline constexpr int ShapeCount = 5;

// Tile number -> shape: two small triangles, two large ones, small square, large square,
// parallelogram.
inline constexpr std::array<int, TileCount> TileShapeIndex { 0, 0, 1, 1, 2, 3, 4 };
// Tiles turn in steps of this many degrees, counter-clockwise on the screen.
inline constexpr int AngleStep = 45;
inline constexpr int QuarterTurn = 90;

// The largest angle at which a shape still looks different.
inline constexpr std::array<std::int16_t, ShapeCount> MaxAngle { 315, 315, 45, 45, 135 };

// Resource numbers: shape n at 0 degrees is resource n, at 45 degrees resource n + 10.
inline constexpr int Rotated45Resource = 10;
inline constexpr std::array<int, 10> TileImageResources { 0, 1, 2, 3, 4, 10, 11, 12, 13, 14 };

inline constexpr int TileImageBitsPerPixel = 4;

// Draws one of the ten 4-bit tile images (black outline, yellow inside, silver outside);
// an empty Bitmap for a number that is not a resource.
Bitmap TileImage(int resource);

// Width of the 0-degree image of a shape, without drawing it.
int TileImageWidth(int resource);
int TileImageHeight(int resource);

// True when a shape can stand at this angle (0, 45, ... up to its MaxAngle).
bool IsTileAngle(int shapeIndex, int angle);

// The size of a shape's image at one of its angles (0 for an angle it cannot take): the
// 0-degree or 45-degree image, with width and height swapped after an odd number of
// quarter turns.
int TileWidthAt(int shapeIndex, int angle);
int TileHeightAt(int shapeIndex, int angle);

} // namespace quadrel
