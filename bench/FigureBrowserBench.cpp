// SPDX-License-Identifier: GPL-3.0-or-later
// The figure browser on a puzzle of a million figures, on Qt's offscreen platform: opening it
// (window made, laid out and painted with the current figure in view) and painting one more
// page of thumbnails never drawn before, page after page down to the last figure. Run
//   build/bin/figure_browser_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
// and compare the medians with 100 ms for opening and one frame at 60 Hz (16 ms) for a page.

#include "FigureBrowser.h"
#include "FigureGridView.h"
#include "FigureStore.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>

namespace {

constexpr int MillionFigures = 1'000'000;
// As many solved figures as the default puzzle holds, spread over the large one.
constexpr int SolvedFigures = 130;
constexpr int CurrentFigure = 500'000;

// One tile wanders from figure to figure, so no two records (and no two thumbnails) are alike.
const quadrel::FigureStore& MillionPuzzle()
{
    static const quadrel::FigureStore store = [] {
        quadrel::FigureStore figures;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> offset(0, 300);
        std::vector<std::uint8_t> bytes(std::size_t(MillionFigures) * quadrel::FigureSize);
        for (int index = 0; index < MillionFigures; ++index) {
            quadrel::TFigure figure = quadrel::HomeFigure;
            figure[4].X = offset(random);
            figure[6].Y = index % 97;
            quadrel::EncodeFigure(figure,
                std::span<std::uint8_t, quadrel::FigureSize>(
                    bytes.data() + std::size_t(index) * quadrel::FigureSize, quadrel::FigureSize));
        }
        figures.Assign(std::move(bytes));
        return figures;
    }();
    return store;
}

const quadrel::Progress& SomeSolved()
{
    static const quadrel::Progress progress = [] {
        quadrel::Progress solved;
        quadrel::TFigure figure {};
        for (int i = 0; i < SolvedFigures; ++i) {
            MillionPuzzle().Read(i * (MillionFigures / SolvedFigures), figure);
            solved.RecordSolve(
                quadrel::KeyOfFigure(figure), { 60'000 + i, "2026-12-13", false, {} });
        }
        return solved;
    }();
    return progress;
}

void OpenBrowser(benchmark::State& state)
{
    MillionPuzzle();
    SomeSolved();
    for (auto _ : state) {
        FigureBrowser browser(MillionPuzzle(), SomeSolved(), {}, CurrentFigure, 3);
        browser.show();
        QApplication::processEvents();
        browser.View()->viewport()->repaint();
        benchmark::DoNotOptimize(browser.Model()->SolvedCount());
        state.PauseTiming();
        browser.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenBrowser)->Unit(benchmark::kMillisecond);

// Each iteration scrolls one page further and paints it; after the last page it starts over
// with a fresh browser, whose thumbnails are not cached yet.
void NextPageOfThumbnails(benchmark::State& state)
{
    auto browser = std::make_unique<FigureBrowser>(
        MillionPuzzle(), SomeSolved(), std::vector<quadrel::FigureName> {}, 0, std::nullopt);
    browser->show();
    QApplication::processEvents();
    QScrollBar* bar = browser->View()->verticalScrollBar();
    int pages = 0;
    for (auto _ : state) {
        if (bar->value() >= bar->maximum()) {
            state.PauseTiming();
            browser = std::make_unique<FigureBrowser>(MillionPuzzle(), SomeSolved(),
                std::vector<quadrel::FigureName> {}, 0, std::nullopt);
            browser->show();
            QApplication::processEvents();
            bar = browser->View()->verticalScrollBar();
            // Past the first pages, which the opening has already drawn.
            bar->setValue(bar->maximum() / 2);
            browser->View()->viewport()->repaint();
            state.ResumeTiming();
        }
        bar->setValue(bar->value() + bar->pageStep());
        browser->View()->viewport()->repaint();
        ++pages;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(NextPageOfThumbnails)->Unit(benchmark::kMillisecond);

// From the first page straight to the last one, which is drawn from nothing.
void JumpToTheLastPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FigureBrowser browser(MillionPuzzle(), SomeSolved(), {}, 0, std::nullopt);
        browser.show();
        QApplication::processEvents();
        state.ResumeTiming();
        browser.View()->scrollToBottom();
        browser.View()->viewport()->repaint();
        state.PauseTiming();
        browser.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(JumpToTheLastPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
