// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace quadrel {

enum class TileLayer {
    Piece, // every pixel of the tile: its outline and its inside
    Inside, // the piece without its one-pixel outline
};

// A tile's picture at one angle as rows of bits, bit j of word k standing for pixel 64k + j
// of the row. Neighbouring tiles share the outline pixels along their common edge, so two
// tiles that lie side by side overlap in their pieces but never in their insides.
struct TileMask {
    int Width = 0;
    int Height = 0;
    int WordsPerRow = 0;
    int PieceArea = 0;
    int InsideArea = 0;
    double CentreX = 0; // the piece's centre of mass, from the image's top-left corner
    double CentreY = 0;
    std::vector<std::uint64_t> Piece;
    std::vector<std::uint64_t> Inside;
    // Every tile is convex, so each row of its piece is one run of pixels.
    std::vector<int> RowStart; // first pixel of the run
    std::vector<int> RowEnd; // one past its last pixel

    const std::uint64_t* Row(TileLayer layer, int y) const
    {
        const std::vector<std::uint64_t>& bits = layer == TileLayer::Piece ? Piece : Inside;
        return bits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(WordsPerRow);
    }
    // Whether (x, y), measured from the image's top-left corner, is a pixel of the piece.
    bool Covers(int x, int y) const
    {
        return y >= 0 && y < Height && x >= RowStart[static_cast<std::size_t>(y)]
            && x < RowEnd[static_cast<std::size_t>(y)];
    }
};

// The mask of a shape at an angle it can take, made once from the turned tile image; none
// for an angle the shape cannot take.
const TileMask* TileMaskAt(int shape, int angle);

} // namespace quadrel
