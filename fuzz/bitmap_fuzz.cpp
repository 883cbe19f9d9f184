// SPDX-License-Identifier: GPL-3.0-or-later
// Any buffer is parsed without reading outside it; a buffer that parses survives four quarter
// turns with every pixel back in its place.
#include "Bitmap.h"
#include "RotateBitmap.h"

#include <cstdlib>
#include <vector>

namespace {
// Turning is linear in the pixel area; keep single runs quick.
constexpr long long MaxPixelsTurned = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quadrel::Bitmap image(std::vector<std::uint8_t>(data, data + size));
    if (image.IsEmpty()) {
        if (quadrel::RotateBitmap(image) == quadrel::BitmapStatus::Ok)
            std::abort();
        return 0;
    }
    if (static_cast<long long>(image.Width()) * image.Height() > MaxPixelsTurned)
        return 0;

    const quadrel::Bitmap original = image;
    for (int turn = 0; turn < 4; ++turn) {
        if (quadrel::RotateBitmap(image) != quadrel::BitmapStatus::Ok)
            std::abort();
    }
    if (image.Width() != original.Width() || image.Height() != original.Height())
        std::abort();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.PixelIndex(x, y) != original.PixelIndex(x, y))
                std::abort();
    return 0;
}
