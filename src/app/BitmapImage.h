// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <QColor>
#include <QImage>
#include <cstdint>
#include <optional>
#include <span>

// The engine keeps images in the bitmap file layout; Qt paints QImages. Converting happens
// only when a picture changes, never per paint.
QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent = {});
// The same picture from a BMP file's bytes where they lie (a mapped file), without copying
// them into a Bitmap first; layout is what ParseBitmap found in them.
QImage ImageFromBitmapFile(
    std::span<const std::uint8_t> bytes, const quadrel::BitmapLayout& layout);

inline QColor ToQColor(quadrel::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}
