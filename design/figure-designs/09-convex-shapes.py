# SPDX-License-Identifier: GPL-3.0-or-later
import importlib.util
import os

from figure_design import Figure, check_figure, looks_alike
from figure_outline import from_polygon

SERIES = "Convex shapes"
HEADING = """
Convex shapes: every convex outline the seven tiles can make. design/convex-outlines.py
lists every convex outline of 16 cells that could be one (a rectangle with its corners cut
along the diagonals, on the 32-pixel grid or turned 45 degrees; its text says why there are
no others) and counts each one's coverings with the game's own search: twelve are covered.
The shapes the simple shapes show already appear here only turned. An outline without a
dent hides every tile edge, so these are hard.
"""

FIGURES = []

_simple_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "01-simple-shapes.py")
_simple_module_spec = importlib.util.spec_from_file_location("simple_shapes_for_turning", _simple_path)
_simple = importlib.util.module_from_spec(_simple_module_spec)
_simple_module_spec.loader.exec_module(_simple)
SIMPLE = {f.name: f for f in _simple.FIGURES}

# Two of the convex outlines covered (design/convex-outlines.py); the simple shapes show the
# others but the square, which the tiles make at the start.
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

# Turns that another series shows as something else.
SHOWN_ELSEWHERE = {"Big Triangle turned 180°"}  # the Pyramid among the buildings

shapes = [SIMPLE[n] for n in ("Big Triangle", "Rhomboid", "Parallelogram", "Trapezoid",
                              "Hexagon", "Long Rectangle", "Wide Trapezoid")]
shapes += [from_polygon(name, corners) for name, corners in PENTAGONS]
FIGURES.extend(shapes[-len(PENTAGONS):])



# Every turn that is new: not the same shape as one shown before (here or among the simple
# shapes).
seen = [check_figure(f).silhouette for f in list(SIMPLE.values()) + FIGURES]
for shape in shapes:
    for steps in range(1, 8):
        turned = shape.turned(f"{shape.name} turned {45 * steps}°", steps)
        report = check_figure(turned)
        if (report.problems or turned.name in SHOWN_ELSEWHERE
                or any(looks_alike(report.silhouette, s) for s in seen)):
            continue
        seen.append(report.silhouette)
        FIGURES.append(turned)
