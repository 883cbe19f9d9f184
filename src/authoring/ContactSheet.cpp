// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <algorithm>
#include <array>
#include <string>

namespace figures {

namespace {

constexpr int CellMargin = 6;
constexpr int LabelGap = 4;
constexpr int GridLine = 1;
constexpr quadrel::Rgb Paper = quadrel::WhiteColor;
constexpr quadrel::Rgb Ink { 0, 0, 0 };
constexpr quadrel::Rgb Grid { 192, 192, 192 };

// Digits three pixels wide and five high, one row of three bits each, drawn at twice the size.
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int GlyphScale = 2;
constexpr int GlyphSpacing = 2;
constexpr std::array<std::array<std::uint8_t, GlyphHeight>, 10> Digits { {
    { 0b111, 0b101, 0b101, 0b101, 0b111 },
    { 0b010, 0b110, 0b010, 0b010, 0b111 },
    { 0b111, 0b001, 0b111, 0b100, 0b111 },
    { 0b111, 0b001, 0b111, 0b001, 0b111 },
    { 0b101, 0b101, 0b111, 0b001, 0b001 },
    { 0b111, 0b100, 0b111, 0b001, 0b111 },
    { 0b111, 0b100, 0b111, 0b101, 0b111 },
    { 0b111, 0b001, 0b001, 0b001, 0b001 },
    { 0b111, 0b101, 0b111, 0b101, 0b111 },
    { 0b111, 0b101, 0b111, 0b001, 0b111 },
} };
constexpr int LabelHeight = GlyphHeight * GlyphScale;

// The width depends only on the digit count. For example, 12 has 2 digits, giving 2*3*2 + 1*2 = 14
// pixels.
int LabelWidth(int number)
{
    const int digits = static_cast<int>(std::to_string(number).size());
    return digits * GlyphWidth * GlyphScale + (digits - 1) * GlyphSpacing;
}

struct Cell {
    int width;
    int height;
};

// figureCount is the largest number drawn, so its label is the widest. Example: 12 figures with
// the largest silhouette 100x80 give a width of 100+2*6+1 = 113 and a height of 6+10+4+80+6+1 =
// 107.
Cell CellSize(int figureCount, int largestWidth, int largestHeight)
{
    const int contentWidth = std::max(largestWidth, LabelWidth(figureCount));
    return { contentWidth + 2 * CellMargin + GridLine,
        CellMargin + LabelHeight + LabelGap + largestHeight + CellMargin + GridLine };
}

// This rounds up: 7 figures in 3 columns need 3 rows.
int Rows(int figureCount, int columns)
{
    return (figureCount + columns - 1) / columns;
}

void Put(RgbImage& image, int x, int y, quadrel::Rgb colour)
{
    image.SetPixel(x, y, colour.red, colour.green, colour.blue);
}

} // namespace

RgbImage SilhouetteImage(const quadrel::Bitmap& silhouette)
{
    RgbImage image(silhouette.Width(), silhouette.Height(), Paper.red, Paper.green, Paper.blue);
    for (int y = 0; y < silhouette.Height(); ++y)
        for (int x = 0; x < silhouette.Width(); ++x)
            Put(image, x, y, silhouette.Pixel(x, y));
    return image;
}

// Matches the constructor's size in 64-bit arithmetic, so an oversized sheet can be refused before
// any allocation. Example: 12 figures in 5 columns with 113x107 cells give (5*113+1)*(3*107+1) =
// 566*322 pixels.
std::uint64_t ContactSheet::PixelCount(
    int figureCount, int columns, int largestWidth, int largestHeight)
{
    const Cell cell = CellSize(figureCount, largestWidth, largestHeight);
    const int usedColumns = std::min(columns, figureCount);
    return (std::uint64_t { static_cast<unsigned>(usedColumns) } * static_cast<unsigned>(cell.width)
               + GridLine)
        * (std::uint64_t { static_cast<unsigned>(Rows(figureCount, columns)) }
                * static_cast<unsigned>(cell.height)
            + GridLine);
}

// Columns are clamped so that fewer figures than columns leave no empty columns. figureCount and
// columns are expected to be at least 1, since Rows and Place divide by the column count. Each
// cell owns its left and top grid line; the extra GridLine holds the closing right and bottom
// lines, drawn by the <= loops.
ContactSheet::ContactSheet(int figureCount, int columns, int largestWidth, int largestHeight)
    : columns_(std::min(columns, figureCount))
{
    const Cell cell = CellSize(figureCount, largestWidth, largestHeight);
    cellWidth_ = cell.width;
    cellHeight_ = cell.height;
    const int rows = Rows(figureCount, columns_);
    image_ = RgbImage(columns_ * cellWidth_ + GridLine, rows * cellHeight_ + GridLine, Paper.red,
        Paper.green, Paper.blue);
    for (int column = 0; column <= columns_; ++column)
        for (int y = 0; y < image_.height; ++y)
            Put(image_, column * cellWidth_, y, Grid);
    for (int row = 0; row <= rows; ++row)
        for (int x = 0; x < image_.width; ++x)
            Put(image_, x, row * cellHeight_, Grid);
}

void ContactSheet::Place(int index, const quadrel::Bitmap& silhouette)
{
    // Indices run row by row. Index 7 with 3 columns lands in column 1, row 2. Adding GridLine
    // steps past the cell's own grid line.
    const int left = (index % columns_) * cellWidth_ + GridLine;
    const int top = (index / columns_) * cellHeight_ + GridLine;
    const int innerWidth = cellWidth_ - GridLine;
    DrawNumber(index + 1, left + CellMargin, top + CellMargin);

    const int pictureTop = top + CellMargin + LabelHeight + LabelGap;
    const int pictureHeight
        = cellHeight_ - GridLine - CellMargin - LabelHeight - LabelGap - CellMargin;
    // Integer division puts an odd leftover pixel on the right or bottom. For example, an inner
    // width of 112 and a silhouette 51 wide leave 61, so the left offset is 30.
    const int pictureLeft = left + (innerWidth - silhouette.Width()) / 2;
    const int pictureOffset = pictureTop + (pictureHeight - silhouette.Height()) / 2;
    for (int y = 0; y < silhouette.Height(); ++y)
        for (int x = 0; x < silhouette.Width(); ++x)
            Put(image_, pictureLeft + x, pictureOffset + y, silhouette.Pixel(x, y));
}

void ContactSheet::DrawNumber(int number, int left, int top)
{
    for (const char digit : std::to_string(number)) {
        const auto& glyph = Digits[static_cast<std::size_t>(digit - '0')];
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                // The highest of the three bits is the leftmost column, so the shift reads bits
                // from high to low as the column moves right.
                if ((glyph[static_cast<std::size_t>(row)] >> (GlyphWidth - 1 - column) & 1) == 0)
                    continue;
                for (int dy = 0; dy < GlyphScale; ++dy)
                    for (int dx = 0; dx < GlyphScale; ++dx)
                        Put(image_, left + column * GlyphScale + dx, top + row * GlyphScale + dy,
                            Ink);
            }
        }
        // The pen advances by the same step LabelWidth assumes, so the drawn label fits the width
        // reserved for it.
        left += GlyphWidth * GlyphScale + GlyphSpacing;
    }
}

} // namespace figures
