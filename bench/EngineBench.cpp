// SPDX-License-Identifier: GPL-3.0-or-later
// The tile engine beside what a Qt programmer would write instead, in the same run.
// The ratios are printed at the end (see BenchMain.cpp).

#include "Region.h"
#include "RotateBitmap.h"
#include "TileImages.h"

#include <QBitmap>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

constexpr int ParallelogramResource = 4;
constexpr int Parallelogram45Resource = 14;
constexpr qreal QuarterTurnCounterClockwise = -90;

QImage QtImage(const quadrel::Bitmap& bitmap)
{
    const std::vector<std::uint8_t>& bytes = bitmap.Bytes();
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

void RotateBitmapParallelogram(benchmark::State& state)
{
    quadrel::Bitmap image = quadrel::TileImage(Parallelogram45Resource);
    for (auto _ : state) {
        quadrel::RotateBitmap(image);
        benchmark::DoNotOptimize(image.Bytes().data());
    }
}
BENCHMARK(RotateBitmapParallelogram);

void QtTransformedParallelogram(benchmark::State& state)
{
    const QImage image = QtImage(quadrel::TileImage(Parallelogram45Resource));
    const QTransform quarterTurn = QTransform().rotate(QuarterTurnCounterClockwise);
    for (auto _ : state) {
        QImage turned = image.transformed(quarterTurn);
        benchmark::DoNotOptimize(turned.constBits());
    }
}
BENCHMARK(QtTransformedParallelogram);

void RegionFromBitmapParallelogram(benchmark::State& state)
{
    const quadrel::Bitmap image = quadrel::TileImage(ParallelogramResource);
    for (auto _ : state) {
        std::optional<quadrel::Region> region
            = quadrel::RegionFromBitmap(image, quadrel::TransparentColor);
        benchmark::DoNotOptimize(region->data());
    }
}
BENCHMARK(RegionFromBitmapParallelogram);

// From the image to the region, as a Qt programmer shapes a widget.
void QtRegionFromMaskParallelogram(benchmark::State& state)
{
    const QImage image = QtImage(quadrel::TileImage(ParallelogramResource));
    const QRgb silver = qRgb(quadrel::TransparentColor.red, quadrel::TransparentColor.green,
        quadrel::TransparentColor.blue);
    for (auto _ : state) {
        const QRegion region(
            QBitmap::fromImage(image.createMaskFromColor(silver, Qt::MaskOutColor)));
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(QtRegionFromMaskParallelogram);

// Only the last step, with the mask already made: the cheapest Qt could be.
void QtRegionFromReadyMaskParallelogram(benchmark::State& state)
{
    const QImage image = QtImage(quadrel::TileImage(ParallelogramResource));
    const QRgb silver = qRgb(quadrel::TransparentColor.red, quadrel::TransparentColor.green,
        quadrel::TransparentColor.blue);
    const QBitmap mask = QBitmap::fromImage(image.createMaskFromColor(silver, Qt::MaskOutColor));
    for (auto _ : state) {
        const QRegion region(mask);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(QtRegionFromReadyMaskParallelogram);

} // namespace
