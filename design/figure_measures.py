# SPDX-License-Identifier: GPL-3.0-or-later
"""What makes a figure hard, measured from its tiles: how many ways the seven tiles cover
its silhouette, how much of the tiles' outline the silhouette hides, how many tiles hang
on by a corner, and how close the silhouette comes to its convex hull.

    difficulty = hidden edges (0..100) + fullness (0..50)
                 - 8 per corner join - 10 per doubling of the coverings

A figure whose outline shows every tile edge, with arms held on by corners and many ways
to cover it, is easy; a convex block with one covering is hard.
"""

import math

from figure_design import EDGE_CONTACT, TILE_COUNT, tile_pixels

HIDDEN_WEIGHT = 100
FULLNESS_WEIGHT = 50
CORNER_JOIN_COST = 8
COVERING_DOUBLING_COST = 10


def _hull_area(points):
    points = sorted(set(points))
    if len(points) < 3:
        return 0.0

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    hull = lower[:-1] + upper[:-1]
    twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(hull, hull[1:] + hull[:1]))
    return abs(twice) / 2


class Measures:
    def __init__(self, record, coverings=0):
        pixels = tile_pixels(record)
        union = set().union(*[piece for piece, _ in pixels])
        rim = {(x, y) for (x, y) in union
               if not {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)} <= union}
        outlines = [piece - inside for piece, inside in pixels]
        outline_pixels = set().union(*outlines)
        self.hidden = len(outline_pixels - rim) / len(outline_pixels)
        # Pixel corners rather than centres, so that the hull of a square is the square.
        corners = [(x + dx, y + dy) for (x, y) in rim for dx in (0, 1) for dy in (0, 1)]
        self.fullness = len(union) / max(_hull_area(corners), 1.0)
        self.corner_joins = 0
        for t in range(TILE_COUNT):
            longest = max((len(pixels[t][0] & pixels[u][0]) for u in range(TILE_COUNT) if u != t),
                          default=0)
            if longest < EDGE_CONTACT:
                self.corner_joins += 1
        self.coverings = coverings

    @property
    def difficulty(self):
        score = (HIDDEN_WEIGHT * self.hidden + FULLNESS_WEIGHT * min(self.fullness, 1.0)
                 - CORNER_JOIN_COST * self.corner_joins
                 - COVERING_DOUBLING_COST * math.log2(max(self.coverings, 1)))
        return max(0, round(score))
