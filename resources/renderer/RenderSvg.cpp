// SPDX-License-Identifier: GPL-3.0-or-later
// quadrel-render-svg SOURCE.svg SIZE TARGET.png
// Draws an SVG into a square PNG of SIZE pixels with Qt's SVG renderer, so the PNG icons
// installed for the desktop look exactly like the ones the game draws itself.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
constexpr int ExpectedArgumentCount = 4;
constexpr int LargestSize = 4096;
} // namespace

int main(int argc, char* argv[])
{
    if (argc != ExpectedArgumentCount) {
        std::fputs("usage: quadrel-render-svg SOURCE.svg SIZE TARGET.png\n", stderr);
        return 2;
    }
    bool sizeIsNumber = false;
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);
    const QString target = QString::fromLocal8Bit(argv[3]);
    if (!sizeIsNumber || size <= 0 || size > LargestSize) {
        std::fputs("quadrel-render-svg: SIZE must be a number from 1 to 4096\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quadrel-render-svg: cannot read %s\n", qPrintable(source));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(target)) {
        std::fprintf(stderr, "quadrel-render-svg: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
