// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace figures {

// An image of 8-bit red, green and blue samples, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples; // width * height * 3

    RgbImage() = default;
    RgbImage(
        int imageWidth, int imageHeight, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};

// Writes the image as a PNG file; false when the file cannot be written (a partly written
// file is removed).
bool WritePng(const std::string& path, const RgbImage& image);

} // namespace figures
