// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

// Puzzles as text people edit by hand and read in a diff. A figure is a name and its seven
// places, one line each:
//
//   # the starting square
//   figure Square
//     small-triangle-1    0   0    0
//     ...
//
// A place is a tile (name or number 0..6), X, Y and the angle in degrees. An angle its tile
// cannot take is refused unless written with "!" (90! on a square), which keeps any 16-bit
// value of an odd puzzle file. "trailing-bytes 01 02 ..." after the last figure keeps the
// bytes of a partial record. "#" starts a comment.
//
// "series NAME" names the series of the figures after it, up to the next such line or the
// end of the file. Inside a figure, "difficulty N" and "coverings N" keep the figure's
// measured difficulty (higher is harder) and its number of distinct coverings (0 when not
// known); both are 0 unless given.

// Where a figure or a problem comes from: a text file and line, or a puzzle's record.
struct SourceLine {
    std::string File;
    int Line = 0; // 0 when there is no line to name
};

std::string Describe(const SourceLine& where);

struct NamedFigure {
    std::string Name;
    TFigure Places {};
    SourceLine Where;
    std::string Series; // empty outside any series
    int Difficulty = 0;
    int Coverings = 0;
};

struct FigureCollection {
    std::vector<NamedFigure> Figures;
    std::vector<std::uint8_t> TrailingBytes; // a partial record after the last figure
};

struct TextError {
    SourceLine Where;
    std::string Message;
};

struct FigureSource {
    std::string File;
    std::string Text;
};

struct ParseResult {
    FigureCollection Collection;
    std::vector<TextError> Errors; // in file and line order; the collection is only
                                   // usable when there are none
};

inline constexpr std::string_view FigureKeyword = "figure";
inline constexpr std::string_view TrailingBytesKeyword = "trailing-bytes";
inline constexpr std::string_view SeriesKeyword = "series";
inline constexpr std::string_view DifficultyKeyword = "difficulty";
inline constexpr std::string_view CoveringsKeyword = "coverings";
inline constexpr char KeepAngleMark = '!';
inline constexpr char CommentMark = '#';

// The tile's name in texts: small-triangle-1 ... parallelogram.
std::string_view TileName(int tile);
// The angles a tile can stand at, as a list for messages: "0, 45".
std::string TileAnglesText(int tile);
// A tile name or number; nothing for anything else.
std::optional<int> ParseTileName(std::string_view word);

// Reads texts in order, as one collection: names must differ across all of them.
ParseResult ParseFigureTexts(const std::vector<FigureSource>& sources);

// The puzzle file of a collection, byte for byte.
std::vector<std::uint8_t> BuildPuzzle(const FigureCollection& collection);

// Any puzzle file as a collection: figures named "Figure 1", "Figure 2", ... as the status
// bar counts them.
FigureCollection CollectionFromPuzzle(std::span<const std::uint8_t> bytes);

// The text of a collection; parsing it builds the same puzzle again.
std::string WriteFigureText(const FigureCollection& collection, std::string_view heading = {});

} // namespace quadrel
