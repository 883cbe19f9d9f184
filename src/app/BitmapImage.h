// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <QColor>
#include <QImage>
#include <optional>

// The engine keeps images in the bitmap file layout; Qt paints QImages. Converting happens
// only when a picture changes, never per paint.
QImage ImageFromBitmap(const quadrel::Bitmap& bitmap, std::optional<quadrel::Rgb> transparent = {});

inline QColor ToQColor(quadrel::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}
