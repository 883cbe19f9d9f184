// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

namespace quadrel {

// Replaces the image with a new one showing the old picture turned a quarter turn
// counter-clockwise: width and height swap, colour table and depth stay. A buffer that is
// not an uncompressed bottom-up bitmap of a supported depth is left untouched, and the
// parser's verdict is returned.
BitmapStatus RotateBitmap(Bitmap& image);

}  // namespace quadrel
