// Each step a player can take with a puzzle of a million figures (70 MB).
#include "FileIo.h"
#include "GameModel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

namespace {

using namespace quadrel;

constexpr int MillionFigures = 1'000'000;
constexpr int Repetitions = 5;
constexpr int PlayAreaWidth = 421;
constexpr int PlayAreaHeight = 377;

class MillionFigureFile {
public:
    MillionFigureFile()
        : path_((std::filesystem::temp_directory_path() /
                 ("quadrel-million-" + std::to_string(::getpid()) + ".pzl")).string())
    {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> offset(0, 200);
        FigureStore store;
        for (int index = 0; index < MillionFigures; ++index) {
            TFigure figure = HomeFigure;
            figure[6].X = offset(random);
            store.Write(index, figure);
        }
        WriteWholeFileAtomically(path_, store.Bytes());
    }
    MillionFigureFile(const MillionFigureFile&) = delete;
    MillionFigureFile& operator=(const MillionFigureFile&) = delete;
    ~MillionFigureFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const MillionFigureFile& SharedFile()
{
    static const MillionFigureFile file;
    return file;
}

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
    game.FigureIndex = game.FigureCount() - 1;
    game.ShowFigure();
    for (auto _ : state) {
        game.StoreFigure(true);
        game.DeleteFigure();
    }
}

void MillionSave(benchmark::State& state)
{
    const std::string copy = SharedFile().Path() + ".saved";
    GameModel game = LoadedGame();
    for (auto _ : state)
        game.SavePuzzle(copy);
    std::remove(copy.c_str());
}

}  // namespace

BENCHMARK(MillionLoad)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionShowLastFigure)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionAppendAndDelete)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(MillionSave)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
