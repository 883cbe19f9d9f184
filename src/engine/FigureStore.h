// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quadrel {

// The puzzle's figure records, concatenated exactly as in the puzzle file. Bytes after the
// last whole record are kept (and saved) but not counted.
class FigureStore {
public:
    int FigureCount() const;
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    void Assign(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
    void Clear() { bytes_.clear(); }

    // Copies up to one record at index into figure; returns the bytes copied (70, or fewer
    // for a trailing partial record, 0 past the end or for a negative index).
    int Read(int index, TFigure& figure) const;
    // Writes a record at index, overwriting the record there or extending the store, and
    // returns the index written. An index outside 0..FigureCount() appends instead, so the
    // store never grows a gap of made-up records.
    int Write(int index, const TFigure& figure);
    // Removes the record at index the way the Delete Figure command does and returns the new
    // index: a record in the middle gives its place to the next one; the last record, or
    // index == FigureCount(), takes the last record away and moves the index back by one.
    // A store without a whole record, or a negative index, changes nothing.
    int Delete(int index);

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quadrel
