// SPDX-License-Identifier: GPL-3.0-or-later
// The solution check after a release when the match with the record refuses and the check
// looks for another covering of the silhouette. The worst case is tiles near a covering but
// not on one: the search lays most of them before it gives up. Run
//   build/bin/engine_bench --benchmark_filter=CheckSolution --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// (one command line) and read the medians.

#include "GameModel.h"

#include <benchmark/benchmark.h>

namespace {

using quadrel::TFigure;

// The Long Rectangle of the default puzzle, and the same rectangle built the other way
// round: the large square at the left end.
constexpr TFigure LongRectangle { { { 0, 0, 0 }, { 64, 0, 0 }, { 128, 0, 45 }, { 0, 0, 315 },
    { 32, 0, 0 }, { 192, 0, 45 }, { 64, 0, 90 } } };
constexpr TFigure OtherWayRound { { { 64, 0, 0 }, { 128, 0, 0 }, { 64, 0, 315 }, { 192, 0, 45 },
    { 96, 0, 0 }, { 0, 0, 45 }, { 128, 0, 90 } } };

TFigure Moved(TFigure tiles, const std::array<std::pair<int, int>, quadrel::TileCount>& moves)
{
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].X += moves[i].first;
        tiles[i].Y += moves[i].second;
    }
    return tiles;
}

// Every tile a few pixels off: solved, and snapped onto the covering.
const TFigure AFewOff = Moved(OtherWayRound,
    { { { 2, 1 }, { -3, -2 }, { -3, 3 }, { 3, 0 }, { 2, -3 }, { 0, 2 }, { 3, -1 } } });
// Every tile seven pixels off, each its own way: near the covering, not on it.
const TFigure EverySevenOff = Moved(OtherWayRound,
    { { { 7, 0 }, { -7, 7 }, { 0, -7 }, { 7, 7 }, { -7, 0 }, { 0, 7 }, { 7, -7 } } });
// All exact but the last tile the search lays, seven pixels down: it lays six and then
// tries every place left for the seventh.
const TFigure LastSevenOff = Moved(
    OtherWayRound, { { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 7 } } });
// The small square (between the triangles) seven across: the search fails in the middle.
const TFigure MiddleSevenOff = Moved(
    OtherWayRound, { { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 7, 0 }, { 0, 0 }, { 0, 0 } } });

void CheckSolution(benchmark::State& state, const TFigure& tiles, bool solves)
{
    std::vector<std::uint8_t> bytes(quadrel::FigureSize);
    quadrel::EncodeFigure(LongRectangle, std::span<std::uint8_t, quadrel::FigureSize>(bytes));
    quadrel::GameModel game;
    game.Figures.Assign(std::move(bytes));
    game.PlayAreaWidth = 640;
    game.PlayAreaHeight = 480;
    game.ShowFigure();
    const auto lay = [&] {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            quadrel::TileModel& tile = game.Tiles[i];
            tile.TurnTo(tiles[i].Angle);
            tile.UpdateShape();
            tile.Left = 150 + tiles[i].X;
            tile.Top = 120 + tiles[i].Y;
        }
    };
    lay();
    if (game.CheckSolution() != solves) {
        state.SkipWithError("the check did not answer as this case expects");
        return;
    }
    // Laying the tiles again (a few assignments) undoes the snap of a solved figure.
    for (auto _ : state) {
        lay();
        benchmark::DoNotOptimize(game.CheckSolution());
    }
}

BENCHMARK_CAPTURE(CheckSolution, OtherCoveringAFewOff, AFewOff, true);
BENCHMARK_CAPTURE(CheckSolution, EveryTileSevenOff, EverySevenOff, false);
BENCHMARK_CAPTURE(CheckSolution, LastTileSevenOff, LastSevenOff, false);
BENCHMARK_CAPTURE(CheckSolution, MiddleTileSevenOff, MiddleSevenOff, false);

} // namespace
