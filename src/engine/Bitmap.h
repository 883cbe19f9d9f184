// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quadrel {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb TransparentColor { 192, 192, 192 }; // silver: outside a piece, never shown
inline constexpr Rgb TileColor { 255, 255, 0 }; // yellow
inline constexpr Rgb SelectedTileColor { 0, 255, 0 }; // lime
inline constexpr Rgb WhiteColor { 255, 255, 255 };

// What the parser found wrong with a buffer that should hold an uncompressed, bottom-up BMP.
enum class BitmapStatus {
    Ok,
    Truncated, // shorter than its headers, colour table or pixel rows claim
    NotBitmap, // no "BM" signature or an information header that is not 40 bytes
    BadSize, // zero or negative width or height, or a height that means top-down rows
    UnsupportedDepth, // not 1, 2, 4, 8, 16, 24 or 32 bits per pixel
    Compressed, // any compression but none
    TooLarge, // a stride or pixel area that does not fit the sizes we handle
};

const char* BitmapStatusText(BitmapStatus status);

// The largest pixel area we take on, far above any tile or silhouette; a header claiming
// more is refused before anything is allocated or read.
inline constexpr std::uint64_t MaxBitmapPixelBytes = std::uint64_t { 1 } << 28;

// The numbers of a BMP buffer that everything else reads; filled by ParseBitmap.
struct BitmapLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t pixelOffset = 0;
    std::size_t stride = 0; // bytes per stored row, padded to 4
    std::size_t paletteEntries = 0; // colours of the table that pixels can name
};

// Checks a buffer without trusting a single field of it; never reads outside the span.
BitmapStatus ParseBitmap(std::span<const std::uint8_t> bytes, BitmapLayout& layout);

// An image kept in the BMP file layout in one buffer: file header, 40-byte information
// header, colour table, then the pixel rows bottom-up. An empty Bitmap has no buffer.
class Bitmap {
public:
    Bitmap() = default;
    // Takes a buffer as it stands; status() says whether it is a bitmap we can work on.
    explicit Bitmap(std::vector<std::uint8_t> bytes);
    // A new image of the given size filled with palette entry 0 (or zero bytes above 8 bits).
    // The colour table holds the given colours, as many as the depth can name. Sizes or a
    // depth we cannot make give an empty Bitmap that says why.
    static Bitmap Create(
        int width, int height, int bitsPerPixel, std::span<const Rgb> palette = {});

    bool IsEmpty() const { return status_ != BitmapStatus::Ok; }
    BitmapStatus Status() const { return status_; }
    int Width() const { return layout_.width; }
    int Height() const { return layout_.height; }
    int BitsPerPixel() const { return layout_.bitsPerPixel; }
    const BitmapLayout& Layout() const { return layout_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    // Screen coordinates: (0, 0) is the top-left pixel. No bounds are assumed valid:
    // a pixel outside the image reads as black and is not written.
    Rgb Pixel(int x, int y) const;
    std::uint32_t PixelIndex(int x, int y) const; // palette index or raw value
    void SetPixelIndex(int x, int y, std::uint32_t value);
    Rgb PaletteColor(std::uint32_t index) const; // black past the end of the table

    // The stored bytes of screen row y (bottom-up storage), Layout().stride long; empty for
    // a row outside the image.
    std::span<const std::uint8_t> Row(int y) const;
    std::span<std::uint8_t> MutableRow(int y);

private:
    std::vector<std::uint8_t> bytes_;
    BitmapLayout layout_;
    BitmapStatus status_ = BitmapStatus::NotBitmap;
};

// The buffer as a file: the same bytes with the file header's total size made true (turning
// keeps the old header, as the running game never reads that field).
std::vector<std::uint8_t> BitmapFileBytes(const Bitmap& image);

// The standard 16-colour palette; index 0 black, 8 silver, 11 yellow, 15 white.
const std::array<Rgb, 16>& StandardPalette16();
inline constexpr std::uint32_t PaletteBlack = 0;
inline constexpr std::uint32_t PaletteSilver = 8;
inline constexpr std::uint32_t PaletteYellow = 11;
inline constexpr std::uint32_t PaletteWhite = 15;

} // namespace quadrel
