// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <string>

namespace quadrel::test {

// The largest raw value a pixel of this depth can hold.
inline std::uint32_t MaxPixelValue(int bitsPerPixel)
{
    return bitsPerPixel >= 32 ? 0xFFFFFFFFu : (1u << bitsPerPixel) - 1;
}

// An image whose every pixel differs from its neighbours in a way no turn can fake:
// the value mixes x and y unevenly and uses the full depth.
inline Bitmap PatternBitmap(int width, int height, int bitsPerPixel)
{
    Bitmap image = Bitmap::Create(width, height, bitsPerPixel, StandardPalette16());
    std::uint32_t state = 2463534242u;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            image.SetPixelIndex(x, y, state & MaxPixelValue(bitsPerPixel));
        }
    }
    return image;
}

// Pixel-for-pixel equality, headers aside.
inline bool SamePixels(const Bitmap& a, const Bitmap& b)
{
    if (a.IsEmpty() || b.IsEmpty() || a.Width() != b.Width() || a.Height() != b.Height()
        || a.BitsPerPixel() != b.BitsPerPixel())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelIndex(x, y) != b.PixelIndex(x, y))
                return false;
    return true;
}

inline std::string SizeText(const Bitmap& image)
{
    return std::to_string(image.Width()) + " x " + std::to_string(image.Height());
}

} // namespace quadrel::test
