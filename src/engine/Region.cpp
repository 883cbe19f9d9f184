#include "Region.h"

#include <array>

namespace quadrel {

namespace {

constexpr unsigned MaxPaletteBits = 8;
constexpr std::size_t MaxPaletteEntries = std::size_t{1} << MaxPaletteBits;

// Walks every row once; isOpaque(row, x, y) says whether pixel x of screen row y, whose
// stored bytes start at row, belongs to the region.
template <typename IsOpaque>
Region CollectRuns(const Bitmap& image, IsOpaque isOpaque)
{
    Region region;
    region.reserve(static_cast<std::size_t>(image.Height()));
    const int width = image.Width();
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* row = image.Row(y).data();
        int x = 0;
        while (x < width) {
            if (isOpaque(row, x, y)) {
                const int runStart = x;
                while (x < width && isOpaque(row, x, y))
                    ++x;
                region.push_back({runStart, y, x, y + 1});
            }
            ++x;
        }
    }
    return region;
}

template <unsigned Bits>
Region CollectPaletteRuns(const Bitmap& image, const std::array<bool, MaxPaletteEntries>& opaque)
{
    return CollectRuns(image, [&opaque](const std::uint8_t* row, int x, int) {
        const auto column = static_cast<unsigned>(x);
        if constexpr (Bits == MaxPaletteBits) {
            return opaque[row[column]];
        } else {
            constexpr unsigned PixelsPerByte = 8 / Bits;
            const unsigned shift = 8 - Bits - (column % PixelsPerByte) * Bits;
            return opaque[(row[column / PixelsPerByte] >> shift) & ((1u << Bits) - 1)];
        }
    });
}

}  // namespace

std::optional<Region> RegionFromBitmap(const Bitmap& image, Rgb transparent)
{
    if (image.IsEmpty())
        return std::nullopt;

    Region region;
    const unsigned bits = static_cast<unsigned>(image.BitsPerPixel());
    if (bits <= MaxPaletteBits) {
        // Indices past the colour table read as black, like every other pixel lookup.
        std::array<bool, MaxPaletteEntries> opaque{};
        for (std::uint32_t index = 0; index < (1u << bits); ++index)
            opaque[index] = image.PaletteColor(index) != transparent;
        switch (bits) {
        case 1:
            region = CollectPaletteRuns<1>(image, opaque);
            break;
        case 2:
            region = CollectPaletteRuns<2>(image, opaque);
            break;
        case 4:
            region = CollectPaletteRuns<4>(image, opaque);
            break;
        default:
            region = CollectPaletteRuns<MaxPaletteBits>(image, opaque);
            break;
        }
    } else {
        // Whole-colour pixels are rare here; they go through the same decoding as Pixel().
        region = CollectRuns(image, [&image, transparent](const std::uint8_t*, int x, int y) {
            return image.Pixel(x, y) != transparent;
        });
    }
    if (region.empty())
        return std::nullopt;
    return region;
}

}  // namespace quadrel
