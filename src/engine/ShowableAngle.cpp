// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

namespace quadrel {

namespace {

constexpr int FullTurn = 360;

} // namespace

// A square looks the same every quarter turn, the parallelogram every half turn and every
// piece every full turn, so such angles show a picture the tile can take. Anything that is
// not a whole number of steps, or is negative, shows nothing a tile could stand at.
std::optional<std::int16_t> ShowableAngle(int shapeIndex, std::int16_t recordAngle)
{
    if (shapeIndex < 0 || shapeIndex >= ShapeCount || recordAngle < 0
        || recordAngle % AngleStep != 0)
        return std::nullopt;
    const int period = MaxAngle[static_cast<std::size_t>(shapeIndex)] + AngleStep;
    return static_cast<std::int16_t>(recordAngle % FullTurn % period);
}

} // namespace quadrel
