// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileModel.h"

#include "RotateBitmap.h"

namespace quadrel {

namespace {

// Only the triangles (tiles 0 to 3) take part in the pair rules of the solution check.
constexpr int LastTriangleTag = 3;

} // namespace

TileModel::TileModel(int shapeIndex)
    : shapeIndex_(shapeIndex)
{
    if (shapeIndex_ < 0 || shapeIndex_ >= ShapeCount)
        return; // no images: TurnStep answers false and UpdateShape does nothing
    Bitmap0 = TileImage(shapeIndex_);
    Bitmap45 = TileImage(shapeIndex_ + Rotated45Resource);
    MaxAngle = quadrel::MaxAngle[static_cast<std::size_t>(shapeIndex_)];
    ShowsBitmap45 = false;
    UpdateOffsets();
}

bool TileModel::TurnStep()
{
    if (CurrentBitmap().IsEmpty())
        return false;
    // The shown image becomes the one for Angle + 90, so the other field now shows the next step.
    RotateBitmap(CurrentBitmap());
    ShowsBitmap45 = !ShowsBitmap45;
    shapeStale_ = true;
    Angle = Angle < MaxAngle ? static_cast<std::int16_t>(Angle + AngleStep) : std::int16_t { 0 };
    UpdateOffsets();
    return true;
}

void TileModel::UpdateShape()
{
    const Bitmap& shown = CurrentBitmap();
    if (shown.IsEmpty() || !shapeStale_)
        return;
    shapeStale_ = false;
    Width = shown.Width();
    Height = shown.Height();
    Region = RegionFromBitmap(shown, TransparentColor);
    ++shapeVersion_;
}

bool TileModel::Rotate()
{
    const bool turned = TurnStep();
    UpdateShape();
    return turned;
}

bool TileModel::RotateBack()
{
    if (CurrentBitmap().IsEmpty())
        return false;
    const auto previous = Angle > 0 ? static_cast<std::int16_t>(Angle - AngleStep) : MaxAngle;
    const bool turned = TurnTo(previous) >= 0;
    UpdateShape();
    return turned;
}

int TileModel::TurnTo(std::int16_t angle)
{
    if (!IsTileAngle(shapeIndex_, angle))
        return -1;
    int steps = 0;
    while (Angle != angle && TurnStep())
        ++steps;
    return Angle == angle ? steps : -1;
}

void TileModel::UpdateOffsets()
{
    if (Tag > LastTriangleTag)
        return;
    OffsetY = Angle == 0 ? Bitmap0.Height() : 0;
    OffsetX = Angle == QuarterTurn ? Bitmap0.Width() : 0;
}

} // namespace quadrel
