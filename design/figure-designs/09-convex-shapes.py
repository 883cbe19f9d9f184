# SPDX-License-Identifier: GPL-3.0-or-later
from figure_design import Figure
from figure_outline import from_polygon

SERIES = "Convex shapes"
HEADING = """
Convex shapes: every convex outline the seven tiles can make. design/convex-outlines.py
lists every convex outline of 16 cells that could be one (a rectangle with its corners cut
along the diagonals, on the 32-pixel grid or turned 45 degrees; its text says why there are
no others) and counts each one's coverings with the game's own search: twelve are covered.
The square is where the tiles start, and the simple shapes show seven more (Big Triangle,
Rhomboid, Parallelogram, Trapezoid, Hexagon, Long Rectangle, Wide Trapezoid); these are
the other four. An outline without a dent hides every tile edge, so these are hard.
"""

FIGURES = []

# Two of the convex outlines covered (design/convex-outlines.py), on the 32-pixel grid.
PENTAGONS = [
    ("Pentagon", [(0, 0), (4, 0), (5, 1), (1, 5), (0, 4)]),
    ("Long Hexagon", [(0, 0), (2, 0), (5, 3), (5, 5), (3, 5), (0, 2)]),
]


def covered(name, covering):
    """A figure placed as the covering search laid it."""
    f = Figure(name)
    f.places = list(covering)
    FIGURES.append(f)
    return f


# The two outlines the earlier search missed, standing on their long sides.
covered("Doorstop", [(180, 0, 135), (135, 45, 135), (0, 45, 180), (90, 45, 180), (180, 45, 45),
                     (45, 0, 0), (90, 0, 45)])
covered("Mesa", [(45, 0, 45), (135, 0, 225), (0, 45, 180), (180, 45, 180), (90, 0, 45),
                 (135, 0, 0), (45, 45, 45)])
FIGURES.extend(from_polygon(name, corners) for name, corners in PENTAGONS)
