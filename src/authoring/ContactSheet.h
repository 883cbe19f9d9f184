// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "PngWriter.h"

namespace figures {

// A figure's silhouette as it shows in the game: white around it, the silhouette colour on it.
RgbImage SilhouetteImage(const quadrel::Bitmap& silhouette);

// Lays out figures in a grid of equal cells, each headed by its figure number.
class ContactSheet {
public:
    ContactSheet(int figureCount, int columns, int largestWidth, int largestHeight);

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    // The silhouette of figure `index` (counted from 0) under its number, centred in its cell;
    // an empty silhouette leaves the cell with its number only.
    void Place(int index, const quadrel::Bitmap& silhouette);
    const RgbImage& Image() const { return image_; }

    // Width and height before anything is allocated, to refuse sheets that would not fit.
    static std::uint64_t PixelCount(
        int figureCount, int columns, int largestWidth, int largestHeight);

private:
    void DrawNumber(int number, int left, int top);

    int columns_;
    int cellWidth_;
    int cellHeight_;
    RgbImage image_;
};

} // namespace figures
