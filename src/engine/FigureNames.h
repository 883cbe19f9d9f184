// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

// What the names file beside a puzzle says about one figure.
struct FigureName {
    std::string Series;
    std::string Name;
    int Difficulty = 0; // 0 when not given
    int Coverings = 0; // the number of distinct coverings; 0 when unknown
    friend bool operator==(const FigureName&, const FigureName&) = default;
};

struct FigureNamesParse {
    std::optional<std::vector<FigureName>> Names; // none when the file does not fit the puzzle
    std::string Problem;
};

// Beside a puzzle "X.dat" or "X.pzl" lies "X.names": UTF-8, one line per figure in puzzle
// order, no heading, fields separated by tabs: series, name, and optionally difficulty and
// number of coverings. A file with another number of lines than the puzzle has figures does
// not belong to it and is not used; a number that cannot be read counts as not given.
FigureNamesParse ParseFigureNames(std::string_view text, int figureCount);

// The names file that belongs to a puzzle file.
std::string FigureNamesPath(const std::string& puzzlePath);

} // namespace quadrel
