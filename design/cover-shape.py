#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds how the seven tiles cover an outline, for designing figures.

    design/cover-shape.py "0,0 256,0 128,128"              # corners in pixels
    design/cover-shape.py --unit 32 "0,0 8,0 4,4" --preview /tmp/cover

Prints each covering as the lines of a figure text (ready to paste into a design as put()
calls or into a figure text) and, with --preview, writes a picture of each. The outline's
area must be the set's, 16384 square pixels; corners sit on pixel centres as the tiles' do.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figure_design import design_picture, write_png  # noqa: E402
from figure_solver import polygon_pixels, solve  # noqa: E402
from figure_tiles import TILE_NAMES  # noqa: E402

SET_AREA = 128 * 128
KEYS = ["st1", "st2", "lt1", "lt2", "ss", "ls", "pg"]


def parse_points(text, unit):
    points = []
    for pair in text.split():
        x, y = pair.split(",")
        points.append((round(float(x) * unit), round(float(y) * unit)))
    return points


def area(points):
    twice = 0
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        twice += x1 * y2 - x2 * y1
    return abs(twice) / 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outline", help='corners "x,y x,y ..." in order around the outline')
    parser.add_argument("--unit", type=float, default=1, help="pixels per coordinate unit")
    parser.add_argument("--limit", type=int, default=20, help="coverings to look for")
    parser.add_argument("--preview", help="folder for pictures of the coverings")
    options = parser.parse_args()

    points = parse_points(options.outline, options.unit)
    measured = area(points)
    if abs(measured - SET_AREA) > SET_AREA * 0.02:
        print(f"the outline's area is {measured:.0f} square pixels; the tiles cover {SET_AREA}")
        return 1
    coverings = solve(polygon_pixels(points), options.limit)
    print(f"{len(coverings)} coverings")
    for number, covering in enumerate(coverings, 1):
        print(f"# covering {number}")
        for tile, (x, y, angle) in enumerate(covering):
            print(f'f.put("{KEYS[tile]}", {angle}, ({x}, {y}))')
        if options.preview:
            os.makedirs(options.preview, exist_ok=True)
            write_png(os.path.join(options.preview, f"covering-{number:02d}.png"),
                      *design_picture(covering))
    return 0 if coverings else 1


if __name__ == "__main__":
    sys.exit(main())
