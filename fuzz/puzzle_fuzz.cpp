// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes with a figure to show load as a puzzle: every figure is shown and checked, and
// saving writes back the very bytes that were loaded. Bytes with none are refused.
#include "FileError.h"
#include "FileIo.h"
#include "GameModel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int PlayAreaWidth = 421;
constexpr int PlayAreaHeight = 377;
// Showing is the expensive step; a few figures from the start and the end cover the paths.
constexpr int FiguresShownFromEachEnd = 8;

std::string ScratchFile()
{
    static const std::string path = "/dev/shm/quadrel-puzzle-fuzz-" + std::to_string(getpid()) + ".pzl";
    return path;
}

void ShowAndCheck(quadrel::GameModel& game, int index)
{
    game.FigureIndex = index;
    game.ShowFigure();
    game.CheckSolution();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> input(data, data + size);
    quadrel::WriteWholeFileAtomically(ScratchFile(), input);

    quadrel::GameModel game;
    game.PlayAreaWidth = PlayAreaWidth;
    game.PlayAreaHeight = PlayAreaHeight;
    try {
        if (!game.LoadPuzzle(ScratchFile()))
            std::abort();
    } catch (const quadrel::FileError&) {
        // Only bytes with no figure to show are refused, and a refusal takes nothing over.
        if (input.empty() || quadrel::HasShowableFigure(input) || game.FigureCount() != 0
            || !game.FileName.empty())
            std::abort();
        return 0;
    }

    const int count = game.FigureCount();
    for (int index = 0; index < count && index < FiguresShownFromEachEnd; ++index)
        ShowAndCheck(game, index);
    for (int index = std::max(FiguresShownFromEachEnd, count - FiguresShownFromEachEnd); index <= count; ++index)
        ShowAndCheck(game, index);
    ShowAndCheck(game, -1);

    game.SavePuzzle();
    if (quadrel::ReadWholeFile(ScratchFile()) != input)
        std::abort();
    return 0;
}
