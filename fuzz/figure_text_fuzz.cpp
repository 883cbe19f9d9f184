// SPDX-License-Identifier: GPL-3.0-or-later
// Any text is read as figure text: malformed text only ever gives messages; text that reads
// cleanly is checked, and building it, writing it back and building again gives the same bytes.
#include "FigureCheck.h"
#include "FigureText.h"

#include <cstdlib>
#include <string>

namespace {
// Checking draws every figure; a few are enough to reach every path.
constexpr std::size_t MaxFiguresChecked = 8;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const quadrel::ParseResult parsed = quadrel::ParseFigureTexts({{"fuzz.figures", text}});
    if (!parsed.Errors.empty())
        return 0;

    const auto puzzle = quadrel::BuildPuzzle(parsed.Collection);
    const std::string written = quadrel::WriteFigureText(quadrel::CollectionFromPuzzle(puzzle));
    const quadrel::ParseResult again = quadrel::ParseFigureTexts({{"written.figures", written}});
    if (!again.Errors.empty() || quadrel::BuildPuzzle(again.Collection) != puzzle)
        std::abort();

    if (parsed.Collection.Figures.size() <= MaxFiguresChecked)
        quadrel::CheckCollection(parsed.Collection);
    return 0;
}
