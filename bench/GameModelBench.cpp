// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a figure: its silhouette alone, and the whole ShowFigure with turning and layout.

#include "GameModel.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Every tile at another angle than in the starting square, so each show turns every tile.
constexpr quadrel::TFigure TurnedFigure { {
    { 0, 0, 90 },
    { 100, 0, 180 },
    { 200, 0, 45 },
    { 300, 0, 135 },
    { 400, 0, 45 },
    { 500, 0, 0 },
    { 600, 0, 90 },
} };

quadrel::GameModel LoadedGame(const std::vector<quadrel::TFigure>& figures)
{
    std::vector<std::uint8_t> bytes;
    for (const quadrel::TFigure& figure : figures) {
        std::array<std::uint8_t, quadrel::FigureSize> record {};
        quadrel::EncodeFigure(figure, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    quadrel::GameModel game;
    game.Figures.Assign(std::move(bytes));
    game.PlayAreaWidth = 420;
    game.PlayAreaHeight = 377;
    return game;
}

void DrawSilhouetteHomeFigure(benchmark::State& state)
{
    quadrel::GameModel game = LoadedGame({ quadrel::HomeFigure });
    game.ShowFigure();
    quadrel::Bitmap silhouette;
    for (auto _ : state) {
        game.DrawSilhouette(silhouette, quadrel::TileColor);
        benchmark::DoNotOptimize(silhouette.Bytes().data());
    }
}
BENCHMARK(DrawSilhouetteHomeFigure);

// Alternates between the starting square and a figure whose every tile stands at another
// angle: the silhouette, the turns there and back, and the reshaped tiles, as Next Figure pays.
void ShowFigureAlternating(benchmark::State& state)
{
    quadrel::GameModel game = LoadedGame({ quadrel::HomeFigure, TurnedFigure });
    for (auto _ : state) {
        game.FigureIndex = 1 - game.FigureIndex;
        benchmark::DoNotOptimize(game.ShowFigure());
    }
}
BENCHMARK(ShowFigureAlternating);

} // namespace
