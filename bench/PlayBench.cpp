// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a drag as the player feels it: the pointer moves, the tiles follow and the play
// area is painted at once. The window runs on Qt's offscreen platform, so painting goes into
// the window's image and nothing waits for a display. Run
//   build/bin/play_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and compare the medians with one frame at 144 Hz (6.9 ms).

#include "Figure.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "TTile.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// A figure the starting square does not cover, so no release ends in the praise box.
constexpr quadrel::TFigure ApartFigure { {
    { 0, 0, 0 },
    { 64, 0, 0 },
    { 0, 64, 315 },
    { 64, 0, 45 },
    { 32, 0, 0 },
    { 64, 64, 45 },
    { 200, 0, 0 },
} };

// The window with the starting square laid out in the middle of the play area.
std::unique_ptr<TMainForm> ShownWindow()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    std::array<std::uint8_t, quadrel::FigureSize> record {};
    quadrel::EncodeFigure(ApartFigure, record);
    form->Game->Model().Figures.Assign(std::vector<std::uint8_t>(record.begin(), record.end()));
    form->Game->SetFigureIndex(0);
    form->Game->ShowFigure();
    QApplication::processEvents();
    return form;
}

// The middle of the tile's widest run lies inside its shape.
QPoint GrabPoint(const TTile* tile)
{
    QRect widest;
    for (const QRect& run : tile->mask())
        if (run.width() * run.height() > widest.width() * widest.height())
            widest = run;
    return widest.center();
}

// Presses at the point and then moves one pixel there and back for as long as the benchmark
// runs; each iteration is one move. The follower is a tile that must move with the pointer.
void Drag(benchmark::State& state, TMainForm& form, QPoint pressedAt, const QWidget* follower)
{
    QWindow* window = form.windowHandle();
    const QPoint start = follower->pos();
    QTest::mousePress(window, Qt::LeftButton, {}, pressedAt);
    QTest::mouseMove(window, pressedAt + QPoint(1, 1));
    if (follower->pos() != start + QPoint(1, 1)) {
        state.SkipWithError("the tile does not follow the pointer");
        return;
    }
    int step = 1;
    for (auto _ : state) {
        step = 1 - step;
        QTest::mouseMove(window, pressedAt + QPoint(step, step));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, pressedAt);
}

void DragOneTile(benchmark::State& state)
{
    const auto form = ShownWindow();
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    const TTile* tile = form->Game->SelectedTile();
    Drag(state, *form, tile->mapTo(form.get(), GrabPoint(tile)), tile);
}
BENCHMARK(DragOneTile)->Unit(benchmark::kMicrosecond);

void DragWholeArrangement(benchmark::State& state)
{
    const auto form = ShownWindow();
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    // A corner of the play area, well away from the tiles in the middle.
    Drag(state, *form, form->PlayPanel->mapTo(form.get(), QPoint(3, 3)), form->Game->Tiles()[0]);
}
BENCHMARK(DragWholeArrangement)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Effects and music go to SDL's silent driver, as on a machine without a sound card.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
