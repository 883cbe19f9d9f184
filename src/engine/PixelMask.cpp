// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelMask.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace quadrel {

namespace {

// Bit i of word k in a row is the pixel at column 64k + i: a column's word is column / WordBits
// and its bit column % WordBits.
constexpr int WordBits = 64;
// Every tile row, shifted to any bit, fits in its own words plus one; one more keeps the
// last word of a row at the right edge inside the row.
constexpr int SpareWords = 2;

// Calls visit(word of the tile row shifted into place, the mask's word under it) for every
// word the tile's layer touches, row by row; stops and answers false as soon as visit does.
template <typename Word, typename Visit>
bool VisitTileWords(
    Word* firstRow, int wordsPerRow, int column, const TileMask& tile, TileLayer layer, Visit visit)
{
    // The tile's left edge falls in word firstWord at bit shift; column 70 gives word 1, bit 6, so
    // each tile word spreads over two mask words.
    const int firstWord = column / WordBits;
    const int shift = column % WordBits;
    for (int tileRow = 0; tileRow < tile.Height; ++tileRow) {
        const std::uint64_t* source = tile.Row(layer, tileRow);
        Word* target = firstRow
            + static_cast<std::size_t>(tileRow) * static_cast<std::size_t>(wordsPerRow) + firstWord;
        std::uint64_t carry = 0;
        for (int k = 0; k < tile.WordsPerRow; ++k) {
            // Bits pushed past bit 63 are kept in carry for the next word; shift 0 is handled
            // apart because shifting a 64-bit value by 64 is undefined in C++.
            const std::uint64_t word = shift == 0 ? source[k] : (source[k] << shift) | carry;
            carry = shift == 0 ? 0 : source[k] >> (WordBits - shift);
            if (!visit(word, target[k]))
                return false;
        }
        // The last carry goes into the word after the tile's own words, and only when it holds a
        // pixel.
        if (carry != 0 && !visit(carry, target[tile.WordsPerRow]))
            return false;
    }
    return true;
}

// Counting bits is most of the work of comparing masks; the processor's own instruction is
// used where it has one.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("popcnt", "default")))
#endif
int CountCommonBits(const std::uint64_t* first, const std::uint64_t* second, int words)
{
    int count = 0;
    for (int k = 0; k < words; ++k)
        count += std::popcount(first[k] & second[k]);
    return count;
}

} // namespace

// Negative sizes become 0; each row has the words for width plus SpareWords, so width 100 gives 2
// + 2 = 4 words.
PixelMask::PixelMask(int left, int top, int width, int height)
    : left_(left)
    , top_(top)
    , width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , wordsPerRow_((width_ + WordBits - 1) / WordBits + SpareWords)
    , bits_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0)
{
}

const std::uint64_t* PixelMask::RowWords(int row) const
{
    return bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsPerRow_);
}

std::uint64_t* PixelMask::RowWords(int row)
{
    return bits_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(wordsPerRow_);
}

bool PixelMask::Contains(const TileMask& tile, int x, int y) const
{
    // Worked in 64 bits so that subtracting left_ or adding the tile's size cannot overflow int.
    const std::int64_t column = std::int64_t { x } - left_;
    const std::int64_t row = std::int64_t { y } - top_;
    return column >= 0 && row >= 0 && column + tile.Width <= width_ && row + tile.Height <= height_;
}

bool PixelMask::Test(int x, int y) const
{
    const std::int64_t column = std::int64_t { x } - left_;
    const std::int64_t row = std::int64_t { y } - top_;
    // A pixel outside the rectangle reads as not set.
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return false;
    return (RowWords(static_cast<int>(row))[column / WordBits] >> (column % WordBits)) & 1U;
}

int PixelMask::Count() const
{
    int count = 0;
    for (const std::uint64_t word : bits_)
        count += std::popcount(word);
    return count;
}

void PixelMask::Clear()
{
    std::fill(bits_.begin(), bits_.end(), 0);
    // The painted bounds go back to an empty range with top above bottom, so the next Paint or Set
    // sets them outright and the row loops below read nothing.
    paintedTop_ = paintedFirstWord_ = std::numeric_limits<int>::max();
    paintedBottom_ = paintedEndWord_ = 0;
}

template <typename Visit>
bool PixelMask::VisitTile(const TileMask& tile, TileLayer layer, int x, int y, Visit visit) const
{
    // Turns the caller's (x, y) into the mask's row and column of the tile's top-left pixel.
    return VisitTileWords(RowWords(y - top_), wordsPerRow_, x - left_, tile, layer, visit);
}

void PixelMask::Paint(const TileMask& tile, TileLayer layer, int x, int y)
{
    const int column = x - left_;
    const int row = y - top_;
    // Grows the painted bounds over the tile: rows row to row + Height, and words from the first
    // column's to one past the last column's, so column 70 and width 60 give words 1 up to 3,
    // exclusive.
    paintedTop_ = std::min(paintedTop_, row);
    paintedBottom_ = std::max(paintedBottom_, row + tile.Height);
    paintedFirstWord_ = std::min(paintedFirstWord_, column / WordBits);
    paintedEndWord_ = std::max(paintedEndWord_, (column + tile.Width - 1) / WordBits + 1);
    VisitTileWords(RowWords(y - top_), wordsPerRow_, x - left_, tile, layer,
        [](std::uint64_t word, std::uint64_t& target) {
            // ORed in, so overlapping tiles leave the union of their pixels.
            target |= word;
            return true;
        });
}

void PixelMask::Set(int x, int y)
{
    const std::int64_t column = std::int64_t { x } - left_;
    const std::int64_t row = std::int64_t { y } - top_;
    // Checked before the painted bounds change, so a pixel outside widens nothing.
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return;
    const int word = static_cast<int>(column) / WordBits;
    paintedTop_ = std::min(paintedTop_, static_cast<int>(row));
    paintedBottom_ = std::max(paintedBottom_, static_cast<int>(row) + 1);
    paintedFirstWord_ = std::min(paintedFirstWord_, word);
    paintedEndWord_ = std::max(paintedEndWord_, word + 1);
    RowWords(static_cast<int>(row))[word] |= std::uint64_t { 1 } << (column % WordBits);
}

int PixelMask::CountCommon(const TileMask& tile, TileLayer layer, int x, int y, int limit) const
{
    int count = 0;
    // The result is the true count capped at limit + 1: once the count passes limit the visit
    // answers false and the walk stops.
    VisitTile(tile, layer, x, y, [&](std::uint64_t word, std::uint64_t target) {
        // Only up to the limit matters, and most words have no pixel in common.
        for (std::uint64_t common = word & target; common != 0 && count <= limit;
             common &= common - 1)
            ++count;
        return count <= limit;
    });
    return count;
}

bool PixelMask::Holds(const TileMask& tile, int x, int y) const
{
    // Contains comes first so the word walk never leaves the mask; a tile word with any bit
    // missing here ends the walk with false.
    return Contains(tile, x, y)
        && VisitTile(tile, TileLayer::Piece, x, y,
            [](std::uint64_t word, std::uint64_t target) { return (word & ~target) == 0; });
}

int PixelMask::CountCommonRows(const PixelMask& other, int rowShift) const
{
    int count = 0;
    // Row row here meets row row - rowShift in other; starting at rowShift keeps that row at 0 or
    // more, and the end keeps it inside other, so rowShift 2 pairs row 5 with row 3.
    const int firstRow = std::max({ 0, rowShift, paintedTop_ });
    const int endRow = std::min({ height_, other.height_ + rowShift, paintedBottom_ });
    // Only the painted words are compared, at the same word offsets in both masks, which holds
    // because the two share one rectangle.
    const int words = paintedEndWord_ - paintedFirstWord_;
    for (int row = firstRow; row < endRow; ++row)
        count += CountCommonBits(RowWords(row) + paintedFirstWord_,
            other.RowWords(row - rowShift) + paintedFirstWord_, words);
    return count;
}

std::optional<PixelPoint> PixelMask::FirstNotIn(const PixelMask& other, int fromRow) const
{
    const int endRow = std::min(height_, paintedBottom_);
    // fromRow is turned from a y coordinate into a row, and the scan stays within the painted rows
    // and words.
    for (int row = std::max({ fromRow - top_, 0, paintedTop_ }); row < endRow; ++row) {
        const std::uint64_t* mine = RowWords(row);
        const std::uint64_t* theirs = other.RowWords(row);
        for (int k = paintedFirstWord_; k < paintedEndWord_; ++k) {
            const std::uint64_t left = mine[k] & ~theirs[k];
            if (left != 0)
                return PixelPoint { left_ + k * WordBits + std::countr_zero(left), top_ + row };
        }
    }
    return std::nullopt;
}

} // namespace quadrel
