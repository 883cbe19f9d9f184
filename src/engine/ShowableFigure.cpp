// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include <cstdint>

namespace quadrel {

std::optional<TFigure> ShowableFigure(const TFigure& record)
{
    TFigure figure = record;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const int shape = TileShapeIndex[i];
        const std::optional<std::int16_t> angle = ShowableAngle(shape, record[i].Angle);
        if (!angle)
            return std::nullopt;
        figure[i].Angle = *angle;
        const auto reaches = [](std::int32_t start, int length) {
            return start >= -MaxFigureExtent && std::int64_t { start } + length <= MaxFigureExtent;
        };
        if (!reaches(figure[i].X, TileWidthAt(shape, *angle))
            || !reaches(figure[i].Y, TileHeightAt(shape, *angle)))
            return std::nullopt;
    }
    return figure;
}

bool HasShowableFigure(std::span<const std::uint8_t> puzzleBytes)
{
    for (std::size_t offset = 0; offset + FigureSize <= puzzleBytes.size(); offset += FigureSize) {
        const auto record = puzzleBytes.subspan(offset).first<FigureSize>();
        if (ShowableFigure(DecodeFigure(record)))
            return true;
    }
    return false;
}

} // namespace quadrel
