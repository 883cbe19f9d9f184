// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureStore.h"

#include <algorithm>
#include <array>

namespace quadrel {

namespace {

std::size_t RecordOffset(int index)
{
    return static_cast<std::size_t>(index) * FigureSize;
}

} // namespace

int FigureStore::FigureCount() const
{
    // Bytes after the last whole record are not counted as a figure.
    return static_cast<int>(bytes_.size() / FigureSize);
}

// Returns how many bytes of the record were present: 0 out of range, 70 for a whole one, fewer for
// a cut-off last one.
int FigureStore::Read(int index, TFigure& figure) const
{
    if (index < 0)
        return 0;
    const std::size_t offset = RecordOffset(index);
    if (offset >= bytes_.size())
        return 0;
    const std::size_t present = std::min(FigureSize, bytes_.size() - offset);
    // A partial record only replaces the bytes it has; the rest of the figure stays.
    std::array<std::uint8_t, FigureSize> record {};
    // The current figure is encoded first so that bytes missing from a short record keep its
    // values; with 30 bytes present only the first three places change.
    EncodeFigure(figure, record);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), present, record.begin());
    figure = DecodeFigure(record);
    return static_cast<int>(present);
}

int FigureStore::Write(int index, const TFigure& figure)
{
    // Any index outside the store, including one past the end, writes a new record after the last
    // whole one.
    if (index < 0 || index > FigureCount())
        index = FigureCount();
    const std::size_t offset = RecordOffset(index);
    if (bytes_.size() < offset + FigureSize)
        bytes_.resize(offset + FigureSize);
    std::array<std::uint8_t, FigureSize> record {};
    EncodeFigure(figure, record);
    std::copy(record.begin(), record.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return index;
}

int FigureStore::Delete(int index)
{
    if (index < 0 || FigureCount() == 0)
        return index;
    const std::size_t size = bytes_.size();
    const std::size_t offset = RecordOffset(std::min(index, FigureCount()));
    // Deleting record 1 of three erases it and returns 1, now naming the former record 2.
    if (size - FigureSize > offset) {
        // The records after the current one move down onto it; the index names the next one.
        const auto current = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
        bytes_.erase(current, current + static_cast<std::ptrdiff_t>(FigureSize));
        return index;
    }
    // The last record is cut off instead, and the index steps back to the record before it;
    // deleting record 2 of three returns 1.
    bytes_.resize(size - FigureSize);
    return index > 0 ? index - 1 : index;
}

} // namespace quadrel
