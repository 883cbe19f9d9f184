// SPDX-License-Identifier: GPL-3.0-or-later
#include "Region.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace quadrel {

namespace {

constexpr unsigned MaxPaletteBits = 8;
constexpr unsigned MinPaletteBits = 1;
constexpr std::size_t MaxPaletteEntries = std::size_t { 1 } << MaxPaletteBits;

// Walks every row once: decodeRow(y, opacity) marks each pixel of screen row y with 1 when
// it belongs to the region and 0 when not, and the runs of ones become rectangles.
template <typename DecodeRow> Region CollectRuns(const Bitmap& image, DecodeRow decodeRow)
{
    Region region;
    region.reserve(static_cast<std::size_t>(image.Height()));
    const auto width = static_cast<std::size_t>(image.Width());
    // Packed rows are decoded a whole byte at a time, so the last byte may spill over.
    std::vector<std::uint8_t> opacity(width + 8 / MinPaletteBits);
    const std::uint8_t* begin = opacity.data();
    const std::uint8_t* end = begin + width;
    for (int y = 0; y < image.Height(); ++y) {
        decodeRow(y, opacity.data());
        const std::uint8_t* x = begin;
        while (x < end) {
            const auto* runStart = static_cast<const std::uint8_t*>(
                std::memchr(x, 1, static_cast<std::size_t>(end - x)));
            if (runStart == nullptr)
                break;
            const auto* runEnd = static_cast<const std::uint8_t*>(
                std::memchr(runStart, 0, static_cast<std::size_t>(end - runStart)));
            if (runEnd == nullptr)
                runEnd = end;
            region.push_back(
                { static_cast<int>(runStart - begin), y, static_cast<int>(runEnd - begin), y + 1 });
            x = runEnd + 1; // the pixel that ended the run is transparent
        }
    }
    return region;
}

template <unsigned Bits>
Region CollectPaletteRuns(
    const Bitmap& image, const std::array<std::uint8_t, MaxPaletteEntries>& opaque)
{
    constexpr unsigned PixelsPerByte = 8 / Bits;
    constexpr unsigned PixelMask = (1u << Bits) - 1;
    const auto storedBytes
        = (static_cast<std::size_t>(image.Width()) + PixelsPerByte - 1) / PixelsPerByte;
    return CollectRuns(image, [&](int y, std::uint8_t* opacity) {
        const std::uint8_t* row = image.Row(y).data();
        for (std::size_t byte = 0; byte < storedBytes; ++byte) {
            const unsigned value = row[byte];
            [&]<unsigned... Pixels>(std::integer_sequence<unsigned, Pixels...>)
            {
                ((opacity[Pixels] = opaque[(value >> (8 - Bits - Pixels * Bits)) & PixelMask]),
                    ...);
            }
            (std::make_integer_sequence<unsigned, PixelsPerByte>());
            opacity += PixelsPerByte;
        }
    });
}

// The usual case, one palette index standing for the transparent colour, reads 64 bits of a
// row at a time: every pixel equal to that index turns to zero bits, and the first pixel that
// is (or is not) zero is found by counting leading zero bits.
template <unsigned Bits> class WordScanner {
public:
    WordScanner(const Bitmap& image, std::uint32_t transparentIndex)
        : image_(image)
        , width_(static_cast<std::size_t>(image.Width()))
        , words_((width_ + PixelsPerWord - 1) / PixelsPerWord)
        , opaqueFields_(words_)
    {
        for (unsigned field = 0; field < PixelsPerWord; ++field)
            transparentPattern_ |= static_cast<std::uint64_t>(transparentIndex) << (field * Bits);
    }

    Region Collect()
    {
        Region region;
        region.reserve(static_cast<std::size_t>(image_.Height()));
        for (int y = 0; y < image_.Height(); ++y) {
            LoadRow(y);
            std::size_t x = 0;
            while (x < width_) {
                const std::size_t runStart = FindFirst(x, true);
                if (runStart >= width_)
                    break;
                const std::size_t runEnd = std::min(FindFirst(runStart, false), width_);
                region.push_back(
                    { static_cast<int>(runStart), y, static_cast<int>(runEnd), y + 1 });
                x = runEnd + 1; // the pixel that ended the run is transparent
            }
        }
        return region;
    }

private:
    static constexpr unsigned PixelsPerWord = 64 / Bits;
    static constexpr unsigned BytesPerWord = sizeof(std::uint64_t);
    // The lowest bit of every pixel field.
    static constexpr std::uint64_t FieldLowBits = [] {
        std::uint64_t bits = 0;
        for (unsigned field = 0; field < PixelsPerWord; ++field)
            bits |= std::uint64_t { 1 } << (field * Bits);
        return bits;
    }();

    // Pixel 0 of a word ends up in its most significant bits, as it leads its stored byte.
    static std::uint64_t BigEndianWord(const std::uint8_t* bytes)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, BytesPerWord);
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap64(word);
        return word;
    }

    void LoadRow(int y)
    {
        const std::span<const std::uint8_t> row = image_.Row(y);
        for (std::size_t word = 0; word < words_; ++word) {
            const std::size_t offset = word * BytesPerWord;
            std::uint64_t bytes = 0;
            if (offset + BytesPerWord <= row.size()) {
                bytes = BigEndianWord(row.data() + offset);
            } else {
                // The row's last bytes, short of a whole word; the rest reads as zero.
                for (std::size_t i = offset; i < row.size(); ++i)
                    bytes |= static_cast<std::uint64_t>(row[i])
                        << (8 * (BytesPerWord - 1 - (i - offset)));
            }
            const std::uint64_t differs = bytes ^ transparentPattern_;
            std::uint64_t folded = differs;
            for (unsigned bit = 1; bit < Bits; ++bit)
                folded |= differs >> bit;
            opaqueFields_[word] = folded & FieldLowBits;
        }
    }

    // The first pixel from x on that is opaque (or transparent); the width when none is.
    std::size_t FindFirst(std::size_t x, bool opaque) const
    {
        std::size_t word = x / PixelsPerWord;
        std::uint64_t fields = opaque ? opaqueFields_[word] : ~opaqueFields_[word] & FieldLowBits;
        fields &= ~std::uint64_t { 0 } >> ((x % PixelsPerWord) * Bits);
        while (fields == 0) {
            if (++word == words_)
                return width_;
            fields = opaque ? opaqueFields_[word] : ~opaqueFields_[word] & FieldLowBits;
        }
        return word * PixelsPerWord + static_cast<std::size_t>(std::countl_zero(fields)) / Bits;
    }

    const Bitmap& image_;
    std::size_t width_;
    std::size_t words_;
    std::vector<std::uint64_t> opaqueFields_;
    std::uint64_t transparentPattern_ = 0;
};

template <unsigned Bits>
Region CollectIndexedRuns(
    const Bitmap& image, const std::array<std::uint8_t, MaxPaletteEntries>& opaque)
{
    const auto entries = std::size_t { 1 } << Bits;
    const auto transparentCount
        = static_cast<std::size_t>(std::count(opaque.begin(), opaque.begin() + entries, 0));
    if (transparentCount == 1) {
        const auto index = static_cast<std::uint32_t>(
            std::find(opaque.begin(), opaque.end(), 0) - opaque.begin());
        return WordScanner<Bits>(image, index).Collect();
    }
    return CollectPaletteRuns<Bits>(image, opaque);
}

} // namespace

std::optional<Region> RegionFromBitmap(const Bitmap& image, Rgb transparent)
{
    if (image.IsEmpty())
        return std::nullopt;

    Region region;
    const unsigned bits = static_cast<unsigned>(image.BitsPerPixel());
    if (bits <= MaxPaletteBits) {
        // Indices past the colour table read as black, like every other pixel lookup.
        std::array<std::uint8_t, MaxPaletteEntries> opaque {};
        for (std::uint32_t index = 0; index < (1u << bits); ++index)
            opaque[index] = image.PaletteColor(index) != transparent;
        switch (bits) {
        case 1:
            region = CollectIndexedRuns<1>(image, opaque);
            break;
        case 2:
            region = CollectIndexedRuns<2>(image, opaque);
            break;
        case 4:
            region = CollectIndexedRuns<4>(image, opaque);
            break;
        default:
            region = CollectIndexedRuns<MaxPaletteBits>(image, opaque);
            break;
        }
    } else {
        // Whole-colour pixels are rare here; they go through the same decoding as Pixel().
        region = CollectRuns(image, [&image, transparent](int y, std::uint8_t* opacity) {
            for (int x = 0; x < image.Width(); ++x)
                opacity[x] = image.Pixel(x, y) != transparent ? 1 : 0;
        });
    }
    if (region.empty())
        return std::nullopt;
    return region;
}

} // namespace quadrel
