// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngWriter.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <zlib.h>

namespace figures {

namespace {

// Each pixel is three 8-bit samples with no alpha, which is why the header uses bit depth 8 and
// colour type 2.
constexpr std::size_t SamplesPerPixel = 3;
constexpr std::array<std::uint8_t, 8> PngSignature { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t TrueColour = 2;
// Each row of pixel data starts with this filter byte, so rows are stored as they are.
constexpr std::uint8_t NoFilter = 0;

// Writes the most significant byte first, the order PNG uses for lengths and sizes.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data only, while the CRC covers the type and the data but not the length;
// typeStart marks where the CRC begins.
void PutChunk(
    std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

// Every pixel starts as the given colour.
RgbImage::RgbImage(
    int imageWidth, int imageHeight, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    : width(imageWidth)
    , height(imageHeight)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    samples.reserve(pixels * SamplesPerPixel);
    for (std::size_t i = 0; i < pixels; ++i)
        samples.insert(samples.end(), { red, green, blue });
}

// Pixels outside the image are ignored, so drawing may run past the edges.
void RgbImage::SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                               + static_cast<std::size_t>(x))
        * SamplesPerPixel;
    samples[at] = red;
    samples[at + 1] = green;
    samples[at + 2] = blue;
}

bool WritePng(const std::string& path, const RgbImage& image)
{
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * SamplesPerPixel;
    std::vector<std::uint8_t> scanlines;
    // Each row takes one extra byte for its filter type.
    scanlines.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        scanlines.push_back(NoFilter);
        const auto row = image.samples.begin()
            + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        scanlines.insert(scanlines.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // compressBound gives room for the worst case; compress2 then sets compressedSize to the size
    // it actually used.
    uLongf compressedSize = compressBound(static_cast<uLong>(scanlines.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, scanlines.data(),
            static_cast<uLong>(scanlines.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return false;
    compressed.resize(compressedSize);

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    // After the size come the depth and colour type, then zero for the compression, filter and
    // interlace methods.
    header.insert(header.end(), { BitDepth, TrueColour, 0, 0, 0 });

    std::vector<std::uint8_t> file(PngSignature.begin(), PngSignature.end());
    PutChunk(file, "IHDR", header);
    // The whole image goes into one zlib stream in a single IDAT chunk.
    PutChunk(file, "IDAT", compressed);
    PutChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    // The stream state is checked once after close, so a failure during the write or the close
    // removes the file.
    if (!out) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

} // namespace figures
