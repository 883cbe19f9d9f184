// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutlineMask.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace quadrel {

namespace {

// Runs from one corner to the next; OutlineMask joins the last corner back to the first.
struct Edge {
    PixelPoint from;
    PixelPoint to;
};

// Whether the pixel's centre lies on the edge: the tiles draw their outlines through the
// centres of the pixels they pass.
bool OnEdge(const Edge& edge, int x, int y)
{
    // Widened to 64 bits so the products of the int differences below cannot overflow.
    const std::int64_t dx = edge.to.x - edge.from.x;
    const std::int64_t dy = edge.to.y - edge.from.y;
    const std::int64_t px = x - edge.from.x;
    const std::int64_t py = y - edge.from.y;
    // A non-zero cross product means the centre is off the edge's line.
    if (dx * py - dy * px != 0)
        return false;
    // The projection must lie between 0 and the squared length. For the edge (0,0)-(4,2) and pixel
    // (2,1): the cross product is 4·1 - 2·2 = 0, and the projection 2·4 + 1·2 = 10 lies within
    // 0..20, so the pixel is on the edge.
    const std::int64_t along = px * dx + py * dy;
    return along >= 0 && along <= dx * dx + dy * dy;
}

// Even-odd ray cast to the right of the centre. The half-open y test counts a corner shared by two
// edges once, and it skips horizontal edges, so the division never has a zero divisor. Centres on
// the outline may fall either way, which is why OutlineMask also tests OnEdge.
bool Inside(const std::vector<Edge>& edges, int x, int y)
{
    bool inside = false;
    for (const Edge& edge : edges) {
        if ((edge.from.y > y) != (edge.to.y > y)) {
            const double crossing = edge.from.x
                + static_cast<double>(y - edge.from.y) * (edge.to.x - edge.from.x)
                    / (edge.to.y - edge.from.y);
            if (x < crossing)
                inside = !inside;
        }
    }
    return inside;
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Tests every pixel of the corners' inclusive bounding box against all edges, so the cost grows
// with the box area times the corner count. With no corners, the result is a default mask.
PixelMask OutlineMask(const std::vector<PixelPoint>& corners)
{
    if (corners.empty())
        return {};
    int left = corners.front().x;
    int top = corners.front().y;
    int right = left;
    int bottom = top;
    std::vector<Edge> edges;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const PixelPoint& corner = corners[k];
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
        edges.push_back({ corner, corners[(k + 1) % corners.size()] });
    }
    PixelMask mask(left, top, right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (Inside(edges, x, y)
                || std::any_of(edges.begin(), edges.end(),
                    [&](const Edge& edge) { return OnEdge(edge, x, y); }))
                mask.Set(x, y);
        }
    }
    return mask;
}

// Pairs are separated by spaces only, and each must be "x,y". "1,2,3" fails because "2,3" is not a
// number.
std::optional<std::vector<PixelPoint>> ParseCorners(std::string_view text)
{
    std::vector<PixelPoint> corners;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view pair = text.substr(0, end);
        text.remove_prefix(end);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> x = Number(pair.substr(0, comma));
        const std::optional<int> y = Number(pair.substr(comma + 1));
        if (!x || !y)
            return std::nullopt;
        corners.push_back({ *x, *y });
    }
    if (corners.size() < 3)
        return std::nullopt;
    return corners;
}

} // namespace quadrel
