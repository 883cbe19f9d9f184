// SPDX-License-Identifier: GPL-3.0-or-later
// Each step a player can take with a puzzle of a million figures (70 MB).
#include "GameModel.h"
#include "GeneratedPuzzleFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace quadrel;

constexpr int MillionFigures = 1'000'000;
constexpr int Repetitions = 5;
constexpr int PlayAreaWidth = 421;
constexpr int PlayAreaHeight = 377;

// The million-figure file is written on first use and shared by all four benchmarks; as a
// function-local static it stays until the program ends.
const bench::GeneratedPuzzleFile& SharedFile()
{
    static const bench::GeneratedPuzzleFile file(MillionFigures);
    return file;
}

// Returns a game with the play area sized and the shared puzzle loaded, so that setup stays
// outside each benchmark's timed loop.
GameModel LoadedGame()
{
    GameModel game;
    game.PlayAreaWidth = PlayAreaWidth;
    game.PlayAreaHeight = PlayAreaHeight;
    game.LoadPuzzle(SharedFile().Path());
    return game;
}

void MillionLoad(benchmark::State& state)
{
    // One model is reused across iterations, so each timed step is just the load of the same file.
    GameModel game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.LoadPuzzle(SharedFile().Path()));
}

void MillionShowLastFigure(benchmark::State& state)
{
    GameModel game = LoadedGame();
    for (auto _ : state) {
        game.FigureIndex = game.FigureCount() - 1;
        benchmark::DoNotOptimize(game.ShowFigure());
    }
}

void MillionAppendAndDelete(benchmark::State& state)
{
    GameModel game = LoadedGame();
    // The last figure is shown once before the loop, outside the timing.
    game.FigureIndex = game.FigureCount() - 1;
    game.ShowFigure();
    for (auto _ : state) {
        game.StoreFigure(true);
        game.DeleteFigure();
    }
}

void MillionSave(benchmark::State& state)
{
    // The copy is written beside the shared file and removed after the loop, so the generated
    // puzzle is not overwritten.
    const std::string copy = SharedFile().Path() + ".saved";
    GameModel game = LoadedGame();
    for (auto _ : state)
        game.SavePuzzle(copy);
    std::remove(copy.c_str());
}

}  // namespace

// Load and save are reported in milliseconds, the showing and the append-and-delete in
// microseconds; each runs five times and reports aggregates only.
BENCHMARK(MillionLoad)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionShowLastFigure)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionAppendAndDelete)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionSave)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
