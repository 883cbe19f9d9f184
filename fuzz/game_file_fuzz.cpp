// SPDX-License-Identifier: GPL-3.0-or-later
// A game file's bytes parse as Load Game reads them, and a parsed game builds back to bytes
// that parse to the same game.
#include "GameFile.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quadrel::GameRecord game = quadrel::ParseGameFile(std::span(data, size));
    const auto rebuilt = quadrel::BuildGameFile(game);
    const quadrel::GameRecord again = quadrel::ParseGameFile(rebuilt);
    if (again.FigureIndex != game.FigureIndex || again.PuzzlePath != game.PuzzlePath)
        std::abort();
    return 0;
}
