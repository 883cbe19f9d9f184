// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIo.h"
#include "GeneratedPuzzleFile.h"
#include "GameModel.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace quadrel;

constexpr int LargePuzzleFigures = 100'000;
constexpr int Repetitions = 9;
constexpr int PlayAreaLeft = 300;
constexpr int PlayAreaTop = 200;
constexpr int PlayAreaWidth = 640;
constexpr int PlayAreaHeight = 480;

void ArrangeHome(GameModel& model)
{
    constexpr int StepsInATurn = 8;
    for (std::size_t i = 0; i < model.Tiles.size(); ++i) {
        TileModel& tile = model.Tiles[i];
        for (int step = 0; step < StepsInATurn && tile.Angle != HomeFigure[i].Angle; ++step)
            tile.TurnStep();
        tile.Left = PlayAreaLeft + HomeFigure[i].X;
        tile.Top = PlayAreaTop + HomeFigure[i].Y;
    }
}

// What a release of the mouse costs on a solved figure, short of laying the tiles out.
void MatchFigureOnSolvedArrangement(benchmark::State& state)
{
    GameModel model;
    model.Figure = HomeFigure;
    ArrangeHome(model);
    for (auto _ : state) {
        model.NormalizeTiles();
        benchmark::DoNotOptimize(model.MatchFigure());
    }
}
BENCHMARK(MatchFigureOnSolvedArrangement)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// A 7 MB puzzle of 100,000 figures.
const bench::GeneratedPuzzleFile& LargePuzzle()
{
    static const bench::GeneratedPuzzleFile puzzle(LargePuzzleFigures);
    return puzzle;
}

void LoadLargePuzzle(benchmark::State& state)
{
    const auto& puzzle = LargePuzzle();
    GameModel model;
    for (auto _ : state) {
        model.LoadPuzzle(puzzle.Path());
        model.FigureIndex = model.FigureCount() - 1;
        benchmark::DoNotOptimize(model.ReadFigure());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(model.Figures.Size()));
}
BENCHMARK(LoadLargePuzzle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// What the game pays to open a huge puzzle at its end: the load, then the silhouette, the
// turns and the layout of the last figure.
void LoadLargePuzzleAndShowLastFigure(benchmark::State& state)
{
    const auto& puzzle = LargePuzzle();
    GameModel model;
    model.PlayAreaWidth = PlayAreaWidth;
    model.PlayAreaHeight = PlayAreaHeight;
    for (auto _ : state) {
        model.LoadPuzzle(puzzle.Path());
        model.FigureIndex = model.FigureCount() - 1;
        benchmark::DoNotOptimize(model.ShowFigure());
    }
}
BENCHMARK(LoadLargePuzzleAndShowLastFigure)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

} // namespace
