#pragma once

#include "Figure.h"

#include <cstddef>
#include <cstdint>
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
    // Writes a record at index, overwriting or extending the store.
    void Write(int index, const TFigure& figure);
    // Removes the record at index the way the Delete Figure command does; returns the new
    // index. An empty store stays empty and keeps the index.
    int Delete(int index);

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace quadrel
