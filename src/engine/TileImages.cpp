// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileImages.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace quadrel {

namespace {

// How the one run of piece pixels of row y is laid out in an image of width w, height h.
enum class RunRule {
    DownwardTriangle, // x = y .. w - 1 - y: long side along the top row
    RightTriangle, // x = w - 1 - y .. w - 1: right angle at the bottom-right corner
    Diamond, // x = |c - y| .. w - 1 - |c - y| with c = (h - 1) / 2: a square on its corner
    Full, // x = 0 .. w - 1
    TallParallelogram, // x = 0 .. y down to row w - 1, then x = y - (w - 1) .. w - 1
    WideParallelogram, // x = y .. y + w - h
};

struct TileImageRule {
    int resource;
    int width;
    int height;
    RunRule rule;
};

constexpr std::array<TileImageRule, 10> ImageRules { {
    { 0, 65, 33, RunRule::DownwardTriangle },
    { 1, 91, 46, RunRule::DownwardTriangle },
    { 2, 65, 65, RunRule::Diamond },
    { 3, 91, 91, RunRule::Diamond },
    { 4, 65, 129, RunRule::TallParallelogram },
    { 10, 46, 46, RunRule::RightTriangle },
    { 11, 65, 65, RunRule::RightTriangle },
    { 12, 46, 46, RunRule::Full },
    { 13, 65, 65, RunRule::Full },
    { 14, 136, 46, RunRule::WideParallelogram },
} };

const TileImageRule* FindRule(int resource)
{
    const auto found = std::find_if(ImageRules.begin(), ImageRules.end(),
        [resource](const TileImageRule& rule) { return rule.resource == resource; });
    return found == ImageRules.end() ? nullptr : &*found;
}

struct Run {
    int first;
    int last;
};

Run RunOfRow(const TileImageRule& image, int y)
{
    const int lastColumn = image.width - 1;
    switch (image.rule) {
    case RunRule::DownwardTriangle:
        return { y, lastColumn - y };
    case RunRule::RightTriangle:
        return { lastColumn - y, lastColumn };
    case RunRule::Diamond: {
        const int distance = std::abs((image.height - 1) / 2 - y);
        return { distance, lastColumn - distance };
    }
    case RunRule::Full:
        return { 0, lastColumn };
    case RunRule::TallParallelogram:
        return y <= lastColumn ? Run { 0, y } : Run { y - lastColumn, lastColumn };
    case RunRule::WideParallelogram:
        return { y, y + image.width - image.height };
    }
    return { 0, -1 };
}

// The run of row y clipped to the image; an empty run (first > last) for a row outside it.
Run ClippedRunOfRow(const TileImageRule& image, int y)
{
    if (y < 0 || y >= image.height)
        return { 0, -1 };
    const Run run = RunOfRow(image, y);
    return { std::max(run.first, 0), std::min(run.last, image.width - 1) };
}

// A piece pixel touching the background or the image edge on any of its four sides is
// outline; the rest is inside. Each row is one run, so the inside of a row is the run less
// its two ends, within the runs of the rows above and below; the row is filled span by span
// and written whole: this is drawn while the window is being made.
Bitmap DrawImage(const TileImageRule& image)
{
    static_assert(TileImageBitsPerPixel == 4, "two pixels to a byte, the left one high");
    const auto& palette = StandardPalette16();
    Bitmap bitmap = Bitmap::Create(image.width, image.height, TileImageBitsPerPixel, palette);
    const auto width = static_cast<std::size_t>(image.width);
    // One colour more than the width: an odd row's last byte ends in a zero nibble.
    std::vector<std::uint8_t> colours(width + 1);
    const auto fill = [&colours](int first, int last, std::uint32_t colour) {
        if (first <= last)
            std::fill(colours.begin() + first, colours.begin() + last + 1,
                static_cast<std::uint8_t>(colour));
    };
    for (int y = 0; y < image.height; ++y) {
        const Run above = ClippedRunOfRow(image, y - 1);
        const Run run = ClippedRunOfRow(image, y);
        const Run below = ClippedRunOfRow(image, y + 1);
        fill(0, image.width - 1, PaletteSilver);
        colours[width] = 0;
        fill(run.first, run.last, PaletteBlack);
        fill(std::max({ run.first + 1, above.first, below.first }),
            std::min({ run.last - 1, above.last, below.last }), PaletteYellow);
        const std::span<std::uint8_t> row = bitmap.MutableRow(y);
        for (std::size_t x = 0; x < width; x += 2)
            row[x / 2] = static_cast<std::uint8_t>(colours[x] << 4 | colours[x + 1]);
    }
    return bitmap;
}

} // namespace

Bitmap TileImage(int resource)
{
    // Drawn once per run of the program; every tile takes its own copy to turn.
    static const std::array<Bitmap, ImageRules.size()> images = [] {
        std::array<Bitmap, ImageRules.size()> drawn;
        for (std::size_t i = 0; i < ImageRules.size(); ++i)
            drawn[i] = DrawImage(ImageRules[i]);
        return drawn;
    }();
    const TileImageRule* rule = FindRule(resource);
    return rule == nullptr ? Bitmap() : images[static_cast<std::size_t>(rule - ImageRules.data())];
}

int TileImageWidth(int resource)
{
    const TileImageRule* rule = FindRule(resource);
    return rule == nullptr ? 0 : rule->width;
}

int TileImageHeight(int resource)
{
    const TileImageRule* rule = FindRule(resource);
    return rule == nullptr ? 0 : rule->height;
}

namespace {

struct Size {
    int width;
    int height;
};

Size TileSizeAt(int shapeIndex, int angle)
{
    if (!IsTileAngle(shapeIndex, angle))
        return { 0, 0 };
    const bool diagonal = angle % QuarterTurn != 0;
    const int resource = diagonal ? shapeIndex + Rotated45Resource : shapeIndex;
    const bool turnedOddly = (angle / QuarterTurn) % 2 == 1;
    const Size stored { TileImageWidth(resource), TileImageHeight(resource) };
    return turnedOddly ? Size { stored.height, stored.width } : stored;
}

} // namespace

int TileWidthAt(int shapeIndex, int angle)
{
    return TileSizeAt(shapeIndex, angle).width;
}

int TileHeightAt(int shapeIndex, int angle)
{
    return TileSizeAt(shapeIndex, angle).height;
}

bool IsTileAngle(int shapeIndex, int angle)
{
    if (shapeIndex < 0 || shapeIndex >= ShapeCount)
        return false;
    return angle >= 0 && angle <= MaxAngle[static_cast<std::size_t>(shapeIndex)]
        && angle % AngleStep == 0;
}

} // namespace quadrel
